#include "Platform/Views/Accessibility/AccessibleField.h"

#include "Platform/Views/TextItems.h"

#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

namespace ravo {
namespace {

using ItemOf = TextItem (*)(const QString&, int, QAccessible::TextBoundaryType);

/// Offsets -1 and -2 stand for the end of the text and the caret, as Qt's own callers use them.
int resolved(int offset, const QLineEdit& field) {
    if (offset == -1)
        return static_cast<int>(field.text().size());
    return offset == -2 ? field.cursorPosition() : offset;
}

/// The text of the item, with its offsets.
QString answer(ItemOf itemOf, const QString& text, int offset, QAccessible::TextBoundaryType kind, int* startOffset,
    int* endOffset) {
    const TextItem item = itemOf(text, offset, kind);
    *startOffset = item.start;
    *endOffset = item.end;
    return item.start < 0 ? QString() : text.mid(item.start, item.end - item.start);
}

} // namespace

AccessibleField::AccessibleField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit& AccessibleField::field() const {
    return static_cast<QLineEdit&>(*widget());
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleField::readableText() const {
    return field().echoMode() == QLineEdit::Normal ? field().text() : QString();
}

QString AccessibleField::text(QAccessible::Text kind) const {
    QString said;
    if (kind == QAccessible::Value && field().echoMode() != QLineEdit::NoEcho)
        said = field().echoMode() == QLineEdit::Normal ? field().text() : QString(field().text().size(), u'*');
    if (said.isEmpty())
        said = QAccessibleWidget::text(kind);
    // A field without a description is described by its placeholder.
    if (said.isEmpty() && kind == QAccessible::Description)
        said = field().placeholderText();
    return said;
}

void AccessibleField::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value)
        edit(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State AccessibleField::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field().isReadOnly();
    state.readOnly = field().isReadOnly();
    state.passwordEdit = field().echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void AccessibleField::edit(const QString& edited) {
    if (field().isReadOnly())
        return;
    QString checked = edited;
    int position = 0;
    if (const QValidator* validator = field().validator();
        validator && validator->validate(checked, position) != QValidator::Acceptable)
        return;
    field().setText(checked);
}

void AccessibleField::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

QString AccessibleField::attributes(int offset, int* startOffset, int* endOffset) const {
    // Its text has no attributes, so all of it is one run. Qt's own interface gives each offset an empty run, and
    // Orca, which speaks a text run by run, then leaves out the last character.
    const bool isWithin = offset >= 0 && offset <= characterCount();
    *startOffset = isWithin ? 0 : -1;
    *endOffset = isWithin ? characterCount() : -1;
    return {};
}

int AccessibleField::cursorPosition() const {
    return field().cursorPosition();
}

QRect AccessibleField::characterRect(int offset) const {
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return {};
    // The field tells only where its caret is, in a box centred on it; every other offset is measured from there, so
    // that the box is where the character shows, also when the text has scrolled.
    QTextLayout layout(field().displayText(), field().font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect caret = field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.x() + caret.width() / 2;
    const int x = caretX + qRound(line.cursorToX(offset) - line.cursorToX(field().cursorPosition()));
    const QFontMetrics metrics(field().font());
    const QRect rect(x, field().textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
    return rect.translated(field().mapToGlobal(QPoint(0, 0)));
}

int AccessibleField::selectionCount() const {
    return field().hasSelectedText() ? 1 : 0;
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
    return field().cursorPositionAt(field().mapFromGlobal(point));
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field().hasSelectedText()) {
        *startOffset = field().selectionStart();
        *endOffset = field().selectionEnd();
    }
}

QString AccessibleField::text(int startOffset, int endOffset) const {
    // A run that ends before it starts has no text, as with Qt's own field: QString::mid would give all after it.
    return startOffset > endOffset ? QString() : readableText().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const {
    return static_cast<int>(field().text().size());
}

void AccessibleField::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        field().deselect();
}

void AccessibleField::setCursorPosition(int position) {
    field().setCursorPosition(position);
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        field().setSelection(startOffset, endOffset - startOffset);
}

void AccessibleField::scrollToSubstring(int startIndex, int) {
    field().setCursorPosition(startIndex);
}

QString AccessibleField::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const {
    return answer(textItemBefore, readableText(), resolved(offset, field()), kind, startOffset, endOffset);
}

QString AccessibleField::textAfterOffset(
    int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const {
    return answer(textItemAfter, readableText(), resolved(offset, field()), kind, startOffset, endOffset);
}

QString AccessibleField::textAtOffset(
    int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const {
    return answer(textItemAt, readableText(), resolved(offset, field()), kind, startOffset, endOffset);
}

void AccessibleField::deleteText(int startOffset, int endOffset) {
    if (isInText(startOffset, endOffset))
        edit(field().text().remove(startOffset, endOffset - startOffset));
}

void AccessibleField::insertText(int offset, const QString& text) {
    if (isInText(offset, offset))
        edit(field().text().insert(offset, text));
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text) {
    if (isInText(startOffset, endOffset))
        edit(field().text().replace(startOffset, endOffset - startOffset, text));
}

bool AccessibleField::isInText(int startOffset, int endOffset) const {
    // QString pads a text with spaces up to an offset past its end, and counts a negative one from its end: an edit
    // there would add as many spaces as the reader asked for, in a field that takes any length, or cut the end.
    return 0 <= startOffset && startOffset <= endOffset && endOffset <= characterCount();
}

} // namespace ravo
