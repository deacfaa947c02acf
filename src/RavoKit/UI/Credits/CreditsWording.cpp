/*
 * Words for an account's balance and for an app's spending, in the language passed in. Credit
 * amounts go through formatCredits, so they look the same wherever they appear. A Spending holds
 * either the day's or the month's half of a budget status, and one set of text and health rules
 * then serves both.
 */
#include "RavoKit/UI/Credits/CreditsWording.h"

#include "Platform/Base/Numbers.h"
#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/Localization/RavoText.h"
#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"

namespace ravo {

using RavoCreditsUIFormatter::formatCredits;

QString creditsText(double credits, RavoLanguage language) {
    return formatCredits(credits, language) + u' ' + ravoText("cr", "kr", language);
}

QString dollarsText(const RavoCreditAccountProfile& profile) {
    // A balance below zero reads "≈ $0.00".
    return formatText("≈ ${:.2f}", std::max(profile.availableUSD(), 0.0));
}

QString walletSummaryText(const std::optional<RavoCreditAccountProfile>& profile, RavoLanguage language) {
    if (!profile) {
        return ravoText("Connect your " + portalHost() + " shared credits wallet",
            portalHost() + " ortak kredi cüzdanınızı bağlayın", language);
    }
    QString summary =
        creditsText(profile->creditsAvailable(), language) + " · " + profile->email.value_or(portalHost());
    if (const auto& warnings = profile->budgetWarnings; warnings && !warnings->empty())
        summary += " — " + warnings->front().message;
    return summary;
}

Spending Spending::today(const RavoAppBudgetStatus& budget) {
    // Without a ratio the share is 0, which health() counts as healthy.
    return {budget.spentTodayCredits, budget.dailyLimitCredits, budget.effectiveDailyRatio().value_or(0)};
}

Spending Spending::thisMonth(const RavoAppBudgetStatus& budget) {
    return {budget.spentMonthCredits, budget.monthlyLimitCredits, budget.effectiveMonthlyRatio().value_or(0)};
}

QString Spending::valueText(RavoLanguage language) const {
    // An absent limit does not compare as above 0, so past this check the limit has a value.
    if (!hasCap())
        return creditsText(spent, language) + " · " + ravoText("No cap", "Limitsiz", language);
    // Clamped before the cast: a ratio of 0.756 gives 76, and 12.5 gives 1250, shown as 999.
    const auto percentage = saturatingCast<std::int64_t>(std::fmin(std::round(ratio * 100), 999));
    return formatText("{} / {} ({}%)", formatCredits(spent, language), creditsText(*limit, language), percentage);
}

RavoCreditsHealthStatus Spending::health() const {
    using enum RavoCreditsHealthStatus;
    if (ratio >= 1)
        return critical;
    return ratio >= RavoAppBudgetStatus::warningRatio ? warning : healthy;
}

} // namespace ravo
