#pragma once

#include "Platform/Base/Error.h"

#include <QByteArrayView>

#include <cstdint>

// The one bounds-checked way for a parser to read bytes. One thread at a time.

namespace ravo {

class TruncatedDataError : public Error {
public:
    TruncatedDataError() : Error("The data ends too early.") {}
};

/// Walks over bytes that it does not own. Reading past their end throws TruncatedDataError.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : m_rest(bytes) {}

    QByteArrayView rest() const { return m_rest; }
    qsizetype remaining() const { return m_rest.size(); }
    bool atEnd() const { return m_rest.isEmpty(); }
    bool has(std::uint64_t count) const { return count <= static_cast<std::uint64_t>(m_rest.size()); }

    QByteArrayView bytes(std::uint64_t count) {
        if (!has(count))
            throw TruncatedDataError();
        const QByteArrayView taken = m_rest.first(static_cast<qsizetype>(count));
        m_rest = m_rest.sliced(taken.size());
        return taken;
    }

    void skip(std::uint64_t count) { bytes(count); }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1).front()); }

    /// An unsigned number of up to eight bytes.
    std::uint64_t bigEndian(unsigned size) {
        std::uint64_t number = 0;
        for (unsigned index = 0; index < size; ++index)
            number = number << 8 | byte();
        return number;
    }

    std::uint64_t littleEndian(unsigned size) {
        std::uint64_t number = 0;
        for (unsigned index = 0; index < size; ++index)
            number |= std::uint64_t{byte()} << 8 * index;
        return number;
    }

private:
    QByteArrayView m_rest;
};

} // namespace ravo
