#include "RavoMusicCore/Engine/LyricsParserEngine.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravo;
    const ParsedLyrics lyrics = LyricsParserEngine::parse(QString::fromUtf8(QByteArrayView(data, qsizetype(size))));
    lyrics.window(60, 3);
    const ParsedLyrics again = LyricsParserEngine::parse(LyricsParserEngine::serialize(lyrics));
    if (!std::ranges::is_sorted(lyrics.lines, {}, &LyricLine::timestamp) || again.lines.size() != lyrics.lines.size())
        std::abort();
    return 0;
}
