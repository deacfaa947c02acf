/*
 * Drives the player's view model through scans, edits, renames, crashes and quits, and checks that
 * its records, the stored library and the files on disk still agree. A typical test writes songs,
 * starts the player, asks for a job and settles before it looks, because jobs run in the shared
 * work queue and report through the event loop. An orderly quit goes through
 * prepareForTermination, while a crash is played by dropping the model without it; the next start
 * then shows what had been stored. Notices, searches and delayed saves depend on a clock that the
 * tests advance by hand.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Localization/RavoLanguage.h"
#include "support/player/TestPlayer.h"

#include <QCoreApplication>

#include <filesystem>
#include <span>

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// GoogleTest builds a new fixture for each test, so what TestPlayer brings, such as the model and
// the clock, starts afresh. Within a test, restart replaces the player but leaves the files as
// they are.
struct Library : testing::Test, TestPlayer {
    // Songs written here are found by the first scan without a folder having to be added.
    const FilePath music = MusicAppConfig::defaultMusicFolderPath();

    // Gives the same path to every later request, whatever it asks for. The path is captured by
    // value, so the caller's argument need not outlive the call.
    void answerPanelWith(const FilePath& path) {
        choose = [path](const FileRequest&) { return std::vector{path}; };
    }
    // A snapshot: tracks that a later scan brings in are not part of it.
    QSet<Uuid> everyID() const {
        QSet<Uuid> ids;
        for (const TrackPtr& entry : model->tracks())
            ids.insert(entry->id);
        return ids;
    }
    // The request returns before the scan has a result, so a test that wants to change something
    // in between calls rescanLibrary itself.
    void rescan() {
        model->rescanLibrary();
        settle();
    }
    /// Returns when the files have their new names and the view model has yet to hear of it.
    void renameUnreported(const QSet<Uuid>& ids) {
        model->renameFilesFromTags(ids, FilenameTemplate::artistTitle);
        // The first drain finishes the planning, and the posted events bring the plan back and set
        // off the renaming. The second drain waits for that, and as no events are sent afterwards,
        // its report stays undelivered.
        WorkQueue::shared().drain();
        QCoreApplication::sendPostedEvents();
        WorkQueue::shared().drain();
    }
    // Quits in the orderly way, which stores what has changed. Tests of a crash reset the model
    // instead.
    void restart() {
        model->prepareForTermination();
        start();
    }
    /// Also waits for the saves asked for so far, and for what a failed one tells, which no job waits for.
    void settleWithSaves() {
        settle();
        EXPECT_TRUE(eventually([this] { return !model->isSaving(); }));
    }
    /// Copies of one song tagged with the genre, under names in the order of the library.
    std::vector<FilePath> songsOfGenre(const QString& genre, int count) {
        const QByteArray song = readFile(writeSong("0000.mp3", {"genre=" + genre}));
        std::vector<FilePath> songs{music / "0000.mp3"};
        // Padding to four digits makes the order by name the order by number; without it 10 would
        // come before 2.
        for (int number = 1; number < count; ++number)
            songs.push_back(music / FilePath(formatText("{:04}.mp3", number)));
        for (const FilePath& copy : std::span(songs).subspan(1))
            replaceFile(copy, song, {.sync = false});
        return songs;
    }
};

/// Those of the songs that have been written over since `before` was taken of them, without a turn of the event loop.
std::vector<FilePath> writtenSince(const std::vector<FilePath>& songs, const std::vector<FileIdentity>& before) {
    std::vector<FilePath> written;
    for (std::size_t index = 0; index < songs.size(); ++index) {
        // A written file is known by its new identity, since a write puts another file in place of
        // the old one. Songs and identities are paired by index, so both lists have to come from
        // the same songs in the same order.
        if (fileStatus(songs[index])->identity != before[index])
            written.push_back(songs[index]);
    }
    return written;
}

// Each song has to exist at this moment, as there is no identity to stand in for a missing file.
std::vector<FileIdentity> identitiesOf(const std::vector<FilePath>& songs) {
    std::vector<FileIdentity> identities;
    std::ranges::transform(
        songs, std::back_inserter(identities), [](const FilePath& song) { return fileStatus(song)->identity; });
    return identities;
}

TEST_F(Library, GroupsAndSearchesWhatTheFirstStartFinds) {
    writeSong("2.flac", {"artist=Nina", "album=blue", "track=2", "genre=Café"});
    writeSong("1.mp3", {"artist=NINA", "album=Blue", "track=1"});
    writeSong("0.flac", {"artist=Nina", "album=Blue"});
    writeSong("x.flac", {"artist=Zed", "album=apple"});
    start();
    EXPECT_EQ(model->toastMessage(), "Library updated: 4 tracks (0 Hi-Res)");
    // Albums are grouped without regard to case, so blue and Blue are one. Artists are not: Nina,
    // NINA and Zed make three.
    ASSERT_EQ(model->albums().size(), 2);
    // The album apple sorts before Blue, hence the index 1. Track 0 has no number and comes after
    // the numbered ones.
    EXPECT_THAT(titlesOf(model->albums()[1].tracks), ElementsAre("1", "2", "0"));
    EXPECT_EQ(model->artists().size(), 3);

    // Case does not matter to a search but accents do, so cafe finds nothing. The last query runs
    // an artist and an album together, which must not match across the border of two fields.
    const std::pair<QString, QStringList> searches[] = {
        {"CAFÉ", {"2"}}, {"cafe", {}}, {"mp3", {"1"}}, {"zedapple", {}}};
    for (const auto& [query, found] : searches) {
        model->setSearchQuery(query);
        // A query takes effect after a short delay, so the list is still the old one until the
        // clock has moved.
        clock.advance(Seconds(0.08));
        EXPECT_EQ(titlesOf(model->displayedTracks()), found) << query.toStdString();
    }

    RavoLanguage::setCurrent(RavoLanguage::tr);
    rescan();
    EXPECT_EQ(model->toastMessage(), "Kütüphane güncellendi: 4 parça (0 Hi-Res)");
}

TEST(DisplayRequest, ASearchOfManyTracksKeepsTheirOrderAndPositions) {
    TrackList tracks;
    for (int number = 0; number < 10'000; ++number) {
        const QString title = number % 7 == 0 ? formatText("Wanted {}", number) : formatText("Other {}", number);
        tracks.append(makeTrack({.id = makeUuid(), .url = FilePath(formatText("/m/{}.flac", number)), .title = title}));
    }
    const TrackCatalog catalog(tracks);
    const DisplayList found = DisplayRequest{catalog, DisplayRequest::WholeLibrary(), "wanted"}.result();
    // The multiples of 7 below 10,000 run from 0 to 9996 = 7 * 1428, which makes 1429 of them, and
    // the hit in a given row lies at seven times that row.
    ASSERT_EQ(found.tracks.size(), 1429);
    for (qsizetype row = 0; row < found.tracks.size(); ++row) {
        EXPECT_EQ(found.sourcePosition(row), row * 7);
        EXPECT_EQ(found.tracks[row], catalog.tracks()[row * 7]);
    }
}

TEST_F(Library, OnlyAnotherPageAlbumOrSearchMakesAnotherList) {
    writeSong("a.flac", {"artist=Nina", "album=Dawn"});
    writeSong("b.mp3", {"artist=Omar", "album=Dusk"});
    start();
    // Kept as a copy, so that the edit and the rescan among the steps cannot change it before the
    // last step uses it.
    const AlbumGroup dawn = model->albums().first();
    const auto search = [this](const QString& query) {
        model->setSearchQuery(query);
        clock.advance(Seconds(0.08));
        settle();
    };
    // A plus marks a step that has to change the list number, an equals sign one that must not.
    // Each step starts from the state the one before it left, so their order matters: the same
    // search, which differs by a trailing space, has to follow the one for omar.
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"+search", [&] { search("nina"); }},
        {"+another search", [&] { search("omar"); }},
        {"=favourite", [&] { model->toggleFavorite(track("b")->id); }},
        {"=same search", [&] { search("omar "); }},
        {"+cleared search", [&] { model->setSearchQuery({}); }},
        {"=play", [&] { model->playTrack(track("a")); }},
        {"=edit", [&] { model->applyBatchTagPatch({.genre = "Jazz"}, {track("a")->id}); }},
        {"=rescan", [&] { rescan(); }},
        {"+page", [&] { model->setSelectedDestination(MusicSidebarDestination::queue); }},
        {"=queued", [&] { model->enqueueEnd(track("b")); }},
        {"=same page", [&] { model->setSelectedDestination(MusicSidebarDestination::queue); }},
        {"+album", [&] { model->setSelectedAlbumForDetail(dawn); }},
    };
    for (const auto& [step, action] : steps) {
        const int before = model->displayedListNumber();
        action();
        settle();
        EXPECT_EQ(model->displayedListNumber() != before, step.front() == '+') << step;
    }
}

TEST_F(Library, SelectingTheWholeLibraryFollowsItsEditsAndGivesWayToAClick) {
    for (const char* name : {"a.flac", "b.mp3", "c.flac"})
        writeSong(name);
    start();
    model->selectAllTracks();
    settle();
    EXPECT_EQ(model->selectedTrackIDs(), everyID());
    EXPECT_EQ(titlesOf(model->selectedTracks()), titlesOf(model->tracks()));

    model->toggleFavorite(track("b")->id);
    // The iterator can be compared with the end from a second call because selectedTracks gives
    // out a reference to one list and not a new list each time. What it finds has to be the
    // changed record, not the one that was current when everything was selected.
    const auto favorite = std::ranges::find(model->selectedTracks(), "b", &AudioTrack::title);
    ASSERT_NE(favorite, model->selectedTracks().end());
    EXPECT_TRUE((*favorite)->isFavorite);
    // Taking out one ID has to count although the whole library had been selected at once.
    model->selectedTrackIDs.edit().remove(track("a")->id);
    EXPECT_THAT(titlesOf(model->selectedTracks()), UnorderedElementsAre("b", "c"));

    model->selectAllTracks();
    // The click comes before selectAllTracks has settled, and a selection that arrives late must
    // not replace it.
    model->selectedTrackIDs.set({track("c")->id});
    settle();
    EXPECT_THAT(titlesOf(model->selectedTracks()), ElementsAre("c"));
}

TEST_F(Library, NothingIsWrittenBeforeTheStoredLibraryHasLoaded) {
    writeSong("a.flac");
    start().createPlaylist(" Kept\n");
    model->prepareForTermination();
    const FilePath file = MusicLibraryStore().libraryFileURL();
    // Replacing the file would change its identity, so an equal identity later on means that
    // nothing was saved over it.
    const auto stored = fileStatus(file)->identity;

    launch();
    model->createPlaylist("Never loaded");
    // At this point the model knows only the new playlist. Saving on the way out would put that in
    // place of the stored library and lose the playlist Kept.
    model->prepareForTermination();
    EXPECT_EQ(fileStatus(file)->identity, stored);

    launch();
    // If loading does get to finish, the early playlist is not lost either: it joins the stored
    // one, which stays first.
    model->createPlaylist("Early");
    settle();
    restart();
    ASSERT_EQ(model->playlists().size(), 2);
    EXPECT_EQ(model->playlists()[0].name, "Kept");
}

TEST_F(Library, WhatHappensDuringARescanWinsOverItsResult) {
    const TemporaryFolder elsewhere;
    writeSong("a.flac");
    writeSong("b.flac", {"artist=Nina"});
    start().toggleFavorite(track("b")->id);
    TestSound::noise(100).write(elsewhere / "c.wav");

    // Nothing settles here, so the favourite and the rename fall between the request and the
    // result of the scan, which may still describe a as it was and b under its old name.
    model->rescanLibrary();
    model->toggleFavorite(track("a")->id);
    model->renameFilesFromTags({track("b")->id}, FilenameTemplate::artistTitle);
    settle();
    EXPECT_TRUE(track("a")->isFavorite);
    EXPECT_TRUE(track("b")->isFavorite);
    EXPECT_EQ(track("b")->url, music / "Nina - b.flac");

    // A folder added meanwhile makes the scan start again, over every folder.
    model->rescanLibrary();
    answerPanelWith(elsewhere.path());
    model->addWatchedFolderViaPanel();
    settle();
    EXPECT_THAT(titlesOf(model->tracks()), UnorderedElementsAre("a", "b", "c"));
}

TEST_F(Library, AFavouriteSurvivesItsFolderBeingAway) {
    writeSong("a.flac");
    start().toggleFavorite(track("a")->id);
    // With the folder away, a rescan finds none of its files. That must not count as the songs
    // being gone for good, or they would come back as new tracks without their favourite.
    renameFile(music, homeDirectory() / "away");
    rescan();
    renameFile(homeDirectory() / "away", music);
    rescan();
    restart();
    EXPECT_TRUE(track("a")->isFavorite);
}

TEST_F(Library, OnlyAudioFilesAreImportedAndEachOnlyOnce) {
    const TemporaryFolder folder;
    TestSound::noise(100).write(folder / "a.flac");
    TestSound::noise(100).write(folder / "b.WAV");
    createDirectories(folder / "folder.flac");
    // Of these entries only a.flac is a song that exists: the others are the playlist itself, a
    // folder named like a song and a missing file. The repeat stays in the playlist, while the
    // library takes the song once.
    answerPanelWith(folder.write("Mix.m3u", "a.flac\na.flac\nMix.m3u\nfolder.flac\ngone.mp3"));
    start().importM3UPlaylistViaPanel();
    // The dot in the second path must not make a second track of a.flac, capitals in an extension
    // do not matter, and the playlist file is not taken for a song.
    model->openExternalAudioURLs({folder / "b.WAV", folder / "./a.flac", folder / "Mix.m3u"}, true);
    settle();

    EXPECT_THAT(titlesOf(model->tracks()), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(titlesOf(model->displayedTracks()), ElementsAre("a", "a"));
    EXPECT_THAT(titlesOf(model->playQueue()), ElementsAre("b", "a"));
}

TEST_F(Library, AFileThatCannotBeOpenedIsReportedAsATrackWhoseFileHasGone) {
    const FilePath gone = writeSong("gone.flac");
    start();
    removeFile(gone);
    model->playTrack(track("gone"));
    const auto goneNotice = [](const char* name) {
        return formatText("Playback error: “{}”: No such file or directory", name);
    };
    EXPECT_TRUE(eventually([&] { return model->toastMessage() == goneNotice("gone.flac"); }));

    const TemporaryFolder folder;
    createDirectories(folder / "folder.flac");
    // The content stays that of a wave file, so it is the extension alone that gets this one
    // refused.
    renameFile(TestSound::noise(100).write(folder / "wave.wav"), folder / "wave.ogg");
    const std::pair<FilePath, QString> cases[] = {{folder / "missing.flac", goneNotice("missing.flac")},
        {folder / "folder.flac", "Playback error: “folder.flac”: Is a directory"},
        {folder.write("notes.txt", "la la"), "Playback error: “notes.txt”: Invalid data found when processing input"},
        {folder / "wave.ogg", "Playback error: “wave.ogg”: Unsupported file type “.ogg”"}};
    for (const auto& [path, notice] : cases) {
        // Lets the previous notice run out, so that a text left over from the case before cannot
        // pass for the new one.
        clock.advance(Seconds(4));
        ASSERT_FALSE(model->toastMessage());
        model->openExternalAudioURLs({path}, true);
        settle();
        EXPECT_EQ(model->toastMessage(), notice);
        EXPECT_TRUE(model->toastIsError());
    }
    clock.advance(Seconds(4));
    model->reportUnreachable({"file://server/a.flac"});
    EXPECT_EQ(model->toastMessage(), goneNotice("a.flac"));
    // The notice shows just the file name, while the log keeps the full address.
    EXPECT_EQ(RavoAppLogger::shared("RavoMusic").recentEntries(1, RavoLogLevel::error).at(0).message,
        "Playback error: “file://server/a.flac”: No such file or directory");
    RavoLanguage::setCurrent(RavoLanguage::tr);
    model->reportUnreachable({"file://server/b.flac"});
    // Only the wording around the reason is translated; the reason itself stays in English.
    EXPECT_EQ(model->toastMessage(), "Oynatma hatası: “b.flac”: No such file or directory");
    RavoLanguage::setCurrent(RavoLanguage::en);
    // None of the refused files has entered the library, and the track whose file was removed is
    // still listed.
    EXPECT_THAT(titlesOf(model->tracks()), ElementsAre("gone"));
}

TEST_F(Library, APlaylistTakesATrackOnceAndLeavesTheScreenWhenDeleted) {
    const FilePath second = writeSong("b.flac");
    writeSong("a.flac");
    start().createPlaylist("Mix", {second});
    model->createPlaylist("Other");
    const Uuid mix = model->playlists()[0].id;
    model->setSelectedDestination(mix);
    // The playlist already holds b, which keeps its place, and a goes behind it.
    model->addTracks(everyID(), mix);
    EXPECT_THAT(titlesOf(model->displayedTracks()), ElementsAre("b", "a"));
    EXPECT_EQ(model->toastMessage(), "Added 2 track(s) to 'Mix'.");

    // The deleted playlist is the page on show, so the display has to fall back to the whole
    // library.
    model->deletePlaylist(mix);
    EXPECT_THAT(titlesOf(model->displayedTracks()), ElementsAre("a", "b"));
    restart();
    ASSERT_EQ(model->playlists().size(), 1);
    EXPECT_EQ(model->playlists()[0].name, "Other");
}

TEST_F(Library, TheDemoTrackKeepsItsRecordWhenItIsMadeAgain) {
    // A play counts once the engine reports the track sounding, which may be after every job has ended.
    const auto counts = [this](int plays) {
        // The check for an empty library has to come first, since there is no track to index until
        // the first job has made one.
        return eventually([&] { return !model->tracks().isEmpty() && model->tracks()[0]->playCount == plays; });
    };
    start().generateAndPlaySampleHiResTrack();
    ASSERT_TRUE(counts(1));
    settle();
    const Uuid id = model->currentTrack()->id;
    model->generateAndPlaySampleHiResTrack();
    ASSERT_TRUE(counts(2));
    settle();
    // The scan meets a file that has been made twice and has to tie it to the known record,
    // instead of adding a second track or starting the count again.
    rescan();
    ASSERT_EQ(model->tracks().size(), 1);
    EXPECT_EQ(model->tracks()[0]->id, id);
    EXPECT_EQ(model->tracks()[0]->playCount, 2);
    EXPECT_TRUE(model->hasActiveLyrics());
}

TEST_F(Library, AnEditToAFormatThatIsNotWrittenOutlastsRescansAndFurtherEdits) {
    writeSong("a.m4a", {"artist=Old"});
    std::filesystem::permissions(writeSong("b.mp3").c_str(), std::filesystem::perms::owner_read);
    start().applyBatchTagPatch({.artist = "New"}, everyID());
    settle();
    // This format can be written, but the file is read-only. The edit failed, so the record must
    // not claim the new artist.
    EXPECT_EQ(track("b")->artist, "");

    // The patch leaves the artist out, and the one set before has to survive it.
    model->applyBatchTagPatch({.genre = "Jazz", .artworkData = "a cover"}, {track("a")->id});
    settle();
    // Without the caches the rescan cannot lean on earlier readings. The file of a still names the
    // old artist, so the edit has to come from the stored library.
    ASSERT_GT(std::filesystem::remove_all(cachesDirectory().c_str()), 0);
    restart();
    rescan();
    EXPECT_EQ(track("a")->artist, "New");
    EXPECT_EQ(track("a")->genre, "Jazz");
}

TEST_F(Library, AFileThatCannotBeWrittenIsCountedNamedAndKeepsItsRecord) {
    const FilePath gone = writeSong("gone.flac", {"genre=Folk"});
    const FilePath locked = writeSong("locked.mp3", {"genre=Folk"});
    const FilePath damaged = writeSong("damaged.flac", {"genre=Folk"});
    writeSong("fine.mp3", {"genre=Folk"});
    writeSong("other.m4a", {"genre=Folk"});
    start();
    std::filesystem::remove(gone.c_str());
    std::filesystem::permissions(locked.c_str(), std::filesystem::perms(0444));
    QByteArray bytes = readFile(damaged);
    // A FLAC file begins with the four bytes fLaC. Spoiling them after the start gives a track
    // that was scanned while whole and can no longer be written.
    replaceFile(damaged, bytes.replace(0, 4, "fLaX"));

    model->applyBatchTagPatch({.genre = "Jazz"}, everyID());
    settle();
    EXPECT_TRUE(model->toastIsError());
    // The 1 written is fine.mp3 and the 1 catalog-only is other.m4a, while damaged, gone and
    // locked make up the 3. Only the first of the failures is named.
    EXPECT_EQ(model->toastMessage(),
        "Updated tags on 2 track(s) (1 written to audio files, 1 catalog-only); 3 could not be written: "
        "“damaged.flac” and 2 more, see Settings & Logs.");
    EXPECT_THAT((QStringList{track("gone")->genre, track("locked")->genre, track("damaged")->genre,
                    track("fine")->genre, track("other")->genre}),
        ElementsAre("Folk", "Folk", "Folk", "Jazz", "Jazz"));
    // Starting again shows what was stored, so the failed edit must not have reached the library
    // file either.
    restart();
    EXPECT_EQ(track("locked")->genre, "Folk");

    RavoLanguage::setCurrent(RavoLanguage::tr);
    model->applyBatchTagPatch({.genre = "Blues"}, {track("locked")->id, track("fine")->id});
    settle();
    EXPECT_EQ(model->toastMessage(),
        "1 parça etiketlendi (1 ses dosyasına yazıldı, 0 kütüphanede); 1 dosyaya yazılamadı: “locked.mp3”, bkz. "
        "Ayarlar & Loglar.");
    RavoLanguage::setCurrent(RavoLanguage::en);

    model->renameFilesFromTags(everyID(), FilenameTemplate::artistTitle);
    settle();
    EXPECT_TRUE(model->toastIsError());
    // Renaming needs write access to the folder and not to the file, so the locked and the damaged
    // song, which could not be tagged, do get new names.
    EXPECT_EQ(model->toastMessage(),
        "Renamed 4 file(s) using template Artist - Title.ext; 1 skipped: “gone.flac”, see Settings & Logs.");
}

TEST_F(Library, ACrashDuringABatchLosesOnlyTheRecordsOfItsLastMomentAndNoRecordShowsWhatItsFileLacks) {
    const std::vector<FilePath> songs = songsOfGenre("Folk", 1000);
    start();
    const std::vector<FileIdentity> before = identitiesOf(songs);
    model->applyBatchTagPatch({.genre = "Jazz"}, everyID());

    // The job's end is never heard of, since no turn of the event loop comes, as after a crash. Once a file beyond
    // those seen written is written too, the job has handed theirs over.
    const Seconds deadline = Clock::system().monotonic() + Seconds(30);
    std::vector<FilePath> handedOver;
    // Timed by the system clock, because the test's own clock moves only when it is advanced and
    // would never reach a deadline.
    while (handedOver.size() < 20 && Clock::system().monotonic() < deadline)
        handedOver = writtenSince(songs, before);
    // Waits for one file more without adding it to the list, since the record of the newest file
    // may not have been handed over yet.
    while (writtenSince(songs, before).size() == handedOver.size() && Clock::system().monotonic() < deadline)
        continue;
    ASSERT_LT(handedOver.size(), songs.size()) << "The batch was over before it could be looked at.";
    // Lets the delayed save come due, so that the records handed over reach the disk before the
    // crash.
    clock.advance(Seconds(1));
    model.reset();
    // The job may outlive the model in the shared queue. Draining keeps it from writing files
    // while the next player starts.
    WorkQueue::shared().drain();

    start();
    QHash<FilePath, QString> shown;
    for (const TrackPtr& record : model->tracks()) {
        shown.insert(record->url, record->genre);
        // The old genre is what a file shows until a rescan, if its record was not handed over.
        if (record->genre != "Folk") {
            EXPECT_EQ(record->genre, AudioTagEditorEngine::readMetadata(record->url).genre) << record->url.c_str();
        }
    }
    ASSERT_EQ(shown.size(), songs.size());
    for (const FilePath& song : handedOver)
        EXPECT_EQ(shown.value(song), QString("Jazz")) << song.c_str();
}

TEST_F(Library, ABatchStoppedByQuittingSaysInTheLogHowFarItGotAndWhereWhatWasLeftBegins) {
    const std::vector<FilePath> songs = songsOfGenre("Folk", 1000);
    start();
    const std::vector<FileIdentity> before = identitiesOf(songs);
    model->applyBatchTagPatch({.genre = "Jazz"}, everyID());
    // Waits without a turn of the event loop until the first file has been replaced, so that the
    // quit falls inside the batch.
    while (writtenSince(songs, before).empty())
        continue;
    model->prepareForTermination();

    const TrackList targets = model->tracks();
    // Files are written in the order of the library, so the first one that still says Folk divides
    // the list, and its index is the number of files written.
    const auto left = std::ranges::find_if(targets,
        [](const TrackPtr& target) { return AudioTagEditorEngine::readMetadata(target->url).genre == "Folk"; });
    ASSERT_NE(left, targets.end()) << "The batch was over before the quit.";
    const auto written = left - targets.begin();
    // Counting over all records, not just those before the divide, also shows up a record that
    // changed although its file was not reached.
    EXPECT_EQ(std::ranges::count(targets, "Jazz", &AudioTrack::genre), written);
    const std::vector<RavoLogEntry> entries = RavoAppLogger::shared("RavoMusic").recentEntries(1, RavoLogLevel::warn);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].category, "tags");
    EXPECT_EQ(entries[0].message,
        formatText("The tag write stopped as the player quit, with {} of 1000 files written; the rest, from “{}” on, "
                   "were left as they were.",
            written, (*left)->url.fileName().text()));
}

TEST_F(Library, AJobInWhichEveryFileFailedSaysThatNoneWasDone) {
    const FilePath gone = writeSong("gone.flac");
    start();
    removeFile(gone);
    const QSet<Uuid> target{track("gone")->id};
    struct Case {
        std::function<void()> job;
        const char* en;
        const char* tr;
    };
    const Case cases[] = {
        {[&] { model->applyBatchTagPatch({.genre = "Jazz"}, target); },
            "No tags were updated; 1 could not be written: “gone.flac”, see Settings & Logs.",
            "Hiçbir parça etiketlenmedi; 1 dosyaya yazılamadı: “gone.flac”, bkz. Ayarlar & Loglar."},
        {[&] { model->fillTagsFromFilenames(target); },
            "No filenames were parsed into tags; 1 could not be written: “gone.flac”, see Settings & Logs.",
            "Hiçbir parça dosya adından etiketlenmedi; 1 dosyaya yazılamadı: “gone.flac”, bkz. Ayarlar & Loglar."},
        {[&] { model->renameFilesFromTags(target, FilenameTemplate::artistTitle); },
            "No file was renamed; 1 skipped: “gone.flac”, see Settings & Logs.",
            "Hiçbir dosya yeniden adlandırılmadı; 1 dosya atlandı: “gone.flac”, bkz. Ayarlar & Loglar."},
    };
    for (const auto& [job, en, tr] : cases) {
        // A job in which everything failed leaves the record as it was, so the same job can run
        // again in the second language and has to fail in the same way.
        for (const auto& [language, notice] : {std::pair(RavoLanguage::en, en), std::pair(RavoLanguage::tr, tr)}) {
            RavoLanguage::setCurrent(language);
            job();
            settle();
            EXPECT_EQ(model->toastMessage(), notice);
            EXPECT_TRUE(model->toastIsError());
        }
    }
    RavoLanguage::setCurrent(RavoLanguage::en);
}

TEST_F(Library, ARenameCutShortByQuittingLeavesRecordsAndPlaylistsOnRealFiles) {
    const FilePath first = writeSong("0.flac", {"artist=Nina"});
    for (int number = 1; number < 20; ++number)
        writeSong(FilePath(QString::number(number) + ".flac"), {"artist=Nina"});
    start().createPlaylist("Mix", {first});
    // The lyrics keep their name when the song becomes Nina - 0.flac. The two names no longer
    // match after that, so the record has to hold on to the path of the lyrics.
    File::openForAppending(music / "0.lrc").write("[00:00.00]la");

    model->renameFilesFromTags(everyID(), FilenameTemplate::artistTitle);
    // The quit follows as soon as the first song has lost its old name, when others may still be
    // waiting. Wherever the line falls, each record has to point to the name its file really has.
    ASSERT_TRUE(eventually([&] { return !fileExists(first); }));
    restart();

    for (const TrackPtr& entry : model->tracks())
        EXPECT_TRUE(fileExists(entry->url)) << entry->url.c_str();
    EXPECT_THAT(model->playlists()[0].trackPaths, ElementsAre(music / "Nina - 0.flac"));
    EXPECT_EQ(track("0")->lyricsPath, music / "0.lrc");
}

TEST_F(Library, QuittingBetweenPlanningAndRenamingChangesNothing) {
    const FilePath song = writeSong("a.flac", {"artist=Nina"});
    start();
    model->renameFilesFromTags(everyID(), FilenameTemplate::artistTitle);
    // No event is delivered between the request and the quit, so the plan never comes back to set
    // off the renaming.
    model->prepareForTermination();

    // Reads the stored library directly, as a new player could follow or drop a leftover plan
    // before the test sees it.
    const MusicLibrarySnapshot stored = MusicLibraryStore().loadLibrary();
    EXPECT_TRUE(fileExists(song));
    EXPECT_EQ(stored.tracks.at(0)->url, song);
    EXPECT_FALSE(stored.plannedRenames);
}

TEST_F(Library, RecordsFindTheirFilesAfterACrashInTheMiddleOfARename) {
    // "b" takes the name that "a" gives up, "c" finds its name taken, and the crash comes before the turn of "e".
    writeSong("Nina - b.flac", {"artist=Nina", "title=a"});
    const FilePath b = writeSong("b.flac", {"artist=Nina"});
    const FilePath c = writeSong("c.flac", {"artist=Nina"});
    writeSong("Nina - c.flac", {"artist=Zed", "title=d"});
    const FilePath e = writeSong("e.flac", {"artist=Nina"});
    start().createPlaylist("Mix", {b, c, e});
    model->toggleFavorite(track("b")->id);
    settle();

    // Leaving d out keeps its file under the name that c is about to ask for.
    renameUnreported(everyID() - QSet{track("d")->id});
    model.reset();
    // Undoes the one rename that should not have happened yet, so that the disk looks as it would
    // after an earlier crash.
    renameFile(music / "Nina - e.flac", e);
    // With its own file gone as well, c must not be led to Nina - c.flac, which belongs to d. Its
    // playlist entry keeps the old path.
    removeFile(c);
    start();

    EXPECT_EQ(track("a")->url, music / "Nina - a.flac");
    // This path was that of a before the rename and is that of b now. Matching by path alone would
    // give the favourite of b to the wrong song or lose it.
    EXPECT_EQ(track("b")->url, music / "Nina - b.flac");
    EXPECT_EQ(track("d")->url, music / "Nina - c.flac");
    EXPECT_EQ(track("e")->url, e);
    EXPECT_TRUE(track("b")->isFavorite);
    EXPECT_THAT(model->playlists()[0].trackPaths, ElementsAre(track("b")->url, c, e));
    // The plan goes once it has been followed, but the save that drops it may still be on its way.
    EXPECT_TRUE(eventually([] { return !MusicLibraryStore().loadLibrary().plannedRenames; }));
}

TEST_F(Library, RenamesThatTheLibraryTookBeforeACrashAreNotFollowedAgain) {
    writeSong("Nina - b.flac", {"artist=Nina", "title=a"});
    const FilePath b = writeSong("b.flac", {"artist=Nina"});
    start().createPlaylist("Mix", {b});
    model->toggleFavorite(track("b")->id);
    settle();
    renameUnreported(everyID());
    // Lets the save come due, so the stored library already has the new paths. The plan says Nina
    // - b.flac became Nina - a.flac, and b.flac became Nina - b.flac. Following it a second time
    // would take b, now at Nina - b.flac, on to Nina - a.flac, the file of a.
    clock.advance(Seconds(1));
    model.reset();

    start();
    EXPECT_EQ(track("a")->url, music / "Nina - a.flac");
    EXPECT_EQ(track("b")->url, music / "Nina - b.flac");
    EXPECT_TRUE(track("b")->isFavorite);
    EXPECT_THAT(model->playlists()[0].trackPaths, ElementsAre(music / "Nina - b.flac"));
}

TEST_F(Library, ACrashedRenameIsFollowedWhenItsDriveComesBack) {
    const FilePath song = writeSong("a.flac", {"artist=Nina"});
    start().createPlaylist("Mix", {song});
    model->toggleFavorite(track("a")->id);
    settle();
    renameUnreported(everyID());
    model.reset();

    // With the folder away, nothing can tell which of the renames took place. Neither the start,
    // the rescan nor the orderly restart may drop the plan before that can be checked.
    renameFile(music, homeDirectory() / "away");
    start();
    rescan();
    restart();
    renameFile(homeDirectory() / "away", music);
    // Now the plan leads the record from a.flac to Nina - a.flac, and the favourite and the
    // playlist entry come along. Without the plan the file would look like a new song.
    rescan();
    EXPECT_TRUE(track("a")->isFavorite);
    EXPECT_THAT(model->playlists()[0].trackPaths, ElementsAre(music / "Nina - a.flac"));
    model->prepareForTermination();
    EXPECT_FALSE(MusicLibraryStore().loadLibrary().plannedRenames);
}

TEST_F(Library, ASaveThatFailsIsShownAndHoldsBackRenames) {
    const FilePath song = writeSong("a.flac", {"artist=Nina"});
    start();
    // Quitting once makes sure there is a library file, without which setting its permissions
    // would throw.
    restart();
    std::filesystem::permissions(MusicLibraryStore().libraryFileURL().c_str(), std::filesystem::perms(0444));
    const QString refusal = "No file was renamed, because the library could not be saved.";
    // Settling alone is not enough here, because the notice of a failed save comes from the save
    // and not from a job.
    const auto saveFailureShows = [this] {
        settleWithSaves();
        return model->toastIsError() && model->toastMessage().value_or("").startsWith("Could not save library.json: ");
    };

    model->createPlaylist("Mix");
    EXPECT_TRUE(saveFailureShows());

    // The rename ends with a save of its own, which fails after the refusal.
    model->renameFilesFromTags(everyID(), FilenameTemplate::artistTitle);
    settleWithSaves();
    EXPECT_EQ(model->toastMessage(), refusal);
    // The names are planned in the library before a file is touched. If that plan cannot be
    // stored, a crash could not be mended afterwards, so the file has to keep its name.
    EXPECT_TRUE(fileExists(song));
    // A refused rename has to end its job as a finished one does.
    EXPECT_FALSE(model->isProcessingTags());

    // Once the refusal has gone, or another notice has taken its place, a failed save is told again.
    clock.advance(Seconds(3.5));
    model->toggleFavorite(track("a")->id);
    // A favourite is saved after a delay, so the clock has to move again before the save is tried
    // and fails.
    clock.advance(Seconds(0.6));
    EXPECT_TRUE(saveFailureShows());
    model->renameFilesFromTags(everyID(), FilenameTemplate::artistTitle);
    settleWithSaves();
    EXPECT_EQ(model->toastMessage(), refusal);
    // No time passes this time: the refusal is still on show, and it is the notice of the new
    // playlist that takes its place.
    model->createPlaylist("Later");
    EXPECT_TRUE(saveFailureShows());
}

TEST_F(Library, ARenameGetsPastWhatVanishedFilesLeftInTheLibrary) {
    const FilePath vanished = writeSong("Nina - a.flac", {"artist=Zed", "title=gone"});
    writeSong("a.flac", {"artist=Nina"});
    start().toggleFavorite(track("a")->id);
    // The lyrics chosen in the panel go to the current track, so a has to be playing first.
    model->playTrack(track("a"));
    const TemporaryFolder elsewhere;
    const FilePath linked = elsewhere.write("linked.lrc", "[00:00.00]old");
    answerPanelWith(linked);
    model->attachLRCFileViaPanel();
    File::openForAppending(music / "a.lrc").write("[00:00.00]la");
    // From here on the record of a points to lyrics that are gone, and another record still claims
    // the name that a is about to get.
    std::filesystem::remove(linked.c_str());
    std::filesystem::remove(vanished.c_str());

    // Whether a name is free is decided by the disk and not by the library, so the record of the
    // vanished song has to make way.
    model->renameFilesFromTags({track("a")->id}, FilenameTemplate::artistTitle);
    settle();
    EXPECT_THAT(titlesOf(model->tracks()), ElementsAre("a"));
    rescan();
    EXPECT_EQ(track("a")->url, vanished);
    EXPECT_TRUE(track("a")->isFavorite);
    // The attached lyrics no longer exist, so the record turns to those that lie beside the song
    // under its former name.
    EXPECT_EQ(track("a")->lyricsPath, music / "a.lrc");
}

TEST_F(Library, ADuplicateGoesToTheTrashOnlyWhileTheKeptCopyIsThere) {
    std::filesystem::copy_file(writeSong("a.flac").c_str(), (music / "copy.flac").c_str());
    start().scanForDuplicates();
    settle();
    // Kept as a copy, so that each attempt below works with what the scan found, however the disk
    // has changed since.
    const DuplicateTrackGroup group = model->duplicateSummary().value().groups.at(0);
    const FilePath kept = group.tracks[0]->url;
    const FilePath redundant = group.tracks[1]->url;
    // Tells whether the redundant copy has left its place, not whether the job reported success.
    const auto trash = [&] {
        model->trashRedundantDuplicates(group);
        settle();
        return !fileExists(redundant);
    };

    renameFile(kept, homeDirectory() / "away");
    EXPECT_FALSE(trash());
    EXPECT_TRUE(model->toastIsError());
    EXPECT_EQ(model->toastMessage(),
        formatText("Moved nothing to Trash: the copy to keep, \"{}\", is no longer where the scan found it.",
            kept.fileName().text()));
    RavoLanguage::setCurrent(RavoLanguage::tr);
    EXPECT_FALSE(trash());
    EXPECT_EQ(model->toastMessage(),
        formatText("Çöp Sepetine hiçbir şey taşınmadı: korunacak kopya \"{}\" taramanın bulduğu yerde artık yok.",
            kept.fileName().text()));
    RavoLanguage::setCurrent(RavoLanguage::en);

    // Something does exist at the kept path now, but it is a link to the redundant copy. Moving
    // that one away would leave a link to nothing and no song at all, so looking only at whether
    // the path exists is not enough.
    std::filesystem::create_symlink(redundant.c_str(), kept.c_str());
    EXPECT_FALSE(trash());
    EXPECT_EQ(model->toastMessage(),
        "Moved 0 lower-quality duplicate(s) to Trash, keeping Best Quality copy. 1 could not be moved.");

    // Overwriting replaces the link itself and not the file it points to, so both real copies are
    // back in place.
    renameFile(homeDirectory() / "away", kept, Overwrite::Yes);
    EXPECT_TRUE(trash());
    // The duplicate is moved and not deleted, so it can still be found in the trash.
    EXPECT_TRUE(fileExists(applicationSupportDirectory() / "Trash/files" / redundant.fileName()));
    EXPECT_EQ(model->tracks().size(), 1);
    EXPECT_TRUE(model->duplicateSummary()->groups.isEmpty());
}

TEST_F(Library, TrashingDuringARenameSparesTheSongThatTookTheDuplicatesName) {
    writeSong("Nina - b.flac", {"artist=Nina", "title=a"});
    writeSong("b.flac", {"artist=Nina"});
    writeSong("kept.flac");
    start();
    // Put together before the rename, so its record of a still holds the path Nina - b.flac.
    const DuplicateTrackGroup group{
        .id = makeUuid(), .tracks = {track("kept"), track("a")}, .recommendedKeepTrackID = track("kept")->id};

    renameUnreported({track("a")->id, track("b")->id});
    // By now that path belongs to the song b, while a lies at Nina - a.flac, and the model has not
    // heard of it. Going by the path in the group would trash b, so the file of a has to be found
    // under its new name.
    model->trashRedundantDuplicates(group);
    settle();
    EXPECT_THAT(titlesOf(model->tracks()), UnorderedElementsAre("b", "kept"));
    EXPECT_THAT(listDirectory(music), ElementsAre(music / "Nina - b.flac", music / "kept.flac"));
}

} // namespace
} // namespace ravo
