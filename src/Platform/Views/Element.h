#pragma once

#include "Platform/Views/Attributes.h"
#include "Platform/Views/Live.h"

#include <QWidget>

#include <map>
#include <memory>

namespace ravo {

/// The widget behind every view: a padded, painted box around some content, which by default is its children in
/// layers. Subclass it only for what the kit cannot compose. Main thread only.
class Element : public QWidget {
public:
    enum class Effect { Repaint, Relayout, Restyle };
    /// Returns true when it has dealt with the event.
    using Handler = std::function<bool(QEvent&)>;

    explicit Element(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Element() override;

    Attributes& attributes() { return m_attributes; }
    const Attributes& attributes() const { return m_attributes; }
    Font textFont() const { return inherited(&Attributes::font, Fonts::body); }
    QColor textColor() const;
    QColor tint() const;
    /// With its ancestors', and dimmed while disabled.
    double effectiveOpacity() const;

    template <typename T>
    T inherited(std::optional<T> Attributes::*field, T fallback) const {
        for (const Element* element = this; element; element = element->m_container) {
            if (const auto& value = element->m_attributes.*field)
                return *value;
        }
        return fallback;
    }

    /// Keeps a field of this element equal to a live value, in place of what it followed before.
    template <typename Field, typename T>
    void bind(Field& field, Live<T> value, Effect effect) {
        Action assign = [this, &field, value, effect] {
            if (Field next = value(); next != field) {
                field = std::move(next);
                apply(effect);
            }
        };
        m_fieldBindings.erase(&field);
        if (value.isConstant())
            assign();
        else
            m_fieldBindings[&field] = Binding(std::move(assign));
    }

    /// Runs the function now, and again when something it read has changed.
    void track(Action function) { own(Binding(std::move(function))); }
    void own(Binding binding) { m_bindings.push_back(std::move(binding)); }
    void handle(Handler handler) { m_handlers.push_back(std::make_shared<Handler>(std::move(handler))); }
    void keep(std::shared_ptr<const void> state) { m_keptStates.push_back(std::move(state)); }
    void apply(Effect effect);

    /// Children are held in groups, so that a changing run of them keeps its place among the others.
    size_t addGroup(const std::vector<Element*>& children = {});
    /// Children that leave the group are retired.
    void setGroup(size_t group, const std::vector<Element*>& children);
    /// The children that take part in the layout, in order.
    std::vector<Element*> items() const;
    Element* container() const { return m_container; }
    /// Hides it and stops its bindings at once. It is deleted later, as its own action may still be running.
    void retire();
    /// Hands the focus, if it is inside, to its container. Qt would move it on to some other control.
    void releaseFocus();
    /// Gives the focus to the first field inside that Tab reaches, or without one to the first control, as a dialog
    /// does when it opens.
    void focusFirstControl();

    Extent widths() const;
    Extent heights(int width) const;
    QSize idealSize() const;
    /// The size it takes when offered `room`.
    QSize sizeWithin(QSize room) const;
    /// Puts it at a place in its parent, mirrored for right-to-left content, and lays out its children.
    void place(const QRect& frame);
    void layOutIfNeeded();

    /// Whether it has been shown since it last hid, as its window's being minimised hides nothing: Qt shows the views
    /// inside one as it shows, before it.
    bool hasShown() const { return m_hasShown; }
    /// Whether it has ever been shown, and so may be known to a screen reader.
    bool hasEverShown() const { return m_hasEverShown; }

    virtual QString spokenName() const;
    virtual QString spokenValue() const { return {}; }
    /// One of Qt's own controls that this element only frames, such as a field. A screen reader knows that control
    /// alone, with this element's name and focus, as it would a control of Qt's on its own.
    virtual QWidget* hostedControl() const { return nullptr; }
    /// The texts of the labels inside it, in order.
    QString shownText() const;

protected:
    virtual Extent contentWidths() const;
    virtual Extent contentHeights(int width) const;
    virtual void arrange(const QRect& content);
    /// What it reads is tracked: the element repaints when that changes.
    virtual void paintContent(QPainter&, const QRect&) {}
    /// Something that is inherited may have changed.
    virtual void restyle() {}
    virtual bool showsFocusRing() const { return m_hasKeyboardFocus && hasFocus(); }

    QRect contentRect() const;
    void stopBindings();
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool dispatch(QEvent* event);
    bool isPresent() const;
    void forgetMeasures();
    void invalidateLayout();
    Extent measuredWidths() const;
    Extent measuredHeights(int width) const;
    int contentWidthIn(int width) const;
    void visit(const std::function<void(Element&)>& visitor);
    void applyAncestorEffects(QPainter& painter, const QRect& dirty) const;
    void paint(const QRect& dirty);

    std::vector<std::shared_ptr<const void>> m_keptStates;
    Attributes m_attributes;
    Element* m_container = nullptr;
    std::vector<std::vector<Element*>> m_groups;
    std::vector<std::shared_ptr<Handler>> m_handlers;
    std::map<const void*, Binding> m_fieldBindings;
    std::vector<Binding> m_bindings;
    Binding m_paintBinding;

    mutable std::optional<Extent> m_contentWidths;
    mutable std::map<int, Extent> m_contentHeights;
    bool m_needsLayout = true;
    bool m_hasKeyboardFocus = false;
    bool m_hasShown = false;
    bool m_hasEverShown = false;
};

} // namespace ravo
