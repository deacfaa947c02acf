/*
 * Builds one page of buttons for an alert, a sheet, a popover and a file dialog, and registers it
 * under three names that differ in which button is clicked before saving. A shared State holds a
 * flag for the first three: the button toggles it, and the presentation attached to the button
 * follows it. The alert's field and the sheet's editor edit the same draft, which the alert can
 * turn into a toast.
 */
#include "Platform/Views/FileDialogs.h"
#include "RavoKit/Design/RavoAlert.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoToastBanner.h"
#include "gallery/Gallery.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

struct State {
    Observable<bool> showsAlert;
    Observable<bool> showsSheet;
    Observable<bool> showsPopover;
    Observable<std::optional<QString>> toast;
    Observable<QString> draft;
};

View alert(State& state) {
    // Reads the draft when the button is pressed and not when the alert is built, so the toast
    // shows what was typed last.
    const auto create = [&state] { state.toast.set(state.draft()); };
    return RavoAlert(state.showsAlert, text("New Playlist", "Yeni Çalma Listesi"),
        ravoGlassInputField(textField(state.draft, {.placeholder = text("Playlist Name", "Liste Adı")})),
        {text("Cancel", "İptal"), [&state] { state.toast.set(std::nullopt); }}, {text("Create", "Oluştur"), create});
}

View editorSheet(State& state) {
    const View editor = textEditor(state.draft).font(Font::mono(13)).padding(10).background(black(0.35), 10);
    const View done = primaryButton(text("Done", "Tamam"), "checkmark", [&state] { state.showsSheet.set(false); });
    return layers(RavoGroundBackground(RavoProductPalette::deepEmerald),
        column({.spacing = 12}, label(text("Editor", "Düzenleyici")).font(Fonts::headline), editor,
            row({}, spacer(), done))
            .padding(20))
        .size(600, 460);
}

View wallet() {
    return column({.spacing = 10}, label(text("Balance", "Bakiye"), "sparkles").font(Fonts::headline),
        label("1,250").font(22, Weight::Bold), progressBar(0.62))
        .padding(16)
        .width(260);
}

// The title doubles as the view's id, by which the registrations below find the button to click.
View opener(const QString& title, const QString& symbol, Observable<bool>& isShown) {
    return glassButton(title, symbol, [&isShown] { isShown.set(!isShown()); }).id(title);
}

View presentations() {
    const auto kept = std::make_shared<State>();
    State& state = *kept;
    const auto chooseFile = [] { chooseFiles({.extensions = {"flac", "mp3"}}); };
    const View openers = row({},
        opener("Alert", "info.circle", state.showsAlert).sheet(state.showsAlert, [&state] { return alert(state); }),
        opener("Sheet", "pencil", state.showsSheet).sheet(state.showsSheet, [&state] { return editorSheet(state); }),
        opener("Popover", "quote.bubble", state.showsPopover).popover(state.showsPopover, wallet),
        glassButton("File dialog", "folder", chooseFile).id("File dialog").tooltip("R&B <b>x</b>"));
    // The handlers capture a plain reference to the State, so the returned view has to keep the
    // shared pointer.
    return layers(gallerySection("Presentations", openers).anchor(Align::Top),
        ravoToastLayer(state.toast, false, 40, RavoToastClicks::stop))
        .fill()
        .padding(20)
        .keep(kept);
}

// Only saving runs this click; in the interactive window the page starts with nothing open.
const GalleryPage alertPage("Alert", presentations, [](QWidget& window) { click(findView(window, "Alert")); });
const GalleryPage sheetPage("Sheet", presentations, [](QWidget& window) { click(findView(window, "Sheet")); });
const GalleryPage popoverPage("Popover", presentations, [](QWidget& window) { click(findView(window, "Popover")); });

} // namespace
} // namespace ravo
