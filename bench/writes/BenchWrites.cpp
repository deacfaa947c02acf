// Writing a tag to every file of one folder, as the batch tag editor does, in a small folder and in a large one.

#include "Platform/Base/Allocator.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "support/Figures.h"
#include "support/tags/TaggedFiles.h"

#include <QCoreApplication>

namespace ravo {
namespace {

/// Milliseconds for each file of a batch over a folder of that many songs, the median of five batches.
double millisecondsPerFileOfABatch(const TemporaryFolder& scratch, const QByteArray& song, int fileCount) {
    const FilePath folder = scratch / FilePath(formatText("batch of {}", fileCount));
    std::vector<FilePath> files;
    files.reserve(fileCount);
    for (int number = 0; number < fileCount; ++number)
        files.push_back(scratch.write(folder.fileName() / FilePath(formatText("{:05} - Song.mp3", number)), song));
    int take = 0;
    // A write that changes nothing is no write, so each batch sets a genre of its own.
    const double batch = typicalMillisecondsFor([&] {
        const AudioTagMetadata tags{.genre = formatText("Take {}", ++take)};
        for (const FilePath& file : files)
            AudioTagEditorEngine::writeMetadata(tags, file);
    });
    return batch / fileCount;
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    const QCoreApplication application(argc, argv);
    const TemporaryFolder scratch;
    const QByteArray song = readFile(encodeTone(scratch / "model.mp3", "-t 0.6 -b:a 32k"));
    const double small = millisecondsPerFileOfABatch(scratch, song, 100);
    const double large = millisecondsPerFileOfABatch(scratch, song, 10'000);
    printFigure("A tag write in a batch over a folder of 100", small, "ms");
    printFigure("A tag write in a batch over a folder of 10,000", large, "ms");
    printFigure("The folder of 10,000 against that of 100", large / small, "x per file", 1.5);
}
