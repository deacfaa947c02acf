/*
 * Builds the equalizer card: a row with the switch and a reset, the preset buttons, and a column
 * for the preamp and each band. No gain is kept here: sliders and buttons read the model's
 * configuration live and write through its setters, so applying a preset moves the sliders by
 * itself. The model is held by reference and must outlive the card.
 */
#include "RavoMusicApp/Views/Playback/EqualizerCard.h"

#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

QString gainText(double gainDB) {
    // The sign is written for gains above zero too, as in "+3.5", and zero reads "+0.0".
    return formatText("{:+.1f}", gainDB);
}

View eqSliderColumn(const QString& name, const TwoWay<double>& gainDB, const Live<bool>& isEnabled, QColor accentTint) {
    // Switching the equalizer off only greys the gain and the slider. Nothing here disables the
    // slider, so gains can still be set meanwhile.
    const auto tint = either(isEnabled, accentTint, textMuted);
    // The range is the same on both sides, which puts 0 dB in the middle, and gains move in steps
    // of 0.5. The wheel is refused, so turning it over a slider does not change the sound.
    const SliderOptions options{.minimum = -EQConfiguration::maximumGainDB,
        .maximum = EQConfiguration::maximumGainDB,
        .step = 0.5,
        .orientation = Qt::Vertical,
        .takesWheel = false,
        .valueText = [](double gain) { return gainText(gain) + " dB"; }};
    return column({.spacing = 6, .align = Align::Center},
        label([gainDB] { return gainText(gainDB.get()); })
            .font(Font::mono(9.5, Weight::Semibold))
            .color(tint)
            .height(14),
        slider(gainDB, options).tint(tint).size(28, 124).accessibleName(name).id("gain" + name),
        label(name).font(Font::mono(10, Weight::Bold)).color(textSecondary))
        .fillWidth(Align::Center);
}

View sliderRow(MusicStudioViewModel& model) {
    const Live<bool> isEnabled = equalizerSwitch(model).get;
    const TwoWay<double> preamp([&] { return model.config().eqConfig.preampDB; },
        [&](double gain) { model.setEQPreamp(static_cast<float>(gain)); });
    std::vector<View> bands;
    for (std::size_t band = 0; band < eqBandCount; ++band) {
        // The band number is copied, as the loop is over by the time the slider asks. A
        // configuration with fewer gains than bands reads as 0 for the rest instead of past its
        // end.
        const auto gain = [band, &model] {
            const std::vector<float>& gains = model.config().eqConfig.bandsDB;
            return band < gains.size() ? gains[band] : 0;
        };
        const auto setGain = [band, &model](double chosen) {
            model.setEQBand(static_cast<int>(band), static_cast<float>(chosen));
        };
        bands.push_back(eqSliderColumn(bandLabels[band], {gain, setGain}, isEnabled, accent));
    }
    // The preamp stands apart behind the divider and has its own tint. Aligning to the bottom
    // keeps the names on one line although the divider is a different height.
    return row({.spacing = 10, .align = Align::Bottom}, eqSliderColumn("PRE", preamp, isEnabled, warning),
        verticalDivider(borderSubtle).height(140), bands)
        .padding(Insets(0, 6, 0, 0));
}

View presetButtons(MusicStudioViewModel& model) {
    std::vector<EQPreset> presets = allCases<EQPreset>();
    // Custom is not offered as a choice, so while the model's preset is custom no button is shown
    // as active.
    std::erase(presets, EQPreset::custom);
    return RavoFlowLayout(7, 7, viewsOf(presets, [&](EQPreset preset) {
        const auto isActive = [preset, &model] { return model.config().eqConfig.preset == preset; };
        const auto apply = [preset, &model] { model.applyEQPreset(preset); };
        // One of a group of choices, which a screen reader hears as chosen or not.
        return checkable(button(label(rowOf(preset).localizedName), apply, RavoGlassButtonStyle(isActive)), isActive,
            QAccessible::RadioButton)
            .id(rawValue(preset));
    }));
}

View controlRow(MusicStudioViewModel& model) {
    const auto reset = [&] {
        // The preamp has a call of its own, placed after the preset so that it ends at 0 whatever
        // the preset does to it.
        model.applyEQPreset(EQPreset::flat);
        model.setEQPreamp(0);
    };
    // This switch is the same one whose state tints the columns, so turning it recolours them at
    // once.
    return row({.spacing = 12},
        cardTitle(text("10-Band Parametric Equalizer", "10-Bant Parametrik Ekolayzer"), "slider.vertical.3"),
        toggle(text("Active", "Aktif"), equalizerSwitch(model), ControlSize::Small).id("equalizer"), spacer(),
        button(label(text("Reset Flat", "Düz Sıfırla")), reset, RavoGlassButtonStyle()).id("resetFlat"));
}

} // namespace

View equalizerStudioCard(MusicStudioViewModel& model) {
    return RavoGlassCard(16, 14, column({.spacing = 14}, controlRow(model), presetButtons(model), sliderRow(model)));
}

} // namespace ravo
