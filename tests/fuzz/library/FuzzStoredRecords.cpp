#include "RavoMusicCore/Models/MusicAppConfig.h"
#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"

// What loads can be saved, and what was saved loads.
template <typename Record>
static void roundTrip(QByteArrayView text) {
    if (const auto record = ravo::tryDecodeJson<Record>(text))
        ravo::decodeJson<Record>(ravo::encodeJson(*record));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    roundTrip<ravo::MusicLibrarySnapshot>(QByteArrayView(data, qsizetype(size)));
    roundTrip<ravo::MusicAppConfig>(QByteArrayView(data, qsizetype(size)));
    try {
        ravo::MusicLibrarySnapshot::decode(QByteArrayView(data, qsizetype(size)));
    } catch (const ravo::JsonError&) {
        // Refusing is the right answer to most input.
    }
    return 0;
}
