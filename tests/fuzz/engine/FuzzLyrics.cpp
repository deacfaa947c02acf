#include "RavoMusicCore/Engine/LyricsParserEngine.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravo;
    const ParsedLyrics lyrics = LyricsParserEngine::parse(QString::fromUtf8(QByteArrayView(data, qsizetype(size))));
    lyrics.window(60, 3);
    const ParsedLyrics again = LyricsParserEngine::parse(LyricsParserEngine::serialize(lyrics));
    if (!std::ranges::is_sorted(lyrics.lines, {}, &LyricLine::timestamp) || again.lines.size() != lyrics.lines.size())
        std::abort();

    // A file's own text is written back as its bytes, and an edit of it reads back as it was made.
    if (const auto file =
            LyricsParserEngine::LyricsFile::decode({}, QByteArrayView(data, qsizetype(size)).toByteArray())) {
        const QString edited = "[00:00]first\n\n" + file->text + "\n\n[00:01]last\n";
        const auto saved = LyricsParserEngine::LyricsFile::decode({}, LyricsParserEngine::inFormOf(edited, *file));
        if (LyricsParserEngine::inFormOf(file->text, *file) != file->bytes || !saved || saved->text != edited)
            std::abort();
    }
    return 0;
}
