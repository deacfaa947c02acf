#pragma once

#include "Platform/Views/Element.h"

namespace ravo {

/// The element behind buttons and toggles: it acts on a click, on Space and on Return. One with the focus keeps it
/// while it is disabled, as a busy one is. Main thread only.
class Pressable final : public Element {
public:
    explicit Pressable(Action action = {});

    void setAction(Action action) { m_action = std::move(action); }
    void press();
    /// Never while it keeps the same look under the pointer.
    bool isHovered() const { return m_isHovered.get(); }
    void setReactsToHover(bool reacts) { m_reactsToHover = reacts; }
    bool isPressed() const { return m_isPressed.get(); }
    /// Whether its action runs for a click of the pointer, not for a key or a screen reader.
    bool isClicked() const { return m_isClicked; }

    /// Makes it a control that is on or off.
    void setChecked(Live<bool> isChecked, QAccessible::Role role);
    std::optional<bool> isChecked() const { return m_isChecked; }

    QString spokenName() const override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool isForward) override;
    void paintContent(QPainter& painter, const QRect& content) override;

private:
    Action m_action;
    Observable<bool> m_isHovered{false};
    Observable<bool> m_isPressed{false};
    bool m_hasHadPress = false;
    bool m_isClicked = false;
    bool m_reactsToHover = true;
    std::optional<bool> m_isChecked;
};

} // namespace ravo
