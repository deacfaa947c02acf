/*
 * Paints one frame of the spectrum in one of six styles. drawSpectrum turns tiny canvases away,
 * then makes a Visualizer for that single call and picks its method by style. Each method takes
 * finished shapes from the SpectrumGeometry, in canvas coordinates, and only joins them into paths
 * and colours them. Most colours are Inks, whose opacity depends on whether the music plays. The
 * neon bars alone have a faster route, through a cached picture, and fall back to plain paths when
 * it can't be used.
 */
#include "RavoMusicApp/Views/Components/FFTSpectrumVisualizer.h"

#include "Platform/Base/Text.h"
#include "Platform/Views/Draw.h"

#include <cmath>
#include <vector>

namespace ravo {
namespace {

constexpr QColor emeraldBright = rgb(71, 230, 193);
constexpr QColor emeraldMid = rgb(32, 180, 154);
constexpr QColor emeraldDeep = rgb(16, 94, 84);
constexpr QColor cyanGlow = rgb(86, 204, 242);
constexpr QColor goldPeak = rgb(255, 209, 102);
constexpr QColor coralHot = rgb(255, 93, 115);
constexpr QColor capWhite = white(0.88);

/// A colour with its opacity while playing and while not.
struct Ink {
    QColor color;
    double playing = 1;
    double idle = 1;
};

QPainterPath pathOf(const QList<QRectF>& rects, double radius) {
    QPainterPath path;
    // With the winding rule, rectangles that overlap stay filled where they meet; the default
    // odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : rects)
        path.addRoundedRect(rect, radius, radius);
    return path;
}

class Visualizer {
public:
    Visualizer(QPainter& painter, const SpectrumGeometry& spectrum)
        : m_painter(painter), m_spectrum(spectrum), m_width(spectrum.size.width()), m_height(spectrum.size.height()) {}

    void drawNeonBars() const {
        const auto [bars, caps] = m_spectrum.neonBars();
        // Taken from the first bar for all of them, so there must be at least one bar and they
        // must share a width. A bar 10 wide gets corners of 4.5.
        const double radius = 0.45 * bars.first().width();
        const QBrush fill = downward(
            {{cyanGlow, 0.96, 0.24}, {emeraldBright, 0.92, 0.22}, {emeraldMid, 0.80, 0.18}, {emeraldDeep, 0.65, 0.14}});
        // Both routes use the same radius and brush, so the bars keep their look when the quick
        // one declines.
        if (!drawStandingBars(bars, radius, fill))
            m_painter.fillPath(pathOf(bars, radius), fill);
        // Each on its own: Qt shares the filling of a path with many spans out among threads, and waking them took
        // longer than the filling.
        for (const QRectF& cap : caps)
            m_painter.fillPath(pathOf({cap}, 1), capWhite);
    }

    void drawMirroredWave() const {
        const auto [bars, reflections] = m_spectrum.mirroredWave();
        const double radius = bars.first().width() / 2;
        const double middle = m_height / 2;
        // Painted before the bars, so that they lie over the centre line.
        m_painter.fillRect(QRectF(0, middle - 0.5, m_width, 1), color({emeraldBright, 0.28, 0.12}));
        m_painter.fillPath(pathOf(bars, radius), across({{cyanGlow, 0.96, 0.22}, {emeraldBright, 0.92, 0.20}}));
        // Starts at the middle rather than the top, so the reflections fade over the lower half
        // alone.
        m_painter.fillPath(pathOf(reflections, radius),
            gradient({0, middle, 0, m_height}, {{emeraldMid, 0.52, 0.14}, {emeraldDeep, 0.28, 0.08}}));
    }

    void drawRetroLED() const {
        const auto segments = m_spectrum.retroLED();
        // These opacities are fixed: unlike the Ink colours, they are the same whether or not the
        // music plays.
        m_painter.fillPath(pathOf(segments.unlit, 1), white(0.06));
        m_painter.fillPath(pathOf(segments.low, 1), faded(emeraldBright, 0.95));
        m_painter.fillPath(pathOf(segments.warm, 1), faded(goldPeak, 0.95));
        m_painter.fillPath(pathOf(segments.hot, 1), faded(coralHot, 0.96));
    }

