/*
 * Computes a lobe's pose at a given time from a loop that is laid out once in the constructor. The
 * loop is a polyline with the running length at each point, so equal times cover equal distances
 * however the curve bends. Swelling and breathing run on shorter periods of their own, so the
 * parts of the motion drift out of step.
 */
#include "RavoKit/Design/OceanDrift.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace ravo {
namespace {

constexpr int loopSegments = 56;

double cycleFraction(double seconds, double period) {
    return seconds / period - std::floor(seconds / period);
}

/// Runs through evenly spaced values, easing into and out of each cycle.
double keyframed(const std::array<double, 5>& values, double seconds, double period) {
    const double fraction = cycleFraction(seconds, period);
    const double position = fraction * fraction * (3 - 2 * fraction) * 4;
    // A fraction of 0.5 gives position 2, the middle value. Rounding can bring the fraction up to
    // 1, and the limit of 3 then keeps index + 1 inside the array.
    const int index = std::min(static_cast<int>(position), 3);
    return std::lerp(values[index], values[index + 1], position - index);
}

QSizeF amplitudeOf(const RavoRegionalGlowLobe& lobe) {
    if (!lobe.scalesWithIntensity)
        return {0.035, 0.03};
    // Lobes near a side move mostly up and down, the others mostly sideways.
    const bool isAtEdge = lobe.center.x() <= 0.18 || lobe.center.x() >= 0.82;
    return isAtEdge ? QSizeF(0.085, 0.28) : QSizeF(0.24, 0.11);
}

} // namespace

OceanDrift::OceanDrift(const RavoRegionalGlowLobe& lobe, int index, QSizeF canvas) : m_period(9 + 2.5 * index) {
    using std::cos, std::sin;
    if (lobe.scalesWithIntensity) {
        m_swell = 0.18;
        m_breath = lobe.role == RavoGlowColorRole::ambientLift ? 0.34 : 0.22;
    }
    const double phase = 1.65 * index;
    const QSizeF amplitude = amplitudeOf(lobe);
    for (int step = 0; step <= loopSegments; ++step) {
        const double turn = 2 * std::numbers::pi * step / loopSegments;
        const double x = 0.76 * sin(phase + turn) + 0.24 * cos(2 * turn - 0.7 * phase);
        const double y = 0.78 * cos(1.1 * phase + turn) + 0.22 * sin(0.6 * phase + 2 * turn);
        const QPointF point(canvas.width() * amplitude.width() * x, canvas.height() * amplitude.height() * y);
        // Runs before the new point is added, so m_loop.back() is still the previous one.
        m_distances.push_back(step == 0 ? 0 : m_distances.back() + QLineF(m_loop.back(), point).length());
        m_loop.push_back(point);
    }
}

QPointF OceanDrift::offsetAt(double fraction) const {
    const double distance = fraction * m_distances.back();
    // Leaving the first and last entries out of the search keeps `end` between 1 and the last
    // index, even for fractions 0 and 1. On an empty canvas all lengths are zero, and the check
    // below avoids dividing by them.
    const auto end = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance) - m_distances.begin();
    const double length = m_distances[end] - m_distances[end - 1];
    return QLineF(m_loop[end - 1], m_loop[end]).pointAt(length > 0 ? (distance - m_distances[end - 1]) / length : 0);
}

LobePose OceanDrift::poseAt(double seconds) const {
    const double halfBreath = 1 - 0.45 * m_breath;
    return {offsetAt(cycleFraction(seconds, m_period)),
        keyframed({1, 1 + m_swell, 1, 1 - 0.82 * m_swell, 1}, seconds, 0.82 * m_period),
        keyframed({1, 1 - 0.72 * m_swell, 1, 1 + 0.84 * m_swell, 1}, seconds, 0.82 * m_period),
        keyframed({1, halfBreath, 1 - m_breath, halfBreath, 1}, seconds, 0.7 * m_period)};
}

} // namespace ravo
