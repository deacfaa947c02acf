/*
 * Turns one spectrum frame and a canvas size into the rectangles or points of six visualizer
 * styles. Each style is worked out afresh from the frame, the playing flag and the size, with
 * nothing kept between calls. The bar and cell styles first fold the bands into as many columns as
 * fit, while the two curves read the bands one by one. Sizes and gaps are tighter on a narrow
 * canvas. When playback is stopped the bands are ignored and a resting shape is given. Since y
 * grows downwards, whatever rises from the bottom is subtracted from the height.
 */
#include "RavoMusicApp/Views/Components/SpectrumGeometry.h"

#include <algorithm>
#include <cmath>

namespace ravo {
namespace {

constexpr int bandCount = SpectrumFrame::bandCount;
constexpr double idleLevel = 0.04;

bool isCompact(QSizeF size) {
    return size.width() < 110;
}

/// The loudest of the bands that one of `count` columns stands for.
float columnLevel(const SpectrumGeometry& spectrum, int column, int count) {
    // Multiplying before dividing shares the bands out without gaps or overlaps: were there 32
    // bands and 10 columns, column 3 would take bands 9 to 11. If there are more columns than
    // bands, the lower limit on the end still gives each column one band.
    const int start = bandCount * column / count;
    const int end = std::max(start + 1, bandCount * (column + 1) / count);
    float level = 0;
    for (int band = start; spectrum.isPlaying && band < end; ++band)
        level = std::max(level, spectrum.frame.bands[band]);
    // A band above 1 would otherwise push a bar or a lit cell past the canvas.
    return std::min(level, 1.0F);
}

int litCells(const SpectrumGeometry& spectrum, int column, int columns, int rows) {
    // While playing, at least the bottom cell stays lit: a level of 0.04 over 10 rows rounds to 0
    // and is raised to 1. Stopped, none is lit.
    return spectrum.isPlaying ? std::max(qRound(columnLevel(spectrum, column, columns) * rows), 1) : 0;
}

double curveLevel(const SpectrumGeometry& spectrum, int band, double floor) {
    return spectrum.isPlaying ? std::clamp<double>(spectrum.frame.bands[band], floor, 1) : idleLevel;
}

struct BarLayout {
    // The width is worked out from the count and the gap, so those two must stay declared before
    // it. A compact canvas 80 wide has room for 22 bars, if there are that many bands, each (80 -
    // 1.5 * 21) / 22, about 2.2 wide.
    explicit BarLayout(QSizeF size)
        : count(isCompact(size) ? std::clamp(static_cast<int>(size.width() / 3.6), 8, bandCount) : bandCount),
          gap(isCompact(size) ? 1.5 : 2),
          width(std::max((size.width() - gap * (count - 1)) / count, 1.6)) {}

    double x(int bar) const { return (gap + width) * bar; }

