#pragma once

// The credits account as the gateway describes it. Plain values, for any thread.

#include "Platform/Base/JsonCoding.h"

namespace ravo {

enum class RavoCreditsHealthStatus { disconnected, healthy, warning, critical };

/// One app's spending caps and usage, in credits. A cap of 0 is none.
struct RavoAppBudgetStatus {
    /// From this share of a cap on, it counts as near.
    static constexpr double warningRatio = 0.8;

    QString app;
    std::optional<double> dailyLimitCredits;
    std::optional<double> monthlyLimitCredits;
    double spentTodayCredits = 0;
    double spentMonthCredits = 0;
    std::optional<double> dailyRatio;
    std::optional<double> monthlyRatio;
    bool nearLimit = false;
    bool exceeded = false;
    std::optional<double> lowBalanceThresholdCredits;

    // The server's figure, or else what is spent against the cap.
    std::optional<double> effectiveDailyRatio() const;
    std::optional<double> effectiveMonthlyRatio() const;
    bool hasAnyLimit() const { return dailyLimitCredits > 0.0 || monthlyLimitCredits > 0.0; }

    static constexpr auto jsonFields() {
        using Self = RavoAppBudgetStatus;
        return std::tuple{
            jsonField("app", &Self::app),
            jsonField("daily_limit_credits", &Self::dailyLimitCredits),
            jsonField("monthly_limit_credits", &Self::monthlyLimitCredits),
            jsonDefaulted("spent_today_credits", &Self::spentTodayCredits),
            jsonDefaulted("spent_month_credits", &Self::spentMonthCredits),
            jsonField("daily_ratio", &Self::dailyRatio),
            jsonField("monthly_ratio", &Self::monthlyRatio),
            jsonDefaulted("near_limit", &Self::nearLimit),
            jsonDefaulted("exceeded", &Self::exceeded),
            jsonField("low_balance_threshold_credits", &Self::lowBalanceThresholdCredits),
        };
    }
    friend bool operator==(const RavoAppBudgetStatus&, const RavoAppBudgetStatus&) = default;
};

struct RavoBudgetWarning {
    QString kind;
    QString severity;
    std::optional<QString> app;
    QString message;

    QString id() const { return QStringList{kind, severity, app.value_or(""), message}.join(u'|'); }
    bool isCritical() const { return severity.toLower() == "critical"; }

    static constexpr auto jsonFields() {
        using Self = RavoBudgetWarning;
        return std::tuple{
            jsonField("kind", &Self::kind),
            jsonField("severity", &Self::severity),
            jsonField("app", &Self::app),
            jsonField("message", &Self::message),
        };
    }
    friend bool operator==(const RavoBudgetWarning&, const RavoBudgetWarning&) = default;
};

/// Money is in millionths of a US dollar, and `creditUnitMicros` of them make one credit.
struct RavoCreditAccountProfile {
    std::optional<QString> userId;
    std::optional<QString> email;
    std::optional<QString> name;
    std::int64_t balanceMicros = 0;
    std::int64_t heldMicros = 0;
    std::int64_t availableMicros = 0;
    std::int64_t creditUnitMicros = 1000;
    bool lowBalance = false;
    QString portalUrl;
    std::optional<double> lowBalanceThresholdCredits;
    std::optional<std::vector<RavoAppBudgetStatus>> appBudgets;
    std::optional<RavoAppBudgetStatus> currentAppBudget;
    std::optional<std::vector<RavoBudgetWarning>> budgetWarnings;

    double creditsAvailable() const;
    double creditsHeld() const;
    double availableUSD() const;

    /// With the balance that an AI reply reported. Dollars win over credits; a value that is not finite is none.
    RavoCreditAccountProfile updatingBalance(
        std::optional<double> availableUSD, std::optional<double> creditsAvailable) const;

    /// The profile's own, or else the first in its list for an app of this name.
    std::optional<RavoAppBudgetStatus> budgetFor(const QString& appName) const;
    RavoCreditsHealthStatus healthFor(const QString& appName) const;

    static constexpr auto jsonFields() {
        using Self = RavoCreditAccountProfile;
        return std::tuple{
            jsonField("user_id", &Self::userId),
            jsonField("email", &Self::email),
            jsonField("name", &Self::name),
            jsonDefaulted("balance_micros", &Self::balanceMicros),
            jsonDefaulted("held_micros", &Self::heldMicros),
            jsonDefaulted("available_micros", &Self::availableMicros),
            jsonDefaulted("credit_unit_micros", &Self::creditUnitMicros),
            jsonDefaulted("low_balance", &Self::lowBalance),
            jsonDefaulted("portal_url", &Self::portalUrl),
            jsonField("low_balance_threshold_credits", &Self::lowBalanceThresholdCredits),
            jsonField("app_budgets", &Self::appBudgets),
            jsonField("current_app_budget", &Self::currentAppBudget),
            jsonField("budget_warnings", &Self::budgetWarnings),
        };
    }
    static RavoCreditAccountProfile readJson(JsonValue value);
    friend bool operator==(const RavoCreditAccountProfile&, const RavoCreditAccountProfile&) = default;
};

} // namespace ravo
