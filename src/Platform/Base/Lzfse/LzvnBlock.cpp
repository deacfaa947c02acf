/*
 * Decodes a block of byte-sized opcodes, each of which may append literals and then a match. An
 * opcode's operands come before its literals, so readInstruction must finish before the loop takes
 * those. The distance carries over between instructions.
 */
#include "Platform/Base/Lzfse/LzfseBlocks.h"

namespace ravo::lzfse {
namespace {

constexpr unsigned endOfBlock = 0x06;

struct Instruction {
    std::uint64_t literalCount = 0;
    std::uint64_t matchLength = 0;
    /// None keeps the previous distance.
    std::optional<std::uint64_t> distance;
};

Instruction readInstruction(unsigned opcode, ByteReader& payload) {
    const unsigned group = opcode >> 4;
    const unsigned low = opcode & 7;
    if (opcode == 0x0E || opcode == 0x16)
        return {};
    require(!(opcode < 0x40 && low == 6) && group != 0x7 && group != 0xD);

    if (group >= 0xE) {
        // Counts from 1 to 15 fit the opcode; zero there means that a byte follows, for 16 to 271.
        const unsigned count = (opcode & 0xF) != 0 ? opcode & 0xF : payload.byte() + 16;
        return group == 0xE ? Instruction{.literalCount = count} : Instruction{.matchLength = count};
    }
    if (opcode >> 5 == 0b101) {
        const std::uint64_t word = payload.littleEndian(2);
        // Opcode 0xAB with word 0x0102 gives 1 literal, length 17 and distance 64.
        return {opcode >> 3 & 3, (low << 2 | (word & 3)) + 3, word >> 2};
    }
    Instruction instruction{opcode >> 6, (opcode >> 3 & 7) + 3};
    if (low == 7)
        instruction.distance = payload.littleEndian(2);
    else if (low != 6)
        instruction.distance = low << 8 | payload.byte();
    return instruction;
}

} // namespace

void decodeLzvnBlock(ByteReader& stream, BlockOutput& output) {
    ByteReader payload(stream.bytes(stream.littleEndian(4)));
    std::uint64_t distance = 0;
    for (unsigned opcode = payload.byte(); opcode != endOfBlock; opcode = payload.byte()) {
        const Instruction instruction = readInstruction(opcode, payload);
        distance = instruction.distance.value_or(distance);
        output.appendLiterals(payload.bytes(instruction.literalCount));
        output.appendMatch(instruction.matchLength, distance);
    }
    // The end mark is eight bytes long, and the loop has read the first.
    payload.skip(7);
}

} // namespace ravo::lzfse
