/*
 * Walks the stream block by block up to its end mark, handing each block to the decoder for its
 * kind. All append to one array, so a match may reach back into earlier blocks.
 */
#include "Platform/Base/Lzfse/LzfseBlocks.h"

namespace ravo {

QByteArray decompressLzfse(QByteArrayView stream, qsizetype maximumSize) try {
    ByteReader reader(stream);
    QByteArray decoded;
    for (QByteArrayView kind = reader.bytes(4); kind != "bvx$"; kind = reader.bytes(4)) {
        const std::uint64_t size = reader.littleEndian(4);
        lzfse::require(std::cmp_less_equal(size, maximumSize - decoded.size()));
        lzfse::BlockOutput output(decoded, size);
        if (kind == "bvx-")
            output.appendLiterals(reader.bytes(size));
        else if (kind == "bvxn")
            lzfse::decodeLzvnBlock(reader, output);
        else if (kind == "bvx2")
            lzfse::decodeFseBlock(reader, output);
        else
            throw LzfseError();
        // BlockOutput stops a block from exceeding its stated size; this refuses one that falls
        // short.
        lzfse::require(output.isComplete());
    }
    return decoded;
} catch (const TruncatedDataError&) {
    throw LzfseError();
}

} // namespace ravo
