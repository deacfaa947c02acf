/*
 * Describes a reply as steps, each either bytes to send or a gate to wait at. The builder methods
 * return changed copies, so a reply can serve as a base for several others. steps() puts the
 * optional gate, the head, the body and the ending in order.
 */
#include "support/loopback/LoopbackReply.h"

#include <utility>

namespace ravo {

void Gate::open() {
    m_state->isOpen = true;
    // Takes the list out first, so each action runs once even if the gate is opened again.
    for (const auto& action : std::exchange(m_state->waiting, {}))
        action();
}

Reply Reply::text(const QByteArray& body, int status, const QByteArray& contentType) {
    Reply reply;
    reply.m_status = status;
    reply.m_body = {body};
    return reply.header("Content-Type", contentType).header("Content-Length", QByteArray::number(body.size()));
}

Reply Reply::json(const QByteArray& body, int status) {
    return text(body, status, "application/json");
}

Reply Reply::redirect(const QString& location, int status) {
    return text("Moved", status).header("Location", location.toUtf8());
}

Reply Reply::stream(const QByteArray& contentType, int status) {
    Reply reply;
    reply.m_status = status;
    reply.m_ending = "0\r\n\r\n";
    return reply.header("Content-Type", contentType).header("Transfer-Encoding", "chunked");
}

Reply Reply::silence() {
    // Nobody else holds this gate, so it stays closed.
    return text({}).heldUntil(Gate());
}

Reply Reply::hangUp() {
    // Without a status, steps() is empty, and a player of the steps goes straight to closing the
    // connection.
    return {};
}

Reply Reply::header(const QByteArray& name, const QByteArray& value) const {
    Reply reply = *this;
    reply.m_headerLines += name + ": " + value + "\r\n";
    return reply;
}

Reply Reply::chunk(const QByteArray& bytes) const {
    Reply reply = *this;
    // The size is in hexadecimal and counts only the payload: 26 bytes are announced as 1a.
    reply.m_body.emplace_back(QByteArray(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n"));
    return reply;
}

Reply Reply::pauseUntil(const Gate& gate) const {
    Reply reply = *this;
    reply.m_body.emplace_back(gate);
    return reply;
}

Reply Reply::heldUntil(const Gate& gate) const {
    Reply reply = *this;
    reply.m_headGate = gate;
    return reply;
}

Reply Reply::cutOff() const {
    Reply reply = *this;
    // Without the ending's zero-size chunk, the client can tell that a streamed body was broken
    // off.
    reply.m_ending.clear();
    return reply;
}

std::vector<Reply::Step> Reply::steps() const {
    if (!m_status)
        return {};
    std::vector<Step> steps;
    if (m_headGate)
        steps.emplace_back(*m_headGate);
    steps.emplace_back(QByteArray(
        "HTTP/1.1 " + QByteArray::number(*m_status) + " Scripted\r\n" + m_headerLines + "Connection: close\r\n\r\n"));
    steps.insert(steps.end(), m_body.begin(), m_body.end());
    steps.emplace_back(m_ending);
    return steps;
}

} // namespace ravo
