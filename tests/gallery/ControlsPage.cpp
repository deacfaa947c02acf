/*
 * Adds a page with the common controls in their various states: buttons, choices, text inputs,
 * sliders and text styles. One State object holds the values that the controls edit, and several
 * controls share a value, so changing one moves the others. The builders take State by reference,
 * and controls ties its life to the page. After the page is shown, the prepare step gives one
 * button the focus and hovers another, since those two states cannot be set while building.
 */
#include "RavoKit/Design/RavoLanguagePicker.h"
#include "gallery/Gallery.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// Starting values, picked so that both positions of a switch, an empty field and a filled one are
// visible at once.
struct State {
    Observable<bool> isOn = true;
    Observable<bool> isOff = false;
    Observable<int> number = 1;
    Observable<int> level = 1;
    Observable<double> position = 0.35;
    // One value for each vertical slider. All lie within its range of -12 to 12 and on its steps
    // of 0.5.
    std::array<Observable<double>, 11> gains{-2.0, 6.0, 4.5, 2.0, 0.0, -1.5, -3.0, 0.5, 3.0, 5.0, 7.5};
    Observable<QString> title = QString("Blue in Green");
    Observable<QString> empty;
    Observable<QString> secret = QString("open sesame");
    Observable<QString> lyrics = QString("[00:00.00]First line…\n[00:05.00]Second line…");
};

// Buttons need an action, and these are only there to be looked at.
void nothing() {}

// The ids "focused" and "hovered" are what the prepare step looks up, so they must match it. The
// label with tags in it shows how a button treats markup in its text.
View buttons() {
    return RavoFlowLayout(8, 8, primaryButton(text("Play All", "Tümünü Oynat"), "play.fill", nothing),
        glassButton(text("Open", "Aç"), "plus.circle", nothing),
        glassButton(text("Active", "Etkin"), "tag.fill", nothing, true),
        glassButton(text("Focused", "Odakta"), "scope", nothing).id("focused"),
        glassButton(text("Hovered", "Üzerinde"), "sparkles", nothing).id("hovered"),
        glassButton(text("Disabled", "Kapalı"), "arrow.clockwise", nothing).enabled(false),
        button(spinner(), nothing, RavoGlassButtonStyle()).enabled(false),
        iconButton("xmark", nothing, RavoGlassButtonStyle()).tooltip(text("Clear", "Temizle")),
        button(label("R&B <b>x</b>"), nothing, RavoGlassButtonStyle()),
        button(label(text("Send", "Gönder"), "paperplane.fill"), nothing, RavoTintedButtonStyle(accentCyan)));
}

// Toggles and checkboxes share isOn and isOff, and both pickers share level, so each group moves
// together. The language picker is the exception: it is bound to the language of the whole program
// and not to State.
View choices(State& state) {
    const auto levelTitle = [](int level) {
        // The level is the index into the four titles, so the options must stay within 0 to 3: the
        // starting level 1 reads "Info". The call at the end fetches the text in the language of
        // that moment.
        return std::array{
            text("All", "Tümü"), text("Info", "Bilgi"), text("Warn", "Uyarı"), text("Error", "Hata")}[level]();
    };
    const auto levels = optionsOf<int>(state.level, std::array{0, 1, 2, 3}, levelTitle);
    return column({.spacing = 12},
        row({.spacing = 16}, toggle(text("Gapless", "Kesintisiz"), state.isOn),
            toggle(text("Off", "Kapalı"), state.isOff),
            toggle(text("Active", "Aktif"), state.isOn, ControlSize::Small)),
        row({.spacing = 16}, checkbox(text("Number tracks", "Numarala"), state.isOn),
            checkbox(text("Off", "Kapalı"), state.isOff), stepper(state.number, 1, 99)),
        row({.spacing = 12}, segmentedPicker(levels).width(230), picker(levels)),
        RavoLanguagePicker({RavoLanguage::current, RavoLanguage::setCurrent}, true));
}

View inputs(State& state) {
    // The editor is wrapped here and gets its darker background and fixed height where it is
    // placed below.
    const View editor = ravoGlassInputField(textEditor(state.lyrics), 10, 10, 10).font(Font::mono(13));
    return column({.spacing = 10},
        row({.spacing = 10}, ravoGlassInputField(textField(state.title)),
            ravoGlassInputField(textField(state.empty, {.placeholder = text("Playlist Name", "Liste Adı")})),
            ravoGlassInputField(textField(state.secret, {.isSecure = true}))),
        editor.background(black(0.35)).height(70),
        selectableLabel("This text can be selected, and <b>markup</b> stays as typed.").font(11));
}

// The gain is kept by reference, so it must outlive the view. The label reads it inside a function
// and so follows the slider: 6.0 shows as "+6.0" and -1.5 as "-1.5".
View band(Observable<double>& gain) {
    return column({.spacing = 6, .align = Align::Center},
        label([&gain] { return formatText("{:+.1f}", gain()); }).font(Font::mono(9.5, Weight::Semibold)),
        slider(gain, {.minimum = -12, .maximum = 12, .step = 0.5, .orientation = Qt::Vertical}).height(124))
        .fillWidth(Align::Center);
}

View sliders(State& state) {
    std::vector<View> bands;
    // Each band gets the element of the array itself and not a copy, so its slider edits State.
    std::ranges::transform(state.gains, std::back_inserter(bands), band);
    // Only the first band is tinted, to show a slider in another colour beside the rest.
    bands.front().tint(warning);
    // Two sliders and the progress bar share one position: dragging the first also moves the
    // disabled one and the bar.
    return row({.spacing = 20}, row({}, bands), verticalDivider(borderSubtle),
        column({.spacing = 14}, slider(state.position), slider(state.position).enabled(false),
            progressBar(state.position), row({}, spinner(), spinner(12), label(text("Scanning…", "Taranıyor…")))));
}

// The samples include Turkish letters, and the last one puts Japanese, Cyrillic and right-to-left
// Arabic on a single line, which needs glyphs from several scripts.
View typeStyles() {
    return row({.spacing = 18}, label("Large title").font(Fonts::largeTitle), label("Title").font(18, Weight::Bold),
        label("Headline", "wand.and.stars").font(Fonts::headline), label("Body İşğüçö"),
        label("Secondary").font(11.5).color(textSecondary), label("96 kHz -> 24-bit").font(Font::mono(11)),
        label("夜に駆ける · Кино · فيروز").lines(1));
}

View controls() {
    const auto state = std::make_shared<State>();
    // Without keep, State would die on return and leave the controls with dangling references.
    return scroll(column({.spacing = 14}, gallerySection("Type", typeStyles()), gallerySection("Buttons", buttons()),
                      row({.spacing = 14, .align = Align::Top}, gallerySection("Choices", choices(*state)),
                          gallerySection("Text", inputs(*state))),
                      gallerySection("Sliders and progress", sliders(*state)))
                      .padding(20))
        .keep(state);
}

const GalleryPage page("Controls", controls, [](QWidget& window) {
    // Tab as the reason makes this keyboard focus, which a style can show differently from focus
    // after a mouse click.
    findView(window, "focused").setFocus(Qt::TabFocusReason);
    hover(findView(window, "hovered"));
});

} // namespace
} // namespace ravo
