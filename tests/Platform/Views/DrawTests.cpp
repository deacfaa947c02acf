/*
 * Checks the drawing helpers pixel by pixel against a reference: boxes and shadows against the
 * same shape nudged off the pixel grid, text against Qt's own drawText. Both tests paint through
 * pictureOf and measure with largestDifference, so the two pictures compared must share one scale.
 * Order matters, since a repeated call is there to exercise what an earlier one kept.
 */
#include "Platform/Views/Draw.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using Drawing = std::function<void(QPainter&, const QRectF&)>;

// The shift by 40 leaves a margin for what falls outside the rect, such as a shadow: a 300 x 200
// rect ends at 340, 240 within 400 x 300. The opaque fill lets black, white and translucent paint
// all show.
QImage pictureOf(const Drawing& draw, const QRectF& rect, double scale) {
    QImage image(QSize(400, 300) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(40, 40);
    draw(painter, rect);
    painter.end();
    return image;
}

// Compares colour bytes, not whole pixels: 10 against 250 gives 240, since bytes widen to int
// before the subtraction. Only the left image's length is consulted, so the right one must match
// it in size and format.
int largestDifference(const QImage& left, const QImage& right) {
    return std::transform_reduce(left.constBits(), left.constBits() + left.sizeInBytes(), right.constBits(), 0,
        std::ranges::max, [](int one, int other) { return std::abs(one - other); });
}

TEST(Draw, StretchedBoxesAndShadowsLookLikeTracedOnes) {
    const auto box = [](Box look) { return std::bind(drawBox, std::placeholders::_1, std::placeholders::_2, look); };
    const auto shadow = [](double radius) {
        return [radius](QPainter& painter, const QRectF& rect) {
            drawShadow(painter, rect, radius, {black(0.8), 8, {0, 4}});
        };
    };
    const Drawing drawings[] = {box({white(0.5), 14, black(0.6)}), box({white(0.5), capsule}), box({white(0.5)}),
        box({.radius = 2, .border = white(), .borderWidth = 4}), shadow(0), shadow(12), shadow(capsule)};
    // Off the pixel grid, by however little, a shape is traced.
    constexpr QPointF offGrid(1e-6, 1e-6);
    for (const Drawing& draw : drawings) {
        // Even sizes still end on whole pixels at 1.5, where 38 becomes 57 and the shift of 40
        // becomes 60. In 6 x 6, two corners of radius 14 cannot fit.
        for (const QSizeF size : {QSizeF(300, 200), {300, 30}, {38, 200}, {6, 6}}) {
            for (const double scale : {1.0, 1.5, 2.0}) {
                const QImage traced = pictureOf(draw, {offGrid, size}, scale);
                // The second time, from what the first one kept.
                for (const char* const time : {"first", "second"}) {
                    EXPECT_LE(largestDifference(pictureOf(draw, {{}, size}, scale), traced), 8)
                        << "drawing " << &draw - drawings << ", " << size.width() << " x " << size.height() << " at "
                        << scale << ", the " << time << " time";
                }
            }
        }
    }
}

TEST(Draw, TextShapedOnceLooksAsQtDrawsIt) {
    const QString texts[] = {"Blue Train", "Çağlayan Şarkıları", "東京の夜", "Ночной город", "שלום עולם",
        "مرحبا بالعالم", "Mixed עברית and English 東京", "R&B <b>x</b>", ""};
    const Font font(13, Weight::Semibold);
    const QRectF rect(0, 0, 320, 20);
    for (const double scale : {1.0, 2.0}) {
        for (const QString& text : texts) {
            const auto ours = [&](QPainter& painter, const QRectF& box) {
                drawText(painter, box, text, font, white());
            };
            const auto qts = [&](QPainter& painter, const QRectF& box) {
                painter.setFont(font.toQFont());
                painter.setPen(white());
                // This overload takes a point on the baseline, not a box, so y must be worked out
                // first.
                painter.drawText(QPointF(box.x(), textBaseline(box, font)), text);
            };
            // The second time comes from what the first one shaped.
            const QImage first = pictureOf(ours, rect, scale);
            EXPECT_EQ(largestDifference(first, pictureOf(qts, rect, scale)), 0)
                << text.toStdString() << " at " << scale;
            EXPECT_EQ(first, pictureOf(ours, rect, scale)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace ravo
