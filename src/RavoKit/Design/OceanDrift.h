#pragma once

#include "RavoKit/Design/RavoAtmosphereComposer.h"

#include <QPolygonF>

namespace ravo {

/// How far a lobe is from its state of rest.
struct LobePose {
    QPointF offset = {};
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
};

/// The endless motion of one lobe: a closed loop at constant speed, while it swells and breathes. Any thread.
class OceanDrift {
public:
    OceanDrift(const RavoRegionalGlowLobe& lobe, int index, QSizeF canvas);

    LobePose poseAt(double seconds) const;

private:
    QPointF offsetAt(double fraction) const;

    double m_period;
    double m_swell = 0.04;
    double m_breath = 0;
    QPolygonF m_loop;
    /// Along the loop, to each of its points.
    std::vector<double> m_distances;
};

} // namespace ravo
