// The player's view model on a home folder that runs out of space. scripts/endure mounts a small one.

#include "Evidence.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"

#include <QCoreApplication>

#include <filesystem>

namespace ravo {
namespace {

struct FullDisk : testing::Test, TestPlayer {
    const FilePath music = MusicAppConfig::defaultMusicFolderPath();
    const FilePath filler = homeDirectory() / "filler";
    const MusicLibraryStore store;
    const TemporaryFolder originals;
    MusicLibrarySnapshot library;
    QSet<Uuid> everyID;

    void SetUp() override {
        ASSERT_LE(std::filesystem::space(homeDirectory().c_str()).capacity, 64 << 20)
            << "This disk is not for filling.";
    }

    void TearDown() override {
        const auto leftovers = leftoversIn(music).size() + leftoversIn(store.baseDirectory()).size();
        expectAtMost("temporary files left", double(leftovers), "", 0);
        expectAtMost(
            "tracks that lost file, plays, star or playlist place", countLosses(library, store.loadLibrary()), "", 0);
    }

    void startCherishing() {
        library = storeCherishedLibrary();
        for (const TrackPtr& track : std::as_const(library.tracks))
            everyID.insert(track->id);
        start();
    }

    std::vector<FilePath> startWithManySongs() {
        const std::vector<FilePath> songs = copyIntoMusic(TestSound::noise(100).write(originals / "small.flac"), 1000);
        startCherishing();
        return songs;
    }

    /// Leaves enough room for a write to get under way.
    void fill(qsizetype room = 100'000) const {
        const auto available = qsizetype(std::filesystem::space(homeDirectory().c_str()).available);
        File::openForAppending(filler).write(QByteArray(available - room, 'x'));
    }

    void expectErrorNotice(const char* words) {
        EXPECT_TRUE(eventually([&] { return model->toastIsError() && model->toastMessage()->contains(words); }));
        fmt::print("  {} notice: {}\n", model->toastIsError() ? "error" : "NO ERROR",
            model->toastMessage().value_or(QString()));
    }
};

TEST_F(FullDisk, DuringALibrarySave) {
    startWithManySongs();
    const QByteArray before = readFile(store.libraryFileURL());
    fill();
    model->createPlaylist("New");
    expectErrorNotice("No space left");
    EXPECT_TRUE(readFile(store.libraryFileURL()) == before);

    removeFile(filler);
    model->prepareForTermination();
    EXPECT_EQ(store.loadLibrary().playlists.size(), 2);
}

TEST_F(FullDisk, DuringTagWrites) {
    std::vector<std::pair<FilePath, FilePath>> songs;
    for (const char* name : {"large.mp3", "large.flac"})
        songs.emplace_back(copyIntoMusic(writeLargeSong(originals / name), 1)[0], originals / name);
    startCherishing();
    fill(3'000'000);
    model->applyBatchTagPatch({.genre = "Full"}, everyID);
    expectErrorNotice("No tags were updated");
    for (const auto& [song, original] : songs)
        EXPECT_TRUE(readFile(song) == readFile(original)) << song.c_str();
    model->prepareForTermination();
}

TEST_F(FullDisk, BeforeRenames) {
    const std::vector<FilePath> songs = startWithManySongs();
    fill();
    model->renameFilesFromTags(everyID, FilenameTemplate::artistTitle);
    expectErrorNotice("No file was renamed");
    // The saves that end the job fail as well; the notice that says why nothing was renamed stays.
    EXPECT_TRUE(eventually([&] { return !model->isBusy() && !model->isSaving(); }));
    EXPECT_THAT(model->toastMessage().value_or(QString()).toStdString(), testing::HasSubstr("No file was renamed"));
    expectAtMost("files renamed", double(std::ranges::count_if(songs, std::not_fn(fileExists))), "", 0);
}

TEST_F(FullDisk, DuringRenames) {
    const std::vector<FilePath> songs = startWithManySongs();
    model->renameFilesFromTags(everyID, FilenameTemplate::artistTitle);
    // One turn of the event loop starts the renaming. Its result has to wait for the next.
    WorkQueue::shared().drain();
    QCoreApplication::sendPostedEvents();
    while (fileExists(library.tracks.first()->url))
        continue;
    fill();
    expectErrorNotice("No space left");
    printFigure("files renamed", double(std::ranges::count_if(songs, std::not_fn(fileExists))), "");

    // The last save fails as well, so the next start has only the old records to go by.
    model->prepareForTermination();
    EXPECT_EQ(countLosses(library, store.loadLibrary()), songs.size());
    removeFile(filler);
    start().prepareForTermination();
}

} // namespace
} // namespace ravo
