/*
 * Renders the emblem of each app at 48 pixels and requires it to be visible and unlike the others.
 */
#include "RavoKit/Design/Emblems/RavoEmblemRenderer.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(EmblemArtwork, EveryAppHasOneOfItsOwn) {
    std::vector<QImage> seen;
    for (const RavoAppIdentity app : allCases<RavoAppIdentity>()) {
        const QImage image = RavoEmblemRenderer::makeBitmapRep(app, 48);
        const auto pixels = std::span(reinterpret_cast<const QRgb*>(image.constBits()), 48 * 48);
        // More than 150 of the 2304 pixels need an alpha above 100, so an empty or very faint
        // emblem fails.
        EXPECT_GT(std::ranges::count_if(pixels, [](QRgb pixel) { return qAlpha(pixel) > 100; }), 150)
            << rowOf(app).rawValue;
        EXPECT_EQ(std::ranges::count(seen, image), 0) << rowOf(app).rawValue;
        seen.push_back(image);
    }
}

} // namespace
} // namespace ravo