    void drawAuroraCurve() const {
        const QList<QPointF> points = m_spectrum.auroraCurve();
        QPainterPath curve(points.first());
        // Each point serves as a control point, and the curve passes through the midpoints between
        // neighbours, which keeps it smooth. For (0, 10), (10, 20), (20, 10) it runs to (5, 15),
        // bends towards (10, 20) on its way to (15, 15), and the line after the loop brings it to
        // (20, 10).
        for (qsizetype index = 1; index < points.size(); ++index)
            curve.quadTo(points[index - 1], (points[index - 1] + points[index]) / 2);
        curve.lineTo(points.last());

        // A copy is taken down to the floor for the fill, so that the stroke below follows the
        // curve alone and not the canvas edges.
        QPainterPath area = curve;
        area.lineTo(m_width, m_height);
        area.lineTo(0, m_height);
        m_painter.fillPath(area, downward({{emeraldBright, 0.45, 0.12}, {emeraldMid, 0.22, 0.06}, {clearColor}}));
        const QBrush glow = across({{emeraldBright, 0.98, 0.35}, {cyanGlow, 0.98, 0.30}, {goldPeak, 0.92, 0.25}});
        m_painter.strokePath(curve, QPen(glow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void drawDotMatrix() const {
        const auto dots = m_spectrum.dotMatrix();
        m_painter.fillPath(pathOf(dots.unlit, capsule), white(0.08));
        // Inks given without opacities keep 1 in both states, so the lit dots do not dim when
        // playback stops.
        m_painter.fillPath(pathOf(dots.lit, capsule), downward({{cyanGlow}, {emeraldBright}, {emeraldDeep}}));
        m_painter.fillPath(pathOf(dots.top, capsule), capWhite);
    }

    void drawBassHorizon() const {
        QPainterPath shape;
        shape.addPolygon(m_spectrum.bassHorizon());
        const Ink edge{emeraldDeep, 0.55, 0.14};
        const Ink flank{emeraldBright, 0.82, 0.20};
        // Five inks put their stops at 0, 0.25, 0.5, 0.75 and 1, so the colours mirror each other
        // around the centre.
        m_painter.fillPath(shape, across({edge, flank, {cyanGlow, 0.90, 0.22}, flank, edge}));
        m_painter.fillRect(QRectF(0, m_height / 2 - 0.5, m_width, 1), color({white(), 0.65, 0.18}));
    }

private:
    /// Bars that stand on the floor of the canvas, with sides and a gradient that stay where they are, differ only in
    /// their rounded tops: below those, every bar shows the pixels of one picture of all of them at full height. Only
    /// the tops are traced, since tracing every bar took the most time of all that the player paints while it plays.
    /// False if the painter is not on whole device pixels, and nothing is painted then.
    bool drawStandingBars(const QList<QRectF>& bars, double radius, const QBrush& fill) const {
        const double scale = m_painter.device()->devicePixelRatio();
        const QTransform toDevice = m_painter.deviceTransform();
        const QPoint origin(qRound(toDevice.dx()), qRound(toDevice.dy()));
        // Only a plain scale by the device's ratio with a whole-pixel offset passes. Under a
        // rotation, another zoom or an offset such as 10.5 pixels, the cached pixels would not
        // line up with the traced tops.
        if (toDevice != QTransform(scale, 0, 0, scale, origin.x(), origin.y())
            || m_painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;

        // The extra pixel each way leaves room for edges that are rounded up to a whole pixel
        // below.
        const QSize pixels = (m_spectrum.size * scale).toSize() + QSize(1, 1);
        // The key has to name everything the picture depends on; isPlaying is there because it
        // sets the gradient's opacities. The bars' sides and the radius are not, so they must
        // follow from the canvas size.
        const QString key = formatText("neon bars {} {} {} {}", m_width, m_height, scale, m_spectrum.isPlaying);
        const QPixmap standing = cachedPicture(key, pixels, scale, [&](QPainter& painter) {
            QList<QRectF> full;
            for (const QRectF& bar : bars)
                full.push_back({bar.x(), 0, bar.width(), m_height});
            painter.fillPath(pathOf(full, radius), fill);
        });

        std::vector<QPainterPath> traced;
        m_painter.save();
        // Cancels the painter's own transform, so that positions are in device pixels until
        // restore. The tops are in canvas coordinates, which is why they are collected here and
        // filled only afterwards.
        m_painter.setTransform(toDevice.inverted(), true);
        for (const QRectF& bar : bars) {
            QPainterPath& shape = traced.emplace_back();
            // From the first whole row below the rounded top, down to the floor.
            const int row = static_cast<int>(std::ceil((bar.top() + radius) * scale));
            const double below = row / scale;
            // A bar too short for both roundings, or one whose cut would fall within the rounding
            // at the floor, is traced whole and takes nothing from the picture.
            if (bar.height() < 2 * radius || below > m_height - radius) {
                shape.addRoundedRect(bar, radius, radius);
                continue;
            }
            shape.moveTo(bar.left(), below);
            // Angles in Qt grow counterclockwise from the right, so this goes clockwise from the
            // left side to the top, and the next arc from the top to the right side.
            shape.arcTo({bar.left(), bar.top(), 2 * radius, 2 * radius}, 180, -90);
            shape.arcTo({bar.right() - 2 * radius, bar.top(), 2 * radius, 2 * radius}, 90, -90);
            shape.lineTo(bar.right(), below);
            shape.closeSubpath();
            // Rounded outwards to include edge pixels that the bar covers in part: at a scale of
            // 1, a bar from 3.2 to 9.1 copies columns 3 up to, but not including, 10.
            const int left = static_cast<int>(std::floor(bar.left() * scale));
            const int right = static_cast<int>(std::ceil(bar.right() * scale));
            m_painter.drawPixmap(
                origin + QPoint(left, row), standing, {left, row, right - left, pixels.height() - row});
        }
        m_painter.restore();
        // Each on its own, as the caps are.
        for (const QPainterPath& shape : traced)
            m_painter.fillPath(shape, fill);
        return true;
    }

    QColor color(const Ink& ink) const { return faded(ink.color, m_spectrum.isPlaying ? ink.playing : ink.idle); }

    // Gradients span the canvas, not the shapes that they fill.
    QBrush gradient(const QLineF& line, std::initializer_list<Ink> inks) const {
        QLinearGradient result(line.p1(), line.p2());
        // Spreads the stops evenly: three inks land at 0, 0.5 and 1. At least two are needed,
        // since one would divide zero by zero.
        for (double stop = 0; const Ink& ink : inks)
            result.setColorAt(stop++ / static_cast<double>(inks.size() - 1), color(ink));
        return result;
    }
    QBrush downward(std::initializer_list<Ink> inks) const { return gradient({0, 0, 0, m_height}, inks); }
    QBrush across(std::initializer_list<Ink> inks) const { return gradient({0, 0, m_width, 0}, inks); }

    QPainter& m_painter;
    // Held by reference, so a Visualizer must not outlive the call that made it.
    const SpectrumGeometry& m_spectrum;
    double m_width;
    double m_height;
};

} // namespace

void drawSpectrum(QPainter& painter, const SpectrumGeometry& spectrum, SpectrumVisualizerStyle style) {
    if (spectrum.size.width() <= 4 || spectrum.size.height() <= 4)
        return;
    const Visualizer visualizer(painter, spectrum);
    switch (style) {
    case SpectrumVisualizerStyle::neonBars:
        return visualizer.drawNeonBars();
    case SpectrumVisualizerStyle::mirroredWave:
        return visualizer.drawMirroredWave();
    case SpectrumVisualizerStyle::retroLED:
        return visualizer.drawRetroLED();
    case SpectrumVisualizerStyle::auroraCurve:
        return visualizer.drawAuroraCurve();
    case SpectrumVisualizerStyle::dotMatrix:
        return visualizer.drawDotMatrix();
    case SpectrumVisualizerStyle::bassHorizon:
        return visualizer.drawBassHorizon();
    }
}

} // namespace ravo
