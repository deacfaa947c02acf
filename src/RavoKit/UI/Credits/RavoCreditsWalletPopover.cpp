/*
 * Puts the wallet together: a header with a refresh button, the account, the ways to sign in,
 * portal links and an error banner. Signed in, the account part holds the balance, the current
 * app's spending, the cap editor and the actions; signed out, it is a short explanation. The parts
 * share the store and one language setting, and the switches between them ask the store, not a
 * state kept here.
 */
#include "RavoKit/UI/Credits/RavoCreditsWalletPopover.h"

#include "RavoKit/UI/Credits/CreditsViewParts.h"
#include "RavoKit/UI/Credits/RavoAppBudgetEditorBlock.h"
#include "RavoKit/UI/Credits/RavoAppBudgetSummaryBlock.h"
#include "RavoKit/UI/Credits/RavoCreditsAuthBlock.h"
#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr LocalizedText portalTitle = text("Manage in Portal ↗", "Portalda Yönet ↗");

// Serves both the header's icon and the labelled action further down, so the two are disabled
// together while a refresh is running.
View refreshButton(View content, RavoCreditsAccountStore& store, const ButtonStyle& style) {
    const auto refresh = [&store] { store.refresh(); };
    return button(std::move(content), refresh, style).disabled([&store] { return store.isRefreshing(); });
}

View header(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    // The symbol takes the same store flag that disables its button, so both tell of the same
    // refresh.
    const View symbol = busyIcon([&store] { return store.isRefreshing(); }, "arrow.clockwise");
    return row({}, healthDot(store, 8),
        label(ui.t("Quenlo Credits", "Quenlo Kredisi")).font(13.5, Weight::Bold).color(textPrimary), spacer(),
        refreshButton(symbol, store, plainButtonStyle)
            .font(12, Weight::Semibold)
            .color(textSecondary)
            .tooltip(ui.t(refreshTitle))
            .id("refreshIcon"));
}

View balanceCard(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const auto heldText = [&store, ui] {
        return "· " + ravoText("Held", "Bloke", ui.language()) + ": "
            + RavoCreditsUIFormatter::formatCredits(shownProfile(store).creditsHeld(), ui.language());
    };
    // The held part is left out unless the held amount is above 0.
    const auto isHeld = [&store] { return shownProfile(store).heldMicros > 0; };
    // A long address gives way first: it is limited to one line and shortened in the middle, which
    // leaves its beginning and its end readable, while the held amount keeps its ideal width.
    const View details = row({.spacing = 6}, emailLabel(store).lines(1, Qt::ElideMiddle),
        label(heldText).font(10.5).color(textMuted).idealWidth().visible(isHeld));
    return RavoGlassCard(10, 10, column({.spacing = 4}, balanceLine(store, ui, 22, 11.5), details).fillWidth());
}

View signedInSection(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    // Topping up is the primary action here. In portalLinks the same button has the quieter glass
    // style, where it sits below the sign-in buttons.
    const View actions =
        RavoFlowLayout(7, 7, topUpButton(store, ui, RavoPrimaryButtonStyle()), usagePageButton(store, ui, portalTitle),
            refreshButton(label(ui.t(refreshTitle)), store, RavoGlassButtonStyle()).id("refresh"),
            signOutButton(store, ui));
    return column({.spacing = 12}, balanceCard(store, ui), RavoAppBudgetSummaryBlock(store, ui), divider(borderSubtle),
        RavoAppBudgetEditorBlock(store, ui), divider(borderSubtle), actions);
}

View explanation(RavoLanguageAwareUIState ui) {
    constexpr LocalizedText wording = text(
        "Connect your Quenlo account once to share AI credits and per-app spending limits across all your devices.",
        "Tek seferde Quenlo hesabınızı bağlayarak tüm cihazlarınızda ortak AI kredisi ve uygulama bazlı harcama "
        "limiti kullanın.");
    return label(ui.t(wording)).font(11.5).color(textSecondary);
}

View portalLinks(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    // The divider is part of this column, so it disappears together with the links.
    return column({.spacing = 12}, divider(borderSubtle),
        RavoFlowLayout(7, 7, topUpButton(store, ui, RavoGlassButtonStyle()), usagePageButton(store, ui, portalTitle)));
}

} // namespace

View RavoCreditsWalletPopover(
    RavoCreditsAccountStore& store, const QColor& accentColor, std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    // The callbacks copy the language setting and refer to the store, which therefore has to
    // outlive the popover.
    const View account = when([&store] { return store.isSignedIn(); },
        [&store, ui] { return signedInSection(store, ui); }, [ui] { return explanation(ui); });
    // Only for the signed-out state, as signedInSection already has both buttons. The store must
    // also allow links to the portal.
    const View links = when([&store] { return !store.isSignedIn() && store.allowsExternalPortalLinks(); },
        [&store, ui] { return portalLinks(store, ui); });
    // One sign-in block serves both states: a refused code signs the account out, and must stay in its field.
    const View content = column({.spacing = 12}, header(store, ui), account,
        RavoCreditsAuthBlock(store, accentColor, ui), links, accountErrorBanner(store, 11, 8));
    // With everything unfolded it is taller than a small screen.
    return scroll(content.padding(14).fillWidth())
        .width(352)
        .background(rgb(18, 21, 40, 0.97))
        .onAppear([&store] { store.refreshIfStale(staleAccountAge); })
        .id("wallet");
}

} // namespace ravo
