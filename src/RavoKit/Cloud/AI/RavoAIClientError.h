#pragma once

#include "Platform/Base/Error.h"
#include "RavoKit/Localization/RavoLanguage.h"

#include <optional>

// The typed error of a chat request. Any thread.

namespace ravo {

/// Why a chat request failed. Its description is in the interface language of the moment at which it is made.
class RavoAIClientError : public Error {
public:
    enum class Kind {
        appBudgetExceeded,
        insufficientCredits,
        httpError,
        invalidEndpoint,
        missingAPIKey,
        emptyResponse
    };
    using Text = std::optional<QString>;

    struct Facts {
        Kind kind;
        int statusCode = 0;
        Text app;
        /// The server's own words.
        Text detail;

        bool operator==(const Facts&) const = default;
    };

    static RavoAIClientError appBudgetExceeded(const Text& app, const Text& detail);
    static RavoAIClientError insufficientCredits(const Text& detail);
    static RavoAIClientError httpError(int statusCode, const QString& message);
    static RavoAIClientError invalidEndpoint() { return RavoAIClientError({Kind::invalidEndpoint}); }
    static RavoAIClientError missingAPIKey() { return RavoAIClientError({Kind::missingAPIKey}); }
    static RavoAIClientError emptyResponse() { return RavoAIClientError({Kind::emptyResponse}); }

    const Facts& facts() const { return m_facts; }
    QString localizedDescription(RavoLanguage language) const;

    bool operator==(const RavoAIClientError& other) const { return m_facts == other.m_facts; }

private:
    explicit RavoAIClientError(const Facts& facts);

    Facts m_facts;
};

} // namespace ravo
