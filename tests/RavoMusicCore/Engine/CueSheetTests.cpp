/*
 * Feeds cue sheet text to CueSheetParser::parse and compares the result, once as a whole album and
 * once as a table of odd or broken sheets. Both tests centre on the rule that a track counts only
 * with a usable INDEX 01.
 */
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Engine/CueSheetParser.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(CueSheet, ReadsAnAlbum) {
    // Line ends are mixed, the later FILE wins, and only the outer quotes are removed. Track 2 has
    // no INDEX 01 and is dropped, so track 1 ends where track 7 starts. The last track ends at the
    // given 400 seconds.
    const auto sheet = CueSheetParser::parse("REM GENRE \"Art Rock\"\r\nrem date 1973\rPERFORMER \"The \"Band\"\"\n"
                                             "TITLE Hello\nFILE old.wav WAVE\nFILE \"My Album.flac\" WAVE\n"
                                             "\ttrack 01 audio\n    title \" Opening \"\n    index 01 00:00:00\n"
                                             "  TRACK 02 AUDIO\n    INDEX 00 01:00:00\n"
                                             "  TRACK 07 AUDIO\n    PERFORMER Guest\n    INDEX 01 03:25:15\n",
        400);
    const CueSheet expected{"Hello", "The \"Band\"", "Art Rock", "1973", "My Album.flac",
        {{1, " Opening ", "The \"Band\"", 0, 205.2}, {7, "Track 7", "Guest", 205.2, 400}}};
    ASSERT_TRUE(sheet);
    EXPECT_EQ(toJson(*sheet), toJson(expected));
    EXPECT_EQ(sheet->resolvedAudioURL("/music/album.cue"), "/music/My Album.flac");
    EXPECT_NEAR(*sheet->tracks[1].durationSeconds(), 194.8, 1e-9);
}

TEST(CueSheet, IsLenientExceptAboutTheStartOfATrack) {
    // 1:2:3 is 62 + 3/75 = 62.04 seconds, empty parts are skipped, and a negative time becomes 0.
    // A malformed later INDEX 01 also cancels the good one before it.
    const std::pair<const char*, const char*> cases[] = {
        {"TRACK 1\nINDEX 01 1:2:3", "Unknown Artist/CUE Album/ 1 Track 1//62.04"},
        {"FILE \"open.wav WAVE\nTRACK +3\nINDEX 01 0::2:75", "Unknown Artist/CUE Album/\"open.wav 3 Track 3//3"},
        {"TITLE\tTabbed\nTRACK 1\nINDEX 01 -1:0:0\nTRACK AA AUDIO\nTITLE Late", "Unknown Artist/CUE Album/ 1 Late//0"},
        {"INDEX 01 00:00:00\nTRACK 1", ""},
        {"TRACK 1\nINDEX 01 00:00:00\nINDEX 01 00:00", ""},
        {"TRACK 1\nINDEX 01 aa:bb:cc\nTRACK 2\nINDEX 01 inf:0:0", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto sheet = CueSheetParser::parse(text);
        QString outline = sheet ? sheet->albumPerformer + u'/' + sheet->albumTitle + u'/' + sheet->audioFileName : "";
        for (const CueTrackEntry& track : sheet.value_or(CueSheet()).tracks)
            outline +=
                formatText(" {} {}/{}/{:g}", track.trackNumber, track.title, track.performer, track.startSeconds);
        EXPECT_EQ(outline, expected) << text;
    }
}

} // namespace
} // namespace ravo
