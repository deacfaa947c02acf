#include "RavoKit/Cloud/Credits/RavoCreditAccountProfile.h"

#include "Platform/Base/Numbers.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

namespace ravo {
namespace {

constexpr double microsPerDollar = 1e6;
constexpr double defaultLowBalanceCredits = 2000;

std::optional<double> effectiveRatio(std::optional<double> stated, std::optional<double> limit, double spent) {
    return !stated && limit > 0.0 ? spent / *limit : stated;
}

std::int64_t unitOf(const RavoCreditAccountProfile& profile) {
    return std::max<std::int64_t>(profile.creditUnitMicros, 1);
}

} // namespace

std::optional<double> RavoAppBudgetStatus::effectiveDailyRatio() const {
    return effectiveRatio(dailyRatio, dailyLimitCredits, spentTodayCredits);
}

std::optional<double> RavoAppBudgetStatus::effectiveMonthlyRatio() const {
    return effectiveRatio(monthlyRatio, monthlyLimitCredits, spentMonthCredits);
}

double RavoCreditAccountProfile::creditsAvailable() const {
    return double(availableMicros) / double(unitOf(*this));
}

double RavoCreditAccountProfile::creditsHeld() const {
    return double(heldMicros) / double(unitOf(*this));
}

double RavoCreditAccountProfile::availableUSD() const {
    return double(availableMicros) / microsPerDollar;
}

RavoCreditAccountProfile RavoCreditAccountProfile::updatingBalance(
    std::optional<double> availableUSD, std::optional<double> creditsAvailable) const {
    const bool hasDollars = std::isfinite(availableUSD.value_or(NAN));
    if (!hasDollars && !std::isfinite(creditsAvailable.value_or(NAN)))
        return *this;
    const double micros = hasDollars ? *availableUSD * microsPerDollar : *creditsAvailable * double(unitOf(*this));

    auto updated = *this;
    updated.availableMicros = saturatingCast<std::int64_t>(std::max(0.0, std::round(micros)));
    updated.balanceMicros = saturatingAdd(updated.availableMicros, heldMicros);
    updated.creditUnitMicros = unitOf(*this);
    updated.lowBalance = updated.availableMicros == 0
        || updated.creditsAvailable() < lowBalanceThresholdCredits.value_or(defaultLowBalanceCredits);
    return updated;
}

std::optional<RavoAppBudgetStatus> RavoCreditAccountProfile::budgetFor(const QString& appName) const {
    if (currentAppBudget || !appBudgets)
        return currentAppBudget;
    const auto found =
        std::ranges::find_if(*appBudgets, [&](const auto& budget) { return equalsIgnoringCase(budget.app, appName); });
    return found == appBudgets->end() ? std::nullopt : std::optional(*found);
}

RavoCreditsHealthStatus RavoCreditAccountProfile::healthFor(const QString& appName) const {
    const auto budget = budgetFor(appName).value_or(RavoAppBudgetStatus());
    const auto warnings = budgetWarnings.value_or(std::vector<RavoBudgetWarning>());
    if (availableMicros <= 0 || budget.exceeded || std::ranges::any_of(warnings, &RavoBudgetWarning::isCritical))
        return RavoCreditsHealthStatus::critical;
    const bool isNearCap = budget.nearLimit || budget.effectiveDailyRatio() >= RavoAppBudgetStatus::warningRatio
        || budget.effectiveMonthlyRatio() >= RavoAppBudgetStatus::warningRatio;
    return isNearCap || lowBalance || !warnings.empty() ? RavoCreditsHealthStatus::warning
                                                        : RavoCreditsHealthStatus::healthy;
}

RavoCreditAccountProfile RavoCreditAccountProfile::readJson(JsonValue value) {
    auto profile = readJsonFields<RavoCreditAccountProfile>(value);
    profile.creditUnitMicros = unitOf(profile);
    if (!value.member("balance_micros"))
        profile.balanceMicros = saturatingAdd(profile.availableMicros, profile.heldMicros);
    if (!value.member("portal_url"))
        profile.portalUrl = RavoCreditsAccountManager::defaultPortalURL();
    return profile;
}

} // namespace ravo
