/*
 * Declares a proxy over Qt's Fusion style in which each override takes on its own cases and leaves
 * the rest to the base. Qt asks for sizes, part rectangles and painting in separate calls, so a
 * change to one of these usually needs a matching change in the others.
 */
#pragma once

#include <QProxyStyle>

namespace ravo {

/// Draws what Qt itself shows (menus, tooltips, scroll bars, dialogs) in the theme's look. Main thread only.
class GlassStyle final : public QProxyStyle {
public:
    GlassStyle();

    using QProxyStyle::polish;
    // Without the using-declaration above, this override would hide the base's overloads for the
    // application and the palette.
    void polish(QWidget* widget) override;
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
};

} // namespace ravo
