#pragma once

#include "Platform/Base/Error.h"

#include <cstdint>
#include <optional>

// The typed error of the credits account. Any thread.

namespace ravo {

/// Worded for the interface language and the distribution channel of the moment at which it is made.
class RavoCreditsError : public Error {
public:
    enum class Kind {
        insufficientCredits,
        serverError,
        signInFailed,
        invalidGatewayURL,
        notSignedIn,
        unauthorized,
        signInTimedOut,
        signInCancelled
    };

    static RavoCreditsError insufficientCredits(std::optional<std::int64_t> availableMicros = {});
    static RavoCreditsError serverError(int status, const QString& message);
    static RavoCreditsError signInFailed(const QString& reason);
    /// The `signInFailed` of a token that could not be kept.
    static RavoCreditsError tokenNotStored();
    static RavoCreditsError invalidGatewayURL();
    static RavoCreditsError notSignedIn();
    static RavoCreditsError unauthorized();
    static RavoCreditsError signInTimedOut();
    static RavoCreditsError signInCancelled();

    /// None for an error of another type.
    static std::optional<Kind> kindOf(const std::exception& error);

    Kind kind() const { return m_kind; }
    /// Of a `serverError`.
    int status() const { return m_status; }
    /// Of `insufficientCredits`, if known.
    std::optional<std::int64_t> availableMicros() const { return m_availableMicros; }

private:
    RavoCreditsError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
    int m_status = 0;
    std::optional<std::int64_t> m_availableMicros;
};

} // namespace ravo
