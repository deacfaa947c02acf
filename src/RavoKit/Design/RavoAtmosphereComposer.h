#pragma once

// Where the glows of the animated background lie and how they move. Points and radii are fractions of the canvas.
// Any thread.

#include "RavoKit/Design/RavoProductPalette.h"

#include <QImage>
#include <QPointF>

namespace ravo {

enum class RavoBackgroundMotion { oceanDrift, still };
enum class RavoGlowColorRole { primaryBloom, secondaryBloom, ambientLift, abyssShadow };

std::span<const EnumName<RavoBackgroundMotion>> enumTable(RavoBackgroundMotion);
std::span<const EnumName<RavoGlowColorRole>> enumTable(RavoGlowColorRole);

struct RavoRegionalGlowLobe {
    bool operator==(const RavoRegionalGlowLobe&) const = default;

    RavoGlowColorRole role;
    QPointF center;
    double radiusX;
    double radiusY;
    double peakOpacity;
    bool scalesWithIntensity;
};

struct RavoBaseCanvasSpec {
    bool operator==(const RavoBaseCanvasSpec&) const = default;

    QPointF startPoint;
    QPointF endPoint;
    bool usesShadowLeading;
    bool usesShadowTrailing;
};

/// Never `automatic`: an app of the suite gets a layout of its own, any other that of the palette.
RavoBackgroundAtmosphere resolved(
    RavoBackgroundAtmosphere atmosphere, RavoProductPalette palette, const std::optional<QString>& bundleIdentifier);

namespace RavoAtmosphereComposer {

RavoBaseCanvasSpec baseCanvas(RavoBackgroundAtmosphere atmosphere);
/// Back to front.
std::array<RavoRegionalGlowLobe, 4> lobes(RavoBackgroundAtmosphere atmosphere);
/// A lobe at a time, for renderers that draw their own frames.
RavoRegionalGlowLobe animatedLobe(RavoRegionalGlowLobe lobe, int index, double seconds, RavoBackgroundMotion motion);

} // namespace RavoAtmosphereComposer

namespace RavoMicroGrainCache {

inline constexpr int tileDimension = 128;
/// Grey noise, the same in every run.
const QImage& tileImage();

} // namespace RavoMicroGrainCache
} // namespace ravo
