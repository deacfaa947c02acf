/*
 * Builds the paints and tones that emblems are coloured with.
 */
#include "RavoKit/Design/Emblems/RavoEmblemTone.h"

#include "Platform/Views/Color.h"

#include <algorithm>

namespace ravo {
namespace {

// Replaces the colour's own alpha and does not multiply by it.
QColor withAlpha(const QColor& color, double alpha) {
    return rgb(color.red(), color.green(), color.blue(), alpha);
}

} // namespace

RavoFlatPaint RavoFlatPaint::cutout(double alpha) {
    RavoFlatPaint paint = black(alpha);
    // The flag sets this paint apart from plain black of the same alpha.
    paint.isCutout = true;
    return paint;
}

RavoEmblemTone RavoEmblemTone::whiteGlass() {
    return {white(0.98), white(0.72), true};
}

RavoFlatPaint RavoEmblemTone::cutout(double alpha) const {
    // White glass strengthens the cut within limits: 0.75 becomes 0.8625, 0.42 rises to 0.55 and
    // 0.92 stops at 1.
    return isWhiteGlass ? RavoFlatPaint::cutout(std::clamp(alpha * 1.15, 0.55, 1.0)) : rgb(238, 241, 247, alpha);
}

RavoFlatPaint RavoEmblemTone::primaryAlpha(double alpha) const {
    return withAlpha(primaryColor, alpha);
}

RavoFlatPaint RavoEmblemTone::accentAlpha(double alpha) const {
    return withAlpha(accentColor, alpha);
}

} // namespace ravo
