/*
 * A compact button with the balance, a health dot and, when there is something to warn about, a
 * mark. Its label, colors and tooltip are functions that read the store, so no copy of the account
 * is held here. A click toggles a shared flag that presents the wallet.
 */
#include "RavoKit/UI/Credits/RavoCreditsHeaderPill.h"

#include "RavoKit/UI/Credits/CreditsViewParts.h"
#include "RavoKit/UI/Credits/CreditsWording.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

QColor borderColor(RavoCreditsHealthStatus health) {
    if (health == RavoCreditsHealthStatus::critical)
        return faded(danger, 0.65);
    return health == RavoCreditsHealthStatus::warning ? faded(warning, 0.55) : borderSubtle;
}

View content(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const auto pillLabel = [&store, ui] {
        // Without a profile there is no balance, so a plain word takes its place.
        return store.profile() ? creditsText(store.profile()->creditsAvailable(), ui.language())
                               : ravoText("Credits", "Kredi", ui.language());
    };
    const View mark = icon("exclamationmark.triangle.fill")
                          .font(10, Weight::Semibold)
                          .color([&store] { return healthColor(store.healthStatus()); })
                          .visible([&store] { return store.hasWarningOrAlert(); })
                          .id("warningMark");
    return row(
        {.spacing = 5}, healthDot(store, 7), label(pillLabel).font(11.5, Weight::Semibold).color(textPrimary), mark);
}

} // namespace

View RavoCreditsHeaderPill(
    RavoCreditsAccountStore& store, const QColor& accentColor, std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    // The button and the popover work on the same flag, which the view keeps alive for both.
    const auto isPopoverPresented = std::make_shared<Observable<bool>>(false);
    // The popover is built after this function has returned, so its callback copies the color and
    // the language and refers only to the store.
    return disclosureButton(content(store, ui), *isPopoverPresented)
        .idealWidth()
        .padding(9, 4.5)
        .background(surface2, capsule)
        .border([&store] { return borderColor(store.healthStatus()); })
        .tooltip([&store, ui] { return walletSummaryText(store.profile(), ui.language()); })
        .onAppear([&store] { store.refreshIfStale(staleAccountAge); })
        .popover(*isPopoverPresented, [=, &store] { return RavoCreditsWalletPopover(store, accentColor, language); })
        .keep(isPopoverPresented)
        .id("creditsPill");
}

} // namespace ravo
