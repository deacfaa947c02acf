#include "Platform/Base/Bundle.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

#include <QProcess>
#include <QRegularExpression>

namespace ravo {
namespace {

/// Names of macOS services and places that this build replaces. Keys such as "hideDockIcon" run into their
/// neighbours and so never stand as a word.
const QRegularExpression macOnlyWords(R"(\b(Core ?Audio|HAL|Finder|Dock|Keychain|Anahtar Zinciri|Mac|macOS|OS X|)"
                                      R"(Audio MIDI|Accelerate|vDSP|AVAudioEngine|AppKit|System Preferences|)"
                                      R"(menu ?bar|menü çubu\w*)\b)",
    QRegularExpression::CaseInsensitiveOption);

/// The suite's own names that contain such a word, and identifiers: a check that peers read, a sibling's command, a
/// symbol and an icon's class.
const QStringList allowed = {"Duplicate Track Finder", "Duplicate Finder", "coreaudio-dacs", "scan-mac --json",
    "menubar.dock.rectangle", "bi-window-dock"};

/// How the address sanitizer describes a function's variables to itself, by their names in the source, such as
/// "2 48 16 7 text:84 80 72 9 finder:85": never shown to a user.
const QRegularExpression sanitizerFrame(R"(^[0-9]+( [0-9]+ [0-9]+ [0-9]+ \S+)+$)");

/// The lines of those texts that name a Mac service, passing over the folder of the clone: the test support that the
/// gallery links carries it, and its path is the newcomer's, such as a home named for a user called Mac or Hal.
QStringList offendingLines(
    const QString& source, const QString& texts, const QString& clone = sourceFile("scripts").parent().text()) {
    QStringList found;
    for (const QString& line : texts.split('\n')) {
        if (line.contains(sanitizerFrame))
            continue;
        QString rest = line;
        rest.remove(clone);
        for (const QString& phrase : allowed)
            rest.remove(phrase, Qt::CaseInsensitive);
        if (rest.contains(macOnlyWords))
            found << source + ": " + line.trimmed();
    }
    return found;
}

/// The texts that a program carries: every run of UTF-8 between zero bytes in its read-only data (where the linker
/// keeps string literals in sections of their own), and every run of UTF-16, which is how Qt stores a literal that it
/// makes at compile time.
QString textsOf(const FilePath& program) {
    const TemporaryFolder folder;
    const FilePath data = folder / "rodata";
    runTool("objcopy", {"-O", "binary", "--only-section=.rodata*", program.text(), data.text()});
    const QByteArray bytes = readFile(data);
    QStringList texts;
    for (const QByteArray& run : bytes.split('\0')) {
        if (const auto text = decodeUtf8(run); text && text->size() > 2)
            texts << *text;
    }
    QString wide;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const char16_t unit = char16_t(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8);
        wide += unit ? QChar(unit) : QChar('\n');
    }
    texts << wide;
    return texts.join('\n');
}

/// What the tool prints, whether or not it succeeds.
QString toolOutput(const QStringList& arguments) {
    QProcess tool;
    tool.start(builtProgram("ravomusic").text(), arguments);
    EXPECT_TRUE(tool.waitForFinished(120'000));
    return decodeUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).value_or("not UTF-8");
}

TEST(VisibleTexts, NameWhatRunsHereInsteadOfAMacService) {
    QStringList found;
    const FilePath gallery = executablePath().parent() / "gallery";
    for (const FilePath& program : {builtProgram("RavoMusic"), builtProgram("ravomusic"), gallery})
        found << offendingLines(program.fileName().text(), textsOf(program));
    // Without a sound server the doctor also gives the advice it has for a machine without outputs.
    for (const QStringList& arguments : {QStringList{"--help"}, {"dacs"}, {"doctor"}, {"doctor", "--json"}})
        found << offendingLines("ravomusic " + arguments.join(' '), toolOutput(arguments));
    const FilePath releaseLog = builtProgram("ravomusic").parent().parent() / "share/ravomusic/release-log.jsonl";
    found << offendingLines("release log", decodeUtf8(readFile(releaseLog)).value_or("not UTF-8"));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST(VisibleTexts, PassOverTheFolderOfTheClone) {
    EXPECT_EQ(offendingLines("gallery", "/home/mac/src/ravomusic\nOpen in Finder\n/home/hal/ravomusic/src",
                  "/home/mac/src/ravomusic"),
        (QStringList{"gallery: Open in Finder", "gallery: /home/hal/ravomusic/src"}));
}

} // namespace
} // namespace ravo
