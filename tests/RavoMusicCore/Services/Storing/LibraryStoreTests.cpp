/*
 * Covers how the library and the settings are saved, loaded and protected from loss. Saves may run
 * in the background, but a later save must win over earlier ones. The library decoder works
 * through the track list in runs, so tests feed it texts that look like structure and lists
 * damaged between records. A file that fails to load yields defaults at first and is moved aside
 * only when a save is about to replace it.
 */
#include "Platform/Base/Files.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

MusicLibrarySnapshot libraryOf(int trackCount) {
    MusicLibrarySnapshot library{.playlists = {{makeUuid(), "Mix", {"/caf\xE9.flac"}}}};
    // The play count numbers the tracks, so a comparison notices a lost or reordered one. The path
    // is not valid UTF-8 and has to survive as bytes.
    for (int number = 0; number < trackCount; ++number)
        library.tracks.append(makeTrack({.id = makeUuid(), .url = "/caf\xE9.flac", .playCount = number}));
    return library;
}

TEST(MusicLibraryStore, TheLastSaveComesBackWholeAndInOrder) {
    const TemporaryFolder folder;
    MusicLibraryStore store(folder / "new");
    EXPECT_EQ(store.loadLibrary(), MusicLibrarySnapshot());
    // Loading alone must not create the folder.
    EXPECT_FALSE(fileExists(store.baseDirectory()));

    const MusicLibrarySnapshot last = libraryOf(1500);
    store.saveLibraryAsync(libraryOf(1));
    store.saveLibraryAsync(libraryOf(2));
    // Two saves may still be waiting when this one is made. If either were written after it, the
    // file would end up with one or two tracks instead of 1500.
    store.saveLibrary(last);
    EXPECT_TRUE(store.loadLibrary() == last);
}

