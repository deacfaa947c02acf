/*
 * Talks to the credits gateway over HTTP and turns its replies into records, stored tokens or
 * errors. Sign-in calls go through signInCall(), which sends no token and leaves the meaning of
 * every status to its caller. Calls in the account's name go through accountCall(), which adds the
 * bearer token and deals with failed statuses itself. Both let request() build the message and
 * hand it to the session, which reports to `done` or `failed`. A token granted by a sign-in reply
 * is written to the token file before success is reported, and later calls read it from there
 * unless given an override.
 */
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

#include "Platform/Net/WebUrl.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

namespace ravo {
namespace {

constexpr Seconds usualTimeout{15};
constexpr Seconds readTimeout{12};
constexpr Seconds logoutTimeout{8};

/// The gateway knows its desktop clients by this word.
constexpr auto clientPlatform = " Linux"; // the running system, as the gateway is told it

QString grantedToken(const HttpResponse& response) {
    return response.json()["access_token"].text().value_or("");
}

/// The text is shown and may be logged, so it must not repeat a token that was sent or received.
RavoCreditsError serverError(const HttpResponse& response, const QString& sentToken = {}) {
    QString body = decodeUtf8(response.body).value_or("");
    // A reply that ends as an error may still carry a granted token, so that one is looked for as
    // well as the one sent.
    for (const QString& token : {sentToken, grantedToken(response).trimmed()}) {
        // Replacing an empty string would insert the mark around every character. JSON may write a
        // slash as \/, so a token a/b is also looked for as a\/b.
        if (!token.isEmpty())
            body.replace(token, "[redacted]").replace(QString(token).replace("/", "\\/"), "[redacted]");
    }
    return RavoCreditsError::serverError(response.status, body);
}

/// None if the reply grants no token.
std::optional<QString> storeGrantedToken(
    const HttpResponse& response, const AccountTokenFile& tokens, const QString& gateway) {
    // A token in a failed reply is ignored, and an empty one counts as none. If the file cannot be
    // written the whole call fails, so a token is returned only after it has been saved.
    const auto token = response.isSuccess() ? nonEmpty(grantedToken(response)) : std::nullopt;
    if (token && !tokens.save(gateway, *token))
        throw RavoCreditsError::tokenNotStored();
    return token;
}

RavoDevicePollResult::Status unapprovedStatus(const HttpResponse& response) {
    using enum RavoDevicePollResult::Status;
    constexpr std::pair<const char*, RavoDevicePollResult::Status> statuses[] = {{"authorization_pending", pending},
        {"slow_down", slowDown}, {"access_denied", denied}, {"expired_token", expired}, {"invalid_grant", expired}};
    // An error code that is absent or not in the table is a failure and not a state of the
    // sign-in, so it throws. That includes a successful reply without a token or a known code.
    const auto error = response.json()["error"].text();
    for (const auto& [code, status] : statuses) {
        if (error == code)
            return status;
    }
    throw serverError(response);
}

QString appIdentifier(const QString& app) {
    // Thrown while the request is being built, so a blank app sends nothing. The caller sees the
    // same kind of error as for a 400 from the gateway.
    if (app.trimmed().isEmpty())
        throw RavoCreditsError::serverError(400, "Missing app identifier.");
    return app.trimmed();
}

Json budgetBody(const QString& app, const RavoAppBudgetLimits& limits) {
    // Comparing an empty optional with 0.0 gives false, so an absent amount, zero, a negative
    // number and NaN all become JSON null.
    const auto amount = [](std::optional<double> credits) { return credits > 0.0 ? Json(*credits) : Json(); };
    Json::Object body{{"app", appIdentifier(app)}, {"daily_limit_credits", amount(limits.dailyLimitCredits)},
        {"monthly_limit_credits", amount(limits.monthlyLimitCredits)}};
    // The caps are always in the body, but this key is left out when no threshold is given. Daily
    // 5, monthly 0 and no threshold send 5, null and no threshold key, while a threshold of 0 is
    // sent as null.
    if (limits.lowBalanceThresholdCredits)
        body["low_balance_threshold_credits"] = amount(limits.lowBalanceThresholdCredits);
    return body;
}

std::optional<RavoAppBudgetStatus> savedBudget(const QByteArray& body) {
    // The budget may be the whole reply or lie under "budget" or "app_budget", and is tried in
    // that order. A body that does not parse becomes a null Json below instead of an error.
    if (const auto budget = tryDecodeJson<RavoAppBudgetStatus>(body))
        return budget;
    const Json reply = Json::parse(body).value_or(Json());
    return fromJson<RavoAppBudgetStatus>(
        reply[reply.object() && reply.object()->contains("budget") ? "budget" : "app_budget"]);
}

HttpRequest authorized(HttpRequest request, const QString& token) {
    request.headers.emplace_back("Authorization", "Bearer " + token);
    request.headers.emplace_back("X-Quenlo-App", RavoCreditsAccountManager::currentAppHeader());
    return request;
}

} // namespace

RavoCreditsAccountManager::RavoCreditsAccountManager(const Setup& setup)
    : m_tokens(setup.accountDirectory, setup.legacyRankWiseDirectory),
      m_gatewayURLOverride(setup.gatewayURLOverride),
      m_session(setup.session) {}

const RavoCreditsAccountManager& RavoCreditsAccountManager::shared() {
    static const RavoCreditsAccountManager manager{Setup()};
    return manager;
}

QString RavoCreditsAccountManager::defaultGatewayURL() {
    return RAVO_GATEWAY_ORIGIN;
}

QString RavoCreditsAccountManager::defaultPortalURL() {
    return RAVO_PORTAL_ORIGIN;
}

QString RavoCreditsAccountManager::resolvedGatewayURL(const QString& override) {
    return resolveBaseUrl(override, "QUENLO_API_URL", gatewayURLDefaultsKey, defaultGatewayURL());
}

QString RavoCreditsAccountManager::currentAppHeader() {
    // The platform text brings its own leading space, so the name App with version 1.2 gives
    // "App/1.2 Linux".
    return RavoFeedbackService::resolvedCurrentAppName() + u'/' + RavoAppVersion::current().shortVersion
        + clientPlatform;
}

std::optional<QString> RavoCreditsAccountManager::topUpURL(const QString& portalBase, RavoLanguage language) {
    // Turkish pages lie at the root of the portal, and every other language gets the English ones.
    return webUrl(trimmedSlashes(portalBase) + (language == RavoLanguage::tr ? "/kredi" : "/en/credits"));
}

std::optional<QString> RavoCreditsAccountManager::budgetsURL(const QString& portalBase, RavoLanguage language) {
    return webUrl(trimmedSlashes(portalBase) + (language == RavoLanguage::tr ? "/kullanim" : "/en/usage"));
}

HttpRequest RavoCreditsAccountManager::request(
    const char* method, const QString& path, Seconds timeout, const Json& body) const {
    // An unusable address throws, so callers build their requests inside the callable that they
    // give to the session.
    const auto url = webUrl(gatewayURL() + path);
    if (!url)
        throw RavoCreditsError::invalidGatewayURL();
    // A null body means none, so reads, deletions and the logout carry no Content-Type. Every JSON
    // body is marked secret, because device codes, connect codes and verifiers travel in such
    // bodies.
    if (body.isNull())
        return {.method = method, .url = *url, .timeout = timeout};
    return {.method = method,
        .url = *url,
        .headers = {{"Content-Type", "application/json"}},
        .body = body.encoded(),
        .timeout = timeout,
        .hasSecretBody = true};
}

// `interpret` gets the whole response here, whatever its status, because a failed status can be a
// normal answer: a device sign-in that still waits for approval is one.
HttpCall RavoCreditsAccountManager::signInCall(
    const QString& path, const Json& body, auto interpret, auto done, FailureHandler failed) const {
    // The lambda refers to this function's parameters, so it may only be called before perform()
    // returns.
    return m_session.perform(
        [&] { return request("POST", path, usualTimeout, body); }, interpret, done, std::move(failed));
}

/// A request in the account's name. `interpret` gets the body of a successful reply.
HttpCall RavoCreditsAccountManager::accountCall(
    const Token& tokenOverride, auto makeRequest, auto interpret, auto done, FailureHandler failed) const {
    // The token is read once and kept for the whole call. The reply is thus cleaned of the very
    // token that was sent, even if the saved one has changed meanwhile.
    const Token token = tokenOverride ? tokenOverride : savedToken();
    const auto makeAuthorized = [&] {
        if (!token)
            throw RavoCreditsError::notSignedIn();
        return authorized(makeRequest(), *token);
    };
    const auto interpretReply = [token, interpret](const HttpResponse& response) {
        // This status needs its own error kind, by which the account store recognises that it must
        // drop the profile.
        if (response.status == 401)
            throw RavoCreditsError::unauthorized();
        // The token is set by now, since makeAuthorized sends nothing without one.
        if (!response.isSuccess())
            throw serverError(response, *token);
        return interpret(response.body);
    };
    return m_session.perform(makeAuthorized, interpretReply, done, std::move(failed));
}

HttpCall RavoCreditsAccountManager::startDeviceSignIn(
    const QString& clientName, Done<RavoDeviceSignInStart> done, FailureHandler failed) const {
    const auto interpret = [](const HttpResponse& response) {
        if (!response.isSuccess())
            throw serverError(response);
        return decodeJson<RavoDeviceSignInStart>(response.body);
    };
    return signInCall(
        "/v1/device/code", Json::Object{{"client", clientName + clientPlatform}}, interpret, done, failed);
}

HttpCall RavoCreditsAccountManager::pollDeviceSignIn(
    const QString& deviceCode, Done<RavoDevicePollResult> done, FailureHandler failed) const {
    // The file and the gateway address are copied, so the reply can be handled after the manager
    // is gone. Taking the address now files the token under the gateway that was asked, even if
    // the setting changes before the reply.
    const auto interpret = [tokens = m_tokens, gateway = gatewayURL()](const HttpResponse& response) {
        if (const auto token = storeGrantedToken(response, tokens, gateway))
            return RavoDevicePollResult{RavoDevicePollResult::approved, *token};
        return RavoDevicePollResult{unapprovedStatus(response)};
    };
    return signInCall("/v1/device/token", Json::Object{{"device_code", deviceCode}}, interpret, done, failed);
}

HttpCall RavoCreditsAccountManager::redeemConnectCode(
    const QString& code, const QString& codeVerifier, Done<QString> done, FailureHandler failed) const {
    // Copies for the same reason as in pollDeviceSignIn(). There is no waiting state here, so any
    // reply without a token is an error.
    const auto interpret = [tokens = m_tokens, gateway = gatewayURL()](const HttpResponse& response) {
        if (const auto token = storeGrantedToken(response, tokens, gateway))
            return *token;
        throw serverError(response);
    };
    return signInCall(
        "/v1/connect/token", Json::Object{{"code", code}, {"code_verifier", codeVerifier}}, interpret, done, failed);
}

HttpCall RavoCreditsAccountManager::fetchProfile(
    Done<RavoCreditAccountProfile> done, FailureHandler failed, const Token& tokenOverride) const {
    const auto makeRequest = [&] { return request("GET", "/v1/me", readTimeout); };
    return accountCall(tokenOverride, makeRequest, &decodeJson<RavoCreditAccountProfile>, done, failed);
}

HttpCall RavoCreditsAccountManager::fetchAvailableAIProviders(
    Done<RavoGatewayAIModelsResponse> done, FailureHandler failed, const Token& tokenOverride) const {
    const auto makeRequest = [&] { return request("GET", "/v1/ai/models", readTimeout); };
    return accountCall(tokenOverride, makeRequest, &decodeJson<RavoGatewayAIModelsResponse>, done, failed);
}

HttpCall RavoCreditsAccountManager::saveAppBudget(const QString& app, const RavoAppBudgetLimits& limits,
    Done<std::optional<RavoAppBudgetStatus>> done, FailureHandler failed, const Token& tokenOverride) const {
    const auto makeRequest = [&] { return request("PUT", "/v1/app-budgets", usualTimeout, budgetBody(app, limits)); };
    return accountCall(tokenOverride, makeRequest, savedBudget, done, failed);
}

HttpCall RavoCreditsAccountManager::deleteAppBudget(
    const QString& app, std::function<void()> done, FailureHandler failed, const Token& tokenOverride) const {
    const auto makeRequest = [&] {
        // A slash is not among the characters left as they are, so the app stays a single path
        // segment: "a/b c" becomes "a%2Fb%20c".
        const QString segment = QUrl::toPercentEncoding(appIdentifier(app), "!$&'()*+,;=:@");
        return request("DELETE", "/v1/app-budgets/" + segment, usualTimeout);
    };
    // The body of the reply is ignored. `done` is called without a check and must not be empty.
    const Done<QByteArray> deleted = [done = std::move(done)](const QByteArray&) { done(); };
    return accountCall(tokenOverride, makeRequest, std::identity(), deleted, failed);
}

HttpCall RavoCreditsAccountManager::signOut(std::function<void()> done) const {
    const auto makeRequest = [&] { return request("POST", "/v1/logout", logoutTimeout); };
    // Serves as both the success and the failure handler, so `done` is also called if the gateway
    // cannot be reached or no token was saved.
    const auto whateverHappened = [done = std::move(done)](const auto&) { done(); };
    HttpCall logout =
        accountCall({}, makeRequest, std::identity(), Done<QByteArray>(whateverHappened), whateverHappened);
    // Must come after accountCall(), which has taken its copy of the token. In the other order the
    // call would find no token and the gateway would never hear of the logout.
    clearLocalToken();
    return logout;
}

} // namespace ravo
