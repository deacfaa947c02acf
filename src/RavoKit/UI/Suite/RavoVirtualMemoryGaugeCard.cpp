/*
 * Builds a card from one live memory summary: badges and command buttons at the top, two gauges
 * below them and a row of tiles at the end. Small functions turn a plain summary into a color, a
 * text or a tile, and live values run them again for newer figures, so the card keeps no figures
 * of its own. The buttons reach the memory tool in two ways: offload and thaw are executed and
 * report their result to the host, while the disk lab is opened by a message on the command bus.
 */
#include "RavoKit/UI/Suite/RavoVirtualMemoryViews.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Summary = RavoVirtualMemorySummary;

constexpr auto headroom = RavoSuiteApp::ravoHeadroom;
constexpr auto diskSymbol = "externaldrive.badge.timemachine";
constexpr Font captionBold = Fonts::caption.weighted(Weight::Bold);

// The order is the rule: critical pressure beats an active expansion, which beats swap in use. One
// used byte of swap is enough for cyan. The header pill has a function of the same name with a
// different last step, so a change here does not reach it.
QColor statusColor(const Summary& memory) {
    if (memory.pressureLevel == u"critical")
        return danger;
    if (memory.isRavoHeadroomVirtualExpansionActive())
        return accentViolet;
    return memory.swapUsedBytes > 0 ? accentCyan : success;
}

View headerTitleBadges(const Live<Summary>& summary, RavoLanguageAwareUIState ui) {
    const Live<QColor> color = derived(summary, statusColor);
    const auto state = [=] {
        return summary().isAnyVirtualMemoryActive() ? ravoText("ACTIVE", "AÇIK", ui.language())
                                                    : ravoText("STANDBY", "HAZIR", ui.language());
    };
    // Its badge shows only while some virtual memory is allocated.
    const auto effective = [=] {
        return ui.format(
            "Effective: {}", "Efektif: {}", RavoByteFormatter::format(summary().totalEffectiveMemoryCapacityBytes()));
    };
    return RavoFlowLayout(7, 5,
        row({.spacing = 6}, icon(diskSymbol).color(color),
            label(ui.t("Virtual Memory & RavoHeadroom Pools", "Sanal Bellek & RavoHeadroom Havuzları"))
                .font(Fonts::subheadline.weighted(Weight::Bold))
                .lines(1)),
        tintedBadge(state, color, 0.22).font(Font::mono(9.5, Weight::Bold)).padding(7, 2),
        tintedBadge("RavoHeadroom Live", success, 0.18)
            .font(9.5, Weight::Semibold)
            .visible(derived(summary, &Summary::isRavoHeadroomRunning)),
        tintedBadge(effective, textSecondary, 1)
            .background(surface2)
            .font(Font::mono(9.5, Weight::Semibold))
            .visible([=] { return summary().totalVirtualAllocatedBytes() > 0; }));
}

// Everything the lambdas need is copied into them, since clicks and results come after this
// function has returned.
View headerActionButtons(const Live<Summary>& summary, RavoLanguageAwareUIState ui, RavoSuiteApp sourceApp,
    const SuiteFeedback& onFeedback) {
    using enum RavoSuiteCommandKind;
    // Called while the row is built, it only prepares the action. The command runs when the
    // returned lambda is called by a click.
    const auto executing = [=](RavoSuiteCommandKind kind, LocalizedText successText) -> Action {
        const auto report = [=](const RavoSuiteCommandResult& result) {
            // The fixed text steps in for a success that brings no summary. In the other cases the
            // host gets the command's own summary.
            if (onFeedback)
                onFeedback(result.succeeded && result.summary.isEmpty() ? successText(ui.language()) : result.summary);
        };
        return [=] { executeSuiteCommand({kind, sourceApp, headroom}, report); };
    };
    // Asks for the app's window, which is why this button is tied to the installed app and not to
    // the CLI.
    const auto openDiskLab = [=] {
        RavoSuiteCommandBus::shared().send({.kind = headroomOpenDiskLab,
            .from = sourceApp,
            .to = headroom,
            .launchIfNeeded = true,
            .bringToFront = true});
    };
    // Reading the summary makes each newer one a reason to look for the tool again.
    const auto whileThere = [=](bool needsApp) {
        // The argument is settled when the row is built, while the search itself runs on each
        // read.
        return [=] {
            summary();
            return isInstalled(headroom) || (!needsApp && isCLIAvailable(headroom));
        };
    };
    // Two conditions are nested. The row needs the app or its CLI, and the disk lab button needs
    // the app, so with the CLI alone offload and thaw remain. Thaw also needs a frozen app: with 3
    // of them it reads "Thaw (3)", with none it is hidden.
    return row({.spacing = 6},
        glassButton(ui.t("Smart Offload", "Akıllı RAM Aç"), "bolt.fill",
            executing(headroomSmartOffload,
                text("Completed RavoHeadroom Smart RAM Offload", "RavoHeadroom Akıllı RAM Açma tamamlandı")),
            true)
            .font(captionBold)
            .id("smartOffload"),
        glassButton([=] { return ui.format("Thaw ({})", "Uyandır ({})", summary().frozenAppCount); }, "sun.max.fill",
            executing(headroomThawAll,
                text("Thawed all frozen apps via RavoHeadroom CLI",
                    "RavoHeadroom CLI ile donuk uygulamalar uyandırıldı")))
            .font(captionBold)
            .id("thaw")
            .visible([=] { return summary().frozenAppCount > 0; }),
        glassButton(ui.t("Disk Lab", "Disk Lab"), diskSymbol, openDiskLab)
            .font(captionBold)
            .id("diskLab")
            .visible(whileThere(true)))
        .visible(whileThere(false));
}

