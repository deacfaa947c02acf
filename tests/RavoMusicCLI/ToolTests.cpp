/*
 * Runs the built command-line program as a separate process and compares its whole output with the
 * expected text, in plain and JSON form. Each test prepares files in its own folder, a library in
 * the user's data directory, or outputs on the sound server. It then calls run(), which folds
 * standard output, errors and exit status into one string. Machine-dependent paths are replaced by
 * $PWD and $HOME, so the expectations can be literal.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"
#include "support/audio/SoundServer.h"
#include "support/audio/TestSound.h"
#include "support/core/TestFiles.h"

#include <QFile>
#include <QRegularExpression>

namespace ravo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Mixes upper and lower case keywords and ends with a track that has neither title nor performer,
// so the fallbacks show. INDEX counts minutes, seconds and frames of 1/75 second: 03:25:15 is 180
// + 25 + 15/75 = 205.2 seconds.
constexpr char cueSheet[] = "REM GENRE Caz\nPERFORMER \"Işık\"\nTITLE \"Live/2\"\nfile \"live.flac\" WAVE\n"
                            "TRACK 03 AUDIO\ntitle \"İlk\"\nindex 01 00:00:00\nTRACK 100 AUDIO\nINDEX 01 03:25:15\n";

/// The real program, under a locale with a decimal comma and a dotless i.
class Tool : public testing::Test {
protected:
    Tool() {
        // With LOCPATH set, the C library leaks a string whenever one of FFmpeg's dependencies loads a locale.
        const FilePath knownLeaks = folder.write("known-leaks", "leak:argz_add_sep\n");
        // Set in the test's own environment, which the processes started by run() inherit.
        qputenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + knownLeaks.bytes());
    }

    /// Standard output, then standard error after "[stderr] ", then a status other than 0. `arguments` are shell words.
    QString run(const QString& arguments, const FilePath& program = builtProgram("ravomusic")) const {
        QProcess process;
        process.setWorkingDirectory(folder.path().text());
        // The shell takes the word after the script as $0, so the program's path needs no quoting,
        // while the arguments are parsed as shell text and may hold quotes, substitutions and
        // redirections. With exec the program replaces the shell, so the exit code is its own.
        process.start("sh", {"-c", "exec \"$0\" " + arguments, program.text()});
        EXPECT_TRUE(process.waitForFinished(120'000));
        const QByteArray errors = process.readAllStandardError();
        // Status 0 adds nothing, so an expectation without "[exit" also demands success.
        const QByteArray status =
            process.exitCode() ? "[exit " + QByteArray::number(process.exitCode()) + ']' : QByteArray();
        const QByteArray all =
            process.readAllStandardOutput() + (errors.isEmpty() ? errors : "[stderr] " + errors) + status;
        // The folder is replaced before the home directory: if it lay inside that, the other order
        // would break up its path and $PWD would never appear.
        return decodeUtf8(all)
            .value_or("not UTF-8")
            .replace(folder.path().text(), "$PWD")
            .replace(homeDirectory().text(), "$HOME");
    }

    // Four tracks that differ in codec, depth and rate, so that the counts differ too: the tests
    // expect 3 lossless and 2 Hi-Res of 4.
    void storeLibrary() const {
        struct Row {
            AudioCodecKind codec;
            int bitDepth;
            double sampleRate;
        };
        using enum AudioCodecKind;
        MusicLibrarySnapshot library;
        for (const Row& row : {Row{flac, 16, 48000}, {alac, 24, 44100}, {wav, 16, 96000}, {mp3, 24, 96000}}) {
            AudioTrack track;
            // The files are empty and named after their codec. That is enough for the library
            // checks, which pass on them, and a test can make a track go missing by removing the
            // file.
            track.url = folder.write(FilePath(rawValue(row.codec)), "");
            track.codec = row.codec;
            track.bitDepth = row.bitDepth;
            track.sampleRate = row.sampleRate;
            library.tracks.push_back(makeTrack(track));
        }
        library.playlists.emplace_back();
        writeLibrary(encodeJson(library));
    }

    // Takes raw bytes rather than a snapshot, so that a test can also store a library that does
    // not load.
    static void writeLibrary(const QByteArray& content) {
        const FilePath directory = makerDirectory() / "RavoMusic";
        createDirectories(directory);
        replaceFile(directory / "library.json", content);
    }

    TurkishLocale locale;
    TemporaryFolder folder;
};

TEST_F(Tool, ExplainsItself) {
    const QString usage =
        "RavoMusic Headless CLI — PipeWire DAC Inspector, ReplayGain Analyzer & CUE Sheet Parser\n"
        "Usage:\n  ravomusic --version [--json]\n  ravomusic dacs [--json]\n"
        "  ravomusic library [--json]\n  ravomusic inspect <audio-file> [--json]\n"
        "  ravomusic parse-cue <file.cue> [--json]\n  ravomusic doctor [audio-or-cue-file] [--json]\n";
    // The first word decides and the words after it are ignored. Usage stays plain text even when
    // JSON is asked for.
    for (const char* arguments : {"", "--json", "-h", "--help --json", "help me"})
        EXPECT_EQ(run(arguments), usage) << arguments;
    for (const char* arguments : {"--version", "-v", "version now"})
        EXPECT_EQ(run(arguments), "ravomusic v1.1.0 (110)\n") << arguments;
    // The switch may stand before or after the command and may be repeated. The raw string needs
    // its own delimiter, because the text contains a closing parenthesis followed by a quote,
    // which would end a plain one.
    EXPECT_EQ(run("--json -v --json"),
        R"j({"app":"RavoMusic","build":"110","ok":true,"summary":"ravomusic v1.1.0 (110)","version":"1.1.0"})j"
        "\n");
}

TEST_F(Tool, FindsItsVersionFromWhereItReallyLies) {
    // The version is looked up relative to the program's real place, app/bin, and not to the link
    // that starts it. The build number is given here as a number instead of a string, and the tool
    // then keeps its built-in 110 while it still takes the version 2.3.4.
    folder.write("app/share/ravomusic/Info.json", R"({"CFBundleShortVersionString":"2.3.4","CFBundleVersion":234})");
    createDirectories(folder / "app/bin");
    ASSERT_TRUE(QFile::copy(builtProgram("ravomusic").text(), (folder / "app/bin/ravomusic").text()));
    ASSERT_TRUE(QFile::link((folder / "app/bin/ravomusic").text(), (folder / "link").text()));
    EXPECT_EQ(run("-v", folder / "link"), "ravomusic v2.3.4 (110)\n");
}

TEST_F(Tool, ReportsEveryFailureInBothForms) {
    folder.write("text.flac", "no sound");
    // The byte E9 at the end is not valid UTF-8, so the whole sheet is refused although everything
    // before it parses.
    folder.write("latin1.cue", QByteArray(cueSheet) + "TITLE caf\xE9");
    // Commands are case-sensitive, and an empty argument counts as a missing one. The quotes
    // around ~/gone.flac keep the shell from expanding the tilde, so the tool must do it. A file
    // name that is not UTF-8 is shown with a replacement character. /dev/zero never ends, so the
    // tool has to give up on it without reading to an end.
    const std::pair<QString, QString> cases[] = {
        {"DACS", "Unknown command: DACS. Run 'ravomusic --help' for usage."},
        {"inspect", "Usage: ravomusic inspect <audio-file> [--json]"},
        {"parse-cue ''", "Usage: ravomusic parse-cue <file.cue> [--json]"},
        {"inspect '~/gone.flac'", "Audio file not found: $HOME/gone.flac"},
        {R"sh(inspect "$(printf 'caf\351.flac')")sh", "Audio file not found: $PWD/caf\uFFFD.flac"},
        {"inspect .", "Audio inspection failed: Is a directory"},
        {"inspect text.flac", "Audio inspection failed: Invalid data found when processing input"},
        {"parse-cue latin1.cue", "Failed to parse valid Red Book .cue sheet at $PWD/latin1.cue"},
        {"parse-cue /dev/zero", "Failed to parse valid Red Book .cue sheet at /dev/zero"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(run(arguments), "[stderr] Error: " + message + "\n[exit 1]");
        // In JSON form the error goes to standard output, hence no "[stderr]", and the status is
        // still 1. Doubled braces stand for single ones, and {0} puts the same message in both
        // fields.
        EXPECT_EQ(run(arguments + " --json"),
            formatText(R"({{"error":"{0}","ok":false,"summary":"{0}"}})"
                       "\n[exit 1]",
                message));
    }
    // Each write to /dev/full fails for lack of space, so output that could not be delivered must
    // show in the status.
    EXPECT_EQ(run("-v >/dev/full"), "[exit 1]");
}

TEST_F(Tool, ListsTheOutputs) {
    createOutput("speakers", "node.description=Speakers audio.rate=44100");
    const auto devices = AudioDACInspectorService::listOutputDevices();
    ASSERT_EQ(devices.size(), 2);
    AudioDACInspectorService::setDefaultOutputDevice(devices[1].id);
    // The tool is another process that asks the server itself, so the new default must have taken
    // effect there before it runs.
    ASSERT_TRUE(eventually([&] { return AudioDACInspectorService::defaultOutputDeviceID() == devices[1].id; }));
    EXPECT_EQ(run("dacs"), "  • Studio DAC — 48 kHz / 32-bit Hi-Res\n  • Speakers [DEFAULT] — 44.1 kHz / 32-bit\n");
    // The server hands out the ids, so they are filled in from the list read above, in the same
    // order.
    EXPECT_EQ(run("dacs --json"),
        formatText(
            R"j({{"count":2,"dacs":[{{"bitDepth":32,"id":{},"isDefaultOutput":false,"name":"Studio DAC",)j"
            R"j("nominalSampleRateHz":48000,"supportedSampleRatesHz":[44100,48000,88200,96000,176400,192000,)j"
            R"j(352800,384000],"supportsHiRes":true,"transport":"usb","uid":"dac"}},{{"bitDepth":32,"id":{},)j"
            R"j("isDefaultOutput":true,"name":"Speakers","nominalSampleRateHz":44100,)j"
            R"j("supportedSampleRatesHz":[44100],"supportsHiRes":false,"transport":"virtual","uid":"speakers"}}],)j"
            R"j("ok":true,"summary":"Detected 2 PipeWire output DAC(s)"}})j"
            "\n",
            devices[0].id, devices[1].id));

    // Without a server the list is merely empty and the status is 0. Only the doctor treats this
    // as a failure.
    killSoundServer();
    EXPECT_EQ(run("dacs"), "");
    EXPECT_EQ(run("dacs --json"),
        R"j({"count":0,"dacs":[],"ok":true,"summary":"Detected 0 PipeWire output DAC(s)"})j"
        "\n");
}

TEST_F(Tool, SumsUpTheLibraryAndWritesNothing) {
    EXPECT_EQ(run("library"), "RavoMusic Library: 0 tracks (0 lossless, 0 Hi-Res), 0 playlists\n");
    // This has to be checked before storeLibrary(), which creates the directory itself.
    EXPECT_FALSE(fileExists(makerDirectory()));
    storeLibrary();
    EXPECT_EQ(run("library --json"),
        R"({"hiResCount":2,"losslessCount":3,"ok":true,"playlistCount":1,)"
        R"("summary":"RavoMusic Library: 4 tracks (3 lossless, 2 Hi-Res), 1 playlists","trackCount":4})"
        "\n");
}

TEST_F(Tool, InspectsAFile) {
    // 66,150 frames at 44,100 Hz last 1.5 seconds. An amplitude of 0.5 is 20 · log10(0.5) = -6.02
    // dBFS, and the gain is what brings the loudness to -18 LUFS: -18 + 9.72 = -8.28 dB.
    TestSound::sine(441, 0.5, 66'150).write(folder / "şarkı.flac", {"-metadata", "artist=Işık"});
    const QString gain = "ReplayGain -8.28 dB · -9.7 LUFS · Peak -6.02 dBFS";
    EXPECT_EQ(run("inspect şarkı.flac ignored"), "şarkı.flac — 44100 Hz, 2ch, 1.5s\n  " + gain + '\n');

    // Keeps three decimals and drops the rest where at least six more follow, so -8.278 with a
    // long tail becomes "-8.278…" while 1.5 stays whole. The last digits of the measurement are
    // thus not pinned down.
    static const QRegularExpression laterDigits(R"((\.\d{3})\d{6,})");
    // Only the artist is tagged, so the title falls back to the file name without its extension
    // and the album stays empty.
    EXPECT_EQ(run("inspect --json şarkı.flac").replace(laterDigits, "\\1…"),
        R"({"album":"","artist":"Işık","channels":2,"clippingSafeGainDB":-8.278…,"durationSeconds":1.5,)"
        R"("file":"şarkı.flac","integratedLUFS":-9.721…,"ok":true,"peakDBFS":-6.020…,"sampleRateHz":44100,)"
        R"("summary":"şarkı.flac: )"
            + gain
            + R"(","title":"şarkı","trackGainDB":-8.278…})"
              "\n");

    // An infinite sample makes results that JSON has no number for. The file holds floats because
    // integer samples could not carry the infinity.
    TestSound{.samples = {INFINITY, 0}}.write(folder / "endless.wav", {"-c:a", "pcm_f32le"});
    EXPECT_THAT(run("inspect endless.wav --json").toStdString(),
        testing::AllOf(StartsWith(R"({"error":"The result cannot be written as JSON)"), testing::EndsWith("[exit 1]")));
}

TEST_F(Tool, ParsesACueSheet) {
    folder.write("live.cue", cueSheet);
    // The numbers keep their decimal point although the locale writes a comma. Track 100 gets a
    // title made from its number, and in the JSON below it takes the album's performer.
    EXPECT_EQ(run("parse-cue live.cue"),
        "Işık — Live/2 [live.flac]\n  03. İlk (starts 0.00s)\n  100. Track 100 (starts 205.20s)\n");
    EXPECT_EQ(run("parse-cue live.cue --json"),
        R"j({"albumPerformer":"Işık","albumTitle":"Live/2","audioFile":"live.flac","genre":"Caz","ok":true,)j"
        R"j("summary":"Işık — Live/2 (2 CUE tracks)","trackCount":2,"tracks":[)j"
        R"j({"number":3,"performer":"Işık","startSeconds":0,"title":"İlk"},)j"
        R"j({"number":100,"performer":"Işık","startSeconds":205.2,"title":"Track 100"}],"year":""})j"
        "\n");
}

TEST_F(Tool, TheDoctorPassesAHealthySetUp) {
    storeLibrary();
    TestSound::sine(441, 0.5, 66'150).write(folder / "a.wav");
    // Naming a file adds the fourth check; without one the doctor makes three.
    EXPECT_EQ(run("doctor a.wav"),
        "RavoMusic Doctor: Healthy (100/100) · 4 passed, 0 warning(s), 0 failed.\n"
        "  [PASS] PipeWire Output DACs: 1 DAC(s) (1 Hi-Res) · Default: 'Studio DAC' (48 kHz / 32-bit).\n"
        "  [PASS] Music Library & Track Paths: 4 track(s) verified (3 lossless, 2 Hi-Res), 1 playlist(s).\n"
        "  [PASS] CUE Sheet & Synced Lyrics Engines: Red Book `.cue` parser and timestamped `.lrc` lyrics engine verified.\n"
        "  [PASS] Target Audio / CUE File: Decoded 'a.wav' (44100 Hz, 2ch, 1.5s) · ReplayGain -8.28 dB · -9.7 LUFS · Peak -6.02 dBFS.\n");
}

TEST_F(Tool, TheDoctorWarnsOfMissingTracksWithoutFailing) {
    storeLibrary();
    removeFile(folder / "flac");
    // A warning lowers the score from 100 to 90 but leaves "ok" true and the status 0, so scripts
    // do not stop at a disconnected drive. This also shows that preflight runs the same checks as
    // doctor.
    EXPECT_EQ(run("preflight --json"),
        R"j({"checks":[{"detail":"1 DAC(s) (1 Hi-Res) · Default: 'Studio DAC' (48 kHz / 32-bit).","id":"coreaudio-dacs",)j"
        R"j("status":"pass","technicalDetails":"default=dac rates=8","title":"PipeWire Output DACs"},)j"
        R"j({"detail":"1 of 4 indexed track(s) are missing on disk (external drive disconnected or files moved).",)j"
        R"j("id":"library-store","remediation":"Reconnect your music drive or trigger a Library Rescan in RavoMusic.",)j"
        R"j("status":"warning","technicalDetails":"store=$HOME/.local/share/Quenlo/RavoMusic/library.json missing=1",)j"
        R"j("title":"Music Library & Track Paths"},)j"
        R"j({"detail":"Red Book `.cue` parser and timestamped `.lrc` lyrics engine verified.","id":"cue-lyrics-engines",)j"
        R"j("status":"pass","technicalDetails":"cueTracks=1 lrcLines=2","title":"CUE Sheet & Synced Lyrics Engines"}],)j"
        R"j("dacCount":1,"healthScore":90,"losslessCount":3,"ok":true,"overallStatus":"warning",)j"
        R"j("summary":"Warning (90/100) · 2 passed, 1 warning(s), 0 failed.","trackCount":4})j"
        "\n");
}

TEST_F(Tool, TheDoctorSaysWhatIsBrokenAndWhatToDo) {
    folder.write("live.CUE", cueSheet);
    folder.write("empty.cue", "");
    folder.write("notes.txt", "no sound");
    // The .cue extension is matched in either case, and any other file is tried as audio. In the
    // last path /no need not exist: the ".." is resolved in the text of the path alone.
    const std::pair<const char*, const char*> targets[] = {
        {"live.CUE", "[PASS] Target Audio / CUE File: Valid CUE sheet 'Live/2' (2 track(s), audio: live.flac).\n"},
        {"empty.cue",
            "Invalid CUE sheet syntax in 'empty.cue'.\n         -> Ensure valid FILE, TRACK, and INDEX 01 entries exist.\n[exit 1]"},
        {"notes.txt",
            "Failed to decode audio file 'notes.txt': Invalid data found when processing input\n         -> Confirm "
            "the file is an uncorrupted FLAC, ALAC, WAV, AIFF, MP3, AAC, or M4A audio file.\n[exit 1]"},
        {"/no/../gone.flac",
            "Target file not found: /gone.flac\n         -> Verify the file path exists and is readable.\n[exit 1]"},
    };
    // The check of the target comes last in the report, so comparing the ending is enough.
    for (const auto& [target, ending] : targets)
        EXPECT_THAT(run(QString("diagnose ") + target).toStdString(), testing::EndsWith(ending));

    // A server without outputs, then none at all.
    removeOutput("dac");
    EXPECT_THAT(run("doctor").toStdString(),
        HasSubstr("  [FAIL] PipeWire Output DACs: No PipeWire output DACs found.\n"
                  "         -> Connect speakers, headphones, or a USB DAC and check the sound settings.\n"));
    killSoundServer();
    // This is valid JSON, but its tracks are not a list, so loading fails. The two failures leave
    // a score of 40, and the check of the parsers still passes.
    writeLibrary(R"({"tracks":7})");
    EXPECT_THAT(run("doctor").toStdString(),
        StartsWith("RavoMusic Doctor: Critical (40/100) · 1 passed, 0 warning(s), 2 failed.\n"
                   "  [FAIL] PipeWire Output DACs: No PipeWire sound server answers, so no output DACs can be found.\n"
                   "         -> Start PipeWire and WirePlumber for your session: systemctl --user start pipewire "
                   "wireplumber, or, without systemd, run pipewire and wireplumber in the background.\n"
                   "  [FAIL] Music Library & Track Paths: The library file cannot be loaded: "));
    const std::string json = run("doctor --json").toStdString();
    EXPECT_THAT(json, HasSubstr(R"("ok":false,"overallStatus":"fail")"));
    EXPECT_THAT(json, HasSubstr(R"("id":"coreaudio-dacs","remediation":"Start PipeWire and WirePlumber)"));
    // Keys are sorted, so "title" right after "status" shows that this failure carries no
    // "technicalDetails".
    EXPECT_THAT(json, HasSubstr(R"(in the background.","status":"fail","title":"PipeWire Output DACs"})"));

    // A server without its session manager plays nothing, though it has an output.
    const RestartedSoundServer unmanaged(RestartedSoundServer::Manager::none);
    EXPECT_THAT(run("doctor").toStdString(),
        HasSubstr("  [FAIL] PipeWire Output DACs: The PipeWire sound server answers, but no session manager runs, so "
                  "no output DACs are made and nothing can play.\n"
                  "         -> Start WirePlumber for your session: systemctl --user start wireplumber, or, without "
                  "systemd, run wireplumber in the background.\n"));
}

} // namespace
} // namespace ravo
