/*
 * Registers a page with two mode switchers and a disclosure header, each bound to an observable in
 * one shared State.
 */
#include "RavoKit/Design/RavoExperienceModeSwitcher.h"
#include "gallery/Gallery.h"

namespace ravo {
namespace {

using enum RavoExperienceMode;

struct State {
    Observable<RavoExperienceMode> ofTwo = pro;
    Observable<RavoExperienceMode> ofThree = ultra;
    Observable<bool> isExpanded;
};

View modes() {
    const auto state = std::make_shared<State>();
    const QColor accent = accentColor(RavoProductPalette::deepEmerald);
    const View controls = column({.spacing = 12}, RavoExperienceModeSwitcher(state->ofTwo, {}, accent),
        RavoExperienceModeSwitcher(state->ofThree, {easy, pro, ultra}, accent),
        RavoSidebarToolsDisclosureHeader(text("TOOLS", "ARAÇLAR"), state->isExpanded, "6", accent,
            [state] { state->isExpanded.set(!state->isExpanded()); }));
    // The switchers are handed the observables and not the pointer, so the returned view has to
    // keep the State for them.
    return scroll(column({}, gallerySection("Experience modes", controls.width(212))).padding(20)).keep(state);
}

const GalleryPage page("Modes", modes);

} // namespace
} // namespace ravo
