/*
 * Builds the errors of the credits account, each pairing a Kind for code to branch on with a
 * sentence for the user. The constructor is private, so an error comes out of one of the static
 * functions here, and the optional details, status and available micros, are filled in after
 * construction. Texts are chosen in English or Turkish when the error is made. Those that could
 * mention the portal ask mayNamePortal() first and use portalHost() only when it agrees.
 */
#include "RavoKit/Cloud/Credits/RavoCreditsError.h"

#include "RavoKit/Cloud/Credits/PortalWording.h"

namespace ravo {

RavoCreditsError RavoCreditsError::insufficientCredits(std::optional<std::int64_t> availableMicros) {
    const QString description = mayNamePortal()
        ? ravoFormat("Insufficient Quenlo Credits. Top up at {} or switch to your own API key / local Ollama.",
            "Quenlo Krediniz yetersiz. {} üzerinden kredi yükleyebilir veya kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.",
            portalHost())
        : ravoText("Insufficient Quenlo Credits. You can switch to your own API key / local Ollama.",
            "Quenlo Krediniz yetersiz. Kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.");
    RavoCreditsError error(Kind::insufficientCredits, description);
    // Set apart from the text, which doesn't mention the balance. An empty optional means that the
    // balance is unknown, which differs from a known 0.
    error.m_availableMicros = availableMicros;
    return error;
}

RavoCreditsError RavoCreditsError::serverError(int status, const QString& message) {
    // Status 503 with message "busy" reads "HTTP 503: busy". The number is also kept in m_status,
    // so callers needn't parse the text.
    RavoCreditsError error(Kind::serverError, formatText("HTTP {}: {}", status, message));
    error.m_status = status;
    return error;
}

RavoCreditsError RavoCreditsError::signInFailed(const QString& reason) {
    return {Kind::signInFailed, reason};
}

RavoCreditsError RavoCreditsError::tokenNotStored() {
    return signInFailed(
        ravoText("The sign-in could not be saved on this computer.", "Oturum bu bilgisayara kaydedilemedi."));
}

RavoCreditsError RavoCreditsError::invalidGatewayURL() {
    return {Kind::invalidGatewayURL, ravoText("Invalid Quenlo API gateway URL.", "Geçersiz Quenlo API geçit adresi.")};
}

RavoCreditsError RavoCreditsError::notSignedIn() {
    // One sentence serves both cases: where the portal may not be named, "Quenlo" fills the
    // placeholder instead of the host.
    return {Kind::notSignedIn,
        ravoFormat("Connect your {} account first to use Quenlo Credits.",
            "Quenlo Kredisi kullanmak için önce {} hesabınızı bağlayın.", mayNamePortal() ? portalHost() : "Quenlo")};
}

RavoCreditsError RavoCreditsError::unauthorized() {
    if (!mayNamePortal())
        return {Kind::unauthorized,
            ravoText("Your Quenlo session expired. Please sign in again.",
                "Quenlo oturumunuzun süresi doldu. Lütfen yeniden oturum açın.")};
    return {Kind::unauthorized,
        ravoFormat("Your Quenlo session expired. Please reconnect your {} account.",
            "Quenlo oturumunuzun süresi doldu. Lütfen {} hesabınızı yeniden bağlayın.", portalHost())};
}

RavoCreditsError RavoCreditsError::signInTimedOut() {
    return {Kind::signInTimedOut,
        ravoText("Browser sign-in timed out. Please try connecting again.",
            "Tarayıcı bağlantısı zaman aşımına uğradı. Lütfen yeniden bağlanmayı deneyin.")};
}

RavoCreditsError RavoCreditsError::signInCancelled() {
    return {Kind::signInCancelled, ravoText("Sign-in was cancelled.", "Hesap bağlantısı iptal edildi.")};
}

std::optional<RavoCreditsError::Kind> RavoCreditsError::kindOf(const std::exception& error) {
    // The pointer form of dynamic_cast yields null for a foreign type, where the reference form
    // would throw.
    const auto* ours = dynamic_cast<const RavoCreditsError*>(&error);
    return ours ? std::optional(ours->kind()) : std::nullopt;
}

} // namespace ravo
