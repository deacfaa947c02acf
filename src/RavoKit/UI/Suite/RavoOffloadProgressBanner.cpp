/*
 * Turns one live progress record into a banner: the source is narrowed to a color, a step text, a
 * fraction and a few more values, and each label, bar or button follows its own part. A header row
 * carries state, figures and buttons. Below it come the bar, a detail line that hides when empty
 * and, in the full size, the step pills. Nothing here starts or times a run, so the two actions
 * passed in are the only way back to the host.
 */
#include "RavoKit/UI/Suite/RavoOffloadProgressBanner.h"

#include "RavoKit/UI/Suite/SuiteViewParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Progress = RavoHeadroomOffloadLiveProgress;

// Read with the step number minus one. The number of entries has to match the steps 1 to 4 that
// `stepPills` passes.
constexpr LocalizedText stepTitles[] = {
    text("1. Measure RAM", "1. Bellek Ölçümü"),
    text("2. Freeze Idle Apps", "2. Pasifleri Dondur"),
    text("3. Swap Wave", "3. Swap Dalgası"),
    text("4. Release & Verify", "4. İade & Sonuç"),
};

// Completion goes before pressure, so a finished run shows `success` even if its last pressure was
// critical. A pressure text other than the two compared here, an empty one included, ends in
// violet.
QColor accentOf(const Progress& run) {
    if (run.isCompletedSummary)
        return success;
    if (run.livePressure == u"critical")
        return danger;
    return run.livePressure == u"warning" ? warning : accentViolet;
}

// Step 2 of 4 reads "STEP 2/4". A completed summary leaves the step numbers out.
QString stepText(const Progress& run, RavoLanguageAwareUIState ui) {
    return run.isCompletedSummary ? ravoText("DONE", "TAMAMLANDI", ui.language())
                                  : ui.format("STEP {}/{}", "ADIM {}/{}", run.stepIndex, run.totalSteps);
}

struct PillLook {
    QColor color;
    QString symbol;
    Font font;
    QColor background;
};

// Steps below `stepIndex` count as done. With `stepIndex` 3 in a running run, pills 1 and 2 are
// done, 3 has the accent color and 4 is muted. If that run stops without a completed summary, pill
// 3 becomes muted too, because the current step needs `isRunning`.
PillLook pillLook(const Progress& run, int step) {
    const bool isCurrent = run.isRunning && step == run.stepIndex;
    const Font strong(9.5, Weight::Semibold);
    // Has to come before the test for the current step, so that a completed summary marks all
    // pills as done whatever `stepIndex` says.
    if (run.isCompletedSummary || step < run.stepIndex)
        return {success, "checkmark.circle.fill", strong, faded(success, isCurrent ? 0.22 : 0.14)};
    if (isCurrent)
        return {accentOf(run), "bolt.circle.fill", strong, faded(accentOf(run), 0.22)};
    return {textMuted, "circle", Font(9.5), faded(textMuted, 0.06)};
}

View stepPills(const Live<Progress>& progress, RavoLanguageAwareUIState ui) {
    const auto pill = [&](int step) {
        // Copies the source and the step, since the value is read again after this function has
        // returned and its references are gone.
        const Live<PillLook> look = [progress, step] { return pillLook(progress(), step); };
        return row({.spacing = 4}, icon(derived(look, &PillLook::symbol)), label(ui.t(stepTitles[step - 1])).lines(1))
            .font(derived(look, &PillLook::font))
            .color(derived(look, &PillLook::color))
            .padding(7, 3)
            .fillWidth(Align::Center)
            .background(derived(look, &PillLook::background), capsule);
    };
    return grid(
        {.columns = 4, .spacing = 6, .rowSpacing = 6, .minColumnWidth = 135}, viewsOf(std::array{1, 2, 3, 4}, pill));
}

// Cancel and close exclude each other: one needs a run in progress, the other a run that is not,
// and each also needs its action. A host that passes only `onCancel` therefore has no button left
// once the run stops.
View header(const Live<Progress>& progress, RavoLanguageAwareUIState ui, bool compact, const Action& onCancel,
    const Action& onDismiss) {
    const Live<QColor> accent = derived(progress, accentOf);
    const Live<bool> isRunning = derived(progress, &Progress::isRunning);
    const double small = compact ? 9.5 : 10.5;
    const auto seal = [=] { return icon("checkmark.seal.fill").font(Font(compact ? 12 : 14)).color(success); };
    // The byte figures need a target above zero, which keeps a ratio to nothing off the screen.
    // The fraction is multiplied by 100 because `percentText` takes percent: 0.256 becomes "26%".
    return row({},
        when(
            isRunning, [] { return spinner(); }, seal),
        tintedBadge([=] { return stepText(progress(), ui); }, accent, 0.24)
            .font(Font::mono(compact ? 9 : 9.5, Weight::Bold)),
        label([=] { return ravoText(progress().phaseTitleEN, progress().phaseTitleTR, ui.language()); })
            .font(compact ? 11 : 12.5, Weight::Semibold)
            .color(textPrimary)
            .lines(1),
        spacer(4),
        label([=] { return byteRatioText(progress().allocatedBytes, progress().targetBytes); })
            .font(Font::mono(small, Weight::Semibold))
            .color(textSecondary)
            .idealWidth()
            .visible([=] { return isRunning() && progress().targetBytes > 0; }),
        label([=] { return percentText(progress().fractionCompleted * 100); })
            .font(Font::mono(small + 1, Weight::Bold))
            .color(accent)
            .idealWidth(),
        button(label(ui.t("Cancel", "İptal")), onCancel, RavoGlassButtonStyle())
            .font(small, Weight::Semibold)
            .idealWidth()
            .id("cancelOffload")
            .visible([=] { return isRunning() && onCancel; }),
        iconButton("xmark", onDismiss)
            .font(9.5, Weight::Bold)
            .color(textMuted)
            .accessibleName(ui.t("Close", "Kapat"))
            .id("dismissOffload")
            .visible([=] { return !isRunning() && onDismiss; }));
}

} // namespace

View RavoOffloadProgressBanner(const Live<Progress>& progress, bool compact, Action onCancel, Action onDismiss,
    std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    const Live<QColor> accent = derived(progress, accentOf);
    // The label and its visibility test share this lambda, so both judge the text of the same
    // language.
    const auto detail = [progress, ui] { return ravoText(progress().detailEN, progress().detailTR, ui.language()); };
    constexpr GradientBarStyle rising{
        .trackOpacity = 0.1, .leadingOpacity = 0.75, .trailingOpacity = 1, .sliverWidth = 6};
    // `compact` is a plain value and is fixed once the banner is built. Another size needs a new
    // banner, while progress and language texts are read live.
    return column({.spacing = compact ? 6.0 : 8.0}, header(progress, ui, compact, onCancel, onDismiss),
        gradientBar(derived(progress, &Progress::fractionCompleted), accent, rising).height(compact ? 5 : 7),
        label(detail)
            .font(Font::mono(compact ? 9.5 : 10.5))
            .color(textSecondary)
            .lines(compact ? 2 : 1)
            .visible([detail] { return !detail().isEmpty(); }),
        when(!compact, [progress, ui] { return stepPills(progress, ui); }))
        .padding(compact ? 10 : 14, compact ? 8 : 10)
        .background(fadedLive(accent, 0.12), compact ? 10 : 11)
        .border(fadedLive(accent, 0.4));
}

} // namespace ravo
