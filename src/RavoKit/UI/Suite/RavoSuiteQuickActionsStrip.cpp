/*
 * Builds a row of buttons from one constant table, in which each entry names a tool, a command and
 * the texts for it. The strip filters the table by the tools that are there, by the live counts
 * and by its size, and makes a chip of each entry that is left. A tap ends in `trigger`, which
 * either executes the command and reports its result or sends it over the command bus and reports
 * whether it could be sent. Chips and callbacks hold pointers and references to table entries
 * instead of copies, which relies on the table living as long as the program.
 */
#include "RavoKit/UI/Suite/RavoSuiteQuickActionsStrip.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using enum RavoSuiteCommandKind;

constexpr auto headroom = RavoSuiteApp::ravoHeadroom;
constexpr auto reaper = RavoSuiteApp::ravoReaper;
constexpr auto sensors = RavoSuiteApp::ravoSensors;
constexpr QColor reaperPink = rgb(255, 107, 129);

// One entry of the table. `target` gets the command and also decides whether the chip is offered
// at all. `kind` selects the route in `trigger` and becomes the chip's id, so two entries with the
// same kind would share an id.
struct QuickAction {
    RavoSuiteApp target;
    RavoSuiteCommandKind kind;
    const char* symbol;
    QColor tint;
    LocalizedText title;
    LocalizedText help;
    LocalizedText successText;
};

// The filter keeps this order, so it is also the order of the chips on screen. A new entry for a
// tool other than the three named above also needs that tool in the search in `offered`, or its
// chip does not show.
constexpr QuickAction actions[] = {
    {headroom, headroomSmartOffload, "bolt.fill", accentViolet, text("Smart RAM Offload", "Akıllı RAM Aç"),
        text("Trigger RavoHeadroom smart memory offload in the background",
            "Arka planda RavoHeadroom akıllı bellek rahatlatmayı çalıştır"),
        text("Sent Smart RAM Offload to RavoHeadroom", "RavoHeadroom Akıllı RAM Açma tetiklendi")},
    {headroom, headroomThawAll, "sun.max.fill", warning, text("Thaw Apps", "Donukları Uyandır"),
        text("Resume all apps frozen by RavoHeadroom", "RavoHeadroom tarafından dondurulan tüm uygulamaları uyandır"),
        text("Sent Thaw All command to RavoHeadroom", "RavoHeadroom tüm donukları uyandırma komutu gönderildi")},
    {headroom, headroomOpenDiskLab, "externaldrive.badge.timemachine", accentViolet,
        text("Virtual Disk Lab", "Sanal Disk Lab"),
        text("Open RavoHeadroom Virtual Disk & mmap Pool Lab",
            "RavoHeadroom Sanal Disk ve Bellek Havuzu Laboratuvarını aç"),
        text("Opening RavoHeadroom Virtual Disk Lab", "RavoHeadroom Sanal Disk Laboratuvarı açılıyor")},
    {reaper, reaperAllFrozen, "xmark.octagon.fill", danger, text("Kill Frozen", "Donmuşları Öldür"),
        text("Terminate unresponsive or frozen apps via RavoReaper",
            "Yanıt vermeyen/donmuş uygulamaları RavoReaper ile sonlandır"),
        text("Sent Kill All Frozen command to RavoReaper",
            "RavoReaper'e donmuş uygulamaları öldürme komutu gönderildi")},
    {reaper, reaperOpenCrosshair, "scope", reaperPink, text("Target Window", "Pencere Hedefle"),
        text("Activate RavoReaper crosshair to click-kill any frozen window",
            "Herhangi bir donmuş pencereyi tıklayıp öldürmek için RavoReaper nişangahını aç"),
        text("RavoReaper window targeter activated", "RavoReaper pencere hedefleme nişangahı açıldı")},
    {reaper, reaperToggleQuickHUD, "bolt.circle.fill", reaperPink, text("Quick Kill HUD", "Hızlı Öldür HUD"),
        text("Toggle RavoReaper floating Quick Kill HUD", "RavoReaper yüzen Hızlı Öldürme panelini aç/kapat"),
        text("Toggled RavoReaper Quick HUD", "RavoReaper Hızlı Öldür HUD açıldı/kapatıldı")},
    {reaper, reaperOpenAnalytics24h, "chart.bar.xaxis", reaperPink, text("24h Usage", "24s Analiz"),
        text("Open RavoReaper 24h CPU / RAM / Disk analytics", "RavoReaper 24 saatlik CPU / RAM / Disk analizini aç"),
        text("Opening RavoReaper 24h Analytics", "RavoReaper 24 Saatlik Analiz açılıyor")},
    {sensors, sensorsToggleHUD, "rectangle.inset.topright.filled", accentCyan, text("Sensors HUD", "Sensors HUD"),
        text("Show or hide the RavoSensors floating desktop telemetry HUD",
            "RavoSensors masaüstü yüzen sensör HUD'unu aç/kapat"),
        text("Toggled RavoSensors Floating HUD", "RavoSensors Masaüstü HUD açıldı/kapatıldı")},
    {sensors, sensorsOpenThermalsPower, "thermometer.medium", accentCyan, text("Thermals & Fan", "Sıcaklık & Fan"),
        text("Open RavoSensors live thermal sensors, fan RPM & power view",
            "RavoSensors canlı sıcaklık sensörleri, fan RPM ve güç ekranını aç"),
        text("Opening RavoSensors Thermals & Power", "RavoSensors Sıcaklık ve Fan ekranı açılıyor")},
};

