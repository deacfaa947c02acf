/*
 * Makes a number that jumps glide instead: each read passes the current target to the glide, which
 * starts an animation when the goal differs from the last one.
 */
#include "Platform/Views/Animation.h"

#include <QVariantAnimation>

#include <memory>
#include <optional>

namespace ravo {
namespace {

class Glide {
public:
    Glide(std::chrono::milliseconds duration, QEasingCurve::Type curve) {
        m_animation.setDuration(static_cast<int>(duration.count()));
        m_animation.setEasingCurve(curve);
        QObject::connect(&m_animation, &QVariantAnimation::valueChanged, [this](const QVariant& value) {
            // Values reported while stopped are ignored, so replacing the key values cannot move
            // the reading.
            if (m_animation.state() == QAbstractAnimation::Running)
                m_value.set(value.toDouble());
        });
    }

    double toward(double goal) {
        // The first goal is taken at once, with no glide.
        if (!m_goal) {
            m_value.set(goal);
        } else if (*m_goal != goal) {
            m_animation.stop();
            // Turned from 10 to 2 while at 4, it runs from 4 to 2 over the full duration.
            m_animation.setKeyValues({{0, m_value.get()}, {1, goal}});
            m_animation.start();
        }
        m_goal = goal;
        return m_value.get();
    }

private:
    Observable<double> m_value{0};
    std::optional<double> m_goal;
    QVariantAnimation m_animation;
};

} // namespace

Live<double> eased(Live<double> target, std::chrono::milliseconds duration, QEasingCurve::Type curve) {
    // Copies of this function share one glide.
    return [target = std::move(target), glide = std::make_shared<Glide>(duration, curve)] {
        return glide->toward(target());
    };
}

} // namespace ravo
