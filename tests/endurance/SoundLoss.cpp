// Takes the sound server and the output away from under the real player.

#include "Evidence.h"
#include "support/audio/SoundServer.h"

namespace ravo {
namespace {

constexpr int rounds = 5;

bool isHeardOn(const QString& output) {
    // The count is checked first, so last(2000) has enough samples to take. A peak above zero
    // among those means that sound is still arriving, and not just silence after an earlier start.
    OutputRecorder recorder(output, 48'000);
    return eventually([&] { return recorder.heard().size() > 48'000 && peakOf(recorder.heard().last(2000)) > 0; });
}

struct SoundLoss : testing::Test {
    // 8000 * 600 samples at 8000 a second make ten minutes of tone, so the song does not end
    // between rounds.
    const RunningPlayer player{{writeSong("A.flac", {}, TestSound::sine(440, 0.1, 8000 * 600, {8000, 1})).text()}};
    RavoAppLogger& log = RavoAppLogger::shared("RavoMusic");

    void SetUp() override { ASSERT_TRUE(isHeardOn("dac")); }

    /// The player logs each text that it shows as an error notice.
    bool comesToSay(const QString& text) {
        const bool isSaid = eventually([&] {
            return std::ranges::count(log.recentEntries(10, RavoLogLevel::error), text, &RavoLogEntry::message) > 0;
        });
        // Printing has to come before the clearing, and the clearing keeps this round's notice
        // from satisfying the next round.
        fmt::print("  {}", log.exportPlainText(1, RavoLogLevel::error).trimmed() + u'\n');
        log.clear();
        return isSaid && eventually([] { return !RunningPlayer::nowPlaying().startsWith("Playing"); });
    }

    static bool playsAgain() {
        runTool("playerctl", {"play"});
        return isHeardOn("dac") && RunningPlayer::comesToPlay("Playing A");
    }
};

TEST_F(SoundLoss, TheServerIsRestarted) {
    std::optional<RestartedSoundServer> server;
    for (int round = 0; round < rounds; ++round) {
        // The first round kills the server that was there at the start; later rounds destroy the
        // one that the round before put in place.
        server ? server.reset() : killSoundServer();
        ASSERT_TRUE(comesToSay("Playback error: The PipeWire sound server is not running."));
        server.emplace();
        ASSERT_TRUE(playsAgain());
    }
    runTool("playerctl", {"pause"});
    // The optional still holds a server here, so emplace destroys that one before it makes the
    // next. This is the extra restart in rounds + 1, and no error is waited for.
    server.emplace();
    ASSERT_TRUE(playsAgain());
    printFigure("restarts after which it was heard again, one while paused", rounds + 1, "");
}

TEST_F(SoundLoss, TheOnlyOutputIsRemoved) {
    for (int round = 0; round < rounds; ++round) {
        removeOutput("dac");
        ASSERT_TRUE(comesToSay("Playback error: No audio output device is available."));
        createOutput("dac");
        ASSERT_TRUE(playsAgain());
    }
    printFigure("removals after which it was heard again", rounds, "");
}

TEST_F(SoundLoss, OneOfTwoOutputsIsRemoved) {
    QString output = "dac";
    for (int round = 0; round < rounds; ++round) {
        const QString next = formatText("spare{}", round);
        createOutput(next);
        // The new output exists before the old one goes, so one is left at each moment. Round 0
        // removes "dac" and keeps "spare0"; round 1 removes "spare0" and keeps "spare1".
        removeOutput(std::exchange(output, next));
        // No play command is sent, unlike in the other tests: the player has to move over by
        // itself.
        ASSERT_TRUE(isHeardOn(output));
    }
    printFigure("removals after which it played on through the other", rounds, "");
    expectAtMost("errors logged", double(log.recentEntries(10, RavoLogLevel::error).size()), "", 0);
}

} // namespace
} // namespace ravo
