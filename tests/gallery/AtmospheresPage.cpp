/*
 * Adds a page that paints each background atmosphere as a tile with its raw name on it, in two
 * columns.
 */
#include "Gallery.h"
#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "RavoKit/Design/RavoDesign.h"

namespace ravo {
namespace {

View sample(RavoBackgroundAtmosphere atmosphere) {
    // Palettes are paired by position: the atmosphere with value 2 gets the third palette. There
    // must be at least as many palettes as atmospheres, as the index is not checked.
    const auto palette = allCases<RavoProductPalette>()[static_cast<size_t>(atmosphere)];
    return layers(RavoGroundBackground(RavoBackdropConfiguration{palette, atmosphere}), label(rawValue(atmosphere)))
        .height(220);
}

const GalleryPage page("Atmospheres",
    [] { return scroll(grid({.columns = 2}, viewsOf(allCases<RavoBackgroundAtmosphere>(), sample)).padding(20)); });

} // namespace
} // namespace ravo
