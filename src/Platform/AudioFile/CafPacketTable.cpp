/*
 * Walks a CAF file's chunks from one header to the next until it meets the packet table, and
 * returns the three frame counts in it. Running off the end throws inside the walk and comes out
 * as an empty result.
 */
#include "Platform/AudioFile/CafPacketTable.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/File.h"

namespace ravo {

namespace {

constexpr std::int64_t fileHeaderSize = 8;
constexpr std::int64_t chunkHeaderSize = 12;
constexpr std::int64_t tableHeaderSize = 24;

CafPacketTable readTable(ByteReader& reader) {
    reader.skip(8); // The number of packets.
    CafPacketTable table;
    table.validFrames = reader.bigEndian(8);
    table.primingFrames = reader.bigEndian(4);
    table.remainderFrames = reader.bigEndian(4);
    return table;
}

} // namespace

std::optional<CafPacketTable> readCafPacketTable(const FilePath& path) {
    try {
        const File file = File::openForReading(path);
        const auto fileSize = static_cast<std::uint64_t>(file.status().size);
        for (std::int64_t offset = fileHeaderSize;;) {
            // One read covers the chunk header and the table's. A shorter last chunk does no harm,
            // as only a "pakt" chunk is read beyond its first 12 bytes.
            const QByteArray start = file.read(offset, chunkHeaderSize + tableHeaderSize);
            ByteReader reader(start);
            const bool isTable = reader.bytes(4) == "pakt";
            const std::uint64_t size = reader.bigEndian(8);
            if (isTable)
                return readTable(reader);
            // This also catches a size of -1, which CAF allows for sound data of unknown length,
            // and keeps the sum below from overflowing.
            if (size > fileSize)
                return std::nullopt;
            offset += chunkHeaderSize + static_cast<std::int64_t>(size);
        }
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace ravo
