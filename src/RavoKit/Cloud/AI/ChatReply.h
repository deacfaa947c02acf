#pragma once

// Reads what chat servers answer. Pure functions, for any thread.

#include "Platform/Net/HttpMessages.h"
#include "RavoKit/Cloud/AI/RavoAIClientError.h"

namespace ravo {

/// What the credits gateway says is left after a request.
struct BillingBalance {
    std::optional<double> availableUSD;
    std::optional<double> creditsAvailable;

    bool isKnown() const { return availableUSD || creditsAvailable; }
    /// Takes what this lacks from the other.
    BillingBalance orElse(const BillingBalance& other) const;
    bool operator==(const BillingBalance&) const = default;
};

/// Values in the reply's object win over those in the headers.
BillingBalance extractBillingBalance(const HttpResponse& http, const Json& object);

RavoAIClientError parseHTTPError(int statusCode, const QByteArray& body);

/// Null unless this is an array of nothing but objects.
const Json::Array* objectList(const Json& value);

/// Null unless the reply has one.
const Json& firstChoice(const Json& reply);

/// The texts of a content that comes as a list of parts. None if it is no such list.
std::optional<QString> joinedParts(const Json& content, const QString& separator);

/// The text of a reply in Ollama's chat or generate form.
std::optional<QString> ollamaText(const Json& reply);

/// The trimmed text of a whole reply, in any of the dialects.
std::optional<QString> extractNonStreamingContent(const Json& reply);

} // namespace ravo
