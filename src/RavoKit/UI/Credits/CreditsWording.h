#pragma once

// How the credits views put an account's figures into words. Any thread.

#include "RavoKit/Cloud/Credits/RavoCreditAccountProfile.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// "1,234 cr".
QString creditsText(double credits, RavoLanguage language);

/// "≈ $12.34", in every language.
QString dollarsText(const RavoCreditAccountProfile& profile);

/// The balance, whose it is, and the first warning; without a profile, an invitation to connect.
QString walletSummaryText(const std::optional<RavoCreditAccountProfile>& profile, RavoLanguage language);

/// What an app has spent in a day or in a month.
struct Spending {
    static Spending today(const RavoAppBudgetStatus& budget);
    static Spending thisMonth(const RavoAppBudgetStatus& budget);

    bool hasCap() const { return limit > 0.0; }
    /// "5 / 10 cr (50%)", or "5 cr · No cap".
    QString valueText(RavoLanguage language) const;
    /// Warning from four fifths of the cap, and critical once it is used up.
    RavoCreditsHealthStatus health() const;

    double spent = 0;
    std::optional<double> limit;
    /// The share of the cap that is used.
    double ratio = 0;
};

} // namespace ravo
