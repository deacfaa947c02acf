/*
 * Holds the account's observable state and changes it as the manager's calls report back. Each way
 * of signing in ends in refreshAfterSignIn(), which abandons work begun with the former token and
 * then fetches the profile and, after it, the AI providers. Budget changes run one at a time and
 * finish with a refresh, so the profile comes from the gateway and not from a local edit. Signing
 * out clears the state at once and lets the logout request run on. Waiting callbacks are released
 * by finishRefresh() and finishBudgetChange(), also when their work is abandoned.
 */
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"

#include "Platform/Desktop/Openers.h"
#include "RavoKit/Cloud/Credits/DeviceSignIn.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

namespace ravo {
namespace {

using RavoFeedbackService::resolvedCurrentAppName;

template <typename Handler, typename... Arguments>
void callIfGiven(const Handler& handler, Arguments... arguments) {
    if (handler)
        handler(arguments...);
}

} // namespace

RavoCreditsAccountStore& RavoCreditsAccountStore::shared() {
    static RavoCreditsAccountStore store(RavoCreditsAccountManager::shared());
    return store;
}

// Derived values

QString RavoCreditsAccountStore::currentAppName() const {
    // A name that came with the profile wins over the local one, so a budget change for a blank
    // app addresses the budget the gateway reported as current.
    const bool isNamed = profile() && profile()->currentAppBudget && !profile()->currentAppBudget->app.isEmpty();
    return isNamed ? profile()->currentAppBudget->app : resolvedCurrentAppName();
}

std::optional<RavoAppBudgetStatus> RavoCreditsAccountStore::currentAppBudget() const {
    return profile() ? profile()->budgetFor(resolvedCurrentAppName()) : std::nullopt;
}

std::vector<RavoBudgetWarning> RavoCreditsAccountStore::budgetWarnings() const {
    return profile() && profile()->budgetWarnings ? *profile()->budgetWarnings : std::vector<RavoBudgetWarning>();
}

RavoCreditsHealthStatus RavoCreditsAccountStore::healthStatus() const {
    return profile() ? profile()->healthFor(resolvedCurrentAppName()) : RavoCreditsHealthStatus::disconnected;
}

bool RavoCreditsAccountStore::hasWarningOrAlert() const {
    // Relies on the order of the enumerators, so inserting or moving one in
    // RavoCreditsHealthStatus can change this answer.
    return healthStatus() >= RavoCreditsHealthStatus::warning;
}

QString RavoCreditsAccountStore::portalBase() const {
    return profile() ? profile()->portalUrl : RavoCreditsAccountManager::defaultPortalURL();
}

// Refreshing

void RavoCreditsAccountStore::refresh(Done done) {
    // A binding that asks for a refresh must not run again because one has failed, or it would never stop.
    const UntrackedScope untracked;
    // A caller that comes during a refresh is not queued: its `done` runs now, before the running
    // refresh ends.
    if (isRefreshing())
        return callIfGiven(done);
    startRefresh([done = std::move(done)](bool) { callIfGiven(done); });
}

void RavoCreditsAccountStore::refreshIfStale(Seconds maxAge, Done done) {
    const UntrackedScope untracked;
    // Being signed out counts as synced too, because disconnect() sets the time. With a maxAge of
    // 60 seconds, a sync 59 seconds ago is recent and one exactly 60 seconds ago is not.
    const bool isRecent = lastSyncedAt() && m_manager.clock().now() - *lastSyncedAt() < maxAge;
    // A token without a profile, or a profile without a token, means the sign-in state has changed
    // elsewhere, so even a recent sync does not count.
    if (isRecent && m_manager.savedToken().has_value() == isSignedIn())
        return callIfGiven(done);
    refresh(std::move(done));
}

void RavoCreditsAccountStore::refreshAfterSignIn(Verdict done) {
    // Must come before the new refresh starts, or it would drop that one and tell `done` false.
    abandonAccountWork();
    startRefresh(std::move(done));
}

void RavoCreditsAccountStore::startRefresh(Verdict done) {
    // Both fetches get this same token as their override, so the profile and the providers belong
    // to one account even if the file changes in between.
    const auto token = m_manager.savedToken();
    if (!token) {
        disconnect();
        return callIfGiven(done, false);
    }

    const auto gotProviders = [this](const RavoGatewayAIModelsResponse& reply) {
        m_activeAIProviders.set(reply.providers);
        finishRefresh(true);
    };
    const auto gotProfile = [this, token, gotProviders](const RavoCreditAccountProfile& profile) {
        m_profile.set(profile);
        m_lastSyncedAt.set(m_manager.clock().now());
        m_lastError.set(std::nullopt);
        // The second call takes the place of the first, so finishRefresh() can drop whichever is
        // running. If it fails the refresh still succeeds, with the former provider list kept,
        // because the profile has arrived.
        m_refreshCall = m_manager.fetchAvailableAIProviders(
            gotProviders, [this](const std::exception&) { finishRefresh(true); }, token);
    };
    const auto failed = [this](const std::exception& error) {
        // Only a rejected token removes the profile. After a timeout, for example, the last known
        // balance stays visible beside the error.
        if (RavoCreditsError::kindOf(error) == RavoCreditsError::Kind::unauthorized)
            m_profile.set(std::nullopt);
        m_lastError.set(errorDescription(error));
        finishRefresh(false);
    };
    m_isRefreshing.set(true);
    m_refreshWaiters.push_back(std::move(done));
    m_refreshCall = m_manager.fetchProfile(gotProfile, failed, token);
}

void RavoCreditsAccountStore::finishRefresh(bool gotProfile) {
    m_refreshCall = {};
    m_isRefreshing.set(false);
    // The list is emptied before the first callback runs, so a callback may start another refresh
    // without disturbing this loop or being called twice.
    for (const Verdict& done : std::exchange(m_refreshWaiters, {}))
        callIfGiven(done, gotProfile);
}

// Clears what is shown but not the saved token. It also clears the last error, so a message about
// the sign-out has to be set afterwards.
void RavoCreditsAccountStore::disconnect() {
    m_profile.set(std::nullopt);
    m_activeAIProviders.set({});
    m_lastSyncedAt.set(m_manager.clock().now());
    m_lastError.set(std::nullopt);
}

void RavoCreditsAccountStore::abandonAccountWork() {
    // Expires the weak references held by the balance handlers given out so far.
    m_tokenLife = std::make_shared<char>();
    // The refresh first: a budget change that waits for it has succeeded already.
    finishRefresh(false);
    // A change that was waiting for the refresh has reported true by now and emptied m_budgetDone,
    // so this false reaches only one whose own request is unanswered.
    finishBudgetChange(false);
}

// Budgets and portal pages

void RavoCreditsAccountStore::saveAppBudget(const QString& app, const RavoAppBudgetLimits& limits, Verdict done) {
    // Capturing `limits` by reference works because changeBudget() calls this before it returns.
    // `saved` runs later and is therefore copied into the callback.
    const auto request = [&](const QString& name, Done saved, FailureHandler failed) {
        return m_manager.saveAppBudget(
            name, limits, [saved](const auto&) { saved(); }, std::move(failed));
    };
    changeBudget(app, request, std::move(done));
}

void RavoCreditsAccountStore::deleteAppBudget(const QString& app, Verdict done) {
    const auto request = [&](const QString& name, Done deleted, FailureHandler failed) {
        return m_manager.deleteAppBudget(name, std::move(deleted), std::move(failed));
    };
    changeBudget(app, request, std::move(done));
}

void RavoCreditsAccountStore::changeBudget(
    const QString& app, const std::function<HttpCall(const QString&, Done, FailureHandler)>& request, Verdict done) {
    // A second change is refused, not queued. This also keeps m_budgetDone, which has room for one
    // callback, from being overwritten.
    if (isSavingBudget())
        return callIfGiven(done, false);

    const auto changed = [this] {
        m_lastError.set(std::nullopt);
        // The change has succeeded already, so it reports true even if this refresh fails; the
        // refresh then leaves its own message in the last error.
        refresh([this] { finishBudgetChange(true); });
    };
    const auto failed = [this](const std::exception& error) {
        m_lastError.set(errorDescription(error));
        finishBudgetChange(false);
    };
    m_isSavingBudget.set(true);
    m_budgetDone = std::move(done);
    m_budgetCall = request(nonEmpty(app.trimmed()).value_or(currentAppName()), changed, failed);
}

void RavoCreditsAccountStore::finishBudgetChange(bool succeeded) {
    m_budgetCall = {};
    m_isSavingBudget.set(false);
    // The callback is taken out and the flag cleared before it is called, so it runs once at most
    // and may begin the next change itself.
    callIfGiven(std::exchange(m_budgetDone, nullptr), succeeded);
}

void RavoCreditsAccountStore::openBudgetsPage(RavoLanguage language) const {
    if (const auto url = RavoCreditsAccountManager::budgetsURL(portalBase(), language);
        url && allowsExternalPortalLinks())
        openUrl(*url);
}

void RavoCreditsAccountStore::openTopUpPage(RavoLanguage language) const {
    if (const auto url = RavoCreditsAccountManager::topUpURL(portalBase(), language);
        url && allowsExternalWebBillingLinks())
        openUrl(*url);
}

// Signing in and out

void RavoCreditsAccountStore::startOneClickSignIn() {
    beginSignIn();
    // The shared store is not synced by the flow, since completeSignIn() refreshes this store
    // itself.
    const RavoBrowserSignInOptions options{
        .portalBase = portalBase(), .onConnectURLReady = [this](const QString& url) { m_pendingConnectURL.set(url); }};
    m_activeSignIn = m_manager.startOneClickSignIn(
        options, [this](const QString&) { completeSignIn(); },
        std::bind_front(&RavoCreditsAccountStore::failSignIn, this));
}

void RavoCreditsAccountStore::startDeviceSignIn() {
    beginSignIn();
    DeviceSignIn::Handlers handlers{
        .started = [this](const RavoDeviceSignInStart& start) { m_pendingDeviceSignIn.set(start); },
        .approved = [this] { completeSignIn(); },
        .failed = [this](const std::exception& error) { failSignIn(error); },
    };
    m_activeSignIn = std::make_shared<DeviceSignIn>(m_manager, resolvedCurrentAppName(), std::move(handlers));
}

void RavoCreditsAccountStore::saveManualToken(const QString& token, Verdict done) {
    // Checked before anything is cancelled, so a mistyped token does not end a sign-in that is
    // under way.
    if (!AccountTokenFile::isWellFormed(token)) {
        m_lastError.set(ravoText("Please paste a valid Quenlo token.", "Lütfen geçerli bir Quenlo jetonu yapıştırın."));
        return callIfGiven(done, false);
    }
    // A flow left running could later store its own token over the pasted one.
    cancelPendingSignIn();
    if (!m_manager.saveToken(token)) {
        m_lastError.set(errorDescription(RavoCreditsError::tokenNotStored()));
        return callIfGiven(done, false);
    }
    refreshAfterSignIn(std::move(done));
}

void RavoCreditsAccountStore::cancelPendingSignIn() {
    // Dropping the flow cancels it. The last error is left alone, so the message of a failed
    // sign-in outlives this.
    m_activeSignIn.reset();
    m_isSigningIn.set(false);
    m_pendingConnectURL.set(std::nullopt);
    m_pendingDeviceSignIn.set(std::nullopt);
}

void RavoCreditsAccountStore::beginSignIn() {
    cancelPendingSignIn();
    m_isSigningIn.set(true);
    m_lastError.set(std::nullopt);
}

void RavoCreditsAccountStore::completeSignIn() {
    m_pendingDeviceSignIn.set(std::nullopt);
    // isSigningIn() stays true until the refresh ends, whatever its verdict. The reference is weak
    // because a strong one would keep the flow alive after cancelPendingSignIn() has dropped it.
    refreshAfterSignIn([this, flow = std::weak_ptr(m_activeSignIn)](bool) {
        // A flow that has been replaced meanwhile must leave the newer one alone.
        if (m_activeSignIn && m_activeSignIn == flow.lock())
            cancelPendingSignIn();
    });
}

void RavoCreditsAccountStore::failSignIn(const std::exception& error) {
    // The text is taken before the flow that reported the error is dropped.
    m_lastError.set(errorDescription(error));
    cancelPendingSignIn();
}

void RavoCreditsAccountStore::signOut(Done done) {
    cancelPendingSignIn();
    // Finished logouts are cleared out here; those still running are kept, so that a quick second
    // sign-out does not drop them.
    std::erase_if(m_logoutCalls, std::not_fn(&HttpCall::isRunning));
    m_logoutCalls.push_back(m_manager.signOut([done = std::move(done)] { callIfGiven(done); }));
    disconnect();
    // The manager has tried to remove the token by now, so one that can still be read means that
    // the removal failed.
    if (m_manager.savedToken()) {
        m_lastError.set(ravoText("The saved sign-in could not be removed from this computer.",
            "Kayıtlı oturum bu bilgisayardan kaldırılamadı."));
    }
    // Comes last, so callbacks released here already see the signed-out state.
    abandonAccountWork();
}

// The live balance

void RavoCreditsAccountStore::applyLiveBillingBalance(
    std::optional<double> availableUSD, std::optional<double> creditsAvailable) {
    // One finite number is enough: no dollars with 120 credits goes on, while NaN with no credits
    // is ignored.
    if (!std::isfinite(availableUSD.value_or(NAN)) && !std::isfinite(creditsAvailable.value_or(NAN)))
        return;
    // Without a profile a bare one is made, after which isSignedIn() is true. It is given the
    // portal address so that portalBase() does not turn empty.
    const auto known = profile().value_or(RavoCreditAccountProfile{.portalUrl = portalBase()});
    m_profile.set(known.updatingBalance(availableUSD, creditsAvailable));
    // Counts as a sync, so it also postpones the next refreshIfStale().
    m_lastSyncedAt.set(m_manager.clock().now());
}

RavoCreditsAccountStore::BalanceHandler RavoCreditsAccountStore::liveBalanceHandler() {
    // The weak reference expires when the token is replaced and when the store is destroyed, so
    // `this` is not touched after either.
    return [this, life = std::weak_ptr(m_tokenLife)](std::optional<double> dollars, std::optional<double> credits) {
        if (!life.expired())
            applyLiveBillingBalance(dollars, credits);
    };
}

} // namespace ravo
