/*
 * Draws the animated background as a widget that composes small frames and enlarges them. A Scene
 * holds the gradient and the glow images for one configuration and size; each frame only places
 * those images by the poses from OceanDrift. Painting builds the scene if needed, starts the timer
 * if motion is allowed, and reuses the last frame until something clears it. Each tick clears the
 * frame and asks for a repaint, or stops the timer once motion is no longer allowed.
 */
#include "RavoKit/Design/RavoAtmosphericBackdrop.h"

#include "Platform/Base/Bundle.h"
#include "Platform/Desktop/MotionPreference.h"
#include "RavoKit/Design/OceanDrift.h"

#include <QPainter>
#include <QWindow>

namespace ravo {
namespace {

// Every frame repaints what lies over the background too, and soft glows need few frames to look smooth.
constexpr Seconds frameInterval(1.0 / 8);
// The side of each square glow image. It is stretched to the lobe's radii when drawn, so it does
// not depend on the canvas.
constexpr int glowPixels = 256;
/// A frame has no edges, so it is composed this many times smaller and enlarged once.
constexpr int frameReduction = 8;

/// Places along a glow's radius, and the share of its peak opacity there.
constexpr std::pair<double, double> falloff[] = {
    {0, 1}, {0.14, 0.9}, {0.28, 0.72}, {0.42, 0.52}, {0.56, 0.34}, {0.70, 0.19}, {0.83, 0.08}, {0.93, 0.02}, {1, 0}};

QColor colorOf(RavoGlowColorRole role, const RavoAtmospherePalette& colors) {
    // Indexed by the enum's value, so the order must match that of RavoGlowColorRole.
    const QColor byRole[] = {colors.primaryBloom(), colors.secondaryBloom(), colors.ambientLift(), colors.abyss()};
    return byRole[static_cast<int>(role)];
}

QImage glowImage(const QColor& color, double peakOpacity) {
    constexpr double radius = glowPixels / 2.0;
    QRadialGradient gradient(radius, radius, radius);
    for (const auto& [location, weight] : falloff)
        gradient.setColorAt(location, faded(color, peakOpacity * weight));
    QImage image(glowPixels, glowPixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the gradient is blended over what is there.
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(image.rect(), gradient);
    return image;
}

QImage baseImage(const RavoBaseCanvasSpec& spec, const RavoAtmospherePalette& colors, QSize size) {
    QLinearGradient gradient(spec.startPoint, spec.endPoint);
    // Makes the two points fractions of the filled rectangle, as the layouts give them.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, spec.usesShadowLeading ? colors.shadow() : colors.abyss());
    // With a shadow at one end only, the plain colour fills the stretch between this stop and the
    // other end.
    gradient.setColorAt(spec.usesShadowLeading && spec.usesShadowTrailing ? 0.52 : 0.62, colors.abyss());
    gradient.setColorAt(1, spec.usesShadowTrailing ? colors.shadow() : colors.abyss());
    QImage image(size, QImage::Format_RGB32);
    QPainter(&image).fillRect(image.rect(), gradient);
    return image;
}

/// The layers of one configuration at one size, drawn once and only moved afterwards.
class Scene {
public:
    Scene(const RavoBackdropConfiguration& config, QSize size) {
        const auto atmosphere = resolved(config.atmosphere, config.palette, Bundle::main().identifier());
        const RavoAtmospherePalette colors = atmospherePalette(config.palette);
        // Written so that a negative or NaN intensity becomes 0.
        const double intensity = config.intensity > 0 ? std::min(config.intensity, 1.35) : 0;
        m_base = baseImage(RavoAtmosphereComposer::baseCanvas(atmosphere), colors, size);
        for (int index = 0; const RavoRegionalGlowLobe& lobe : RavoAtmosphereComposer::lobes(atmosphere)) {
            const bool isBloom = lobe.scalesWithIntensity;
            // At full intensity a bloom of 0.70 would reach 0.70 * 1.35 = 0.945 and is held at
            // 0.92. The shadow ignores the intensity.
            const double peak = isBloom ? std::min(lobe.peakOpacity * intensity, 0.92) : lobe.peakOpacity;
            // The shadow follows a focal shift by a quarter: on a canvas 200 pixels wide, a shift
            // of 0.1 moves the blooms by 20 pixels and the shadow by 5.
            const QPointF center = lobe.center + config.focalShift * (isBloom ? 1 : 0.25);
            // The drift gets the lobe without the shift, so its range of motion depends on the
            // layout alone. The index gives each lobe its own phase and period.
            m_glows.push_back(
                {glowImage(colorOf(lobe.role, colors), peak), {center.x() * size.width(), center.y() * size.height()},
                    {lobe.radiusX * size.width(), lobe.radiusY * size.height()}, OceanDrift(lobe, index++, size)});
        }
    }

    QSize size() const { return m_base.size(); }

    /// Without a time, the glows are at rest.
    QImage frame(std::optional<double> seconds) const {
        // Shares its pixels with m_base until the painter writes, which detaches the copy and
        // leaves the base intact.
        QImage image = m_base;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Glow& glow : m_glows) {
            const LobePose pose = seconds ? glow.drift.poseAt(*seconds) : LobePose();
            const QPointF center = glow.center + pose.offset;
            const QPointF reach(glow.radii.width() * pose.scaleX, glow.radii.height() * pose.scaleY);
            painter.setOpacity(pose.opacity);
            painter.drawImage(QRectF(center - reach, center + reach), glow.image);
        }
        painter.end();
        return image;
    }

private:
    struct Glow {
        QImage image;
        QPointF center;
        QSizeF radii;
        OceanDrift drift;
    };

    QImage m_base;
    std::vector<Glow> m_glows;
};

class Backdrop final : public Element {
public:
    Backdrop(const Live<RavoBackdropConfiguration>& configuration, Clock& clock) : m_clock(clock), m_frames(clock) {
        track([this, configuration] {
            if (const auto next = configuration(); next != m_config) {
                m_config = next;
                // The next paint finds no scene, builds one and clears the old frame with it.
                m_scene.reset();
                update();
            }
        });
    }

protected:
    Extent contentWidths() const override { return Extent::atLeast(0); }
    Extent contentHeights(int) const override { return Extent::atLeast(0); }

