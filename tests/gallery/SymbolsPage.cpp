/*
 * Registers a page that lists the platform layer's symbol names in seven columns, each with its
 * icon at two sizes and weights.
 */
#include "Platform/Views/Symbols.h"
#include "gallery/Gallery.h"

namespace ravo {
namespace {

View symbolTile(const QString& name) {
    return row({.spacing = 5}, icon(name).font(18), icon(name).font(12, Weight::Semibold),
        label(name).font(9).color(RavoGlassTokens::textSecondary).lines(1).fillWidth());
}

const GalleryPage page("Symbols",
    [] { return scroll(grid({.columns = 7, .rowSpacing = 7}, viewsOf(symbolNames(), symbolTile)).padding(20)); });

} // namespace
} // namespace ravo
