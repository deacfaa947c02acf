#include "RavoKit/UI/AI/SettingsSections.h"
#include "RavoKit/UI/Credits/RavoAppBudgetEditorBlock.h"
#include "RavoKit/UI/Credits/RavoAppBudgetSummaryBlock.h"
#include "RavoKit/UI/Credits/RavoCreditsAuthBlock.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

View refreshButton(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const auto isRefreshing = [&store] { return store.isRefreshing(); };
    constexpr Font font(11.5, Weight::Medium);
    // As high as the title that it replaces, so that the card does not jump.
    const auto busy = [font] { return layers(spinner(12).id("busy")).height(font.lineHeight()); };
    const View content = when(isRefreshing, busy, [ui] { return label(ui.t(refreshTitle), "arrow.clockwise"); });
    const auto refresh = [&store] { store.refresh(); };
    return button(content, refresh, RavoGlassButtonStyle())
        .font(font)
        .disabled(isRefreshing)
        .accessibleName(ui.t(refreshTitle))
        .id("refresh");
}

View notConnectedCapsule(RavoLanguageAwareUIState ui) {
    return label(ui.t("Not connected", "Bağlı değil"))
        .font(11, Weight::Medium)
        .color(textSecondary)
        .idealWidth()
        .padding(9, 3)
        .background(surface2, capsule);
}

View header(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const View title = label(ui.t("1. Quenlo Account (Easiest Way)", "1. Quenlo Hesabı (En Kolay Yol)"));
    return row({}, healthDot(store, 9), title.font(13.5, Weight::Bold).color(textPrimary), spacer(),
        when([&store] { return store.isSignedIn(); }, [&store, ui] { return refreshButton(store, ui); },
            [ui] { return notConnectedCapsule(ui); }));
}

View balanceRow(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const View actions =
        flow({.spacing = 6, .lineSpacing = 6, .fillsWidth = false}, topUpButton(store, ui, RavoPrimaryButtonStyle()),
            usagePageButton(store, ui, text("Spending ↗", "Harcama Özeti ↗")), signOutButton(store, ui));
    // Where both would be squeezed, the buttons go below the balance: beside it, they were cut off or hid the amount.
    return rowOrColumn(12, column({.spacing = 3}, balanceLine(store, ui, 21, 12), emailLabel(store)), actions);
}

View connectedBody(RavoAIUnifiedSettingsUIState& ui) {
    auto& store = ui.card.creditsStore;
    const auto hasSummary = [&store] { return store.currentAppBudget() || !store.budgetWarnings().empty(); };
    const auto summary = [&] {
        return column({.spacing = 12}, divider(borderSubtle), RavoAppBudgetSummaryBlock(store, ui));
    };
    const auto editorTitle = ui.t("Spending limits & low-balance alerts", "Harcama limiti ve düşük bakiye uyarısı");
    return column({.spacing = 12}, balanceRow(store, ui), when(hasSummary, summary),
        quietDisclosureButton(editorTitle, 11.5, ui.showBudgetEditor).id("spendingLimits"),
        when(ui.showBudgetEditor, [&] { return RavoAppBudgetEditorBlock(store, ui); }));
}

View notConnectedBody(RavoAIUnifiedSettingsUIState& ui) {
    const auto introduction =
        ui.t("Use all AI models right away with one account — no API keys or technical setup needed.",
            "API anahtarı veya teknik kurulum gerekmeden tek hesapla tüm AI modellerini hemen kullanın.");
    return column({.spacing = 12}, label(introduction).font(12).color(textSecondary),
        RavoCreditsAuthBlock(ui.card.creditsStore, ui.card.accentColor, ui));
}

} // namespace

View creditsAndBudgetCard(RavoAIUnifiedSettingsUIState& ui) {
    auto& store = ui.card.creditsStore;
    const View body = when([&store] { return store.isSignedIn(); }, [&ui] { return connectedBody(ui); },
        [&ui] { return notConnectedBody(ui); });
    return RavoGlassCard(16, 14, column({.spacing = 12}, header(store, ui), body, accountErrorBanner(store, 11.5, 9)))
        .id("account");
}

} // namespace ravo
