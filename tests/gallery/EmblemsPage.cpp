#include "RavoKit/Design/Emblems/RavoEmblemRenderer.h"
#include "gallery/Gallery.h"

namespace ravo {
namespace {

/// Every emblem in white glass, large and at 24 points, and beside that in a flat tone.
View emblems() {
    const RavoEmblemTone flat = RavoEmblemTone::flatLight(rgb(43, 54, 138), rgb(255, 140, 60));
    const auto cell = [&](RavoAppIdentity app) {
        return row({.spacing = 2}, picture(RavoEmblemRenderer::image(app, 58, 2)).size(58, 58),
            column({.spacing = 4}, picture(RavoEmblemRenderer::image(app, 24, 2)).size(24, 24),
                picture(RavoEmblemRenderer::makeBitmapRep(app, 56, flat))
                    .size(28, 28)
                    .background(rgb(238, 241, 247), 5)))
            .tooltip(rawValue(app));
    };
    return scroll(RavoFlowLayout(10, 10, viewsOf(allCases<RavoAppIdentity>(), cell)).padding(16));
}

const GalleryPage page("Emblems", emblems);

} // namespace
} // namespace ravo
