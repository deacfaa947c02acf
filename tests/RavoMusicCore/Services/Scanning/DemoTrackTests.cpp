/*
 * Generates the demo track and checks it from outside: the library scanner reads its tags and
 * format, and ffmpeg decodes its samples for comparison with known values. The second test makes
 * writing fail in two ways and expects an error.
 */
#include "Platform/Base/Files.h"
#include "RavoMusicCore/Services/DemoTrackSynthesizer.h"
#include "RavoMusicCore/Services/MusicLibraryScanner.h"
#include "support/core/Testing.h"

#include <sys/resource.h>

#include <csignal>

namespace ravo {
namespace {

using DemoTrackSynthesizer::generateSampleHiResWAV;

TEST(DemoTrack, IsAHiResTrackWithLyricsAndTheIntendedSound) {
    const TemporaryFolder folder;
    const FilePath path = generateSampleHiResWAV(folder / "new/demo");
    const TrackPtr track = MusicLibraryScanner().inspectTrack(path);
    EXPECT_EQ(track->compactSpecBadge(), "WAV · 96 kHz / 24-bit");
    EXPECT_EQ(track->artist + '|' + track->title, "Quenlo Acoustic Lab|Deep Emerald Nocturne (96kHz 24-bit)");
    EXPECT_DOUBLE_EQ(track->duration, 14);
    EXPECT_EQ(readFile(track->lyricsPath.value()).split('\n').size(), 7);

    const FilePath decoded = folder / "decoded";
    runTool("ffmpeg", {"-v", "error", "-i", path.text(), "-f", "f32le", decoded.text()});
    const QByteArray bytes = readFile(decoded);
    const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
    // 14 seconds at 96'000 frames a second make 1'344'000 frames, each with a left and a right
    // sample side by side.
    ASSERT_EQ(samples.size(), 2 * 1'344'000u);
    EXPECT_LT(std::ranges::max(samples), 0.54);
    // Each entry holds a frame number and its left and right values. The first frame, the one at
    // 3.5 seconds and the last are silent.
    const std::tuple<int, double, double> frames[] = {{0, 0, 0}, {336'000, 0, 0}, {1'343'999, 0, 0},
        {20'000, -0.0271849, -0.0215446}, {500'000, 0.0011811, 0.0015767}, {700'000, 0.0067362, -0.0015442},
        {1'300'000, 0.0049088, -0.1151519}};
    for (const auto& [frame, left, right] : frames) {
        EXPECT_NEAR(samples[2 * frame], left, 1e-6) << frame;
        EXPECT_NEAR(samples[2 * frame + 1], right, 1e-6) << frame;
    }
}

TEST(DemoTrack, AFileThatCannotBeWrittenWholeIsAnErrorAndLeavesNothing) {
    const TemporaryFolder folder;
    EXPECT_THROW(generateSampleHiResWAV(folder.write("taken", "")), FileError);

    // By default this signal ends the process when a write passes the size limit. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard limit stays, so that the old value can be set again
    // before the folder is examined.
    const rlimit small{100'000, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(generateSampleHiResWAV(folder / "full"), FileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_THAT(listDirectory(folder / "full"), testing::IsEmpty());
}

} // namespace
} // namespace ravo