    bool event(QEvent* event) override {
        // The native window may not exist when this element is constructed, so the filter is
        // installed on showing. Qt does not install the same filter twice, so repeated shows do no
        // harm.
        if (QWindow* handle = window()->windowHandle(); handle && event->type() == QEvent::Show)
            handle->installEventFilter(this);
        return Element::event(event);
    }

    // A window that comes back into sight may be shown from its buffer, without being painted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            update();
        return Element::eventFilter(watched, event);
    }

    // Painting starts the motion, so a change of the desktop's preference, which is tracked, does too.
    void paintContent(QPainter& painter, const QRect& content) override {
        // For example, 1920 by 1080 becomes 240 by 135. The lower bound keeps a tiny area from
        // yielding a null image.
        const QSize size = (content.size() / frameReduction).expandedTo({1, 1});
        if (!m_scene || m_scene->size() != size) {
            m_scene.emplace(m_config, size);
            m_frame = {};
        }
        if (shouldRunMotion() && !m_frames.isActive()) {
            // Time starts from zero at each start, so the drift begins anew after a rest. The
            // frame is cleared because it may show the glows at rest.
            m_start = m_clock.monotonic();
            m_frames.startRepeating(frameInterval, [this] { advance(); });
            m_frame = {};
        }
        // Repaints between two ticks, such as those caused by views on top, reuse the frame.
        if (m_frame.isNull())
            m_frame = m_scene->frame(motionTime());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(content, m_frame);
    }

private:
    bool shouldRunMotion() const {
        const QWindow* handle = window()->windowHandle();
        return m_config.motion == RavoBackgroundMotion::oceanDrift && !m_config.reduceMotion && isVisible() && handle
            && handle->isExposed() && !window()->isMinimized() && !desktopPrefersStillness();
    }

    std::optional<double> motionTime() const {
        if (!m_frames.isActive())
            return std::nullopt;
        return Seconds(m_clock.monotonic() - m_start).count();
    }

    void advance() {
        // The frame is cleared even after stopping: motionTime() then gives no time, and the next
        // paint shows the glows at rest.
        if (!shouldRunMotion())
            m_frames.stop();
        m_frame = {};
        update();
    }

    // Kept by reference, so the clock must outlive the element.
    Clock& m_clock;
    Timer m_frames;
    Seconds m_start{};
    RavoBackdropConfiguration m_config;
    std::optional<Scene> m_scene;
    QImage m_frame;
};

} // namespace

View RavoGroundBackground(Live<RavoBackdropConfiguration> configuration, Clock& clock) {
    return View(new Backdrop(configuration, clock)).passesClicks();
}

} // namespace ravo
