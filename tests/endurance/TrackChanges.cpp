// Skips and seeks through the real player for a long time, and watches what it holds on to.

#include "Evidence.h"
#include "Platform/Base/Files.h"
#include "support/tags/TaggedFiles.h"

namespace ravo {
namespace {

constexpr int changes = 2000;
constexpr int changesPerLine = 200;
constexpr int songSeconds = 30;

struct Song {
    const char* extension;
    const char* options;
};

/// Some neighbours share a format and join without a gap; the others need a new stream.
constexpr Song songs[] = {{"flac", "-ar 44100"}, {"mp3", "-ar 44100"}, {"flac", "-ar 96000 -sample_fmt s32"},
    {"m4a", "-ar 48000"}, {"m4a", "-ar 48000 -c:a alac"}, {"wav", "-ar 22050 -ac 1"}, {"aiff", "-ar 44100"},
    {"aac", "-ar 44100"}, {"caf", "-ar 48000"}, {"flac", "-ar 48000 -ac 6"}};

QString titleOf(int change) {
    return formatText("Song{}", change % std::ssize(songs));
}

/// Each with lyrics, and with a cover of its own where the format takes one.
QStringList writeSongs() {
    const FilePath music = MusicAppConfig::defaultMusicFolderPath();
    const TemporaryFolder covers;
    createDirectories(music);
    QStringList paths;
    for (int index = 0; const auto& [extension, options] : songs) {
        const FilePath path = music / (titleOf(index++) + u'.' + extension);
        QString inputs = formatText("-v error -f lavfi -i anoisesrc=d={}:a=0.1", songSeconds);
        if (QStringList{"flac", "mp3", "m4a"}.contains(extension)) {
            const FilePath cover = encodePicture(covers.path() / (titleOf(index) + ".png"), 500 + index, 500);
            inputs += formatText(" -i {} -c:v copy -disposition:v attached_pic", cover.text());
        }
        runTool("ffmpeg", formatText("{} -ac 2 {}", inputs, options).split(u' ') << path.text());
        File::openForAppending(path.withoutExtension().appending(".lrc")).write("[00:00.00]la\n[00:10.00]di\n");
        paths << path.text();
    }
    return paths;
}

struct Holdings {
    double megabytes = 0;
    double threads = 0;
    double descriptors = 0;
};

Holdings holdingsOf(qint64 processID) {
    const auto count = [=](const char* folder) {
        return double(listDirectory(FilePath(formatText("/proc/{}/{}", processID, folder))).size());
    };
    return {memoryMegabytes("VmRSS", processID), count("task"), count("fd")};
}

/// Workers and buffers come and go, so one look proves little.
double median(std::span<Holdings> samples, double Holdings::*field) {
    std::ranges::sort(samples, {}, field);
    return samples[samples.size() / 2].*field;
}

TEST(TrackChanges, LeaveMemoryThreadsAndDescriptorsFlat) {
    MusicLibraryStore().saveConfig({.repeatMode = RepeatMode::all});
    const RunningPlayer player(writeSongs());
    const auto seek = [](double seconds) { runTool("playerctl", {"position", QString::number(seconds)}); };
    std::vector<Holdings> samples;
    std::vector<Holdings> lines;

    for (int change = 0; change < changes; ++change) {
        ASSERT_TRUE(RunningPlayer::comesToPlay("Playing " + titleOf(change))) << "at change " << change;
        seek(1 + change * 7 % 20);
        samples.push_back(holdingsOf(player.processID()));
        // Now and then a track is left to end by itself.
        change % 13 == 0 ? seek(songSeconds - 0.2) : void(runTool("playerctl", {"next"}));

        if (std::ssize(samples) == changesPerLine) {
            const Holdings& line = lines.emplace_back(Holdings{median(samples, &Holdings::megabytes),
                median(samples, &Holdings::threads), median(samples, &Holdings::descriptors)});
            fmt::print("  up to change {:4}: {:6.2f} MB resident, {} threads, {} descriptors\n", change + 1,
                line.megabytes, line.threads, line.descriptors);
            std::fflush(stdout);
            samples.clear();
        }
    }

    // The first changes fill the caches and start the workers.
    const Holdings& warm = lines[1];
    expectAtMost("growth of memory after the first 400 changes", lines.back().megabytes - warm.megabytes, "MB", 1);
    expectAtMost("growth of threads", lines.back().threads - warm.threads, "", 2);
    expectAtMost("growth of descriptors", lines.back().descriptors - warm.descriptors, "", 2);
    expectAtMost("errors logged",
        double(RavoAppLogger::shared("RavoMusic").recentEntries(100, RavoLogLevel::error).size()), "", 0);
}

} // namespace
} // namespace ravo
