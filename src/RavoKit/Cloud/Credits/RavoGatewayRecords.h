/*
 * Holds what the gateway says during device sign-in and about its AI providers. The types with a
 * jsonFields function list their JSON keys beside the members they belong to, which is what the
 * JSON coding works from. RavoDevicePollResult has no such list, so its status and token have to
 * be set by code. Numbers start at 0 and compare by value along with the rest, since equality is
 * defaulted throughout.
 */
#pragma once

// Replies of the credits gateway about sign-in and AI providers. Plain values, for any thread.

#include "Platform/Base/JsonCoding.h"

namespace ravo {

/// A device code that waits for approval. Times are in seconds.
struct RavoDeviceSignInStart {
    QString deviceCode;
    QString userCode;
    QString verificationURI;
    QString verificationURIComplete;
    std::int64_t expiresIn = 0;
    std::int64_t interval = 0;

    // Pairs each snake_case key with a pointer to its member, so the two names may differ and the
    // type follows from the member. A member added to the struct needs an entry here as well to
    // take part in the coding.
    static constexpr auto jsonFields() {
        using Self = RavoDeviceSignInStart;
        return std::tuple{
            jsonField("device_code", &Self::deviceCode),
            jsonField("user_code", &Self::userCode),
            jsonField("verification_uri", &Self::verificationURI),
            jsonField("verification_uri_complete", &Self::verificationURIComplete),
            jsonField("expires_in", &Self::expiresIn),
            jsonField("interval", &Self::interval),
        };
    }
    friend bool operator==(const RavoDeviceSignInStart&, const RavoDeviceSignInStart&) = default;
};

struct RavoDevicePollResult {
    enum Status { approved, pending, slowDown, denied, expired };

    // The initialiser matters: approved is the first enumerator, so a zeroed status would read as
    // approved. A fresh result says pending and has an empty token.
    Status status = pending;
    /// Once approved.
    QString token;

    friend bool operator==(const RavoDevicePollResult&, const RavoDevicePollResult&) = default;
};

struct RavoGatewayAIProvider {
    QString id;
    QString name;
    QString description;
    QString status;
    double priceMultiplier = 0;
    double holdUSD = 0;
    QStringList models;

    static constexpr auto jsonFields() {
        using Self = RavoGatewayAIProvider;
        return std::tuple{
            jsonField("id", &Self::id),
            jsonField("name", &Self::name),
            jsonField("description", &Self::description),
            jsonField("status", &Self::status),
            jsonField("price_multiplier", &Self::priceMultiplier),
            jsonField("hold_usd", &Self::holdUSD),
            jsonField("models", &Self::models),
        };
    }
    friend bool operator==(const RavoGatewayAIProvider&, const RavoGatewayAIProvider&) = default;
};

// A reply nests its providers, and each of them is described by the jsonFields of
// RavoGatewayAIProvider. Renaming a key there therefore changes how this reply is read too.
struct RavoGatewayAIModelsResponse {
    std::int64_t creditUnitMicros = 0;
    std::vector<RavoGatewayAIProvider> providers;
    QStringList aliases;

    static constexpr auto jsonFields() {
        using Self = RavoGatewayAIModelsResponse;
        return std::tuple{
            jsonField("credit_unit_micros", &Self::creditUnitMicros),
            jsonField("providers", &Self::providers),
            jsonField("aliases", &Self::aliases),
        };
    }
    friend bool operator==(const RavoGatewayAIModelsResponse&, const RavoGatewayAIModelsResponse&) = default;
};

} // namespace ravo
