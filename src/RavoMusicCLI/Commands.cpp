/*
 * Carries out the tool's commands, each of which gathers its data and returns it as a report with
 * text lines and JSON fields side by side. Nothing is printed here: a command that cannot go on
 * throws, and the caller turns the message into output. Commands that need a file resolve the
 * argument first, so later messages name the full path. Values that may be missing become empty
 * strings or a fallback, so a command's JSON keys stay the same for every input.
 */
#include "RavoMusicCLI/Commands.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Utilities/RavoAppVersion.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "RavoMusicCore/Engine/CueSheetParser.h"
#include "RavoMusicCore/Engine/LibraryCounts.h"
#include "RavoMusicCore/Engine/MusicAudioDoctorEngine.h"
#include "RavoMusicCore/Engine/ReplayGainAnalyzer.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

namespace ravo::RavoMusicCLI {

namespace {

RavoAppVersion resolveBundleVersion() {
    return RavoAppVersion::current(Bundle::main(), "1.1.0", "110");
}

// Makes a typed path absolute. The tilde is expanded first, since a path such as ~/a.flac would
// otherwise count as relative.
FilePath resolve(const FilePath& argument) {
    const FilePath path = expandingTilde(argument);
    return path.isAbsolute() ? path : absolutePath(path);
}

// Treats an empty argument like a missing one, as a script passes with an unset variable in
// quotes. The usage then serves as the error's message.
FilePath requireFile(const FileArgument& file, const char* usage) {
    if (!file || file->isEmpty())
        throw CommandError(usage);
    return resolve(*file);
}

// Rewords the analyzer's errors, so that the user learns which step failed. Exceptions of other
// types pass through unchanged.
ReplayGainAnalysis analyzeLoudness(const FilePath& url) {
    try {
        return ReplayGainAnalyzer::analyze(url);
    } catch (const Error& error) {
        throw CommandError("Audio inspection failed: " + errorDescription(error));
    }
}

const char* tagOf(MusicDoctorSeverity status) {
    // Indexed by the numeric value of the severity, so the order must follow the enum's. A further
    // severity needs its own tag here, or the access would run past the end.
    constexpr std::array tags = {"PASS", "WARN", "FAIL"};
    return tags[static_cast<std::size_t>(status)];
}

} // namespace

Report versionCommand(const FileArgument&) {
    const RavoAppVersion version = resolveBundleVersion();
    // The same line serves as summary and text, while the JSON splits the version from the build,
    // so a script need not take the line apart.
    const QString line = "ravomusic " + version.detailedDisplay();
    return {
        .summary = line,
        .lines = {line},
        .fields = {{"app", "RavoMusic"}, {"build", version.buildNumber}, {"version", version.shortVersion}},
    };
}

Report dacsCommand(const FileArgument&) {
    QStringList lines;
    Json::Array rows;
    // Each device adds one text line and one JSON row in the same pass, so both forms list the
    // same devices in the same order.
    for (const AudioDACDevice& device : AudioDACInspectorService::listOutputDevices()) {
        // The markers appear only where they apply: a default 24-bit device that supports high
        // rates reads as its name, [DEFAULT], the rate, 24-bit and Hi-Res.
        lines.append(formatText("  • {}{} — {} / {}-bit{}", device.name, device.isDefaultOutput ? " [DEFAULT]" : "",
            device.formattedNominalRate(), device.bitDepth, device.supportsHiRes() ? " Hi-Res" : ""));
        rows.emplace_back(Json::Object{
            {"bitDepth", device.bitDepth},
            {"id", device.id},
            {"isDefaultOutput", device.isDefaultOutput},
            {"name", device.name},
            {"nominalSampleRateHz", device.nominalSampleRate},
            {"supportedSampleRatesHz", toJson(device.supportedSampleRates)},
            {"supportsHiRes", device.supportsHiRes()},
            {"transport", rawValue(device.transport)},
            {"uid", device.uid},
        });
    }
    // Finding no device is a valid answer: the count is 0, the list is empty and the report still
    // counts as a success.
    return {
        .summary = formatText("Detected {} PipeWire output DAC(s)", rows.size()),
        .lines = lines,
        .fields = {{"count", rows.size()}, {"dacs", rows}},
    };
}

Report libraryCommand(const FileArgument&) {
    // Loads the library afresh from the store, so the counts are those of what is saved at the
    // time of the call.
    const auto counts = LibraryCounts::of(MusicLibraryStore().loadLibrary());
    const QString summary = formatText("RavoMusic Library: {} tracks ({} lossless, {} Hi-Res), {} playlists",
        counts.tracks, counts.lossless, counts.hiRes, counts.playlists);
    return {
        .summary = summary,
        .lines = {summary},
        .fields = {{"hiResCount", counts.hiRes}, {"losslessCount", counts.lossless},
            {"playlistCount", counts.playlists}, {"trackCount", counts.tracks}},
    };
}

// Joins two sources: the tags give the names, and the loudness analysis gives the stream's format
// and levels. The cheap checks come first, so a wrong path fails before the audio is analysed.
Report inspectCommand(const FileArgument& file) {
    const FilePath url = requireFile(file, "Usage: ravomusic inspect <audio-file> [--json]");
    if (!fileExists(url))
        throw CommandError("Audio file not found: " + url.text());

    // This read stands outside the rewording in `analyzeLoudness`, so an error thrown here keeps
    // its own text.
    const AudioTagMetadata tags = AudioTagEditorEngine::readMetadata(url);
    const ReplayGainAnalysis analysis = analyzeLoudness(url);
    const QString name = url.fileName().text();
    return {
        .summary = name + ": " + analysis.formattedSummary(),
        .lines = {name + " — " + analysis.formattedStream(), "  " + analysis.formattedSummary()},
        .fields =
            {
                {"album", tags.album.value_or("")},
                {"artist", tags.artist.value_or("")},
                {"channels", analysis.channelCount},
                {"clippingSafeGainDB", analysis.clippingSafeGainDB},
                {"durationSeconds", analysis.durationSeconds},
                {"file", name},
                {"integratedLUFS", analysis.integratedLUFS},
                {"peakDBFS", analysis.peakDBFS},
                {"sampleRateHz", analysis.sampleRateHz},
                {"title", tags.title.value_or(url.stem().text())},
                {"trackGainDB", analysis.trackGainDB},
            },
    };
}

Report parseCueCommand(const FileArgument& file) {
    const FilePath url = requireFile(file, "Usage: ravomusic parse-cue <file.cue> [--json]");
    // The parser reports a sheet that it cannot use by an empty result, without a reason, so the
    // message can name only the path.
    const auto sheet = CueSheetParser::parseFile(url);
    if (!sheet)
        throw CommandError("Failed to parse valid Red Book .cue sheet at " + url.text());

    const QString heading = sheet->albumPerformer + " — " + sheet->albumTitle;
    QStringList lines = {formatText("{} [{}]", heading, sheet->audioFileName)};
    Json::Array rows;
    for (const CueTrackEntry& track : sheet->tracks) {
        // The text pads and rounds for reading, while the JSON keeps the number as it was parsed:
        // track 3 at 225.5 seconds reads 03 and 225.50s.
        lines.append(formatText("  {:02}. {} (starts {:.2f}s)", track.trackNumber, track.title, track.startSeconds));
        rows.emplace_back(Json::Object{{"number", track.trackNumber}, {"performer", track.performer},
            {"startSeconds", track.startSeconds}, {"title", track.title}});
    }
    return {
        .summary = formatText("{} ({} CUE tracks)", heading, rows.size()),
        .lines = lines,
        .fields =
            {
                {"albumPerformer", sheet->albumPerformer},
                {"albumTitle", sheet->albumTitle},
                {"audioFile", sheet->audioFileName},
                {"genre", sheet->genre.value_or("")},
                {"trackCount", rows.size()},
                {"tracks", rows},
                {"year", sheet->year.value_or("")},
            },
    };
}

// The file is optional here, so this command does without `requireFile`: with no argument the
// checks run without a file.
Report doctorCommand(const FileArgument& file) {
    const MusicDoctorReport report =
        MusicAudioDoctorEngine::run(MusicLibraryStore(), file ? std::optional(resolve(*file)) : std::nullopt);

    QStringList lines = {"RavoMusic Doctor: " + report.summary};
    for (const MusicDoctorCheck& check : report.checks) {
        // A remedy gets a line of its own below its check, and a check without one adds just the
        // single line.
        lines.append(formatText("  [{}] {}: {}", tagOf(check.status), check.title, check.detail));
        if (check.remediation)
            lines.append("         -> " + *check.remediation);
    }
    // Only an overall failure makes the report not ok, and with it the exit status 1. Warnings
    // show in the lines but leave the command a success.
    return {
        .isOk = report.overallStatus != MusicDoctorSeverity::fail,
        .summary = report.summary,
        .lines = lines,
        .fields =
            {
                {"checks", toJson(report.checks)},
                {"dacCount", report.dacCount},
                {"healthScore", report.healthScore},
                {"losslessCount", report.losslessCount},
                {"overallStatus", rawValue(report.overallStatus)},
                {"trackCount", report.trackCount},
            },
    };
}

} // namespace ravo::RavoMusicCLI
