/*
 * Adds a page with the brand marks, a swatch for each palette and the two kinds of toast. Three
 * functions build the parts, and brand stacks them as titled sections in one scrolling column. The
 * page constant at the end is given the function itself, so the views are made when the page is
 * built and not when the program starts.
 */
#include "RavoKit/Design/Emblems/RavoAppEmblem.h"
#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoToastBanner.h"
#include "RavoKit/Design/RavoVersionBadge.h"
#include "gallery/Gallery.h"

namespace ravo {
namespace {

// Called once for each palette, so a new palette shows up without a change here. The caption lies
// over the background in the bottom leading corner, and the clip comes after the radius to cut
// both to the rounded shape.
View swatch(RavoProductPalette palette) {
    const View caption = row({}, dot(10, accentColor(palette)), label(rawValue(palette)).font(Font::mono(10)));
    return layers(RavoGroundBackground(palette), caption.padding(10).anchor(Align::Bottom | Align::Leading))
        .height(64)
        .radius(10)
        .clip();
}

View marks() {
    // The same style is drawn at several sizes, both with false as the third argument and with
    // that argument left at its default.
    const auto player = RavoBrandMarkStyle::app(RavoAppIdentity::ravoMusic);
    return row({.spacing = 28}, RavoBrandMark{64, player, false}.view(), RavoBrandMark{24, player, false}.view(),
        RavoAppEmblem(RavoAppIdentity::ravoMusic, 24, true).color(RavoGlassTokens::warning),
        RavoBrandMark{40, player}.view(), RavoBrandMark{18, player}.view(),
        RavoBrandMark{48, RavoBrandMarkStyle::quenloSuite()}.view(), RavoVersionBadge(RavoAppVersion::current(), true));
}

View toasts() {
    // The flag at the end tells the two apart: false goes with the good news, true with the
    // failure.
    return row({.spacing = 24}, RavoToastBanner(text("Playlist created.", "Liste oluşturuldu."), false),
        RavoToastBanner(text("The file could not be read.", "Dosya okunamadı."), true))
        .padding(Insets(18, 14, 18, 22));
}

View brand() {
    return scroll(column({.spacing = 14}, gallerySection("Marks", marks()),
        gallerySection("Palettes", grid({.columns = 5}, viewsOf(allCases<RavoProductPalette>(), swatch))),
        gallerySection("Toasts", toasts()))
                      .padding(20));
}

const GalleryPage page("Brand", brand);

} // namespace
} // namespace ravo
