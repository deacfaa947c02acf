/*
 * Registers a page whose buttons open a menu, a floating panel and the studio window, and whose
 * strip tears off a draggable panel. One Samples object owns the panels and the menu; the handlers
 * reach it by reference, so the page keeps it alive.
 */
#include "Gallery.h"
#include "RavoKit/Design/RavoAppActivationDelegate.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoPanelDragging.h"
#include "RavoKit/UI/Menu/RavoAppMenuController.h"

namespace ravo {
namespace {

View panelContent() {
    return label("Drag me, or press Escape").fill().background(hexColor(0x15302a), 12);
}

struct Samples {
    Samples() {
        draggable.resize(260, 120);
        // The handler holds this object's address, so a Samples must stay where it was made.
        draggable.onEscapePressed = [this] { draggable.hide(); };
    }

    RavoFloatingPanelController floating{{260, 120}, true};
    RavoDraggableFloatingPanel draggable{panelContent()};
    RavoAppMenuController menu{{.appName = "Gallery",
        .fileMenuItems = {RavoMenuElement::languageSubmenu([] { return RavoLanguage::current(); }, [](auto) {})}}};
    Observable<bool> isTornOff;
};

View panelsAndMenu() {
    const auto samples = std::make_shared<Samples>();
    Samples& it = *samples;
    const View buttons = row({},
        menuButton(
            label("Main menu"), [&it] { return it.menu.mainMenu(); }, RavoGlassButtonStyle()),
        glassButton("Floating panel", "display", [&it] { it.floating.toggle(true, {}, panelContent); }),
        glassButton("Studio window", "house.fill", RavoAppActivationDelegate::bringStudioWindowToFront));
    // The panel moves to the drop point before it is shown, so it does not appear elsewhere first.
    const auto drop = [&it](QPoint point) {
        it.draggable.move(point);
        it.draggable.show();
    };
    // The label lies over the drag region and has to let clicks through for a drag to start.
    const View strip = layers(RavoTearOffDragRegion([&it](bool isOutside) { it.isTornOff.set(isOutside); }, drop),
        label(either(it.isTornOff, "Let go", "Drag out of the window")).passesClicks());
    return column({.spacing = 14}, gallerySection("Menu and panels", buttons),
        gallerySection("Tearing off", strip.height(36).background(RavoGlassTokens::surface2, 8)), spacer())
        .padding(20)
        .keep(samples);
}

const GalleryPage page("Panels", panelsAndMenu);

} // namespace
} // namespace ravo
