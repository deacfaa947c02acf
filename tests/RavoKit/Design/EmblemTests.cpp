/*
 * Checks the emblem renderer and the drawing helpers below it by reading single pixels. Renderer
 * tests look at the finished PNG and at the size and sharing of images. Helper tests draw on a
 * transparent canvas of 100 by 100, so design coordinates are pixel coordinates there.
 */
#include "RavoKit/Design/Emblems/RavoEmblemRenderer.h"
#include "RavoKit/Design/Emblems/RavoFlatDraw.h"
#include "support/core/Testing.h"

#include <numbers>

namespace ravo {
namespace {

constexpr RavoAppIdentity player = RavoAppIdentity::ravoMusic;

QImage drawn(const std::function<void(QPainter&)>& draw) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

TEST(Emblem, ThePlayersHasSolidNotesUnderAFainterBeam) {
    const QImage emblem = QImage::fromData(RavoEmblemRenderer::pngData(player, 300).value(), "PNG");
    // Maps a point of the 100-unit design to the 300-pixel image, 4.4 pixels per unit from the
    // centre: {31, 67} lands on (66, 225).
    const auto alphaAt = [&](QPointF point) {
        return emblem.pixelColor(((point - QPointF(50, 50)) * 4.4 + QPointF(150, 150)).toPoint()).alphaF();
    };
    EXPECT_NEAR(alphaAt({31, 67}), 0.98, 0.01);
    EXPECT_NEAR(alphaAt({54, 30}), 0.72, 0.01);
    EXPECT_EQ(alphaAt({54, 45}), 0);
    EXPECT_EQ(RavoEmblemRenderer::pngData(player, 0), std::nullopt);
}

TEST(Emblem, ImagesAreBoundedAndSharedByPixelSize) {
    const struct {
        double points, scale;
        // Points below 10 count as 10, so 4 at 2 gives 20, and no image is under 16 pixels. The
        // scale is held between 1 and 3, hence 30 at 4 gives 90, and NaN counts as 3. Points that
        // are not finite give an empty image.
        int pixels;
    } cases[] = {{4, 2, 20}, {10, 1, 16}, {30, 0.5, 30}, {30, 4, 90}, {11, NAN, 33}, {INFINITY, 1, 0}, {NAN, 1, 0}};
    for (const auto& [points, scale, pixels] : cases)
        EXPECT_EQ(RavoEmblemRenderer::image(player, points, scale).width(), pixels) << points << " at " << scale;

    const QImage first = RavoEmblemRenderer::image(player, 20, 2);
    EXPECT_EQ(first.deviceIndependentSize(), QSizeF(20, 20));
    // Both requests come to 40 pixels. Equal cache keys mean shared image data, not merely equal
    // pixels.
    EXPECT_EQ(RavoEmblemRenderer::image(player, 40, 1).cacheKey(), first.cacheKey());
}

TEST(Emblem, DetailsAreErasedInWhiteGlassAndPaintedWhenFlat) {
    const auto sheet = [](const RavoEmblemTone& tone, double detailAlpha) {
        return drawn([&](QPainter& painter) {
            RavoFlatDraw::foldedSheet(painter, tone);
            RavoFlatDraw::fillEllipse(painter, {40, 50, 20, 20}, tone.cutout(detailAlpha));
        });
    };
    const RavoEmblemTone glass = RavoEmblemTone::whiteGlass();
    // The erased share fits 1.15 times the alpha, held between 0.55 and 1: 0.23 rises to 0.55,
    // 0.55 gives 0.6325 and 1.035 drops to 1.
    for (const auto& [alpha, erased] : {std::pair{0.2, 0.55}, {0.55, 0.6325}, {0.9, 1.0}})
        EXPECT_NEAR(sheet(glass, alpha).pixelColor(50, 60).alphaF(), 0.98 * (1 - erased), 0.01);
    EXPECT_NEAR(sheet(glass, 1).pixelColor(60, 34).alphaF(), 0.98 * 0.45, 0.01);

    const QImage flat = sheet(RavoEmblemTone::flatLight(Qt::blue, Qt::red), 1);
    EXPECT_EQ(flat.pixelColor(50, 60), QColor(238, 241, 247));
    EXPECT_EQ(flat.pixelColor(60, 34), Qt::red);
}

TEST(Emblem, ArcsTurnClockwise) {
    const QImage quarter = drawn([](QPainter& painter) {
        RavoFlatDraw::strokeArc(painter, {50, 50}, 28, 0, std::numbers::pi / 2, QColor(Qt::white), 4);
    });
    // With y pointing down, a quarter turn from 0 passes through the lower right, near (69.8,
    // 69.8). Turned the other way it would cross (70, 30).
    EXPECT_EQ(quarter.pixelColor(70, 70).alpha(), 255);
    EXPECT_EQ(quarter.pixelColor(70, 30).alpha(), 0);
}

} // namespace
} // namespace ravo
