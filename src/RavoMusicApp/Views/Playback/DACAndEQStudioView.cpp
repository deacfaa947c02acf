/*
 * Builds a scrolling page from a heading, the signal path card, the equalizer card and a list of
 * output devices. The list is read live from the model, and each device becomes a row with its
 * facts and either a mark for the current output or a button to choose it. Choosing and refreshing
 * go through the model, and nothing is stored here. The closures refer to the model, so it must
 * outlive the page.
 */
#include "RavoMusicApp/Views/Playback/DACAndEQStudioView.h"

#include "RavoMusicApp/Views/Playback/EqualizerCard.h"
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"
#include "RavoMusicApp/Views/Playback/SignalPathCard.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

View headerRow(MusicStudioViewModel& model) {
    const auto title = text("Audio Signal Path, DAC & 10-Band EQ Studio", "Ses Sinyal Yolu, DAC & 10-Bant EQ Stüdyosu");
    const auto subtitle =
        text("PipeWire hardware sample-rate inspector + zero-compromise 10-band parametric equalizer (32 Hz – 16 kHz).",
            "PipeWire donanım örnekleme hızı denetçisi + 10-bant parametrik ekolayzer (32 Hz – 16 kHz).");
    return row({}, pageHeading(title, label(subtitle)), spacer(),
        glassButton(text("Refresh DACs", "DAC'ları Yenile"), "arrow.clockwise", [&] {
            model.refreshDACDevices();
        }).id("refreshDACs"));
}

// The rates keep the order in which the device lists them. With none, the line simply ends after
// "Supported:".
QString detailLine(const AudioDACDevice& device) {
    QStringList rates;
    for (const double rate : device.supportedSampleRates)
        rates.append(formatKHz(rate));
    return formatText("{} / {}-bit · {} ch · Supported: {}", device.formattedNominalRate(), device.bitDepth,
        device.outputChannels, rates.join(" · "));
}

View deviceBadge(const QString& title, const Font& font, const QColor& color, const QColor& fill) {
    return label(title).font(font).color(color).idealWidth().padding(6, 2).background(fill, capsule);
}

View deviceChoice(MusicStudioViewModel& model, const AudioDACDevice& device) {
    // The default output gets a plain label in place of a button, so it cannot be chosen again.
    if (device.isDefaultOutput) {
        return label(text("Active Output", "Aktif Çıkış"), "checkmark.circle.fill")
            .font(Fonts::caption.weighted(Weight::Semibold))
            .color(success)
            .idealWidth();
    }
    // The device is copied, as the click comes long after the row was built and the reference
    // passed in may be gone by then. The model is held by reference.
    const auto select = [device, &model] { model.selectOutputDAC(device); };
    return button(label(text("Use Output", "Çıkışı Seç")), select, RavoGlassButtonStyle()).id("useOutput");
}

View deviceRow(MusicStudioViewModel& model, const AudioDACDevice& device) {
    const DACTransportFacts& transport = rowOf(device.transport);
    // Read once as a plain value, unlike the live functions elsewhere on the page. The tints, the
    // badges and the choice at the end therefore stay as built, and a change of default output
    // shows only when the row is built anew.
    const bool isDefault = device.isDefaultOutput;
    const View name = row({}, label(device.name).font(13.5, Weight::Semibold).color(textPrimary),
        deviceBadge(transport.label, Font::mono(9.5, Weight::Bold), textSecondary, surface2),
        deviceBadge("HI-RES DAC", Font::mono(9, Weight::Black), black(), hiResGold).visible(device.supportsHiRes()));
    // One line, however long the list of rates: what does not fit is in its tooltip.
    const QString details = detailLine(device);
    const View detail = label(details).font(Font::mono(11)).color(textSecondary).lines(1).tooltip(details).id("rates");
    // The spacer takes the free width and so keeps the choice at the right edge. The default
    // device is set apart by a tinted icon, background and border as well as by its label.
    return row({.spacing = 12},
        icon(transport.symbolName).font(Fonts::title3).color(isDefault ? accent : textSecondary).width(30),
        column({.spacing = 3}, name, detail), spacer(), deviceChoice(model, device))
        .padding(11)
        .background(isDefault ? faded(accent, 0.14) : surface1, 10)
        .border(isDefault ? faded(accent, 0.55) : borderSubtle)
        .id("device");
}

View hardwareDACListCard(MusicStudioViewModel& model) {
    const auto title = text("PipeWire Hardware Output Devices / DACs", "PipeWire Donanım Ses Çıkışları / DAC");
    const View emptyText = label(text("No audio output devices detected.", "Ses çıkış cihazı algılanamadı."));
    // The message and the list read the same devices, so the message shows exactly when there are
    // no rows. Both are functions and not values, which lets a refresh reach a card that is
    // already on screen.
    return RavoGlassCard(16, 14,
        column({.spacing = 12}, cardTitle(title, "hifispeaker.fill"),
            emptyText.color(textSecondary).visible([&] { return model.outputDevices().empty(); }),
            forEach([&] { return model.outputDevices(); },
                [&](const AudioDACDevice& device) { return deviceRow(model, device); }))
            .fillWidth());
}

} // namespace

View dacAndEQStudioView(MusicStudioViewModel& model) {
    const View page = column({.spacing = 18}, headerRow(model), signalPathCard(model), equalizerStudioCard(model),
        hardwareDACListCard(model));
    // The devices are looked up again when the page appears, so one plugged in meanwhile does not
    // have to wait for the Refresh button.
    return scroll(page.padding(20)).onAppear([&] { model.refreshDACDevices(); });
}

} // namespace ravo