// Used in two places: such actions are left out of the compact strip, and their message asks for
// the tool to come to the front.
bool opensWindow(const QuickAction& action) {
    return executionStyle(action.kind) == RavoSuiteCommandExecutionStyle::openUI;
}

// Headless commands are executed and answer with a result. The other styles go out as a message,
// where success means only that the message was sent.
void trigger(
    const QuickAction& action, RavoSuiteApp sender, RavoLanguageAwareUIState ui, const SuiteFeedback& onFeedback) {
    // Calling an empty `std::function` throws, so a missing callback is replaced by one that does
    // nothing and neither route has to test for it.
    const SuiteFeedback report = onFeedback ? onFeedback : [](const QString&) {};
    const QString name = rawValue(action.target);
    if (executionStyle(action.kind) == RavoSuiteCommandExecutionStyle::headlessFeature) {
        // The result can arrive after this function has returned, so the callback has its own
        // copies of `report`, `name` and `ui`. Only `action` is held by reference, which needs it
        // to be a table entry.
        executeSuiteCommand(
            {action.kind, sender, action.target}, [&action, report, name, ui](const RavoSuiteCommandResult& result) {
                // Stands in only if the result has no summary of its own: the entry's success text
                // after a success, the message about the CLI after a failure.
                const QString fallback = result.succeeded
                    ? action.successText(ui.language())
                    : ui.format("{} CLI is unavailable", "{} CLI bulunamadı", name);
                report(nonEmpty(result.summary).value_or(fallback));
            });
        return;
    }
    // A kind that is neither headless nor opens a window takes this route as well, but without
    // bringing the tool to the front.
    const bool isSent = RavoSuiteCommandBus::shared().send({.kind = action.kind,
        .from = sender,
        .to = action.target,
        .launchIfNeeded = true,
        .bringToFront = opensWindow(action)});
    report(isSent ? action.successText(ui.language()) : ui.format("{} is not installed", "{} kurulu değil", name));
}

