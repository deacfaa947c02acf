/*
 * Decompresses sample streams from the fuzz corpus and compares good results by SHA-256 digest,
 * then feeds the decoder streams that are cut short, relabelled, contradictory or damaged. The
 * compressed bytes come from sample, and the cases alter copies of them. A bad stream has to end
 * in LzfseError; random damage may also pass unnoticed, but then the size must still be right.
 */
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Lzfse/Lzfse.h"
#include "support/core/Testing.h"

#include <QtEndian>

#include <random>

namespace ravo {
namespace {

QByteArray sample(const char* name) {
    return readFile(sourceFile("tests/fuzz/base/corpus/FuzzLzfse") / name);
}

TEST(Lzfse, DecodesEveryKindOfBlock) {
    const std::pair<const char*, QByteArray> digests[] = {
        {"tiny.json.lzfse", "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a"},
        {"de.json.lzfse", "1c616650facf8f5caed3db616425f76550845524aa7b79cb921f49c62364e688"},
        {"large.json.lzfse", "bfbc1a877eae64cbecb14f09e4115b67edc3ffbe79a44101c0d3bef19f8f36ab"},
    };
    for (const auto& [name, digest] : digests)
        EXPECT_EQ(Sha256::of(decompressLzfse(sample(name))).toHex(), digest) << name;
}

TEST(Lzfse, RefusesTruncatedUnknownAndOversizedStreams) {
    for (const QByteArray& stream : {sample("de.json.lzfse"), sample("large.json.lzfse")}) {
        // Starts with the empty stream and tries about twenty cuts. The added 1 keeps the step
        // above zero for a short stream, and the full length is left out because it would decode.
        for (qsizetype size = 0; size < stream.size(); size += 1 + stream.size() / 20)
            EXPECT_THROW(decompressLzfse(stream.first(size)), LzfseError) << size;
        // The second argument limits the decoded size, which is above 100 bytes for both samples.
        EXPECT_THROW(decompressLzfse(stream, 100), LzfseError);
        EXPECT_THROW(decompressLzfse("bvx1" + stream.sliced(4)), LzfseError);
    }
}

// A block that decodes to nothing, with tables whose states read no bits, so that its literals and matches cost
// no input at all. Left unchecked, each 136 bytes of it took two million steps.
TEST(Lzfse, RefusesABlockThatClaimsMoreLiteralsOrMatchesThanItDecodesTo) {
    const QByteArray endless = sample("endless.lzfse");
    const auto withCounts = [&](std::uint64_t literals, std::uint64_t matches) {
        QByteArray block = endless;
        // The word at byte 8 holds the literal count in bits 0 to 19 and the match count in bits
        // 40 to 59. Both are cleared and the rest kept, so new counts must stay below 2^20 or they
        // spill into neighbouring bits.
        const auto counts = qFromLittleEndian<std::uint64_t>(block.constData() + 8) & ~(0xFFFFFULL | 0xFFFFFULL << 40);
        qToLittleEndian(counts | literals | matches << 40, block.data() + 8);
        return block;
    };
    EXPECT_THROW(decompressLzfse(endless), LzfseError);
    // Four literals, or two matches, are one more than the block accepted at the end of this case.
    EXPECT_THROW(decompressLzfse(withCounts(4, 0)), LzfseError);
    EXPECT_THROW(decompressLzfse(withCounts(0, 2)), LzfseError);
    // What four streams and a closing match may need.
    EXPECT_EQ(decompressLzfse(withCounts(3, 1)), "");
}

TEST(Lzfse, DamageGivesAnErrorOrTheStatedSize) {
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (const QByteArray& stream : {sample("de.json.lzfse"), sample("large.json.lzfse")}) {
        const qsizetype size = decompressLzfse(stream).size();
        for (int round = 0; round < 40; ++round) {
            QByteArray damaged = stream;
            // Damage falls within the first 390 bytes, so a sample used here must be at least that
            // long.
            damaged[qsizetype(random() % 390)] = char(random());
            try {
                EXPECT_EQ(decompressLzfse(damaged).size(), size);
            } catch (const LzfseError&) {
            }
        }
    }
}

} // namespace
} // namespace ravo
