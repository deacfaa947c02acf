#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Views/View.h"
#include "RavoKit/Design/RavoAtmosphereComposer.h"

namespace ravo {

struct RavoBackdropConfiguration {
    bool operator==(const RavoBackdropConfiguration&) const = default;

    RavoProductPalette palette = RavoProductPalette::deepViolet;
    RavoBackgroundAtmosphere atmosphere = RavoBackgroundAtmosphere::automatic;
    RavoBackgroundMotion motion = RavoBackgroundMotion::oceanDrift;
    /// Of the blooms, from 0 to 1.35.
    double intensity = 1;
    /// Carried for hosts that lay the grain tile over the background, which does not draw it itself.
    bool showGrain = false;
    /// Moves the glows, by fractions of the canvas.
    QPointF focalShift = {};
    /// Rests even if the desktop does not ask for it.
    bool reduceMotion = false;
};

/// The animated background: four glows that drift over a dark gradient. It rests while it cannot be seen, and while
/// the desktop asks for less motion or saves power. Main thread only.
View RavoGroundBackground(Live<RavoBackdropConfiguration> configuration, Clock& clock = Clock::system());

} // namespace ravo
