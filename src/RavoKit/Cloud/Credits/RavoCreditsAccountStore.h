#pragma once

#include "Platform/Base/Observable.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"
#include "RavoKit/Cloud/Credits/RavoDistributionChannel.h"

namespace ravo {

/// The observable state of the credits account. Every failure ends in `lastError`. An operation's `done` is called
/// after its last change, at once if there was nothing to wait for, and also if it was overtaken. Main thread only.
class RavoCreditsAccountStore {
public:
    using Done = std::function<void()>;
    using Verdict = std::function<void(bool succeeded)>;
    using BalanceHandler =
        std::function<void(std::optional<double> availableUSD, std::optional<double> creditsAvailable)>;

    /// Starts disconnected, and reads nothing.
    explicit RavoCreditsAccountStore(RavoCreditsAccountManager manager) : m_manager(std::move(manager)) {}
    static RavoCreditsAccountStore& shared();

    const RavoCreditsAccountManager& manager() const { return m_manager; }

    bool isSignedIn() const { return m_profile().has_value(); }
    const std::optional<RavoCreditAccountProfile>& profile() const { return m_profile(); }
    const std::vector<RavoGatewayAIProvider>& activeAIProviders() const { return m_activeAIProviders(); }
    bool isRefreshing() const { return m_isRefreshing(); }
    bool isSigningIn() const { return m_isSigningIn(); }
    bool isSavingBudget() const { return m_isSavingBudget(); }
    const std::optional<QString>& pendingConnectURL() const { return m_pendingConnectURL(); }
    const std::optional<RavoDeviceSignInStart>& pendingDeviceSignIn() const { return m_pendingDeviceSignIn(); }
    const std::optional<Date>& lastSyncedAt() const { return m_lastSyncedAt(); }
    const std::optional<QString>& lastError() const { return m_lastError(); }

    RavoDistributionChannel distributionChannel() const { return currentDistributionChannel(); }
    bool allowsExternalPortalLinks() const { return allowsExternalPortalManagementLinks(distributionChannel()); }
    bool allowsExternalWebBillingLinks() const { return allowsExternalWebTopUpLinks(distributionChannel()); }
    QString currentAppName() const;
    std::optional<RavoAppBudgetStatus> currentAppBudget() const;
    std::vector<RavoBudgetWarning> budgetWarnings() const;
    RavoCreditsHealthStatus healthStatus() const;
    bool hasWarningOrAlert() const;

    /// Does nothing while a refresh runs.
    void refresh(Done done = {});
    /// Also refreshes if another app has signed in or out.
    void refreshIfStale(Seconds maxAge, Done done = {});
    /// Drops all work that was begun with the former token, and tells whether the new one got a profile.
    void refreshAfterSignIn(Verdict done);

    // A blank app is this one. Only one of these runs at a time.
    void saveAppBudget(const QString& app, const RavoAppBudgetLimits& limits, Verdict done = {});
    void deleteAppBudget(const QString& app = {}, Verdict done = {});

    void openBudgetsPage(RavoLanguage language) const;
    void openTopUpPage(RavoLanguage language) const;

    void startOneClickSignIn();
    void startDeviceSignIn();
    void saveManualToken(const QString& token, Verdict done = {});
    void cancelPendingSignIn();
    /// Disconnects at once. `done` waits for the gateway.
    void signOut(Done done = {});

    void applyLiveBillingBalance(std::optional<double> availableUSD, std::optional<double> creditsAvailable);
    /// The same for a request that begins now: a balance that arrives after a sign-out or sign-in is ignored.
    BalanceHandler liveBalanceHandler();

private:
    QString portalBase() const;
    void disconnect();
    void startRefresh(Verdict done);
    void finishRefresh(bool gotProfile);
    void changeBudget(
        const QString& app, const std::function<HttpCall(const QString&, Done, FailureHandler)>& request, Verdict done);
    void finishBudgetChange(bool succeeded);
    void abandonAccountWork();
    void beginSignIn();
    void completeSignIn();
    void failSignIn(const std::exception& error);

    RavoCreditsAccountManager m_manager;

    Observable<std::optional<RavoCreditAccountProfile>> m_profile;
    Observable<std::vector<RavoGatewayAIProvider>> m_activeAIProviders;
    Observable<bool> m_isRefreshing;
    Observable<bool> m_isSigningIn;
    Observable<bool> m_isSavingBudget;
    Observable<std::optional<QString>> m_pendingConnectURL;
    Observable<std::optional<RavoDeviceSignInStart>> m_pendingDeviceSignIn;
    Observable<std::optional<Date>> m_lastSyncedAt;
    Observable<std::optional<QString>> m_lastError;

    /// Replaced whenever the token is, which expires the weak references of work begun before.
    std::shared_ptr<void> m_tokenLife = std::make_shared<char>();
    Subscription m_activeSignIn;
    HttpCall m_refreshCall;
    /// More than one if a caller that was overtaken by a sign-in has refreshed again.
    std::vector<Verdict> m_refreshWaiters;
    HttpCall m_budgetCall;
    Verdict m_budgetDone;
    std::vector<HttpCall> m_logoutCalls;
};

} // namespace ravo