// The percentage is passed in and not worked out from the two amounts, so the caller has to take
// all three from the same summary. A percentage of 12.6 ends the text with "(13%)".
QString usageText(std::int64_t used, std::int64_t total, double percent) {
    return formatText("{} ({})", byteRatioText(used, total), percentText(percent));
}

// `percent` runs from 0 to 100, but the bar takes a fraction, hence the division: 40 fills 0.4 of
// the track.
View gaugeBar(Live<QString> title, Live<QString> valueText, Live<double> percent, Live<QColor> tint) {
    constexpr GradientBarStyle fading{
        .trackOpacity = 0.08, .leadingOpacity = 1, .trailingOpacity = 0.55, .sliverWidth = 4};
    return column({.spacing = 5},
        row({}, label(std::move(title)).font(captionBold).color(textSecondary), spacer(),
            label(std::move(valueText)).font(Font::mono(10.5, Weight::Semibold)).color(textPrimary).idealWidth()),
        gradientBar([percent] { return percent() / 100; }, std::move(tint), fading).height(6));
}

// The physical gauge keeps the color the host chose. The virtual one changes with `statusColor`,
// in step with the badges above it.
View gauges(const Live<Summary>& summary, RavoLanguageAwareUIState ui, QColor accentColor) {
    const auto physicalText = [](const Summary& memory) {
        return usageText(memory.physicalUsedBytes, memory.physicalTotalBytes, memory.physicalUsedPercent());
    };
    const auto virtualText = [ui](const Summary& memory) {
        // With nothing allocated there is no ratio to show, so a fixed text takes its place.
        if (memory.totalVirtualAllocatedBytes() < 1)
            return ravoText("0 B (Standby)", "0 B (Boşta)", ui.language());
        return usageText(
            memory.totalVirtualUsedBytes(), memory.totalVirtualAllocatedBytes(), memory.virtualUsedPercent());
    };
    return grid({.columns = 2, .spacing = 14, .rowSpacing = 10, .minColumnWidth = 260},
        gaugeBar(ui.t("Physical RAM", "Fiziksel RAM"), derived(summary, physicalText),
            derived(summary, &Summary::physicalUsedPercent), accentColor),
        gaugeBar(ui.t("Virtual RAM Area (Swap + RavoHeadroom)", "Sanal RAM Alanı (Swap + RavoHeadroom)"),
            derived(summary, virtualText), derived(summary, &Summary::virtualUsedPercent),
            derived(summary, statusColor)));
}

// The finished texts and color of one tile, made anew from a summary. An empty `detail` hides its
// line.
struct Tile {
    QString title;
    QString value;
    QString detail;
    QColor color;
};