    int count;
    double gap;
    double width;
};

} // namespace

SpectrumGeometry::Bars SpectrumGeometry::neonBars() const {
    const BarLayout layout(size);
    Bars shapes;
    for (int bar = 0; bar < layout.count; ++bar) {
        const float level = columnLevel(*this, bar, layout.count);
        // A silent bar stays visible: on a canvas 40 high, 5% would be 2, so it gets 2.2.
        const double height = std::max(size.height() * std::max<double>(level, 0.05), 2.2);
        const double top = size.height() - height;
        shapes.bars.emplace_back(layout.x(bar), top, layout.width, height);
        // Quiet bars have no cap, so the two lists can differ in length and must not be paired by
        // index. A cap leaves 0.4 between itself and its bar, except near the top edge, where it
        // is held at 0.
        if (level > 0.12F)
            shapes.companions.emplace_back(layout.x(bar), std::max(top - 2, 0.0), layout.width, 1.6);
    }
    return shapes;
}

SpectrumGeometry::Bars SpectrumGeometry::mirroredWave() const {
    const BarLayout layout(size);
    const double middle = size.height() / 2;
    Bars shapes;
    for (int bar = 0; bar < layout.count; ++bar) {
        const double level = std::max<double>(columnLevel(*this, bar, layout.count), 0.06);
        // At a height of 40 and full level the bar is 19 high and starts at 1, and its reflection
        // runs 14.82 down from 20.5.
        const double height = std::max((middle - 1) * level, 1.5);
        shapes.bars.emplace_back(layout.x(bar), middle - height, layout.width, height);
        shapes.companions.emplace_back(layout.x(bar), middle + 0.5, layout.width, 0.78 * height);
    }
    return shapes;
}

SpectrumGeometry::Segments SpectrumGeometry::retroLED() const {
    const bool compact = isCompact(size);
    const int columns = compact ? std::clamp(static_cast<int>(size.width() / 5), 6, 10) : 16;
    const int rows = std::max(static_cast<int>(size.height() / (compact ? 3.8 : 4.2)), 4);
    const double columnGap = compact ? 1.6 : 2.4;
    const double rowGap = compact ? 1.2 : 1.6;
    const double width = std::max((size.width() - columnGap * (columns - 1)) / columns, 2.2);
    // The row count was rounded down, so the cells stretch to take up the rest: a regular canvas
    // 44 high has 10 rows of (44 - 1.6 * 9) / 10 = 2.96.
    const double height = std::max((size.height() - rowGap * (rows - 1)) / rows, 1.6);

    Segments shapes;
    for (int column = 0; column < columns; ++column) {
        const int lit = litCells(*this, column, columns, rows);
        for (int row = 0; row < rows; ++row) {
            // The zone depends on where the cell's upper edge lies, not on the level. Of 10 rows,
            // counted from 0 at the bottom, 0 to 4 are low, 5 to 7 warm, and 8 and 9 hot.
            const double reach = (row + 1.0) / rows;
            QList<QRectF>& zone = reach >= 0.84 ? shapes.hot : reach >= 0.58 ? shapes.warm : shapes.low;
            const double top = size.height() - height * (row + 1) - rowGap * row;
            (row < lit ? zone : shapes.unlit).emplace_back((columnGap + width) * column, top, width, height);
        }
    }
    return shapes;
}

QList<QPointF> SpectrumGeometry::auroraCurve() const {
    QList<QPointF> points(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        // Dividing by one less than the band count puts the first and last points on the canvas
        // edges. At a height of 40, full level lies at y = 3 and the floor of 0.03 at 36.95.
        points[band] = {size.width() * band / (bandCount - 1),
            size.height() - 2 - (size.height() - 5) * curveLevel(*this, band, 0.03)};
    }
    return points;
}

SpectrumGeometry::Dots SpectrumGeometry::dotMatrix() const {
    const bool compact = isCompact(size);
    const int columns = compact ? std::clamp(static_cast<int>(size.width() / 4.2), 8, 12) : 20;
    const double diameter = compact ? 2.2 : std::clamp(size.width() / columns - 2, 2.6, 4.2);
    const int rows = std::max(static_cast<int>((size.height() + 1.2) / (diameter + (compact ? 1.4 : 1.8))), 4);
    // The gaps take up what the dots leave: at 120 by 50 the dots are 4 across, in 20 columns and
    // 8 rows, with gaps of 40 / 19 and 18 / 7. The minimum counts above keep both divisors over
    // zero.
    const double columnGap = std::max((size.width() - diameter * columns) / (columns - 1), 1.2);
    const double rowGap = std::max((size.height() - diameter * rows) / (rows - 1), 1.0);

    Dots shapes;
    for (int column = 0; column < columns; ++column) {
        const int lit = litCells(*this, column, columns, rows);
        for (int row = 0; row < rows; ++row) {
            // A single lit dot counts as the top one, leaving none in the lit list. With nothing
            // lit, the first test catches every row.
            QList<QRectF>& role = row >= lit ? shapes.unlit : row == lit - 1 ? shapes.top : shapes.lit;
            const double top = size.height() - diameter * (row + 1) - rowGap * row;
            role.emplace_back((diameter + columnGap) * column, top, diameter, diameter);
        }
    }
    return shapes;
}

QList<QPointF> SpectrumGeometry::bassHorizon() const {
    const double middle = size.height() / 2;
    QList<QPointF> outline(2 * bandCount);
    for (int point = 0; point < bandCount; ++point) {
        // The lowest band sits in the middle and higher ones spread to both sides, two bands a
        // step. With 32 bands, point 16 would show band 0, points 15 and 17 band 2, and point 0
        // would be held to band 31.
        const int band = std::min(2 * std::abs(point - bandCount / 2), bandCount - 1);
        const double amplitude = (middle - 2) * curveLevel(*this, band, idleLevel);
        const double x = size.width() * point / (bandCount - 1);
        outline[point] = {x, middle - amplitude};
        // Filling the lower edge from the back of the list makes it run right to left, so the
        // outline closes without crossing itself.
        outline[outline.size() - 1 - point] = {x, middle + amplitude};
    }
    return outline;
}

} // namespace ravo
