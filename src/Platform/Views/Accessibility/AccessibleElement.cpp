#include "Platform/Views/Accessibility/AccessibleElement.h"

#include "Platform/Views/Pressable.h"

#include <algorithm>
#include <typeinfo>

namespace ravo {
namespace {

qsizetype shownChildren(const QWidget& view) {
    return std::ranges::count_if(view.children(), [](const QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && !widget->isWindow() && !widget->isHidden();
    });
}

void tell(QWidget& changed, QAccessible::Event type) {
    QAccessibleEvent event(&changed, type);
    QAccessible::updateAccessibility(&event);
}

/// A nameless panel that shows nothing a reader could read or use, as an icon, a divider, a spacer or an empty
/// container is. Orca's flat review asks a round of questions of each over the bus only to find it empty.
bool tellsNothing(QAccessibleInterface& child) {
    const auto* element = dynamic_cast<const Element*>(child.object());
    return element && typeid(child) == typeid(AccessibleElement) && isPlainPanel(*element)
        && shownChildren(*element) == 0;
}

/// Whether a control or a field is at or inside the view, which a reader may reach there: one that Tab reaches, or a
/// button that it may press though Tab passes it by, as a window's Close is.
bool holdsAControl(const QWidget& view) {
    if (view.focusPolicy() != Qt::NoFocus || dynamic_cast<const Pressable*>(&view))
        return true;
    return std::ranges::any_of(view.children(), [](const QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && !widget->isWindow() && holdsAControl(*widget);
    });
}

/// The first text that a reader finds at or inside the object, depth first.
QString firstTextIn(const QAccessibleInterface& object) {
    if (object.role() == QAccessible::StaticText)
        return object.text(QAccessible::Name);
    for (int index = 0, count = object.childCount(); index < count; ++index) {
        const QAccessibleInterface* child = object.child(index);
        if (QString text = child ? firstTextIn(*child) : QString(); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

bool isPlainPanel(const QWidget& view) {
    const auto* element = dynamic_cast<const Element*>(&view);
    return element && !element->isWindow() && element->attributes().role == QAccessible::Grouping
        && !element->hostedControl() && !dynamic_cast<const Pressable*>(element)
        && element->focusPolicy() == Qt::NoFocus && element->accessibleName().isEmpty()
        && element->accessibleDescription().isEmpty() && element->attributes().tooltip.isEmpty();
}

void tellShownOrHidden(QWidget& view, bool isShown) {
    // A plain panel comes and goes for the reader with the first child that shows in it and the last that hides.
    QWidget* container = view.parentWidget();
    const bool containerChanges = container && !container->isHidden() && isPlainPanel(*container)
        && shownChildren(*container) == (isShown ? 1 : 0);
    if (isShown && containerChanges)
        tell(*container, QAccessible::ObjectCreated);
    tell(view, isShown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    if (!isShown && containerChanges)
        tell(*container, QAccessible::ObjectDestroyed);
}

AccessibleElement::AccessibleElement(Element* element) : QAccessibleWidget(element, element->attributes().role) {}

QAccessible::Role AccessibleElement::role() const {
    return element().hostedControl() ? QAccessible::Grouping : element().attributes().role;
}

QString AccessibleElement::text(QAccessible::Text kind) const {
    // A frame is nameless, so that the reader hears the control inside once.
    if (element().hostedControl() && kind != QAccessible::Description)
        return {};
    // A window is known by its title, not by all the texts inside it.
    if (kind == QAccessible::Name && widget()->isWindow() && widget()->accessibleName().isEmpty()
        && !widget()->windowTitle().isEmpty())
        return widget()->windowTitle();
    // A sheet is known by its title, the first text it shows, as Qt's own dialog is by its window's: Orca said all the
    // texts of one as it opened, "New Playlist Cancel Create", and the whole changelog and log of Version & Logs.
    if (kind == QAccessible::Name && element().attributes().role == QAccessible::Dialog
        && widget()->accessibleName().isEmpty()) {
        if (QString title = firstTextIn(*this); !title.isEmpty())
            return title;
    }
    switch (kind) {
    case QAccessible::Name:
        return element().spokenName();
    case QAccessible::Value:
        return element().spokenValue();
    case QAccessible::Description:
        // The tooltip as written: on screen it is wrapped so that Qt shows it as it stands.
        return element().attributes().tooltip;
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AccessibleElement::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Qt counts the focus of the control inside as the frame's too.
    if (element().hostedControl()) {
        state.focusable = false;
        state.focused = false;
    }
    const std::optional<bool> isChecked = pressable() ? pressable()->isChecked() : std::nullopt;
    state.checkable = isChecked.has_value();
    state.checked = isChecked.value_or(false);
    return state;
}

QStringList AccessibleElement::actionNames() const {
    // As Qt's own buttons, it can also be given the focus.
    const QStringList inherited = QAccessibleWidget::actionNames();
    return pressable() ? QStringList{pressAction()} + inherited : inherited;
}

void AccessibleElement::doAction(const QString& action) {
    if (pressable() && action == pressAction())
        pressable()->press();
    else
        QAccessibleWidget::doAction(action);
}

Pressable* AccessibleElement::pressable() const {
    return dynamic_cast<Pressable*>(widget());
}

std::vector<QAccessibleInterface*> AccessibleElement::readableChildren() const {
    // What a button shows, its title and icon, is its name, as it is of Qt's own buttons, which have no children: Orca
    // read each title again as a label of the page, asking of every view inside every button over the bus as it did.
    // Where it shows more than its name says, as a sidebar destination its count beside the name of its own, what it
    // shows stays there for the reader to find.
    const bool showsItsNameAlone = pressable() && element().spokenName().contains(element().shownText());
    std::vector<QAccessibleInterface*> shown;
    for (int index = 0, count = QAccessibleWidget::childCount(); index < count; ++index) {
        QAccessibleInterface* child = QAccessibleWidget::child(index);
        const auto* childWidget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
        if (child && !(childWidget && childWidget->isHidden()) && !tellsNothing(*child)
            && !(showsItsNameAlone && childWidget && !holdsAControl(*childWidget)))
            shown.push_back(child);
    }
    return shown;
}

int AccessibleElement::childCount() const {
    return static_cast<int>(readableChildren().size());
}

QAccessibleInterface* AccessibleElement::child(int index) const {
    const std::vector<QAccessibleInterface*> shown = readableChildren();
    return index >= 0 && index < static_cast<int>(shown.size()) ? shown[index] : nullptr;
}

int AccessibleElement::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*> shown = readableChildren();
    const auto found = std::ranges::find(shown, child);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

} // namespace ravo
