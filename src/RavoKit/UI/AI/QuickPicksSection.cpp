/*
 * Lays out the card of quick model picks from one fixed table. A tile appears only while
 * quickPickRow finds a row for its pick among ui.allRows(), and a click hands that row to
 * ui.applyModelSelection. The views hold closures that look up the row, the selection and the
 * wording anew whenever they are read. They refer to the shared UI state, which therefore has to
 * outlive them.
 */
#include "RavoKit/UI/AI/ModelChoice.h"
#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// The badge and the description are swapped as a pair, so that a tile never mixes the wording of
// two situations.
struct Pitch {
    LocalizedText badge;
    LocalizedText description;
};

struct Tile {
    QuickPick pick;
    const char* id;
    LocalizedText title;
    /// None for the host's accent.
    std::optional<QColor> badgeTint;
    Pitch pitch;
    /// Takes the other's place when the model is on this computer.
    std::optional<Pitch> installedPitch = {};
};

// The tiles go to the grid in this order. Closures keep references to these entries after the
// building functions have returned, which works because the table has static storage.
constexpr Tile tiles[] = {
    {QuickPick::automatic, "pickAuto", text("Auto", "Otomatik"), success,
        {text("Recommended", "Önerilen"),
            text("Picks fast models for simple tasks and strong models for complex ones.",
                "Basit işlerde hızlı, zor işlerde güçlü modeli sizin yerinize kendi seçer.")}},
    {QuickPick::fast, "pickFast", text("Fast & Economical", "Hızlı & Ekonomik"), accentCyan,
        {text("Everyday", "Günlük"),
            text("Great for summaries, quick answers, and everyday tasks.",
                "Özetleme, hızlı yanıtlar ve günlük kullanım için ideal.")}},
    {QuickPick::capable, "pickCapable", text("Most Capable", "En Güçlü"), std::nullopt,
        {text("Detailed", "Detaylı"),
            text("Best for deep analysis, coding, and complex multi-step work.",
                "Detaylı analiz, kodlama ve karmaşık görevler için.")}},
    {QuickPick::local, "pickLocal", text("Free (Local)", "Ücretsiz (Yerel)"), success,
        {text("Offline", "Çevrimdışı"),
            text("Runs free on your computer when Ollama is open.",
                "Ollama kuruluysa kredi harcamadan bilgisayarınızda ücretsiz çalışır.")},
        Pitch{text("Ready Locally", "Yerelde Hazır"),
            text("Runs right on your computer with zero credits.",
                "Kredi harcamadan doğrudan bilgisayarınızda çalışır.")}},
};

/// It follows its row instead of being built anew, and so keeps the focus when the catalog changes.
View quickPickTile(RavoAIUnifiedSettingsUIState& ui, const Tile& tile) {
    // Read once for each tile: the card's inputs are const, so the accent cannot change while the
    // state lives.
    const QColor accent = ui.card.accentColor;
    // Looks the row up on each call, since a stored row would go stale with the catalog. While the
    // pick has no row, an empty one stands in: it has no name and counts as not installed.
    const auto model = [&] { return quickPickRow(tile.pick, ui.allRows()).value_or(RavoUnifiedModelRowItem()); };
    const auto isSelected = [&ui, model] { return isRowSelected(model(), ui.config()); };
    // Only the local tile has a second pitch. Once its model is installed, the badge turns from
    // "Offline" to "Ready Locally"; the other tiles fall back to their usual pitch, installed or
    // not.
    const auto pitch = [&tile, model] {
        return model().isInstalledLocally ? tile.installedPitch.value_or(tile.pitch) : tile.pitch;
    };
    // Copies the helper closures, because they are locals that are gone when the view reads its
    // title later. Being selected outranks the pitch, so a chosen local tile reads "✓ Selected"
    // and not "Ready Locally".
    const auto badgeTitle = [=, &ui] {
        return isSelected() ? "✓ " + ravoText("Selected", "Seçili", ui.language()) : pitch().badge(ui.language());
    };
    // The selected tile's badge has the success tint. Otherwise the tile's own tint counts, and
    // pickCapable, which has none, takes the accent.
    const View badge = tintedBadge(badgeTitle, either(isSelected, success, tile.badgeTint.value_or(accent)), 0.15);
    const View content = column({.spacing = 5},
        row({.spacing = 6}, label(ui.t(tile.title)).font(12.5, Weight::Semibold).color(textPrimary).lines(1), spacer(4),
            badge.font(10, Weight::Semibold).padding(6.5, 2)),
        label([&ui, pitch] { return pitch().description(ui.language()); }).font(11).color(textSecondary).lines(2),
        label([model] { return model().displayName; }).font(10.5, Weight::Medium).color(textMuted).lines(1));
    return checkableButton(content, isSelected, [&ui, model] { ui.applyModelSelection(model()); })
        .padding(11)
        .minHeight(84)
        .fillHeight()
        .background(either(isSelected, faded(accent, 0.16), surface1), 11)
        .border(either(isSelected, faded(accent, 0.8), borderSubtle))
        .id(tile.id);
}

View activeModelPill(const RavoAIUnifiedSettingsUIState& ui) {
    // Reads the rows and the configuration each time, so the pill also names a model that was
    // chosen elsewhere and has no tile here.
    const auto title = [&ui] {
        return ravoText("Active", "Aktif", ui.language()) + ": " + activeModelName(ui.allRows(), ui.config());
    };
    const QColor accent = ui.card.accentColor;
    return label(title)
        .font(11, Weight::Semibold)
        .color(accent)
        .lines(1)
        .padding(9, 4)
        .background(faded(accent, 0.14), capsule)
        .border(faded(accent, 0.35))
        .id("activeModel");
}

} // namespace

View quickPicksCard(RavoAIUnifiedSettingsUIState& ui) {
    const auto hint = ui.t("Not sure which to pick? Auto selects the best model for each task.",
        "Emin değilseniz Otomatik seçeneği sizin için en uygun modeli seçer.");
    const View heading = column({.spacing = 2},
        label(ui.t("2. Quick Model Selection", "2. Hızlı Model Seçimi")).font(13.5, Weight::Bold).color(textPrimary),
        label(hint).font(11.5).color(textSecondary));
    const auto cells = viewsOf(tiles, [&ui](const Tile& tile) {
        // The condition and the tile's builder are separate closures, so a pick without a row
        // takes no tile, and one whose row turns up later can still get its tile.
        return when(
            [&] { return quickPickRow(tile.pick, ui.allRows()).has_value(); }, [&] { return quickPickTile(ui, tile); });
    });
    return RavoGlassCard(16, 14,
        column({.spacing = 11}, row({.align = Align::Top}, heading, spacer(6), activeModelPill(ui)),
            // One column where two would leave a tile too narrow to read.
            grid({.columns = 2, .minColumnWidth = 170}, cells)));
}

} // namespace ravo
