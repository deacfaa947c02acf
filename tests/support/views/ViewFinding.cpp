/*
 * Finds shown views below a root and reads what they say. Each search lets pending events run, has
 * gatherShown() walk the tree into a flat list, and filters that list by name, text or role. The
 * single finders take the first match and throw if there is none. The pointers and references
 * belong to the tree and last only as long as its views.
 */
#include "support/views/ViewDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace ravo {
namespace {

void gatherShown(const QWidget& parent, std::vector<Element*>& found) {
    const auto* container = dynamic_cast<const Element*>(&parent);
    std::vector<Element*> children = container ? container->items() : std::vector<Element*>();
    // Popovers are taken from the QObject children and come after the items. A root that is no
    // Element has only these to offer.
    for (QObject* child : parent.children()) {
        if (auto* popover = dynamic_cast<Surface*>(child))
            children.push_back(popover);
    }
    for (Element* child : children) {
        // A hidden view is left out with all that it holds. A shown one comes before its own
        // contents, and the root itself is never in the list.
        if (child->isVisible()) {
            found.push_back(child);
            gatherShown(*child, found);
        }
    }
}

std::vector<Element*> shownViews(const QWidget& root, const std::function<bool(const Element&)>& matches) {
    processEvents();
    std::vector<Element*> found;
    gatherShown(root, found);
    // Filtering waits until the walk is over, so a match is found inside containers that do not
    // match themselves.
    std::erase_if(found, [&](const Element* element) { return !matches(*element); });
    return found;
}

Element& first(const std::vector<Element*>& found, const QString& wanted) {
    if (found.empty())
        throw std::runtime_error("No such view is shown: " + wanted.toStdString());
    return *found.front();
}

} // namespace

std::vector<Element*> findViews(const QWidget& root, const QString& id) {
    return shownViews(root, [&](const Element& element) { return element.objectName() == id; });
}

bool hasView(const QWidget& root, const QString& id) {
    return !findViews(root, id).empty();
}

Element& findView(const QWidget& root, const QString& id) {
    return first(findViews(root, id), id);
}

CellView& findCells(const QWidget& root, const QString& id) {
    // A view of another kind with this name makes the cast throw std::bad_cast.
    return dynamic_cast<CellView&>(findView(root, id));
}

Element& findText(const QWidget& root, const QString& text) {
    return first(shownViews(root, [&](const Element& element) { return element.spokenName() == text; }), text);
}

QStringList shownTexts(const QWidget& root) {
    const auto isLabel = [](const Element& element) { return element.attributes().role == QAccessible::StaticText; };
    QStringList texts;
    for (const Element* label : shownViews(root, isLabel))
        texts << label->spokenName();
    return texts;
}

QString typedText(const Element& input) {
    processEvents();
    if (const auto* field = input.findChild<QLineEdit*>())
        return field->text();
    if (const auto* editor = input.findChild<QPlainTextEdit*>()) {
        // As the input gives it, with its no-break spaces, which toPlainText() turns into plain ones.
        QString text = editor->document()->toRawText();
        // The raw text parts paragraphs with U+2029 and lines with U+2028, so both become line
        // feeds.
        return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
    throw std::runtime_error("Not a text input: " + input.objectName().toStdString());
}

Spot cellSpot(CellView& cells, int index, const QString& hitArea) {
    processEvents();
    if (index < 0 || index >= cells.count())
        throw std::runtime_error("No such cell: " + std::to_string(index));
    // The rectangles are read again after the cell is revealed, because scrolling can change them.
    // With 3 cells, the indexes 0 to 2 get this far.
    cells.reveal(cells.cellRect(index));
    if (hitArea.isEmpty())
        return {cells, cells.cellRect(index).center()};
    for (const HitArea& area : cells.hitAreas(index)) {
        if (area.name == hitArea)
            return {cells, area.rect.center().toPoint()};
    }
    throw std::runtime_error("No such hit area: " + hitArea.toStdString());
}

} // namespace ravo
