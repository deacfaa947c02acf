/*
 * Stands in for the credit service and two model servers: its routes answer from an account that
 * tests can replace and that budget requests change. The sample accounts build on one another,
 * from healthy through low to over budget, so a change to the first reaches the others. connect()
 * sets the account before it saves the token that the account route accepts, and settle() then
 * waits until the stores are idle, or throws.
 */
#include "support/cloud/ScriptedCloud.h"

#include "support/core/Testing.h"

namespace ravo {

RavoCreditAccountProfile healthyAccount() {
    // With 10,000 micros to the credit unit, 12,340,000 available micros are 1234 credits.
    return {.email = "deniz@example.com",
        .availableMicros = 12'340'000,
        .creditUnitMicros = 10'000,
        .portalUrl = "https://portal.invalid",
        .currentAppBudget = RavoAppBudgetStatus{
            .app = "Player", .dailyLimitCredits = 50, .spentTodayCredits = 12.5, .spentMonthCredits = 1480}};
}

RavoCreditAccountProfile lowAccount() {
    auto profile = healthyAccount();
    profile.availableMicros = 425'000;
    profile.heldMicros = 30'000;
    profile.lowBalance = true;
    // Of a daily limit of 50, 43 is 86 percent. The flags are set by hand; nothing here derives
    // them from the amounts.
    profile.currentAppBudget->spentTodayCredits = 43;
    profile.currentAppBudget->nearLimit = true;
    profile.budgetWarnings = {{.kind = "low_balance", .severity = "warning", .message = "Your balance is low."}};
    return profile;
}

RavoCreditAccountProfile overBudgetAccount() {
    auto profile = lowAccount();
    // The daily limit of 50 comes from healthyAccount(), so 60 exceeds it, while the month's 1480
    // stays below 2500.
    profile.currentAppBudget->spentTodayCredits = 60;
    profile.currentAppBudget->monthlyLimitCredits = 2500;
    profile.currentAppBudget->exceeded = true;
    profile.budgetWarnings->push_back({.kind = "app_budget",
        .severity = "critical",
        .message = "Player has reached its daily cap. Its requests are refused until midnight or until you raise it."});
    return profile;
}

ScriptedCloud::ScriptedCloud() {
    server.on("GET /v1/me", [this](const RecordedRequest& request) {
        const bool isKnown = request.header("Authorization") == "Bearer good";
        return isKnown ? Reply::json(encodeJson(account)) : Reply::json("{}", 401);
    });
    server.on("PUT /v1/app-budgets", [this](const RecordedRequest& request) {
        // The budget is stored in the account, so the next GET /v1/me reports it.
        account.currentAppBudget = decodeJson<RavoAppBudgetStatus>(request.body);
        return Reply::json(request.body);
    });
    server.on("DELETE /v1/app-budgets/Player", [this](const RecordedRequest&) {
        account.currentAppBudget = RavoAppBudgetStatus{.app = "Player"};
        return Reply::json("{}");
    });
    server.on("GET /ollama/api/tags", Reply::json(R"({"models": [{"name": "llama3.2:latest", "size": 2019393189},
        {"name": "home-made:7b", "size": 4400000000}]})"));
    server.on("GET /lmstudio/models", Reply::json(R"({"data": [{"id": "tiny-chat"}]})"));
}

void ScriptedCloud::connect(RavoCreditAccountProfile profile) {
    account = std::move(profile);
    credits.manager().saveToken("good");
}

void ScriptedCloud::settle() {
    if (!eventually([this] { return !credits.isRefreshing() && !credits.isSavingBudget() && !catalog.isSyncing(); }))
        throw std::runtime_error("The stores stay busy");
}

} // namespace ravo
