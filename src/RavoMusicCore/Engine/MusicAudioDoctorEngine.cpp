/*
 * Turns each part of the music set-up into one check with a result: the output devices, the stored
 * library, the CUE and lyrics parsers and, on request, one file. run() gathers the devices, the
 * library and the server's state, passes them to the evaluating functions and lets summarize()
 * derive status, score and summary before it adds the counts and the date. The checks are made
 * through the Subject constants, so that a subject keeps its id and title however its check ends.
 * An Error from loading the library or from decoding a file is caught here and becomes a failed
 * check.
 */
#include "RavoMusicCore/Engine/MusicAudioDoctorEngine.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "RavoMusicCore/Engine/CueSheetParser.h"
#include "RavoMusicCore/Engine/LibraryCounts.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"
#include "RavoMusicCore/Engine/ReplayGainAnalyzer.h"

namespace ravo::MusicAudioDoctorEngine {

namespace {

using enum MusicDoctorSeverity;

// What is fixed about a check, as literals so that the subjects can be constexpr. The three
// functions add the outcome; a warning or a failure must come with a remediation, while a pass has
// none.
struct Subject {
    const char* id;
    const char* title;

    MusicDoctorCheck passed(QString detail, std::optional<QString> technicalDetails = std::nullopt) const {
        return {id, title, pass, std::move(detail), std::nullopt, std::move(technicalDetails)};
    }
    MusicDoctorCheck warned(QString detail, QString remediation, QString technicalDetails) const {
        return {id, title, warning, std::move(detail), std::move(remediation), std::move(technicalDetails)};
    }
    MusicDoctorCheck failed(
        QString detail, QString remediation, std::optional<QString> technicalDetails = std::nullopt) const {
        return {id, title, fail, std::move(detail), std::move(remediation), std::move(technicalDetails)};
    }
};

constexpr Subject outputs{"coreaudio-dacs", "PipeWire Output DACs"};
constexpr Subject library{"library-store", "Music Library & Track Paths"};
constexpr Subject parsers{"cue-lyrics-engines", "CUE Sheet & Synced Lyrics Engines"};
constexpr Subject target{"target-file", "Target Audio / CUE File"};

// checkCueAndLyricsEngines() expects just this content: one track, and "Test Album" from the TITLE
// that stands before the first TRACK. Change the two together.
constexpr char cueSample[] = R"(PERFORMER "Doctor Band"
TITLE "Test Album"
FILE "album.flac" WAVE
  TRACK 01 AUDIO
    TITLE "Opening"
    INDEX 01 00:00:00)";
// Two stamped lines, at 1.5 and 5 seconds; the self-test counts them.
constexpr char lyricsSample[] = "[00:01.50]First synced lyric line\n[00:05.00]Second line\n";

// run() needs both: the check for the report, and the snapshot for its track counts.
struct StoredLibrary {
    MusicLibrarySnapshot snapshot;
    MusicDoctorCheck check;
};

/// The store's own loading would pass a damaged file off as an empty library.
StoredLibrary examineLibrary(const FilePath& storeURL) {
    try {
        // A store that does not exist yet is an empty library, not a failure. One that exists but
        // cannot be read or decoded throws, and ends in the handler below.
        auto snapshot =
            fileExists(storeURL) ? decodeJson<MusicLibrarySnapshot>(readFile(storeURL)) : MusicLibrarySnapshot();
        // Made before the next line moves the snapshot away.
        MusicDoctorCheck check = evaluateLibrary(snapshot, storeURL);
        return {std::move(snapshot), std::move(check)};
    } catch (const Error& error) {
        // The snapshot is left empty, so the report's counts are those of an empty library.
        return {.check = library.failed("The library file cannot be loaded: " + errorDescription(error),
                    "Restore library.json from a backup, or move it aside and trigger a Library Rescan in RavoMusic.",
                    "store=" + storeURL.text())};
    }
}

// Judges the sheet alone: the audio file that it names is reported but not looked for here.
MusicDoctorCheck checkCueFile(const FilePath& url) {
    const auto sheet = CueSheetParser::parseFile(url);
    if (!sheet) {
        return target.failed(formatText("Invalid CUE sheet syntax in '{}'.", url.fileName().text()),
            "Ensure valid FILE, TRACK, and INDEX 01 entries exist.");
    }
    return target.passed(formatText("Valid CUE sheet '{}' ({} track(s), audio: {}).", sheet->albumTitle,
        sheet->tracks.size(), sheet->audioFileName));
}

MusicDoctorCheck checkAudioFile(const FilePath& url) {
    const QString name = url.fileName().text();
    try {
        // The analysis serves as the decoding test: if it throws an Error, the file counts as
        // failed.
        const ReplayGainAnalysis analysis = ReplayGainAnalyzer::analyze(url);
        return target.passed(
            formatText("Decoded '{}' ({}) · {}.", name, analysis.formattedStream(), analysis.formattedSummary()));
    } catch (const Error& error) {
        return target.failed(formatText("Failed to decode audio file '{}': {}", name, errorDescription(error)),
            "Confirm the file is an uncorrupted FLAC, ALAC, WAV, AIFF, MP3, AAC, or M4A audio file.");
    }
}

} // namespace

