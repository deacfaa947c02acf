#pragma once

#include "Platform/Views/Element.h"

#include <QScrollBar>
#include <QVariantAnimation>

namespace ravo {

/// What scrolling views share: an offset moved by the wheel, the keys and a bar that floats over the content.
/// Main thread only.
class Scroller : public Element {
public:
    int offset() const { return m_bar->value(); }
    void scrollTo(int offset);
    /// Scrolls no further than needed to show a rectangle given in this element's coordinates.
    void reveal(const QRect& rect);

protected:
    explicit Scroller(Qt::Orientation orientation = Qt::Vertical, bool showsBar = true);

    /// Call it from `arrange`.
    void setContentLength(int length);
    /// Moves the offset under the content, without ending a glide.
    void shiftBy(int distance) { m_bar->setValue(offset() + distance); }
    /// Eases to an offset that is asked for again at every step. While hidden it jumps.
    void glideTo(std::function<int()> target);
    bool isVertical() const { return m_bar->orientation() == Qt::Vertical; }

    virtual void scrolled() = 0;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void arrive();

    QScrollBar* m_bar;
    bool m_showsBar;
    QVariantAnimation m_glide;
    int m_glideStart = 0;
    std::function<int()> m_glideTarget;
};

/// Scrolls whatever holds the element until that part of it shows.
void scrollIntoSight(const Element& element, const QRect& part);
/// Scrolls whatever holds the element until it shows, as it takes the focus for that reason: by Tab, the arrows, a
/// screen reader or a page that gives its first control the focus. Not as its window comes back, which leaves the
/// scroll as the user left it, nor as a click gives it, on a control in sight, which moved under the pointer before
/// the click was finished.
void scrollIntoSightForFocus(const Element& element, Qt::FocusReason reason);

} // namespace ravo
