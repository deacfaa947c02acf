#pragma once

// What the wallet and the AI settings card have in common. A store must outlive its views. Main thread only.

#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoIndicators.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"

namespace ravo {

/// A view that comes on screen refreshes an account that is older than this.
inline constexpr Seconds staleAccountAge{300};

inline constexpr LocalizedText refreshTitle = text("Refresh", "Yenile");

QColor healthColor(RavoCreditsHealthStatus health);
View healthDot(const RavoCreditsAccountStore& store, int diameter);

View RavoCompactProgressBar(Live<double> ratio, Live<QColor> tint);

/// The smallest spinner while busy, and otherwise the symbol.
View busyIcon(Live<bool> isBusy, const QString& symbol);

View disclosureChevron(Live<bool> isOpen);
/// Flips the flag, and tells screen readers its state.
View disclosureButton(View content, Observable<bool>& isOpen);
/// The same with a muted chevron before a title, across the whole width.
View quietDisclosureButton(Live<QString> title, double fontSize, Observable<bool>& isOpen);

/// The store's profile, or an empty one while nobody is signed in.
RavoCreditAccountProfile shownProfile(const RavoCreditsAccountStore& store);

/// The credits and, on their baseline, their worth in dollars.
View balanceLine(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, double size, double dollarSize);
/// Nothing unless the profile has an address.
View emailLabel(const RavoCreditsAccountStore& store);
/// Nothing unless the store has an error.
View accountErrorBanner(const RavoCreditsAccountStore& store, double fontSize, double padding);

View topUpButton(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, const ButtonStyle& style);
/// Nothing where the distribution channel forbids links to the portal.
View usagePageButton(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui, LocalizedText title);
View signOutButton(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui);

} // namespace ravo
