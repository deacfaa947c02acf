/*
 * Hashes files in two ways: one reads on in chunks until a read comes back empty, the other takes
 * the size and at most two samples, so its cost does not grow with the file.
 */
#include "RavoKit/Utilities/RavoChecksum.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/File.h"

#include <QtEndian>

namespace ravo::RavoChecksum {

QString sha256(const FilePath& path, std::int64_t chunkSize, const std::stop_token& stop) {
    const File file = File::openForReading(path);
    Sha256 digest;
    QByteArray chunk;
    for (std::int64_t offset = 0; !(chunk = file.read(offset, chunkSize)).isEmpty(); offset += chunk.size()) {
        if (stop.stop_requested())
            throw FileError("read", path, ECANCELED);
        digest.add(chunk);
    }
    return digest.finish().toHex();
}

QString partialFingerprint(const FilePath& path, std::int64_t sampleBytes) {
    const File file = File::openForReading(path);
    const qint64 size = file.status().size;
    char sizeBytes[8];
    // The byte order is fixed, so the same file gives the same fingerprint on any machine.
    qToLittleEndian(size, sizeBytes);

    Sha256 digest;
    digest.add(QByteArrayView::fromArray(sizeBytes));
    digest.add(file.read(0, sampleBytes));
    // A file no longer than the sample is already covered by the head. Otherwise the two may
    // overlap: size 10 with samples of 8 gives bytes 0-7 and 2-9.
    if (sampleBytes < size)
        digest.add(file.read(size - sampleBytes, sampleBytes));
    return digest.finish().toHex();
}

} // namespace ravo::RavoChecksum