MusicDoctorReport run(const MusicLibraryStore& store, const std::optional<FilePath>& targetFileURL) {
    const auto devices = AudioDACInspectorService::listOutputDevices();
    const StoredLibrary stored = examineLibrary(store.libraryFileURL());
    const SoundServerState server = AudioDACInspectorService::soundServerState();
    // The report keeps this order, with the target file, if there is one, last.
    std::vector checks = {evaluateDACs(devices, server), stored.check, checkCueAndLyricsEngines()};
    if (targetFileURL)
        checks.push_back(checkTargetFile(*targetFileURL));

    const auto counts = LibraryCounts::of(stored.snapshot);
    MusicDoctorReport report = summarize(std::move(checks));
    // Filled in after summarize(), which leaves the counts and the date at their defaults.
    report.dacCount = std::ssize(devices);
    report.trackCount = counts.tracks;
    report.losslessCount = counts.lossless;
    report.checkedAt = currentDate();
    return report;
}

// The order of the cases matters: a missing server or session manager also explains a missing
// device, so each is reported before the plain "no DACs found", whose advice to connect something
// would not help there.
MusicDoctorCheck evaluateDACs(const std::vector<AudioDACDevice>& devices, SoundServerState server) {
    const auto device = defaultDeviceAmong(devices);
    // A default device in the list outweighs a server reported absent: that case goes on and can
    // still pass.
    if (server == SoundServerState::absent && !device) {
        return outputs.failed("No PipeWire sound server answers, so no output DACs can be found.",
            "Start PipeWire and WirePlumber for your session: systemctl --user start pipewire wireplumber, or, "
            "without systemd, run pipewire and wireplumber in the background.");
    }
    // An output made by hand still plays nothing without the session manager, which leads streams to it.
    if (server == SoundServerState::withoutSessionManager) {
        return outputs.failed(
            "The PipeWire sound server answers, but no session manager runs, so no output DACs are made and nothing "
            "can play.",
            "Start WirePlumber for your session: systemctl --user start wireplumber, or, without systemd, run "
            "wireplumber in the background.");
    }
    if (!device) {
        return outputs.failed("No PipeWire output DACs found.",
            "Connect speakers, headphones, or a USB DAC and check the sound settings.");
    }
    return outputs.passed(formatText("{} DAC(s) ({} Hi-Res) · Default: '{}' ({} / {}-bit).", devices.size(),
                              std::ranges::count_if(devices, &AudioDACDevice::supportsHiRes), device->name,
                              device->formattedNominalRate(), device->bitDepth),
        formatText("default={} rates={}", device->uid, device->supportedSampleRates.size()));
}

// Looks up the file of each track on disk, so the time it takes grows with the library. An empty
// library has nothing missing and passes.
MusicDoctorCheck evaluateLibrary(const MusicLibrarySnapshot& snapshot, const FilePath& storeURL) {
    const auto counts = LibraryCounts::of(snapshot);
    const auto missing =
        std::ranges::count_if(snapshot.tracks, [](const TrackPtr& track) { return !fileExists(track->url); });
    // One missing file is enough for the warning, and a thousand make it no worse: either way it
    // costs the report 10 points.
    if (missing > 0) {
        return library.warned(
            formatText("{} of {} indexed track(s) are missing on disk (external drive disconnected or files moved).",
                missing, counts.tracks),
            "Reconnect your music drive or trigger a Library Rescan in RavoMusic.",
            formatText("store={} missing={}", storeURL.text(), missing));
    }
    return library.passed(formatText("{} track(s) verified ({} lossless, {} Hi-Res), {} playlist(s).", counts.tracks,
                              counts.lossless, counts.hiRes, counts.playlists),
        "store=" + storeURL.text());
}

MusicDoctorCheck checkCueAndLyricsEngines() {
    const auto sheet = CueSheetParser::parse(cueSample);
    const ParsedLyrics lyrics = LyricsParserEngine::parse(lyricsSample);
    // The test for a sheet must come first, since the next two read through it.
    if (!sheet || sheet->tracks.size() != 1 || sheet->albumTitle != u"Test Album" || lyrics.lines.size() != 2) {
        return parsers.failed("Red Book CUE sheet or LRC lyrics parser self-test failed.",
            "Run the unit tests of the RavoMusic source tree to inspect CueSheetParser and LyricsParserEngine.");
    }
    return parsers.passed("Red Book `.cue` parser and timestamped `.lrc` lyrics engine verified.",
        formatText("cueTracks=1 lrcLines={}", lyrics.lines.size()));
}

MusicDoctorCheck checkTargetFile(const FilePath& url) {
    const FilePath path = url.standardized();
    // Tested first, so that a wrong path is not reported as bad CUE syntax or a decoding failure.
    if (!fileExists(path))
        return target.failed("Target file not found: " + path.text(), "Verify the file path exists and is readable.");
    // In lower case, so that "ALBUM.CUE" is taken for a sheet too. Any other extension, or none,
    // goes to the decoder.
    return path.extension().toLower() == u"cue" ? checkCueFile(path) : checkAudioFile(path);
}

MusicDoctorReport summarize(std::vector<MusicDoctorCheck> checks) {
    // The checks move in first because the counts below are taken from the report's own list.
    MusicDoctorReport report{.checks = std::move(checks)};
    const int failed = report.failedCount();
    const int warnings = report.warningCount();
    // A single failure outranks any number of warnings.
    report.overallStatus = failed ? fail : warnings ? warning : pass;
    // One failure and two warnings give 100 - 30 - 20 = 50; four failures would give -20 and are
    // held at 0. The score does not decide the status: one failure alone scores 70 and is still
    // "Critical". No checks at all give 100 and "Healthy".
    report.healthScore = std::max(100 - 30 * failed - 10 * warnings, 0);
    report.summary = formatText("{} ({}/100) · {} passed, {} warning(s), {} failed.",
        failed         ? "Critical"
            : warnings ? "Warning"
                       : "Healthy",
        report.healthScore, report.passedCount(), warnings, failed);
    return report;
}

} // namespace ravo::MusicAudioDoctorEngine
