/*
 * Runs arbitrary bytes through the MP3 stream reader, whose result is dropped, and then through
 * checkRetagging with the MP3 reader and the ID3v2.3 planner.
 */
#include "RavoMusicCore/Tags/ID3Tags.h"
#include "RavoMusicCore/Tags/MP3StreamInfo.h"
#include "RetaggingCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravo;
    const ByteSource file(QByteArrayView(data, qsizetype(size)).toByteArray());
    readMP3StreamInfo(file);
    checkRetagging(file, AudioTagEditorEngine::readMP3Metadata, AudioTagEditorEngine::planID3v23);
    return 0;
}
