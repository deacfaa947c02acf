/*
 * Builds the small views that show a credits account, and the buttons that fold sections. Texts
 * and colors that depend on the account are closures over the store, so they are read when needed
 * and not frozen at building time. The closures hold the store by reference but their own copy of
 * the language state. The disclosure helpers build on each other and share the caller's flag.
 */
#include "RavoKit/UI/Credits/CreditsViewParts.h"

#include "RavoKit/UI/Credits/CreditsWording.h"

namespace ravo {

using namespace RavoGlassTokens;

QColor healthColor(RavoCreditsHealthStatus health) {
    // Indexed by the enum's numeric value, so the colors must keep the order of the enumerators: 0
    // is muted, 1 success, 2 warning and 3 danger. A value beyond these makes at() throw.
    constexpr std::array colors{textMuted, success, warning, danger};
    return colors.at(static_cast<std::size_t>(health));
}

View healthDot(const RavoCreditsAccountStore& store, int diameter) {
    return dot(diameter, [&store] { return healthColor(store.healthStatus()); }).id("health");
}

View RavoCompactProgressBar(Live<double> ratio, Live<QColor> tint) {
    // Equal opacity at both ends turns the gradient into one plain color.
    constexpr GradientBarStyle flat{.trackOpacity = 0.10, .leadingOpacity = 1, .trailingOpacity = 1, .sliverWidth = 4};
    return gradientBar(std::move(ratio), std::move(tint), flat).height(5);
}

View busyIcon(Live<bool> isBusy, const QString& symbol) {
    // The symbol is captured by value, since the builder may run after the caller's string is
    // gone.
    return when(
        std::move(isBusy), [] { return spinner(12).id("busy"); }, [symbol] { return icon(symbol); });
}

View disclosureChevron(Live<bool> isOpen) {
    return icon(either(std::move(isOpen), "chevron.down", "chevron.right"));
}

View disclosureButton(View content, Observable<bool>& isOpen) {
    // The button keeps a reference to the flag, so the flag must outlive it. The click inverts the
    // current value, and the chevron and the content that watch the same flag follow.
    return checkableButton(
        std::move(content), isOpen, [&isOpen] { isOpen.set(!isOpen()); }, QAccessible::Button);
}

View quietDisclosureButton(Live<QString> title, double fontSize, Observable<bool>& isOpen) {
    return disclosureButton(row({.spacing = 5}, disclosureChevron(isOpen).font(9.5, Weight::Semibold).color(textMuted),
                                label(std::move(title)).font(fontSize, Weight::Medium).color(textSecondary), spacer()),
        isOpen);
}

RavoCreditAccountProfile shownProfile(const RavoCreditsAccountStore& store) {
    // Spares callers a check for a signed-in user. The result is a copy, so it stays valid when
    // the store changes its profile.
    return store.profile().value_or(RavoCreditAccountProfile());
}

View balanceLine(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, double size, double dollarSize) {
    const Font font(size, Weight::Bold);
    const View credits =
        label([&store, ui] { return creditsText(shownProfile(store).creditsAvailable(), ui.language()); });
    const View dollars = label([&store] { return dollarsText(shownProfile(store)); });
    // The row aligns at the top, so the smaller dollar text is pushed down by insets computed from
    // both fonts until the baselines meet.
    return row({.align = Align::Top}, credits.font(font).color(textPrimary).id("balance"),
        dollars.font(dollarSize).color(textSecondary).padding(baselineInsets(dollarSize, font)))
        .lines(1);
}

View emailLabel(const RavoCreditsAccountStore& store) {
    // One closure feeds both the text and the visibility, so the two cannot disagree.
    const auto email = [&store] { return shownProfile(store).email.value_or(""); };
    return label(email).font(11.5).color(textSecondary).visible([email] { return !email().isEmpty(); });
}

View accountErrorBanner(const RavoCreditsAccountStore& store, double fontSize, double padding) {
    // A missing error reads as an empty message, which hides the whole banner, icon included.
    const auto message = [&store] { return store.lastError().value_or(""); };
    return row({.spacing = 6, .align = Align::Top},
        icon("exclamationmark.triangle.fill").font(11).color(warning).padding(Insets(0, 1, 0, 0)),
        label(message).font(fontSize).color(textPrimary))
        .padding(padding)
        .fillWidth()
        .background(faded(danger, 0.16), 8)
        .visible([message] { return !message().isEmpty(); })
        .id("accountError");
}

View topUpButton(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, const ButtonStyle& style) {
    // The title is chosen once, when the button is built; the click does the same in both cases.
    const LocalizedText title =
        store.allowsExternalWebBillingLinks() ? text("Top Up ↗", "Kredi Yükle ↗") : text("Add Credits", "Kredi Yükle");
    // The language is asked for at the click, so the page opens in the one then in use.
    const auto open = [&store, ui] { store.openTopUpPage(ui.language()); };
    return button(label(ui.t(title)), open, style).id("topUp");
}

View usagePageButton(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, LocalizedText title) {
    // Like the top-up button, this leaves opening the page to the store and passes only the
    // language.
    const auto open = [&store, ui] { store.openBudgetsPage(ui.language()); };
    return button(label(ui.t(title)), open, RavoGlassButtonStyle())
        .visible(store.allowsExternalPortalLinks())
        .id("usagePage");
}

// Needs a mutable store, unlike the other builders here, because signing out is called on it
// directly.
View signOutButton(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    const auto signOut = [&store] { store.signOut(); };
    return button(label(ui.t("Sign Out", "Çıkış")), signOut, RavoGlassButtonStyle()).id("signOut");
}

} // namespace ravo
