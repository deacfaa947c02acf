/*
 * Decodes a block whose literals and matches are entropy-coded. The header gives sizes and
 * starting states, then one run of bits gives the frequencies from which four coders are built.
 * All literals are decoded into a buffer first; the matches then take them from its front in turn,
 * each followed by a copy of earlier output. Frequencies are read from the low end of their bits
 * and both payloads from the high end, so the order of reads is part of the format.
 */
#include "Platform/Base/Lzfse/LzfseBlocks.h"

#include <array>
#include <vector>

namespace ravo::lzfse {
namespace {

/// Takes bits from either end of some bytes that are read as one little-endian number.
class Bits {
public:
    // With too few bytes the top falls below zero, and then even taking no bits fails.
    explicit Bits(QByteArrayView bytes, unsigned unusedTopBits = 0)
        : m_bytes(bytes), m_top(bytes.size() * 8 - qsizetype{unusedTopBits}) {}

    unsigned takeLow(unsigned count) {
        require(m_bottom + count <= m_top);
        m_bottom += count;
        return field(m_bottom - count, count);
    }

    unsigned takeHigh(unsigned count) {
        require(m_bottom + count <= m_top);
        m_top -= count;
        return field(m_top, count);
    }

private:
    unsigned field(qsizetype start, unsigned count) const {
        unsigned value = 0;
        // Runs from the highest bit down, so the bit at `start` ends up lowest. No bits give 0,
        // which coders with zero-bit states rely on.
        for (qsizetype bit = start + count - 1; bit >= start; --bit)
            value = value << 1 | (m_bytes[bit / 8] >> bit % 8 & 1);
        return value;
    }

    QByteArrayView m_bytes;
    qsizetype m_bottom = 0;
    qsizetype m_top;
};

// A prefix code that is short for small numbers: 2 bits for 0 and 1, 3 for 2 and 3, 5 for 4 to 7,
// 8 for 8 to 23, and 14 for 24 to 1047.
unsigned readFrequency(Bits& bits) {
    if (bits.takeLow(1) == 0)
        return bits.takeLow(1);
    if (bits.takeLow(1) == 0)
        return 2 + bits.takeLow(1);
    if (bits.takeLow(1) == 0)
        return 4 + bits.takeLow(2);
    return bits.takeLow(1) == 0 ? 8 + bits.takeLow(4) : 24 + bits.takeLow(10);
}

/// The states of one entropy coder.
class SymbolTable {
public:
    SymbolTable(Bits& frequencies, unsigned symbolCount, unsigned stateCount) {
        for (unsigned symbol = 0; symbol < symbolCount; ++symbol) {
            const unsigned frequency = readFrequency(frequencies);
            require(m_states.size() + frequency <= stateCount);
            // A symbol gets as many states as its frequency, and their next states cover the whole
            // range once. With 64 states and frequency 3, ranks 3, 4 and 5 shift by 5, 4 and 4
            // bits and lead to 32–63, 0–15 and 16–31. A frequency of 0 adds no state.
            for (unsigned rank = frequency; rank < 2 * frequency; ++rank) {
                unsigned shift = 0;
                while (rank << shift < stateCount)
                    ++shift;
                m_states.push_back({symbol, shift, (rank << shift) - stateCount});
            }
        }
    }

    unsigned decode(unsigned& state, Bits& payload) const {
        // The first state comes straight from the header, and the frequencies may add up to less
        // than the state count, so a state can lie behind the table's end.
        require(state < m_states.size());
        const State& current = m_states[state];
        state = current.firstNext + payload.takeHigh(current.bitCount);
        return current.symbol;
    }

private:
    struct State {
        unsigned symbol;
        unsigned bitCount;
        unsigned firstNext;
    };
    std::vector<State> m_states;
};

/// A coder whose symbols each stand for a range of numbers, narrowed down by extra bits.
class ValueDecoder {
public:
    ValueDecoder(Bits& frequencies, unsigned stateCount, unsigned state, std::vector<unsigned> extraBits)
        : m_table(frequencies, extraBits.size(), stateCount), m_state(state), m_extraBits(std::move(extraBits)) {
        // Each range begins where the last one ended. Extra bits 2, 3, 5 and 8 after sixteen zeros
        // give 0 to 15 directly, then 16–19, 20–27, 28–59 and 60–315.
        for (const unsigned count : m_extraBits)
            m_bases.push_back(m_bases.back() + (1U << count));
    }

