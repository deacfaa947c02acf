#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "support/running/RunningPlayer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace ravo {
namespace {

/// Names that a launcher has to escape, on files that another program made, in a folder that the library does not
/// watch.
struct Song {
    FilePath name;
    QString title;
};
const Song songs[] = {{"Night Drive.flac", "Night Drive"}, {"Şarkı ıİ.mp3", "Turkish"}, {"Side #2.m4a", "Side Two"},
    {"100% %41 & +.flac", "Percent"}, {FilePath("Caf\xE9.flac"), "Latin"}};

FilePath otherDrive() {
    return homeDirectory() / "Other Drive";
}
FilePath pathOf(const Song& song) {
    return otherDrive() / song.name;
}

void makeSong(const FilePath& path, const QString& title) {
    createDirectories(path.parent());
    // Made under a plain name, since a program's arguments cannot carry a name that is not UTF-8.
    const FilePath made = path.parent() / ("made." + path.extension());
    runTool("ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=120", "-metadata",
            "title=" + title, made.text()});
    renameFile(made, path);
}

void makeSongs() {
    for (const Song& song : songs)
        makeSong(pathOf(song), song.title);
}

/// One way of naming a file to a launcher, and the song that starts the player that way.
struct Form {
    const char* name;
    QString (*argument)(const FilePath& path);
    std::size_t firstSong;
    /// A program's arguments are text, so a name that is not UTF-8 reaches it only escaped.
    bool takesAnyName = true;
};

QString fileUrl(const FilePath& path) {
    return QString::fromLatin1(path.url());
}
QString escapedOpenCommand(const FilePath& path) {
    return "ravomusic://open?path=" + QString::fromLatin1(path.bytes().toPercentEncoding());
}
QString openCommandAsAScriptWritesIt(const FilePath& path) {
    return "ravomusic://open?path="
        + path.text().replace("%", "%25").replace("#", "%23").replace("&", "%26").replace("+", "%2B");
}
QString plainPath(const FilePath& path) {
    return path.text();
}

const Form argumentForms[] = {{"a file URL", fileUrl, 4}, {"an escaped open command", escapedOpenCommand, 1},
    {"an open command as a script writes it", openCommandAsAScriptWritesIt, 2, false},
    {"a plain path", plainPath, 3, false}};
const Form gioForms[] = {{"gio open with a path", plainPath, 0, false}, {"gio open with a file URL", fileUrl, 4},
    {"gio open with an open command", escapedOpenCommand, 1}};

/// Sees the song play, and media widgets told its file: a URL that names its exact bytes once decoded, with nothing
/// in it that a URL reader would take for something else.
void expectToPlay(const Song& song) {
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing " + song.title)) << song.name.bytes().toStdString();
    const QByteArray url = runTool("playerctl", {"--player=RavoMusic", "metadata", "xesam:url"}).trimmed();
    EXPECT_EQ(FilePath::fromUrl(url), pathOf(song)) << url.toStdString();
    EXPECT_TRUE(std::ranges::all_of(url, [](char byte) { return byte > ' ' && byte < 0x7F && byte != '#'; }))
        << url.toStdString();
}

/// Hands the player every other song the same way, one launch each, and sees each play.
void handOverEachSong(const Form& form, const std::function<void(const QString& argument)>& launch) {
    for (std::size_t step = 1; step < std::size(songs); ++step) {
        const Song& song = songs[(form.firstSong + step) % std::size(songs)];
        if (!form.takesAnyName && !song.name.bytes().isValidUtf8())
            continue;
        launch(form.argument(pathOf(song)));
        expectToPlay(song);
    }
}

void expectTheLibraryToHoldEverySong() {
    QSet<FilePath> stored;
    for (const TrackPtr& track : MusicLibraryStore().loadLibrary().tracks)
        stored.insert(track->url);
    QSet<FilePath> made;
    for (const Song& song : songs)
        made.insert(pathOf(song));
    EXPECT_EQ(stored, made);
}

/// Runs a launcher with this process's output, which what it starts keeps after it has gone.
int launch(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000)) << program.toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

constexpr auto identifier = "com.quenlo.ravomusic";

QDBusConnectionInterface* bus() {
    return QDBusConnection::sessionBus().interface();
}

/// The player that a launcher started. It is this process's child once the launcher has gone.
class LaunchedPlayer {
public:
    LaunchedPlayer() {
        EXPECT_TRUE(eventually([this] {
            m_processID = pid_t(bus()->servicePid(identifier).value());
            return m_processID > 0;
        }));
    }
    ~LaunchedPlayer() {
        if (m_processID <= 0)
            return;
        ::kill(m_processID, SIGTERM);
        int status = -1;
        EXPECT_TRUE(eventually([&] { return ::waitpid(m_processID, &status, WNOHANG) == m_processID; }, Seconds(60)));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // So that the next launch finds nobody to hand over to.
        EXPECT_TRUE(eventually([] { return !bus()->isServiceRegistered(identifier).value(); }));
    }

private:
    pid_t m_processID = 0;
};

