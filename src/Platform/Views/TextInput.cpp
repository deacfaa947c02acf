/*
 * Wraps Qt's line edit, plain text edit and label as elements that take their font, colours and
 * layout from the view tree. `Hosting` places and styles the widget, and `Input` adds focus
 * handling for the two that can be edited. Text flows both ways there: a tracked function shows
 * the bound text, and the widget's `textChanged` writes edits back. Each direction would set off
 * the other, so both compare before showing and keep their own changes from counting as edits.
 */
#include "Platform/Views/TextInput.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Scroller.h"
#include "Platform/Views/Theme.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextBlock>

#include <limits>

namespace ravo {
namespace {

/// An element whose content is one of Qt's own text widgets.
template <typename Widget>
class Hosting : public Element {
public:
    QWidget* hostedControl() const override { return m_widget; }

protected:
    void arrange(const QRect& content) override {
        // Mirrors for right-to-left layouts: in an element 200 wide, content at 10 with a width of
        // 100 goes to 90.
        m_widget->setGeometry(QStyle::visualRect(layoutDirection(), rect(), content));
    }

    void restyle() override {
        QPalette colors = m_widget->palette();
        colors.setColor(QPalette::Base, Qt::transparent);
        // The opacity is worked into the colours, because the widget paints itself.
        colors.setColor(QPalette::Text, faded(textColor(), effectiveOpacity()));
        colors.setColor(QPalette::WindowText, faded(textColor(), effectiveOpacity()));
        colors.setColor(QPalette::PlaceholderText, faded(Theme::dimText, effectiveOpacity()));
        m_widget->setPalette(colors);
        m_widget->setFont(textFont().toQFont());
    }

    // Made before the constructors of derived classes run, which use it at once. As a child of
    // this element, it is deleted with it.
    Widget* m_widget = new Widget(this);
};

template <typename Widget>
class Input : public Hosting<Widget> {
protected:
    Input() {
        this->attributes().role = QAccessible::EditableText;
        this->setFocusPolicy(Qt::StrongFocus);
        // Focus given to the element lands in the widget, which is why the filter and the focus
        // ring look at the widget.
        this->setFocusProxy(this->m_widget);
        this->setCursor(Qt::IBeamCursor);
        this->m_widget->installEventFilter(this);
    }

    Extent contentWidths() const override { return {30, 140, unbounded}; }

    bool showsFocusRing() const override {
        return this->m_widget->hasFocus() && this->attributes().box.fill.style() != Qt::NoBrush;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            scrollIntoSightForFocus(*this, static_cast<QFocusEvent*>(event)->reason());
        // The ring belongs to this element, which Qt does not repaint when its child gains or
        // loses the focus.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            this->update();
        // The widget still gets the event.
        return false;
    }
};

class TextField final : public Input<QLineEdit> {
public:
    TextField(const TwoWay<QString>& text, const FieldOptions& options) {
        m_widget->setFrame(false);
        // The default limit of `QLineEdit` would cut long text.
        m_widget->setMaxLength(std::numeric_limits<int>::max());
        m_widget->setEchoMode(options.isSecure ? QLineEdit::Password : QLineEdit::Normal);
        // Takes back the margins that the widget adds of its own accord.
        m_widget->setTextMargins(-2, -1, -2, -1);
        // Not only typing edits it: a screen reader or a dictation tool sets the text through its accessible
        // interface, which does not count that as an edit.
        connect(m_widget, &QLineEdit::textChanged, this, [this, set = text.set](const QString& edited) {
            if (!m_isShowingText)
                set(edited);
        });
        if (options.onSubmit)
            connect(m_widget, &QLineEdit::returnPressed, this, [submit = options.onSubmit] { callGuarded(submit); });
        // Without a name of its own, the field is called by its placeholder.
        track([this, placeholder = options.placeholder] {
            m_widget->setPlaceholderText(placeholder());
            // Comes after the placeholder is set, since `spokenName()` may fall back on it.
            m_widget->setAccessibleName(spokenName());
        });
        track([this, text] {
            // While the user types, the text comes back equal and is left alone; setting it again
            // would move the caret and clear the undo history.
            if (const QString wanted = text.get(); wanted != m_widget->text()) {
                // `setText()` emits `textChanged`, and this flag keeps that from being written
                // back as an edit.
                const QScopedValueRollback showing(m_isShowingText, true);
                m_widget->setText(wanted);
                // Outside the focus the caret goes to the start, so that a long text shows its
                // beginning.
                m_widget->setCursorPosition(m_widget->hasFocus() ? static_cast<int>(wanted.size()) : 0);
            }
        });
    }

