/*
 * Splits buffered bytes into lines and each line into text, reading either "data:" events or
 * Ollama's JSON lines. It expects begin() first, then append() followed by nextPiece() until that
 * gives none, and close() at the end of the body. The status given to begin() decides whether the
 * bytes are a stream or an error body.
 */
#include "RavoKit/Cloud/AI/ChatStreamReader.h"

namespace ravo {
namespace {

constexpr qsizetype longestErrorBody = 8192;

QString extractOpenAIStreamDelta(const Json& event) {
    const Json& choice = firstChoice(event);
    const Json& delta = choice["delta"]["content"];
    // The first text present wins, even an empty one: a delta as a string or as parts, then a
    // whole message, then a plain text field.
    for (const auto& text :
        {delta.text(), joinedParts(delta, ""), choice["message"]["content"].text(), choice["text"].text()}) {
        if (text)
            return *text;
    }
    return {};
}

} // namespace

void ChatStreamReader::begin(const HttpResponse& head) {
    m_head = head;
    m_balance = extractBillingBalance(head, {});
}

std::optional<QString> ChatStreamReader::nextPiece() {
    if (!m_head.isSuccess()) {
        // An error is raised only once its body is complete or has reached the limit, because its
        // reason is inside.
        if (m_isClosed || m_unread.size() >= longestErrorBody)
            throw parseHTTPError(m_head.status, m_unread.left(longestErrorBody));
        return std::nullopt;
    }
    while (const auto line = nextLine()) {
        if (const auto piece = nonEmpty(pieceOf(*line)))
            return piece;
    }
    return std::nullopt;
}

std::optional<QByteArray> ChatStreamReader::nextLine() {
    const auto lineBreak =
        std::find_if(m_unread.cbegin(), m_unread.cend(), [](char byte) { return byte == '\n' || byte == '\r'; });
    // After the end marker, whatever is left in the buffer is not read.
    if (hasEnded() || (lineBreak == m_unread.cend() && !m_isClosed))
        return std::nullopt;
    const QByteArray line = m_unread.left(lineBreak - m_unread.cbegin());
    // A "\r\n" yields one extra empty line, which nextPiece() skips, so it may be cut in two. For
    // a last line without a break, remove() stops at the end of the buffer.
    m_unread.remove(0, line.size() + 1);
    return line.trimmed();
}

QString ChatStreamReader::pieceOf(const QByteArray& line) {
    constexpr QByteArrayView dataField = "data:";
    const bool isOllama = m_provider == RavoAIProvider::ollamaLocal;
    const bool isEvent = !isOllama && line.startsWith(dataField);
    const QByteArray payload = isEvent ? line.mid(dataField.size()).trimmed() : line;
    const Json event = Json::parse(payload).value_or(Json());

    // A server that fails after it has sent its status can only say so here.
    if (const Json& error = event["error"]; error.object() || nonEmpty(error.text().value_or("")))
        throw parseHTTPError(m_head.status, payload);

    // Ollama's last line may hold text too, so the piece is still returned after the end is noted.
    m_hasSeenEnd = isOllama ? event["done"].boolean() == true : isEvent && payload == "[DONE]";
    m_balance = extractBillingBalance({}, event).orElse(m_balance);
    return isOllama ? ollamaText(event).value_or("") : extractOpenAIStreamDelta(event);
}

} // namespace ravo
