/*
 * Decompresses arbitrary bytes; an LzfseError is an accepted outcome, while any other exception
 * ends the run.
 */
#include "Platform/Base/Lzfse/Lzfse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ravo::decompressLzfse(QByteArrayView(data, qsizetype(size)), 1 << 20);
    } catch (const ravo::LzfseError&) {
    }
    return 0;
}
