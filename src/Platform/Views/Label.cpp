/*
 * Measures and paints plain text and symbols in the font and colour they inherit. A label wraps
 * its text anew whenever it is asked for widths or heights or is painted, always through the same
 * function, so that the lines painted match the room asked for. An icon's size depends on the font
 * alone.
 */
#include "Platform/Views/Label.h"

#include "Platform/Views/Containers.h"

#include <QStyle>
#include <QTextLayout>

namespace ravo {
namespace {

/// The last line allowed holds all the rest of the text.
QStringList wrap(QString text, const Font& font, int width, int lineLimit) {
    if (lineLimit == 1 || (!text.contains(u'\n') && textWidth(text, font) <= width))
        return {text};
    // QTextLayout breaks lines at this separator but not at a newline. One character replaces one,
    // so positions stay the same.
    text.replace(u'\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font.toQFont());
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < lineLimit; line = layout.createLine()) {
        // The line's start and length are known only once it has a width.
        line.setLineWidth(width);
        // A length of -1 takes everything to the end, which lets drawText elide what does not fit.
        QString piece = text.mid(line.textStart(), lines.size() + 1 == lineLimit ? -1 : line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines;
}

// Goes down in half steps and never below the smallest size: 13 with a scale of 0.8 may reach
// 10.5, as 10 would be under 10.4. A scale of 1 changes nothing.
Font shrunkToFit(Font font, const QString& text, int width, double minimumScale) {
    const double smallest = font.size * minimumScale;
    while (font.size - 0.5 >= smallest && textWidth(text, font) > width)
        font.size -= 0.5;
    return font;
}

class Label final : public Element {
public:
    explicit Label(Live<QString> text) {
        attributes().role = QAccessible::StaticText;
        bind(m_text, std::move(text), Effect::Relayout);
    }

    QString spokenName() const override { return m_text; }

protected:
    // Unbounded width breaks only at newlines. The label may be squeezed to two line heights, or
    // to its text if that is narrower: with a line height of 16, a widest line of 100 gives a
    // minimum of 32.
    Extent contentWidths() const override {
        int widest = 0;
        for (const QString& line : lines(unbounded))
            widest = std::max(widest, textWidth(line, textFont()));
        return {std::min(widest, 2 * textFont().lineHeight()), widest, widest};
    }

    Extent contentHeights(int width) const override {
        return Extent::exactly(static_cast<int>(lines(width).size()) * textFont().lineHeight());
    }

    void paintContent(QPainter& painter, const QRect& content) override {
        const QStringList all = lines(content.width());
        const Font font = shrunkToFit(textFont(), m_text, content.width(), lineLimit().minimumScale);
        // Taken from the unshrunk font, as in contentHeights, so that shrinking does not move the
        // lines.
        const int lineHeight = textFont().lineHeight();
        QRect line(content.topLeft(), QSize(content.width(), std::min(lineHeight, content.height())));
        for (const QString& text : all) {
            drawText(painter, line, text, font, textColor(), alignment(), lineLimit().elision);
            line.translate(0, lineHeight);
        }
    }

private:
    LineLimit lineLimit() const { return inherited(&Attributes::lineLimit, {}); }
    QStringList lines(int width) const { return wrap(m_text, textFont(), width, lineLimit().count); }

    Qt::Alignment alignment() const {
        const Qt::Alignment wanted = inherited(&Attributes::textAlignment, Align::Leading);
        // Center has no flags set, and visualAlignment would turn that into left. Other values are
        // mirrored for right-to-left layouts.
        return wanted == Align::Center ? wanted : QStyle::visualAlignment(layoutDirection(), wanted);
    }

    QString m_text;
};

class Icon final : public Element {
public:
    // Repainting is enough, as a new symbol does not change the size.
    explicit Icon(Live<QString> symbol) { bind(m_symbol, std::move(symbol), Effect::Repaint); }

protected:
    Extent contentWidths() const override { return Extent::exactly(symbolSize(textFont()).width()); }
    Extent contentHeights(int) const override { return Extent::exactly(symbolSize(textFont()).height()); }

    void paintContent(QPainter& painter, const QRect& content) override {
        drawSymbol(painter, content, m_symbol, textFont(), textColor());
    }

private:
    QString m_symbol;
};

} // namespace

View label(Live<QString> text) {
    return View(new Label(std::move(text)));
}

View icon(Live<QString> symbol) {
    return View(new Icon(std::move(symbol)));
}

View label(Live<QString> title, Live<QString> symbol) {
    return row({.spacing = 5}, icon(std::move(symbol)), label(std::move(title)));
}

} // namespace ravo
