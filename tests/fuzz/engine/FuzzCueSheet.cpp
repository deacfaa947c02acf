#include "RavoMusicCore/Engine/CueSheetParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sheet = ravo::CueSheetParser::parse(QString::fromUtf8(QByteArrayView(data, qsizetype(size))));
    if (!sheet)
        return 0;
    if (sheet->tracks.empty())
        std::abort();
    // Whatever is accepted, the tool must be able to print.
    ravo::encodeJson(*sheet);
    return 0;
}