// The lambdas keep a reference to `action`, so it must be a table entry and not a local copy. The
// count can appear in any title, but only the chip for frozen apps changes its colors with it.
View actionChip(
    const QuickAction& action, const Live<std::int64_t>& count, RavoLanguageAwareUIState ui, bool compact, Action tap) {
    const Live<bool> isEmphasized = [&action, count] { return action.kind == reaperAllFrozen && count() > 0; };
    const auto title = [&action, count, ui] {
        // A count of 3 turns "Kill Frozen" into "Kill Frozen (3)", while zero leaves the title
        // bare. The suffix is the same in both languages, so it is added before the language is
        // chosen.
        const QString suffix = count() > 0 ? formatText(" ({})", count()) : QString();
        return ravoText(action.title.en + suffix, action.title.tr + suffix, ui.language());
    };
    const View face =
        row({.spacing = 5}, icon(action.symbol).font(compact ? 9.5 : 10.5, Weight::Semibold), label(title).lines(1));
    return button(face, std::move(tap))
        .font(compact ? 10 : 11, Weight::Semibold)
        .color(either(isEmphasized, white(), action.tint))
        .padding(compact ? 8 : 10, compact ? 4 : 5)
        .background(either(isEmphasized, faded(action.tint, 0.30), faded(action.tint, 0.14)), capsule)
        .border(either(isEmphasized, faded(action.tint, 0.65), faded(action.tint, 0.32)))
        .tooltip(ui.t(action.help))
        .id(rawValue(action.kind));
}

// The compact form is only the chips. The full form puts a title in front, inside the scrolled
// row, so the title moves away together with the chips.
View layout(const Children& chips, RavoLanguageAwareUIState ui, bool compact) {
    constexpr ScrollOptions sideways{.orientation = Qt::Horizontal, .showsBar = false};
    if (compact)
        return scroll(row({.spacing = 6}, chips).padding(2, 0), sideways);
    const View title = row({.spacing = 5}, icon("square.grid.2x2.fill").font(Font(10)),
        label(ui.t("Suite Actions", "Suite Hızlı İşlemler")).font(10.5, Weight::Bold))
                           .color(textMuted)
                           .padding(Insets(0, 0, 2, 0));
    return scroll(row({}, title, chips).padding(14, 7), sideways).background(surface1);
}

} // namespace

View RavoSuiteQuickActionsStrip(RavoSuiteApp currentApp, const Live<std::optional<RavoVirtualMemorySummary>>& vmSummary,
    const Live<std::optional<RavoReaperLiveStatus>>& reaperStatus, bool compact, const SuiteFeedback& onFeedback,
    std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    // Zero means both "none" and "not known": a kind without a count and a status that has no
    // value yet give the same answer.
    const auto countFor = [=](RavoSuiteCommandKind kind) -> std::int64_t {
        if (kind == headroomThawAll && vmSummary())
            return vmSummary()->frozenAppCount;
        // The thaw command also arrives here when there is no memory summary, and gets 0 since its
        // kind does not match.
        return kind == reaperAllFrozen && reaperStatus() ? reaperStatus()->problematicCount : 0;
    };
    // Works out the entries to show on each read, so the chips follow the counts and the tools
    // found at that moment.
    const auto offered = [=] {
        // Filled once for each tool before the entries are walked, so that the nine entries cost
        // three searches and not nine.
        std::map<RavoSuiteApp, bool> isThere;
        // An app gets no buttons for itself. For the others either the CLI or the installed app is
        // enough.
        for (const RavoSuiteApp app : {headroom, reaper, sensors})
            isThere[app] = app != currentApp && (isCLIAvailable(app) || isInstalled(app));
        std::vector<const QuickAction*> shown;
        for (const QuickAction& action : actions) {
            // The count comes first: reading it makes newer figures a reason to look for the tools again.
            const bool isUseless = countFor(action.kind) < 1 && action.kind == headroomThawAll;
            // With a count of zero the thaw chip goes away, but the one for frozen apps stays and
            // only loses its number and emphasis. The compact strip also drops whatever opens a
            // window.
            if (isThere[action.target] && !isUseless && !(compact && opensWindow(action)))
                shown.push_back(&action);
        }
        return shown;
    };
    // Captures by value, because chips are made again whenever the offered entries change, long
    // after the strip's function has returned.
    const auto chip = [=](const QuickAction* action) {
        return actionChip(
            *action, [=] { return countFor(action->kind); }, ui, compact,
            [=] { trigger(*action, currentApp, ui, onFeedback); });
    };
    // With nothing to offer, the title and background go too, so no empty bar is left.
    return when([offered] { return !offered().empty(); }, [=] { return layout(forEach(offered, chip), ui, compact); });
}

} // namespace ravo
