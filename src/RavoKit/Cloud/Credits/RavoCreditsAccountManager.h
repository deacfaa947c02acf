#pragma once

#include "Platform/Base/Notification.h"
#include "Platform/Net/HttpClient.h"
#include "RavoKit/Cloud/Credits/AccountTokenFile.h"
#include "RavoKit/Cloud/Credits/RavoCreditAccountProfile.h"
#include "RavoKit/Cloud/Credits/RavoCreditsError.h"
#include "RavoKit/Cloud/Credits/RavoGatewayRecords.h"
#include "RavoKit/Localization/RavoText.h"

namespace ravo {

/// The caps to save for an app. A cap that is absent or not above 0 is removed; an absent threshold is left alone.
struct RavoAppBudgetLimits {
    std::optional<double> dailyLimitCredits;
    std::optional<double> monthlyLimitCredits;
    std::optional<double> lowBalanceThresholdCredits;
};

struct RavoBrowserSignInOptions {
    QString portalBase;
    Seconds timeout{180};
    bool openBrowser = true;
    /// Refreshes the shared store before reporting success.
    bool syncSharedStore = false;
    std::function<void(const QString& url)> onConnectURLReady;
};

/// The client of the credits gateway. It is immutable, and its calls outlive it. Requests belong to the main thread;
/// they fail with a RavoCreditsError, HttpError or JsonError, and one that is dropped stores nothing.
class RavoCreditsAccountManager {
public:
    template <typename Result>
    using Done = std::function<void(const Result&)>;
    using Token = std::optional<QString>;

    struct Setup {
        std::optional<FilePath> accountDirectory;
        std::optional<FilePath> legacyRankWiseDirectory;
        QString gatewayURLOverride;
        HttpClient session = HttpClient();
    };

    static constexpr auto gatewayURLDefaultsKey = "com.quenlo.creditsGatewayURL";

    explicit RavoCreditsAccountManager(const Setup& setup);
    static const RavoCreditsAccountManager& shared();

    static QString defaultGatewayURL();
    static QString defaultPortalURL();
    /// A blank override is none.
    static QString resolvedGatewayURL(const QString& override = {});
    /// The value of "X-Quenlo-App".
    static QString currentAppHeader();
    // None unless the base is a web address.
    static std::optional<QString> topUpURL(const QString& portalBase, RavoLanguage language);
    static std::optional<QString> budgetsURL(const QString& portalBase, RavoLanguage language);

    /// The gateway that this manager talks to, and that its token is for.
    QString gatewayURL() const { return resolvedGatewayURL(m_gatewayURLOverride); }
    Clock& clock() const { return m_session.clock(); }

    Token savedToken() const { return m_tokens.token(gatewayURL()); }
    // Both are false if the token file could not be made to agree.
    bool saveToken(const QString& token) const { return m_tokens.save(gatewayURL(), token); }
    bool clearLocalToken() const { return m_tokens.clear(gatewayURL()); }

    /// Signs in through the portal's page in the browser, and stores the token. Dropping the result cancels it.
    [[nodiscard]] Subscription startOneClickSignIn(
        const RavoBrowserSignInOptions& options, Done<QString> done, FailureHandler failed) const;
    HttpCall startDeviceSignIn(
        const QString& clientName, Done<RavoDeviceSignInStart> done, FailureHandler failed) const;
    // These two store the token that they get.
    HttpCall pollDeviceSignIn(const QString& deviceCode, Done<RavoDevicePollResult> done, FailureHandler failed) const;
    HttpCall redeemConnectCode(
        const QString& code, const QString& codeVerifier, Done<QString> done, FailureHandler failed) const;

    HttpCall fetchProfile(
        Done<RavoCreditAccountProfile> done, FailureHandler failed, const Token& tokenOverride = {}) const;
    HttpCall fetchAvailableAIProviders(
        Done<RavoGatewayAIModelsResponse> done, FailureHandler failed, const Token& tokenOverride = {}) const;
    HttpCall saveAppBudget(const QString& app, const RavoAppBudgetLimits& limits,
        Done<std::optional<RavoAppBudgetStatus>> done, FailureHandler failed, const Token& tokenOverride = {}) const;
    HttpCall deleteAppBudget(
        const QString& app, std::function<void()> done, FailureHandler failed, const Token& tokenOverride = {}) const;

    /// Removes the token at once, so that a later sign-in is safe from it, and then tells the gateway.
    HttpCall signOut(std::function<void()> done) const;

private:
    HttpRequest request(const char* method, const QString& path, Seconds timeout, const Json& body = {}) const;
    HttpCall signInCall(const QString& path, const Json& body, auto interpret, auto done, FailureHandler failed) const;
    HttpCall accountCall(
        const Token& tokenOverride, auto makeRequest, auto interpret, auto done, FailureHandler failed) const;

    AccountTokenFile m_tokens;
    QString m_gatewayURLOverride;
    HttpClient m_session;
};

} // namespace ravo
