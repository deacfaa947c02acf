// Writing a tag to every file of one folder, as the batch tag editor does, in a small folder and in a large one; and
// a batch of the player's own over many of the songs of a large library.

#include "Platform/Base/Allocator.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "support/Figures.h"
#include "support/audio/RecordingSink.h"
#include "support/running/LargeLibrary.h"
#include "support/tags/TaggedFiles.h"

#include <QCoreApplication>

#include <thread>

namespace ravo {
namespace {

std::vector<FilePath> writeCopies(const FilePath& folder, const QByteArray& song, int fileCount) {
    createDirectories(folder);
    std::vector<FilePath> files;
    files.reserve(fileCount);
    for (int number = 0; number < fileCount; ++number) {
        files.push_back(folder / FilePath(formatText("{:05} - Song.mp3", number)));
        replaceFile(files.back(), song, {.sync = false});
    }
    return files;
}

/// Milliseconds for each file of a batch over a folder of that many songs, the median of five batches.
double millisecondsPerFileOfABatch(const TemporaryFolder& scratch, const QByteArray& song, int fileCount) {
    const std::vector<FilePath> files =
        writeCopies(scratch / FilePath(formatText("batch of {}", fileCount)), song, fileCount);
    int take = 0;
    // A write that changes nothing is no write, so each batch sets a genre of its own.
    const double batch = typicalMillisecondsFor([&] {
        const AudioTagMetadata tags{.genre = formatText("Take {}", ++take)};
        for (const FilePath& file : files)
            AudioTagEditorEngine::writeMetadata(tags, file);
    });
    return batch / fileCount;
}

/// Runs the event loop until the player has nothing left to do, and gives the longest turn in milliseconds.
double longestTurnUntilIdle(const MusicStudioViewModel& model) {
    double longest = 0;
    while (model.isBusy()) {
        longest = std::max(longest, millisecondsFor([] { QCoreApplication::processEvents(); }));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return longest;
}

/// The batch tag editor's write to 10,000 songs of a stored library of 100,000 tracks, from the click until the
/// player is done, with the real clock.
void measureBatchInALargeLibrary(const QByteArray& song) {
    constexpr int trackCount = 100'000;
    constexpr int fileCount = 10'000;
    storeLargeLibrary(trackCount - fileCount);
    const std::vector<FilePath> files =
        writeCopies(MusicAppConfig::defaultMusicFolderPath() / "Batch", song, fileCount);
    MusicStudioViewModel model([](const FileRequest&) { return std::vector<FilePath>(); },
        std::make_unique<RecordingSink>(), MusicLibraryStore::defaultDirectory(), Clock::system());
    longestTurnUntilIdle(model);
    model.openExternalAudioURLs(files, false);
    longestTurnUntilIdle(model);
    QSet<Uuid> batch;
    for (const TrackPtr& track : model.tracks()) {
        if (track->url.parent().fileName() == FilePath("Batch"))
            batch.insert(track->id);
    }
    if (model.tracks().size() != trackCount || batch.size() != fileCount)
        qFatal("The library is not as it should be for the batch.");

    double longest = 0;
    const double total = millisecondsFor([&] {
        longest = millisecondsFor([&] { model.applyBatchTagPatch({.genre = "Batch"}, batch); });
        longest = std::max(longest, longestTurnUntilIdle(model));
    });
    printFigure("A batch of 10,000 at a library of 100,000", total / 1000, "s");
    printFigure("Longest hold of the main thread, without views", longest, "ms");
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    const QCoreApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP"))
        qFatal("Run this through scripts/bench: it writes a library into the home folder.");
    const TemporaryFolder scratch;
    const QByteArray song = readFile(encodeTone(scratch / "model.mp3", "-t 0.6 -b:a 32k"));
    const double small = millisecondsPerFileOfABatch(scratch, song, 100);
    const double large = millisecondsPerFileOfABatch(scratch, song, 10'000);
    printFigure("A tag write in a batch over a folder of 100", small, "ms");
    printFigure("A tag write in a batch over a folder of 10,000", large, "ms");
    printFigure("The folder of 10,000 against that of 100", large / small, "x per file", 1.5);
    measureBatchInALargeLibrary(song);
    WorkQueue::shared().drain();
}
