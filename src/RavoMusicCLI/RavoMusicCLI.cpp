/*
 * Turns the arguments into one command, runs it and encodes its report as text or JSON. The JSON
 * switch is taken out first, then the name is looked up in a table, and what follows the name goes
 * to the command. Failures of a command arrive as exceptions and leave as an outcome with status
 * 1, so the caller has only bytes to print.
 */
#include "RavoMusicCLI/RavoMusicCLI.h"

#include "Platform/Base/Text.h"
#include "RavoMusicCLI/Commands.h"

namespace ravo::RavoMusicCLI {

namespace {

constexpr char usage[] = R"(RavoMusic Headless CLI — PipeWire DAC Inspector, ReplayGain Analyzer & CUE Sheet Parser
Usage:
  ravomusic --version [--json]
  ravomusic dacs [--json]
  ravomusic library [--json]
  ravomusic inspect <audio-file> [--json]
  ravomusic parse-cue <file.cue> [--json]
  ravomusic doctor [audio-or-cue-file] [--json]
)";

struct Command {
    const char* name;
    /// Null for the names that ask for the usage.
    Report (*run)(const FileArgument&);
};

// Several names may share one function, so an alias needs just another row.
constexpr Command commands[] = {
    {"--version", versionCommand},
    {"-v", versionCommand},
    {"version", versionCommand},
    {"--help", nullptr},
    {"-h", nullptr},
    {"help", nullptr},
    {"dacs", dacsCommand},
    {"library", libraryCommand},
    {"inspect", inspectCommand},
    {"parse-cue", parseCueCommand},
    {"doctor", doctorCommand},
    {"diagnose", doctorCommand},
    {"preflight", doctorCommand},
};

// Takes the report by value, since the JSON form adds two keys to its fields and then moves them
// out. A text report without lines gives no output at all, not even a line break.
QByteArray encode(Report report, bool asJson) {
    if (!asJson)
        return report.lines.isEmpty() ? QByteArray() : report.lines.join(u'\n').toUtf8() + '\n';
    report.fields["ok"] = report.isOk;
    report.fields["summary"] = report.summary;
    return Json(std::move(report.fields)).encoded() + '\n';
}

// As JSON, a failure goes to standard output, so a script finds the answer in the same place as a
// success. As text, it goes to standard error.
Outcome fail(const QString& message, bool asJson) {
    if (!asJson)
        return {.standardError = "Error: " + message.toUtf8() + '\n', .exitStatus = 1};
    const Report report{.isOk = false, .summary = message, .fields = {{"error", message}}};
    return {.standardOutput = encode(report, true), .exitStatus = 1};
}

} // namespace

Outcome run(QByteArrayList arguments) {
    // Removing the switch wherever it stands keeps it from being taken for the command or its
    // file: `--json dacs` works like `dacs --json`.
    const bool asJson = arguments.removeAll("--json") > 0;
    // Without arguments the tool shows its usage and succeeds.
    const QByteArray name = arguments.value(0, "help");
    const auto* command = std::ranges::find_if(commands, [&](const Command& entry) { return name == entry.name; });
    if (command == std::end(commands))
        return fail(
            formatText("Unknown command: {}. Run 'ravomusic --help' for usage.", QString::fromUtf8(name)), asJson);
    if (!command->run)
        return {.standardOutput = usage};

    // Encoding stays inside the try block, since it can fail as well. The JSON handler must come
    // first, as the general one would otherwise catch its errors.
    try {
        const Report report = command->run(arguments.size() > 1 ? FileArgument(arguments[1]) : std::nullopt);
        return {.standardOutput = encode(report, asJson), .exitStatus = report.isOk ? 0 : 1};
    } catch (const JsonError& error) {
        return fail("The result cannot be written as JSON: " + errorDescription(error), asJson);
    } catch (const std::exception& error) {
        return fail(errorDescription(error), asJson);
    }
}

} // namespace ravo::RavoMusicCLI
