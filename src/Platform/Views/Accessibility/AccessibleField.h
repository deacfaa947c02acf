#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace ravo {

/// What a screen reader sees of a single-line field: its editable text, caret and selection, as Qt's own interface
/// shows them, and every character, word, sentence and line at any offset. Qt 6.4's own interface spins for good
/// when it is asked for the word or sentence at the end of the text, which froze the program under a screen
/// reader's word navigation. Main thread only.
class AccessibleField final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit AccessibleField(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit& field() const;
    /// What the reader may read: nothing of what a secure field hides.
    QString readableText() const;
    /// As a typed edit would be, unless the field takes none.
    void edit(const QString& edited);
    /// Whether a reader's edit from one offset to the other lies within the text, the only place it can be made.
    bool isInText(int startOffset, int endOffset) const;
};

} // namespace ravo
