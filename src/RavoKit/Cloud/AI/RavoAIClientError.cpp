/*
 * Words the failure of a chat request in English and Turkish from the facts that the error keeps.
 * The factory functions fill in those facts, and the constructor passes them through describe once
 * to give the base Error its text. localizedDescription runs describe again over the stored facts,
 * so the same error can also be worded in another language. Texts that can point to the portal ask
 * mayNamePortal first and leave its address out if it may not be named.
 */
#include "RavoKit/Cloud/AI/RavoAIClientError.h"

#include "RavoKit/Cloud/Credits/PortalWording.h"

namespace ravo {
namespace {

using Kind = RavoAIClientError::Kind;

QString insufficientCreditsText(RavoLanguage language) {
    if (!mayNamePortal())
        return ravoText("Insufficient Quenlo Credits. Add credits or switch to your own API key / local Ollama.",
            "Quenlo Krediniz yetersiz. Kredi ekleyebilir veya kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.",
            language);
    return ravoText(
        formatText("Insufficient Quenlo Credits. Top up at {}/en/credits or switch to your own API key / local Ollama.",
            portalHost()),
        formatText(
            "Quenlo Krediniz yetersiz. {}/kredi üzerinden kredi yükleyebilir veya kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.",
            portalHost()),
        language);
}

// A missing or blank app name gives way to a general phrase in each language, so the sentence
// always has a subject.
QString budgetExceededText(const RavoAIClientError::Text& app, RavoLanguage language) {
    const auto name = nonEmpty(app.value_or("").trimmed());
    // This stem and the Turkish one stop in mid-sentence, and both returns below must complete
    // them. The Turkish one ends in "menüsünden" (from the menu) and gets its verb only from the
    // added part, so a change to one piece has to be read together with the others.
    const QString en = name.value_or("This app")
        + " reached its Quenlo credit spending limit. Increase or remove the limit from the Credits menu";
    const QString tr = name.value_or("Bu uygulama")
        + " için belirlediğiniz Quenlo kredi harcama limitine ulaşıldı. Üst çubuktaki Kredi menüsünden";
    if (!mayNamePortal())
        return ravoText(en + ", or switch to your own API key / local Ollama.",
            tr + " limiti artırabilir veya kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.", language);
    return ravoText(en + " or " + portalHost() + "/en/usage, or switch to your own API key / local Ollama.",
        tr + " veya " + portalHost()
            + "/kullanim sayfasından limiti artırabilir ya da kendi API anahtarınıza / yerel Ollama'ya geçebilirsiniz.",
        language);
}

QString describe(const RavoAIClientError::Facts& facts, RavoLanguage language) {
    const QString detail = facts.detail.value_or("").trimmed();
    // A blank detail adds nothing, which avoids empty brackets. A detail of " limit 5 " is trimmed
    // and added as " (limit 5)".
    const QString aside = detail.isEmpty() ? QString() : " (" + detail + u')';
    switch (facts.kind) {
    case Kind::appBudgetExceeded:
        return budgetExceededText(facts.app, language) + aside;
    case Kind::insufficientCredits:
        return insufficientCreditsText(language) + aside;
    // This text is the same in both languages and takes the detail untrimmed: status 502 with "Bad
    // gateway" gives "HTTP 502: Bad gateway".
    case Kind::httpError:
        return formatText("HTTP {}: {}", facts.statusCode, facts.detail.value_or(""));
    case Kind::invalidEndpoint:
        return ravoText("Invalid AI endpoint URL.", "Geçersiz AI uç noktası adresi.", language);
    case Kind::missingAPIKey:
        return ravoText("API key or Quenlo credit token is required for this provider.",
            "Bu sağlayıcı için API anahtarı veya Quenlo kredi jetonu gereklidir.", language);
    // Leaves the switch for the return below it, so that every path gives a text. As there is no
    // default label, compilers can warn about a new kind that has no case here.
    case Kind::emptyResponse:
        break;
    }
    return ravoText("Provider returned an empty response.", "Sağlayıcı boş yanıt döndürdü.", language);
}

} // namespace

// The base is built before m_facts, so describe must read the parameter and not the member.
RavoAIClientError::RavoAIClientError(const Facts& facts)
    : Error(describe(facts, RavoLanguage::current())), m_facts(facts) {}

RavoAIClientError RavoAIClientError::appBudgetExceeded(const Text& app, const Text& detail) {
    return RavoAIClientError({.kind = Kind::appBudgetExceeded, .app = app, .detail = detail});
}

RavoAIClientError RavoAIClientError::insufficientCredits(const Text& detail) {
    return RavoAIClientError({.kind = Kind::insufficientCredits, .detail = detail});
}

RavoAIClientError RavoAIClientError::httpError(int statusCode, const QString& message) {
    return RavoAIClientError({.kind = Kind::httpError, .statusCode = statusCode, .detail = message});
}

// Can differ from the text held by the base, which stays in the language that was current at
// construction.
QString RavoAIClientError::localizedDescription(RavoLanguage language) const {
    return describe(m_facts, language);
}

} // namespace ravo
