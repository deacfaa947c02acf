#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace ravo {

/// Holds a reply back until the test opens it: a delay that needs no sleep. Copies share one state.
class Gate {
public:
    void open();
    bool isOpen() const { return m_state->isOpen; }
    void whenOpened(std::function<void()> action) const { m_state->waiting.push_back(std::move(action)); }

private:
    struct State {
        bool isOpen = false;
        std::vector<std::function<void()>> waiting;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// What the loopback server answers to one request, for example
/// `Reply::stream().chunk("data: 1\n").pauseUntil(gate).chunk("data: 2\n")`.
class Reply {
public:
    /// Bytes to send, or a gate to wait at.
    using Step = std::variant<QByteArray, Gate>;

    static Reply text(const QByteArray& body, int status = 200, const QByteArray& contentType = "text/plain");
    static Reply json(const QByteArray& body, int status = 200);
    static Reply redirect(const QString& location, int status = 307);
    /// A reply in chunked encoding, to be filled with `chunk`.
    static Reply stream(const QByteArray& contentType = "text/event-stream", int status = 200);
    /// Keeps the connection open and never answers.
    static Reply silence();
    /// Closes the connection without a word.
    static Reply hangUp();

    Reply header(const QByteArray& name, const QByteArray& value) const;
    Reply chunk(const QByteArray& bytes) const;
    /// Stops at this point of the body until the gate opens.
    Reply pauseUntil(const Gate& gate) const;
    /// Sends nothing, not even the head, until the gate opens.
    Reply heldUntil(const Gate& gate) const;
    /// Closes a streamed reply without its final chunk.
    Reply cutOff() const;

    /// The reply as it goes over the wire.
    std::vector<Step> steps() const;

private:
    /// None for no reply at all.
    std::optional<int> m_status;
    QByteArray m_headerLines;
    std::optional<Gate> m_headGate;
    std::vector<Step> m_body;
    QByteArray m_ending;
};

} // namespace ravo