// The unused language parameter gives this function the same type as the other three tile
// functions, which the array in the card needs to hold them all.
Tile swapTile(const Summary& memory, RavoLanguageAwareUIState) {
    // Two swap files give "Linux Swap (2)", and a quarter in use with encryption gives "25% •
    // AES-XTS". Without any swap the detail stays empty, so no kind of encryption is claimed for
    // it. The color depends on swap in use, not on swap being set up.
    return {memory.swapFileCount > 0 ? formatText("Linux Swap ({})", memory.swapFileCount) : "Linux Swap",
        byteRatioText(memory.swapUsedBytes, memory.swapTotalBytes),
        memory.swapTotalBytes > 0
            ? percentText(memory.swapUsedPercent()) + " • " + (memory.swapEncrypted ? "AES-XTS" : "Plain")
            : QString(),
        memory.swapUsedBytes > 0 ? accentCyan : textSecondary};
}

// Replaces only the value and the color. Title and detail are kept, so names still show beside
// "Off" if the summary lists any.
Tile offUnless(bool isOn, RavoLanguageAwareUIState ui, Tile tile) {
    return isOn ? tile : Tile{tile.title, ravoText("Off", "Kapalı", ui.language()), tile.detail, textMuted};
}

// The number of active pools decides between on and off, not the bytes: a pool that takes up
// nothing on disk yet still shows its ratio.
Tile poolTile(const Summary& memory, RavoLanguageAwareUIState ui) {
    return offUnless(memory.activeDiskPoolCount > 0, ui,
        {ravoText("mmap Disk Pools", "Disk Bellek Havuzu", ui.language()),
            byteRatioText(memory.diskPoolActualDiskBytes, memory.diskPoolVirtualBytes), memory.diskPoolNames.join(", "),
            accentViolet});
}

Tile virtualDiskTile(const Summary& memory, RavoLanguageAwareUIState ui) {
    return offUnless(memory.mountedSparseDiskCount > 0, ui,
        {ravoText("Virtual APFS Disk", "Sanal APFS Disk", ui.language()),
            byteRatioText(memory.sparseDiskActualBytes, memory.sparseDiskVirtualBytes),
            memory.sparseDiskNames.join(", "), rgb(71, 230, 193)});
}

// Two subjects share this tile. A mounted RAM disk takes the value line, and the frozen count
// appears there only without one. In the detail line reclaimed bytes go before disk names. With
// one RAM disk and 3 frozen apps the value is the disk's size; without the disk it is "3 frozen".
Tile frozenTile(const Summary& memory, RavoLanguageAwareUIState ui) {
    using RavoByteFormatter::format;
    const bool hasRAMDisk = memory.mountedRAMDiskCount > 0;
    return {ravoText("RAM-Disk / Frozen", "RAM-Disk / Donuk", ui.language()),
        hasRAMDisk ? format(memory.ramDiskTotalBytes) : ui.format("{} frozen", "{} donuk", memory.frozenAppCount),
        memory.reclaimedFromFrozenBytes > 0 ? "↓ " + format(memory.reclaimedFromFrozenBytes)
                                            : memory.ramDiskNames.join(", "),
        hasRAMDisk || memory.frozenAppCount > 0 ? warning : textMuted};
}

// Long details lose their middle, so the first and the last of several joined names stay readable.
View statPill(const Live<Tile>& tile) {
    return column({.spacing = 2}, label(derived(tile, &Tile::title)).font(Font(9.5)).color(textMuted).lines(1),
        label(derived(tile, &Tile::value))
            .font(Font::mono(10.5, Weight::Bold))
            .color(derived(tile, &Tile::color))
            .shrinksTo(0.8),
        label(derived(tile, &Tile::detail))
            .font(Font::mono(9))
            .color(textSecondary)
            .lines(1, Qt::ElideMiddle)
            .visible([tile] { return !tile().detail.isEmpty(); }))
        .padding(9, 7)
        .fillWidth()
        .background(surface1, 8);
}

} // namespace

View RavoVirtualMemoryGaugeCard(const Live<Summary>& summary, QColor accentColor, RavoSuiteApp sourceApp,
    const SuiteFeedback& onFeedback, std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    // The inner lambda copies the tile function, the summary source and the language state,
    // because it is read for as long as the tile is shown.
    const auto tiles = viewsOf(std::array{swapTile, poolTile, virtualDiskTile, frozenTile},
        [&](auto tileOf) { return statPill([=] { return tileOf(summary(), ui); }); });
    return RavoGlassCard(14, 13,
        column({.spacing = 10},
            rowOrColumn(8, headerTitleBadges(summary, ui), headerActionButtons(summary, ui, sourceApp, onFeedback)),
            gauges(summary, ui, accentColor), grid({.columns = 4, .minColumnWidth = 155}, tiles)));
}

} // namespace ravo
