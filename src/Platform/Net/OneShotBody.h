#pragma once

#include <QIODevice>

#include <algorithm>

namespace ravo {

/// A request's body that cannot be rewound. When a connection closes before the reply, Qt sends the request again if
/// it can, although the server may have acted on it already, and billed for it. Main thread only.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* buffer, qint64 capacity) override {
        const qint64 count = std::clamp<qint64>(size() - pos(), 0, capacity);
        std::copy_n(m_bytes.constData() + pos(), count, buffer);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_bytes;
};

} // namespace ravo
