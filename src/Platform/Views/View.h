#pragma once

#include "Platform/Views/Element.h"
#include "Platform/Views/Menu.h"

#include <QKeySequence>

#include <chrono>

namespace ravo {

/// A pointer held down on a view. The position is in the view's own coordinates and may lie outside it.
struct Drag {
    QPointF position;
    QSizeF size;
    bool hasEnded;
};

/// A handle on one element, with the modifiers that describe it. Copies refer to the same element, which belongs to
/// its parent once it has one. The order of modifiers does not matter; a later one replaces an earlier one of its
/// kind. Main thread only.
class View {
public:
    /// Takes over a new element.
    explicit View(Element* element);

    Element& element() const { return *m_element; }
    bool operator==(const View&) const = default;

    // The frame, which includes the padding.
    View padding(Live<Insets> insets) const;
    View padding(double horizontal, double vertical) const { return padding(Insets(horizontal, vertical)); }
    View width(int width, Qt::Alignment alignment = Align::Center) const;
    View height(int height, Qt::Alignment alignment = Align::Center) const;
    View size(int width, int height) const { return this->width(width).height(height); }
    View minWidth(int width) const;
    View minHeight(int height) const;
    /// Takes the width it is offered, up to this.
    View maxWidth(int width, Qt::Alignment alignment = Align::Center) const;
    View maxHeight(int height, Qt::Alignment alignment = Align::Center) const;
    View fillWidth(Qt::Alignment alignment = Align::Leading) const { return maxWidth(unbounded, alignment); }
    View fillHeight(Qt::Alignment alignment = Align::Top) const { return maxHeight(unbounded, alignment); }
    View fill(Qt::Alignment alignment = Align::Center) const { return fillWidth(alignment).fillHeight(alignment); }
    /// Neither shrinks nor grows sideways.
    View idealWidth() const;
    /// Where it sits in `layers`.
    View anchor(Qt::Alignment alignment) const;
    View offset(Live<QPointF> offset) const;

    // The box, which fills the frame.
    View background(Live<QBrush> fill) const;
    View background(Live<QBrush> fill, double cornerRadius) const { return background(fill).radius(cornerRadius); }
    View radius(Live<double> cornerRadius) const;
    View border(Live<QColor> color, double lineWidth = 1) const;
    /// Keeps what its children paint inside its corners.
    View clip() const;
    /// Shows only as far as the parent has room around the view.
    View shadow(const Shadow& shadow) const;
    View opacity(Live<double> opacity) const;
    View scale(Live<double> scale) const;

    // Inherited by everything inside.
    View font(Live<Font> font) const;
    View font(double size, Weight weight) const { return font(Font(size, weight)); }
    View color(Live<QColor> color) const;
    /// The colour of sliders, toggles and progress bars.
    View tint(Live<QColor> color) const;
    View lines(int count, Qt::TextElideMode elision = Qt::ElideRight) const;
    View shrinksTo(double minimumScale) const;
    View textAlignment(Qt::Alignment alignment) const;
    View direction(Live<Qt::LayoutDirection> direction) const;
    View enabled(Live<bool> isEnabled) const;
    View disabled(Live<bool> isDisabled) const;

    /// Takes no room while false but, unlike `when`, keeps its state and its bindings.
    View visible(Live<bool> isVisible) const;
    /// The object name that tests find it by.
    View id(const QString& name) const;
    View accessibleName(Live<QString> name) const;
    /// What a screen reader takes it for, such as a list and its items, where it is not a control of the kit.
    View accessibleRole(QAccessible::Role role) const;
    /// Lets the focus rest on a view that is no control, such as a row that a screen reader should reach from the
    /// keyboard: Tab reaches it, it shows the focus ring, and the reader hears it as its role, by its accessible name
    /// or else by the texts inside it.
    View focusable() const;
    /// Tab stops at one of the controls inside only, the one with the focus or else the first, and Up, Down, Home and
    /// End move among them, as through the items of a list elsewhere on the desktop.
    View oneTabStop() const;
    /// Makes the radio buttons inside one group, which the arrow keys move through past any other control between
    /// them, as the sidebar's destinations in their sections are: one choice, though a section's own button lies
    /// among them.
    View choiceGroup() const;
    /// A notice, which a screen reader speaks as it shows, wherever the focus is; a change of its text while it shows
    /// is told as the notice showing again, since a reader speaks nothing else of it.
    View notice(Live<QString> text) const;
    View tooltip(Live<QString> text) const;
    /// Keeps the view's own state alive for as long as the view.
    View keep(std::shared_ptr<const void> state) const;

    View onClick(Action action) const;
    View onDrag(std::function<void(const Drag&)> action) const;
    View contextMenu(MenuSource source) const;
    /// Works anywhere in the window while the view is shown and enabled.
    View shortcut(const QKeySequence& keys, Action action) const;
    /// Clicks go to whatever lies beneath.
    View passesClicks() const;
    View dragsWindow(Action onDoubleClick = {}) const;
    View onAppear(Action action) const;
    View onDisappear(Action action) const;
    /// Repeats the action while the view is on screen.
    View every(std::chrono::milliseconds interval, Action action) const;

    /// Runs the action after the value has changed, not for the first value.
    template <typename Read>
    View onChange(Read value, Action action) const {
        m_element->own(ravo::onChange(std::move(value), [action](const auto&) { action(); }));
        return *this;
    }

    /// A modal panel over the window, built anew each time. Escape dismisses it.
    View sheet(TwoWay<bool> isPresented, std::function<View()> content) const;
    /// A panel below the view, built anew each time. Escape or a click outside dismisses it.
    View popover(TwoWay<bool> isPresented, std::function<View()> content) const;

private:
    template <typename Field, typename T>
    View bound(Field& field, Live<T> value, Element::Effect effect) const {
        m_element->bind(field, std::move(value), effect);
        return *this;
    }
    View reframed(const std::function<void(Attributes&)>& change) const;
    View on(QEvent::Type type, Action action) const;
    Attributes& attributes() const { return m_element->attributes(); }

    std::shared_ptr<Element> m_element;
};

using ViewBuilder = std::function<View()>;

} // namespace ravo
