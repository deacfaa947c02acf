/*
 * Builds the POST request that carries a chat body to the configured endpoint. The provider
 * decides the credentials: a given key comes first, the credits gateway can fall back on the
 * account's saved token, and a local Ollama gets none. A bad endpoint or a missing key throws
 * before a request exists.
 */
#include "RavoKit/Cloud/AI/ChatRequest.h"

#include "Platform/Net/WebUrl.h"
#include "RavoKit/Cloud/AI/RavoAIClientError.h"

namespace ravo {
namespace {

constexpr Seconds replyTimeout{90};

std::optional<QString> savedTokenFor(const QUrl& endpoint, const RavoCreditsAccountManager& account) {
    const auto gateway = parseWebUrl(account.gatewayURL());
    // A different origin counts as having no token, so chatRequest() then fails with
    // missingAPIKey.
    return gateway && isSameOrigin(*gateway, endpoint) ? account.savedToken() : std::nullopt;
}

} // namespace

Json::Object chatMessage(const char* role, const QString& content) {
    return {{"role", role}, {"content", content}};
}

HttpRequest chatRequest(
    const RavoAIConfig& config, const QString& apiKey, const RavoCreditsAccountManager& account, Json::Object body) {
    const auto endpoint = parseWebUrl(config.endpointURL);
    if (!endpoint)
        throw RavoAIClientError::invalidEndpoint();

    HttpHeaders headers{{"Content-Type", "application/json"}};
    auto token = nonEmpty(apiKey.trimmed());
    if (config.provider == RavoAIProvider::quenloCredits) {
        headers.emplace_back("X-Quenlo-App", RavoCreditsAccountManager::currentAppHeader());
        if (!token)
            token = savedTokenFor(*endpoint, account);
    }
    // For Ollama even a given key is left out.
    if (config.provider != RavoAIProvider::ollamaLocal) {
        if (!token)
            throw RavoAIClientError::missingAPIKey();
        headers.emplace_back("Authorization", "Bearer " + *token);
    }

    // Replaces any model that the caller has put into the body.
    body["model"] = config.model;
    return {.method = "POST",
        .url = config.endpointURL,
        .headers = headers,
        .body = Json(std::move(body)).encoded(),
        .timeout = replyTimeout};
}

} // namespace ravo