TEST(MusicLibraryStore, WritesTheSettingsReadableAndSortedAndTheLibraryOnOneLine) {
    const TemporaryFolder folder;
    MusicLibraryStore store(folder.path());
    MusicAppConfig config;
    config.watchedFolders = {"/srv/music"};
    store.saveConfig(config);
    const QByteArray settings = readFile(store.configFileURL());
    EXPECT_THAT(settings.toStdString(), testing::HasSubstr(R"("\/srv\/music")"));
    EXPECT_GT(settings.count('\n'), 12);
    const auto isBefore = [&](const char* one, const char* other) {
        return settings.indexOf(one) < settings.indexOf(other);
    };
    EXPECT_TRUE(isBefore("\"bandsDB\"", "\"isEnabled\"") && isBefore("\"isEnabled\"", "\"preampDB\""));
    EXPECT_TRUE(isBefore("\"eqConfig\"", "\"experienceMode\"") && isBefore("\"volume\"", "\"watchedFolders\""));

    // A fraction of a second is not stored, and a snapshot without a scan time is stored without one.
    MusicLibrarySnapshot library = libraryOf(2);
    library.tracks[0] = makeTrack({.url = "/a.flac", .dateAdded = dateFromUnixTime(1'700'000'000.75)});
    store.saveLibrary(library);
    const QByteArray stored = readFile(store.libraryFileURL());
    EXPECT_FALSE(stored.contains('\n'));
    EXPECT_FALSE(stored.contains("lastScannedAt"));
    // The time is cut and not rounded: rounding 0.75 up would give a value one second later.
    EXPECT_EQ(store.loadLibrary().tracks[0]->dateAdded, dateFromUnixTime(1'700'000'000));
    EXPECT_EQ(store.loadLibrary().lastScannedAt, std::nullopt);
}

TEST(MusicLibrarySnapshot, DecodingInRunsIsNotMisledByTextsOrLayout) {
    MusicLibrarySnapshot library = libraryOf(0);
    library.playlists[0].name = "tracks";
    // Quotes, backslashes and brackets inside a title would mislead a search for the end of a
    // record that did not keep track of strings.
    const QStringList titles{"\\", "\\\"", "\"],", "},{", "[[", "", "\"tracks\":["};
    for (int number = 0; number < 300; ++number)
        library.tracks.append(makeTrack({.id = makeUuid(), .url = "/a.flac", .title = titles[number % titles.size()]}));

    const QByteArray plain = encodeJson(library);
    // The same library is read in four layouts: compact, indented with sorted keys, altered at the
    // start, and behind a byte order mark. The alteration replaces the nine bytes of the opening
    // brace and the "tracks" key. It puts a decoy list inside another object first and spells the
    // real key with an escape.
    for (const QByteArray& text : {plain, encodeJson(library, {.pretty = true, .sortedKeys = true}),
             QByteArray(plain).replace(0, 9, R"({"other":{"tracks":[1]},"tr\u0061cks")"), "\xEF\xBB\xBF" + plain})
        EXPECT_TRUE(MusicLibrarySnapshot::decode(text) == library) << text.left(60).toStdString();
}

TEST(MusicLibrarySnapshot, DecodingInRunsRefusesADamagedList) {
    // A record this long ends a run, so that the damage falls between two.
    const QByteArray track = encodeJson(AudioTrack{.title = QString(100'000, u'x')});
    const auto decode = [&](QByteArray list) {
        // Each T in the short pattern becomes a whole record, so the patterns below show just the
        // punctuation between records.
        return MusicLibrarySnapshot::decode(R"({"playlists":[],"tracks":)" + list.replace("T", track) + "}");
    };
    EXPECT_EQ(decode("[T,T]").tracks.size(), 2);
    EXPECT_EQ(decode("[ ]").tracks.size(), 0);
    for (const char* list : {"[T,]", "[T, ,T]", "[,T]", "[T T]", "[T,1]", "[T,T", "[T,T}", "[T,\"]", "[T]]"})
        EXPECT_THROW(decode(list), JsonError) << list;
}

TEST(MusicLibraryStore, SetsAFileThatDidNotLoadAsideBeforeSavingOverIt) {
    const TemporaryFolder folder;
    // The text is valid JSON, but the id is a number, so decoding the record fails rather than
    // parsing the file.
    const QByteArray damaged = R"({"tracks":[{"id":1}],"playlists":[]})";
    folder.write("library.json", damaged);
    MusicLibraryStore store(folder.path());
    EXPECT_TRUE(store.loadLibrary().tracks.isEmpty());
    // Loading leaves the damaged file where it is, so a program that only reads changes nothing.
    EXPECT_EQ(listDirectory(folder.path()).size(), 1);

    store.saveLibrary(libraryOf(1));
    store.saveLibrary(libraryOf(2));
    const std::vector<FilePath> files = listDirectory(folder.path());
    // Two saves leave two files: the first moved the damaged one aside, and the second had nothing
    // more to move.
    ASSERT_EQ(files.size(), 2);
    // The index relies on the listing being sorted by name, where library.json precedes its longer
    // variant.
    EXPECT_THAT(files[1].c_str(), testing::HasSubstr("library.json.damaged-20"));
    EXPECT_EQ(readFile(files[1]), damaged);
}

TEST(MusicLibraryStore, LogsASaveThatFails) {
    const TemporaryFolder folder;
    // A regular file stands in place of the folder, so the save must fail. It does not throw; the
    // log entry is the only sign.
    MusicLibraryStore(folder.write("file", "")).saveConfig({});
    EXPECT_TRUE(
        RavoAppLogger::shared("RavoMusic").recentEntries(1).at(0).message.startsWith("Could not save config.json"));
}

TEST(MusicLibraryStore, ThePlayerNeitherReadsNorWritesTheExperienceMode) {
    const TemporaryFolder folder;
    folder.write("config.json", R"({"volume":0.5,"experienceMode":"nonsense"})");
    // With the mode in use, this file yields plain defaults. The store below ignores the mode and
    // therefore keeps the volume of 0.5.
    EXPECT_EQ(MusicLibraryStore(folder.path()).loadConfig(), MusicAppConfig());

    MusicLibraryStore store(folder.path(), MusicLibraryStore::ExperienceModeSetting::Ignored);
    store.saveConfig(store.loadConfig());
    const Json saved = Json::parse(readFile(store.configFileURL())).value();
    EXPECT_EQ(saved["volume"], Json(0.5));
    // The key is left out of the saved file altogether, so the unusable value does not return with
    // the next load.
    EXPECT_TRUE(saved["experienceMode"].isNull());
}

} // namespace
} // namespace ravo
