/*
 * Checks the value types behind tracks, settings, the equaliser, the signal path and command URLs
 * against fixed inputs and exact results. No test shares state with another. Bad input meets its
 * limits at different points: makeTrack clamps a track while decoding one keeps its values, the
 * settings decoder clamps the volume itself, and the URL parser gives no command for what it
 * refuses.
 */
#include "RavoMusicCore/Models/MusicAppConfig.h"
#include "RavoMusicCore/Models/MusicURLCommand.h"
#include "RavoMusicCore/Models/SignalPathEvaluation.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using enum AudioCodecKind;

TEST(AudioTrack, DescribesAndScoresItsQuality) {
    const AudioTrack hiRes{.artist = "a",
        .album = "b",
        .genre = "c",
        .year = 1,
        .sampleRate = 96'000,
        .bitDepth = 24,
        .fileSizeBytes = 150'000'000,
        .codec = flac,
        .hasEmbeddedArtwork = true};
    // Fields left out take their defaults, so the WAV without a depth reads as 16-bit. A bitrate
    // of zero counts as unknown: the last badge falls back to 44.1 kHz instead of showing 0 kbps.
    const std::tuple<AudioTrack, QString, QString> cases[] = {
        {hiRes, "FLAC · 96 kHz / 24-bit", "HI-RES 96 kHz/24b"},
        {{.sampleRate = 48'000, .codec = wav}, "WAV · 48 kHz / 16-bit", "WAV 48 kHz"},
        {{.sampleRate = 96'000, .bitrateKbps = 320, .codec = mp3}, "MP3 · 320 kbps", "MP3 320k"},
        {{.sampleRate = 44'100, .bitrateKbps = 0}, "AUDIO · 44.1 kHz", "AUDIO"},
    };
    for (const auto& [track, badge, pill] : cases) {
        EXPECT_EQ(track.compactSpecBadge(), badge);
        EXPECT_EQ(track.shortQualityPill(), pill);
    }
    EXPECT_DOUBLE_EQ(hiRes.qualityScore(), 86'910);
    EXPECT_EQ(AudioTrack{.artist = "  "}.displayArtist(), "Unknown Artist");
    EXPECT_EQ(codecFromFileExtension("M4A", true), alac);
}

TEST(AudioTrack, MakingClampsButDecodingDoesNot) {
    const AudioTrack wild{.url = "/a b.flac", .duration = -1, .rating = 9};
    EXPECT_EQ(makeTrack(wild)->rating, 5);
    EXPECT_EQ(makeTrack({.duration = INFINITY})->duration, 0);
    EXPECT_EQ(toJson(wild)["url"], Json("file:///a%20b.flac"));
    // The single record is put in brackets to make a list. Equality with wild shows that the
    // duration of -1 and the rating of 9 were not clamped.
    EXPECT_EQ(*decodeJson<TrackList>('[' + encodeJson(wild) + ']').first(), wild);
}

TEST(MusicAppConfig, DefaultsMissingKeysAndRefusesWrongOnes) {
    EXPECT_EQ(decodeJson<MusicAppConfig>(R"({"repeatMode":null})"), MusicAppConfig());
    const auto clampedConfig = decodeJson<MusicAppConfig>(R"({"volume":1.7,"experienceMode":"ultra"})");
    EXPECT_EQ(clampedConfig.volume, 1);
    EXPECT_EQ(clampedConfig.experienceMode, RavoExperienceMode::pro);
    // Missing keys are filled in at the top level only: an eqConfig that holds nothing but
    // isEnabled is refused.
    EXPECT_FALSE(tryDecodeJson<MusicAppConfig>(R"({"eqConfig":{"isEnabled":true}})"));
}

TEST(EQConfiguration, KeepsTenBandsWithinTwelveDecibels) {
    EQConfiguration eq(true, EQPreset::flat, {20, NAN}, 20);
    eq.setBand(10, 1);
    EXPECT_EQ(eq.preset, EQPreset::flat);
    eq.setBand(9, -30);
    eq.apply(EQPreset::custom);
    // The 20 is cut to 12, NAN becomes -12, the bands not given become 0 and the -30 is raised to
    // -12. Band 10 does not exist, so setting it changed nothing, and applying the custom preset
    // left the bands alone.
    EXPECT_THAT(eq.bandsDB, testing::ElementsAre(12, -12, 0, 0, 0, 0, 0, 0, 0, -12));
    EXPECT_EQ(eq.preampDB, 12);
}

TEST(SignalPathEvaluation, ComparesRatesWithinTenHertz) {
    using enum SignalPathMatchState;
    const auto evaluate = [](AudioCodecKind codec, double deviceRate, bool eq = false) {
        const AudioTrack track{.sampleRate = 44'100, .codec = codec};
        return SignalPathEvaluation::evaluate(&track, "DAC", deviceRate, 16, eq);
    };
    EXPECT_EQ(evaluate(flac, 44'105).state, bitPerfectMatch);
    EXPECT_EQ(evaluate(flac, 44'100, true).state, dspActiveMatch);
    // A difference of exactly 10 Hz is already a mismatch, while the 5 Hz above still passes.
    EXPECT_EQ(evaluate(flac, 44'110).state, upsampling);
    EXPECT_EQ(evaluate(flac, 44'090).state, downsampling);
    EXPECT_EQ(evaluate(mp3, 44'100).state, lossySource);
    EXPECT_EQ(evaluate(flac, 0).compactPillText(), "44.1 kHz / 16-bit → DAC");
}

TEST(MusicURLCommand, TakesItsWordFromTheHostOrThePath) {
    // An empty expectation stands for a refused URL. The first path key wins whatever its case,
    // and a plus sign stays a plus sign.
    const std::pair<QString, QString> cases[] = {{"RAVOMUSIC://PLAY", "play"}, {"ravomusic:///next/", "next"},
        {"ravomusic:previous", "prev"}, {"ravomusic://home/extra", "studio"},
        {"ravomusic://open?x&PATH=%20a+b%22&path=c", R"(open(path: " a+b\""))"}, {"ravomusic://open?path=%20", ""},
        {"ravomusic://stop", ""}, {"ravomusic:", ""}, {"file:///play", ""}};
    for (const auto& [url, expected] : cases) {
        const auto command = MusicURLCommand::parse(url);
        EXPECT_EQ(command ? command->description() : "", expected) << url.toStdString();
    }
}

TEST(MusicURLCommand, DecodesThePathOnceAndKeepsItsBytes) {
    // Decoding twice would turn %2541 into the letter A instead of %41. A percent sign without two
    // hex digits stays as it is, and %E9 alone is not UTF-8, so the result has to be compared as a
    // path and not as text.
    const std::pair<QString, FilePath> cases[] = {
        {"ravomusic://open?path=%2Fm%2F%C5%9Fark%C4%B1%20%2B%26%23%25.flac", "/m/şarkı +&#%.flac"},
        {"ravomusic://open?path=/m/a+b&c=d", "/m/a+b"},
        {"ravomusic://open?path=/m/%2541 100%.flac#x", "/m/%41 100%.flac"},
        {"ravomusic://open?path=/m/caf%E9.flac", FilePath("/m/caf\xE9.flac")}};
    for (const auto& [url, path] : cases)
        EXPECT_EQ(MusicURLCommand::parse(url).value().path, path) << url.toStdString();
}

} // namespace
} // namespace ravo
