#pragma once

// The two compressed kinds of block in an LZFSE stream. Any thread.

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Lzfse/Lzfse.h"

namespace ravo::lzfse {

inline void require(bool condition) {
    if (!condition)
        throw LzfseError();
}

/// Appends one block to what earlier blocks decoded, holding it to the size that it states.
class BlockOutput {
public:
    BlockOutput(QByteArray& decoded, std::uint64_t size) : m_decoded(decoded), m_missing(size) {}

    void appendLiterals(QByteArrayView literals) {
        claim(literals.size());
        m_decoded.append(literals);
    }

    /// Byte by byte, because a match may overlap its own output.
    void appendMatch(std::uint64_t length, std::uint64_t distance) {
        claim(length);
        require(length == 0 || (distance > 0 && distance <= std::uint64_t(m_decoded.size())));
        for (; length > 0; --length)
            m_decoded.append(m_decoded.at(m_decoded.size() - qsizetype(distance)));
    }

    std::uint64_t missing() const { return m_missing; }
    bool isComplete() const { return m_missing == 0; }

private:
    void claim(std::uint64_t count) {
        require(count <= m_missing);
        m_missing -= count;
    }

    QByteArray& m_decoded;
    std::uint64_t m_missing;
};

// Both begin behind the block's letters and decoded size.
void decodeLzvnBlock(ByteReader& stream, BlockOutput& output);
void decodeFseBlock(ByteReader& stream, BlockOutput& output);

} // namespace ravo::lzfse
