#pragma once

#include <QBrush>
#include <QColor>

#include <initializer_list>

// Colours and gradients as values. Any thread.

namespace ravo {

constexpr QColor rgb(int red, int green, int blue, double opacity = 1) {
    const auto wide = [](int component) { return static_cast<ushort>(component * 0x101); };
    return QColor(QColor::Rgb, static_cast<ushort>(opacity * 0xFFFF), wide(red), wide(green), wide(blue));
}

/// The colour 0xRRGGBB; higher bits are ignored.
constexpr QColor hexColor(quint32 hex, double opacity = 1) {
    return rgb(qRed(hex), qGreen(hex), qBlue(hex), opacity);
}

constexpr QColor white(double opacity = 1) {
    return rgb(255, 255, 255, opacity);
}

constexpr QColor black(double opacity = 1) {
    return rgb(0, 0, 0, opacity);
}

inline constexpr QColor clearColor = black(0);

/// The colour with its opacity multiplied by `opacity`.
QColor faded(QColor color, double opacity);

enum class Toward { Trailing, Bottom, BottomTrailing };

/// Evenly spaced colours across whatever shape is filled with them.
QBrush linearGradient(std::initializer_list<QColor> colors, Toward direction);

} // namespace ravo
