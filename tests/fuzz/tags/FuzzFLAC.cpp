/*
 * Reads the stream info of arbitrary bytes, then lets checkRetagging edit them with the FLAC
 * reader and planner. The stream info itself is dropped; reading it must merely end without a
 * crash or an exception.
 */
#include "RavoMusicCore/Tags/FLACTags.h"
#include "RetaggingCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravo;
    const ByteSource file(QByteArrayView(data, qsizetype(size)).toByteArray());
    AudioTagEditorEngine::readFLACStreamInfo(file);
    checkRetagging(file, AudioTagEditorEngine::readFLACMetadata, AudioTagEditorEngine::planFLACMetadata);
    return 0;
}
