/*
 * Finds texts, errors and balances in replies whose JSON differs from server to server. Each
 * reader lists the places where a value may be and takes the first that fits, which relies on a
 * lookup in a missing value giving an empty one again. The functions keep no state, and they serve
 * whole replies as well as single events of a stream.
 */
#include "RavoKit/Cloud/AI/ChatReply.h"

#include "Platform/Base/Text.h"

namespace ravo {
namespace {

// Takes numbers as well as numbers written as text. Infinity and NaN count as absent, so they
// never reach a balance.
std::optional<double> parseFiniteDouble(const Json& value) {
    const auto number = value.text() ? parseDouble(value.text()->trimmed()) : value.number();
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// The order of the candidates is their rank. An empty string counts as found and hides those after
// it.
std::optional<QString> firstText(std::initializer_list<Json> candidates) {
    const auto* found = std::ranges::find_if(candidates, [](const Json& value) { return value.text().has_value(); });
    return found != candidates.end() ? found->text() : std::nullopt;
}

} // namespace

// Each field is chosen by itself, so the result can mix both sources: 5 dollars and no credits,
// completed by 7 dollars and 90 credits, gives 5 dollars and 90 credits.
BillingBalance BillingBalance::orElse(const BillingBalance& other) const {
    return {
        availableUSD ? availableUSD : other.availableUSD, creditsAvailable ? creditsAvailable : other.creditsAvailable};
}

BillingBalance extractBillingBalance(const HttpResponse& http, const Json& object) {
    constexpr double microsPerDollar = 1'000'000;
    const Json& billing = object["quenlo_billing"];
    BillingBalance balance{
        parseFiniteDouble(billing["available_usd"]), parseFiniteDouble(billing["credits_available"])};
    // Used only if the dollar field gave nothing: 2,500,000 micros become 2.5 dollars.
    if (const auto micros = parseFiniteDouble(billing["available_micros"]); micros && !balance.availableUSD)
        balance.availableUSD = *micros / microsPerDollar;

    const auto header = [&](const char* name) { return parseFiniteDouble(http.header(name).value_or("")); };
    return balance.orElse({header("X-Quenlo-Available-Usd"), header("X-Quenlo-Credits-Available")});
}

RavoAIClientError parseHTTPError(int statusCode, const QByteArray& body) {
    constexpr int paymentRequired = 402;
    constexpr int longestMessage = 300;
    constexpr QLatin1String budgetCode("app_budget_exceeded");

    const QString raw = decodeUtf8(body).value_or("").trimmed();
    const Json reply = Json::parse(body).value_or(Json());
    const Json& error = reply["error"];
    // The error may be a plain string or an object with a code or type, so all these places are
    // tried.
    const QString code = firstText({error, error["code"], error["type"], reply["code"]}).value_or("");
    const auto message = firstText({reply["message"], error["message"]});

    if (statusCode != paymentRequired) {
        // Prefers the message, then the code, then the raw body, so that a reply that is not JSON
        // still gives a reason.
        const QString reason = nonEmpty(message.value_or("")).value_or(nonEmpty(code).value_or(raw));
        return RavoAIClientError::httpError(statusCode, firstCharacters(reason, longestMessage));
    }
    // Searching the raw body also finds the budget code where the lookups above do not reach. Both
    // sides are compared in lower case.
    if (code.toLower() == budgetCode || raw.toLower().contains(budgetCode))
        return RavoAIClientError::appBudgetExceeded(firstText({reply["app"], error["app"]}), message);
    return RavoAIClientError::insufficientCredits(message);
}

const Json::Array* objectList(const Json& value) {
    const auto isObject = [](const Json& element) { return element.object() != nullptr; };
    // An empty array passes, so callers that need an element must check for one.
    return std::ranges::all_of(value.elements(), isObject) ? value.array() : nullptr;
}

// The result points into the reply, or to a shared empty value, so the reply must outlive it.
const Json& firstChoice(const Json& reply) {
    static const Json none;
    const auto* choices = objectList(reply["choices"]);
    return choices && !choices->empty() ? choices->front() : none;
}

std::optional<QString> joinedParts(const Json& content, const QString& separator) {
    const auto* parts = objectList(content);
    if (!parts)
        return std::nullopt;
    QStringList texts;
    for (const Json& part : *parts) {
        // Parts without text are skipped, so a list that has none gives an empty string, not an
        // absent one.
        if (const auto text = part["text"].text())
            texts.append(*text);
    }
    return texts.join(separator);
}

std::optional<QString> ollamaText(const Json& reply) {
    return firstText({reply["message"]["content"], reply["response"]});
}

std::optional<QString> extractNonStreamingContent(const Json& reply) {
    const Json& content = firstChoice(reply)["message"]["content"];
    auto text = content.text();
    // Joined parts without any text fall through to the Ollama form, whereas an empty plain string
    // is accepted as the answer.
    if (!text)
        text = nonEmpty(joinedParts(content, "\n").value_or(""));
    if (!text)
        text = ollamaText(reply);
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

} // namespace ravo
