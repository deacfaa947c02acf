#pragma once

#include "RavoKit/Cloud/AI/ChatReply.h"
#include "RavoKit/Cloud/AI/RavoAIConfig.h"

namespace ravo {

/// Turns a streamed reply, however its bytes are cut, into pieces of text. It holds no more than what has been
/// appended and not yet read. One thread at a time.
class ChatStreamReader {
public:
    explicit ChatStreamReader(RavoAIProvider provider) : m_provider(provider) {}

    void begin(const HttpResponse& head);
    void append(const QByteArray& bytes) { m_unread += bytes; }
    /// The body is over, so a last line without a break counts as well.
    void close() { m_isClosed = true; }

    /// None until more bytes come, or if the reply has ended. Throws the RavoAIClientError that the server reports.
    std::optional<QString> nextPiece();
    /// Whether the last piece has been read.
    bool hasEnded() const { return m_hasSeenEnd || (m_isClosed && m_unread.isEmpty()); }
    const BillingBalance& balance() const { return m_balance; }

private:
    std::optional<QByteArray> nextLine();
    QString pieceOf(const QByteArray& line);

    RavoAIProvider m_provider;
    HttpResponse m_head;
    QByteArray m_unread;
    BillingBalance m_balance;
    bool m_isClosed = false;
    bool m_hasSeenEnd = false;
};

} // namespace ravo