    unsigned next(Bits& payload) {
        // The bits for the next state lie above the extra bits, so the symbol must be decoded
        // first.
        const unsigned symbol = m_table.decode(m_state, payload);
        return m_bases[symbol] + payload.takeHigh(m_extraBits[symbol]);
    }

private:
    // Must be declared before m_extraBits: it takes the symbol count from the constructor's
    // argument, which is moved from afterwards.
    SymbolTable m_table;
    unsigned m_state;
    std::vector<unsigned> m_extraBits;
    std::vector<unsigned> m_bases{0};
};

std::vector<unsigned> lengthExtraBits(std::initializer_list<unsigned> lastFour) {
    std::vector<unsigned> counts(16, 0);
    counts.insert(counts.end(), lastFour);
    return counts;
}

std::vector<unsigned> distanceExtraBits() {
    std::vector<unsigned> counts;
    // Four symbols share each width from 0 to 15 bits, so distances reach from 0 to 262139.
    for (unsigned symbol = 0; symbol < 64; ++symbol)
        counts.push_back(symbol / 4);
    return counts;
}

struct Header {
    // The three words that readHeader takes, and the 8 bytes of kind and decoded size that were
    // read before them.
    static constexpr unsigned fixedSize = 32;

    unsigned literalCount, literalPayloadSize, matchCount, literalPadding;
    std::array<unsigned, 4> literalStates;
    unsigned matchPayloadSize, matchPadding;
    unsigned size, literalLengthState, matchLengthState, distanceState;
};

Header readHeader(ByteReader& stream) {
    Bits first(stream.bytes(8));
    Bits second(stream.bytes(8));
    Bits third(stream.bytes(8));
    // Braces evaluate from left to right, so the order of the members in Header is the order of
    // the bits.
    return {first.takeLow(20), first.takeLow(20), first.takeLow(20), first.takeLow(3),
        {second.takeLow(10), second.takeLow(10), second.takeLow(10), second.takeLow(10)}, second.takeLow(20),
        second.takeLow(3), third.takeLow(32), third.takeLow(10), third.takeLow(10), third.takeLow(10)};
}

} // namespace

void decodeFseBlock(ByteReader& stream, BlockOutput& output) {
    Header header = readHeader(stream);
    // Also keeps the subtraction for the frequencies' size from wrapping around.
    require(header.size >= Header::fixedSize);
    // Each literal is output, but for the three that may even out its four streams, and each match adds at least
    // a byte, but for one that may close the block. Larger counts would keep a table of zero-bit states decoding
    // nothing for millions of steps.
    require(header.literalCount <= output.missing() + 3 && header.matchCount <= output.missing() + 1);

    // The four tables follow one another in these bits without a gap, so they must be built in
    // this order.
    Bits frequencies(stream.bytes(header.size - Header::fixedSize));
    ValueDecoder literalLengths(frequencies, 64, header.literalLengthState, lengthExtraBits({2, 3, 5, 8}));
    ValueDecoder matchLengths(frequencies, 64, header.matchLengthState, lengthExtraBits({3, 5, 8, 11}));
    ValueDecoder distances(frequencies, 256, header.distanceState, distanceExtraBits());
    const SymbolTable literalTable(frequencies, 256, 1024);

    Bits literalPayload(stream.bytes(header.literalPayloadSize), 7 - header.literalPadding);
    QByteArray literals;
    // Four states take turns on one table and one payload: literal 4 continues from the state that
    // literal 0 left.
    for (unsigned index = 0; index < header.literalCount; ++index)
        literals.append(char(literalTable.decode(header.literalStates[index % 4], literalPayload)));

    Bits matchPayload(stream.bytes(header.matchPayloadSize), 7 - header.matchPadding);
    ByteReader unusedLiterals(literals);
    unsigned distance = 0;
    for (unsigned index = 0; index < header.matchCount; ++index) {
        output.appendLiterals(unusedLiterals.bytes(literalLengths.next(matchPayload)));
        const unsigned length = matchLengths.next(matchPayload);
        // Zero repeats the last distance. If the first match states none, appendMatch accepts it
        // only with length 0.
        if (const unsigned stated = distances.next(matchPayload))
            distance = stated;
        output.appendMatch(length, distance);
    }
}

} // namespace ravo::lzfse