    QString spokenName() const override {
        return accessibleName().isEmpty() ? m_widget->placeholderText() : accessibleName();
    }

protected:
    Extent contentHeights(int) const override { return Extent::exactly(textFont().lineHeight() + 1); }

private:
    bool m_isShowingText = false;
};

class TextEditor final : public Input<QPlainTextEdit> {
public:
    explicit TextEditor(const TwoWay<QString>& text) {
        m_widget->setFrameShape(QFrame::NoFrame);
        // Tab moves on to the next control instead of being typed.
        m_widget->setTabChangesFocus(true);
        m_widget->document()->setDocumentMargin(1);
        track([this, text] {
            if (const QString wanted = text.get(); wanted != typedText())
                showText(wanted);
        });
        connect(m_widget, &QPlainTextEdit::textChanged, this, [this, text] { text.set(typedText()); });
    }

protected:
    Extent contentHeights(int) const override { return Extent::atLeast(2 * textFont().lineHeight()); }

private:
    /// What is added at the end goes in as if typed: in sight, with the caret after it, and it can be undone.
    void showText(const QString& wanted) {
        // Silences the widget's signals, not those of its document, so the view still follows the
        // change.
        const QSignalBlocker notAnEdit(m_widget);
        const QString typed = typedText();
        // With "Hello" typed and "Hello world" wanted, just " world" is inserted. Any other change
        // replaces the whole text and its undo history.
        if (typed.isEmpty() || !wanted.startsWith(typed))
            return m_widget->setPlainText(wanted);
        m_widget->moveCursor(QTextCursor::End);
        m_widget->insertPlainText(wanted.mid(typed.size()));
        m_widget->ensureCursorVisible();
    }

    /// Unlike `toPlainText`, this keeps no-break spaces.
    QString typedText() const {
        // The raw text marks paragraphs and soft line breaks with separators of their own, so both
        // become newlines. If no-break spaces were lost here, a bound text that has them would
        // differ from the typed one for good and be shown again at each update.
        QString text = m_widget->document()->toRawText();
        return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
};

class SelectableLabel final : public Hosting<QLabel> {
public:
    explicit SelectableLabel(const Live<QString>& text) {
        attributes().role = QAccessible::StaticText;
        // Shows markup in the text as it stands instead of interpreting it.
        m_widget->setTextFormat(Qt::PlainText);
        m_widget->setWordWrap(true);
        m_widget->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        m_widget->setTextInteractionFlags(Qt::TextSelectableByMouse);
        track([this, text] {
            m_widget->setText(text());
            // Both extents are measured from the text, so a new text needs a new layout.
            apply(Effect::Relayout);
        });
    }

    QString spokenName() const override { return m_widget->text(); }

protected:
    Extent contentWidths() const override {
        const int width = textWidth(m_widget->text(), textFont()) + 2;
        // May shrink to nothing, since the text wraps, but grows no wider than it needs on one
        // line.
        return {0, width, width};
    }

    Extent contentHeights(int width) const override { return Extent::exactly(m_widget->heightForWidth(width)); }
};

} // namespace

View textField(TwoWay<QString> text, FieldOptions options) {
    return View(new TextField(text, options));
}

View textEditor(TwoWay<QString> text) {
    return View(new TextEditor(text));
}

View selectableLabel(Live<QString> text) {
    return View(new SelectableLabel(text));
}

} // namespace ravo