/// Installs the desktop entry as a package does, and makes it the user's choice for what it claims.
void installDesktopEntry() {
    const FilePath entry = sourceFile("packaging/com.quenlo.ravomusic.desktop");
    const FilePath applications = homeDirectory() / ".local/share/applications";
    runTool("desktop-file-install", {"--dir", applications.text(), "--rebuild-mime-info-cache", entry.text()});
    const QString claimed = QString::fromUtf8(readFile(entry)).section("MimeType=", 1).section(u'\n', 0, 0);
    runTool("xdg-mime", QStringList{"default", entry.fileName().text()} + claimed.split(u';', Qt::SkipEmptyParts));
    // The entry names the program, which the desktop finds on the search path.
    qputenv("PATH", builtProgram("RavoMusic").parent().bytes() + ':' + qgetenv("PATH"));
    EXPECT_THAT(runTool("gio", {"mime", "x-scheme-handler/ravomusic"}).toStdString(),
        testing::HasSubstr(": com.quenlo.ravomusic.desktop\n"));
}

TEST(Launchers, AnArgumentOpensItsFileAtFirstLaunchAndHandedOver) {
    makeSongs();
    for (const Form& form : argumentForms) {
        SCOPED_TRACE(form.name);
        RunningPlayer player({form.argument(pathOf(songs[form.firstSong]))});
        expectToPlay(songs[form.firstSong]);
        handOverEachSong(form, [](const QString& argument) { EXPECT_EQ(RunningPlayer({argument}).awaitExit(), 0); });
        EXPECT_EQ(player.endWith(SIGTERM), 0);
    }
    expectTheLibraryToHoldEverySong();
}

TEST(Launchers, AnArgumentNamesItsFileFromTheFolderItWasGivenInAndNeverOneElsewhereAsALocalOne) {
    makeSongs();
    // What the arguments below would name if read from the running player's folder, or as relative paths.
    const FilePath playerFolder = homeDirectory() / "Player's Folder";
    const QString elsewhere[] = {"file://server/Night%20Drive.flac", "sftp://server/Night%20Drive.flac"};
    for (const FilePath& decoy : {FilePath("Night Drive.flac"), FilePath("file:/server/Night Drive.flac"),
             FilePath("sftp:/server/Night Drive.flac")})
        makeSong(playerFolder / decoy, "Decoy");

    ASSERT_TRUE(QDir::setCurrent(playerFolder.text()));
    RunningPlayer player({fileUrl(pathOf(songs[1]))});
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing Turkish"));
    for (const QString& url : elsewhere)
        EXPECT_EQ(RunningPlayer({url}).awaitExit(), 0);
    ASSERT_TRUE(QDir::setCurrent(otherDrive().text()));
    EXPECT_EQ(RunningPlayer({"ravomusic://open?path=Night%20Drive.flac"}).awaitExit(), 0);
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing Night Drive"));
    EXPECT_EQ(player.endWith(SIGTERM), 0);

    QSet<FilePath> stored;
    for (const TrackPtr& track : MusicLibraryStore().loadLibrary().tracks)
        stored.insert(track->url);
    EXPECT_EQ(stored, QSet<FilePath>({pathOf(songs[0]), pathOf(songs[1])}));
    std::vector<std::string> told;
    for (const RavoLogEntry& entry : RavoAppLogger::shared("RavoMusic").recentEntries(2, RavoLogLevel::error))
        told.push_back(entry.message.toStdString());
    EXPECT_THAT(told,
        testing::UnorderedElementsAre(testing::StartsWith("Playback error: “" + elsewhere[0].toStdString() + "”: "),
            testing::StartsWith("Playback error: “" + elsewhere[1].toStdString() + "”: ")));
}

TEST(Launchers, GioOpensThroughTheInstalledDesktopEntryAtFirstLaunchAndHandedOver) {
    makeSongs();
    installDesktopEntry();
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (const Form& form : gioForms) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(launch("gio", {"open", form.argument(pathOf(songs[form.firstSong]))}), 0);
        const LaunchedPlayer player;
        expectToPlay(songs[form.firstSong]);
        handOverEachSong(form, [](const QString& argument) { EXPECT_EQ(launch("gio", {"open", argument}), 0); });
    }
    expectTheLibraryToHoldEverySong();
}

} // namespace
} // namespace ravo
