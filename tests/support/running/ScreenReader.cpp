/*
 * Asks a Python script, which reads the player over the accessibility bus, and turns its lines of
 * text into values. The free functions run the script once for each question, through `ask`. The
 * classes keep one script running instead: `RunningReader` starts it, waits for "ready" and ends
 * it, and the others send it commands or collect the lines that it writes. Fields within a line
 * are separated by tabs.
 */
#include "support/running/ScreenReader.h"

#include "Platform/Base/Error.h"
#include "Platform/Base/Text.h"
#include "RavoKit/System/RavoBinaryLocator.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

namespace ravo::ScreenReader {
namespace {

QStringList reading(const QStringList& arguments) {
    // The script's path comes first, then the word that chooses what it does, then that command's
    // own arguments.
    return QStringList{sourceFile("tests/support/running/screen-reader.py").text()} + arguments;
}

QByteArray ask(const QStringList& arguments) {
    // The tool is looked for in the system's folders first, so this is the Python that has the accessibility library.
    return runTool("python3", reading(arguments));
}

QStringList indexArguments(const std::vector<int>& indexes) {
    QStringList arguments;
    for (const int index : indexes)
        arguments << QString::number(index);
    return arguments;
}

} // namespace

// A list that is not there yet counts as one without rows, so that a test can ask again until it
// appears. The other functions that ask once let the error through.
QStringList rows(const QString& list) try {
    return QString::fromUtf8(ask({"rows", list})).split(u'\n', Qt::SkipEmptyParts);
} catch (const Error&) {
    return {};
}

int readEveryRow(const QString& list) {
    return QString::fromUtf8(ask({"read-all", list})).trimmed().toInt();
}

int readEveryCell(const QString& list) {
    return QString::fromUtf8(ask({"read-every-cell", list})).trimmed().toInt();
}

void pressRow(const QString& list, const QString& cellText) {
    ask({"press", list, cellText});
}

void showMenuOfRow(const QString& list, const QString& cellText) {
    ask({"menu", list, cellText});
}

QPoint whereIsRow(const QString& list, const QString& cellText) {
    const QStringList numbers = QString::fromUtf8(ask({"where", list, cellText})).trimmed().split(u' ');
    // A number that is missing or cannot be read becomes -1, so an empty answer gives the point
    // (-1, -1) rather than a place on the screen.
    const auto number = [&numbers](int at) { return static_cast<int>(parseInt(numbers.value(at)).value_or(-1)); };
    return {number(0), number(1)};
}

void pressInRow(const QString& list, const QString& cellText, const QString& button) {
    ask({"press-in", list, cellText, button});
}

void toggleInRow(const QString& list, const QString& cellText, const QString& column) {
    ask({"toggle-in", list, cellText, column});
}

void setText(const QString& field, const QString& text) {
    ask({"set-text", field, text});
}

void focus(const QString& control) {
    ask({"focus", control});
}

QStringList focusAfter(const QStringList& keys) {
    return QString::fromUtf8(ask(QStringList{"keys"} + keys)).split(u'\n', Qt::SkipEmptyParts);
}

bool isInSight(const QString& control) {
    return ask({"in-sight", control}).trimmed() == "yes";
}

QStringList describe(const QString& name) {
    return QString::fromUtf8(ask({"describe", name})).split(u'\n', Qt::SkipEmptyParts);
}

void pressButton(const QString& name) {
    ask({"press-button", name});
}

QStringList texts(const QString& field) {
    return QString::fromUtf8(ask({"texts", field})).split(u'\n', Qt::SkipEmptyParts);
}

PlacedItems places(const QString& list, const std::vector<int>& indexes) {
    const QStringList lines =
        QString::fromUtf8(ask(QStringList{"places", list} + indexArguments(indexes))).split(u'\n', Qt::SkipEmptyParts);
    // The first line holds the row count and the column count, such as "120\t5", and each later
    // line an index, a role and a name. `value` gives an empty string for a missing field, which
    // reads as 0.
    const QStringList size = lines.value(0).split(u'\t');
    PlacedItems placed{size.value(0).toInt(), size.value(1).toInt(), {}};
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(u'\t');
        placed.items.push_back({fields.value(0).toInt(), fields.value(1), fields.value(2)});
    }
    return placed;
}

// With the Python that has the accessibility library, as `ask` finds it.
RunningReader::RunningReader(const QStringList& arguments, const QString& failure) {
    m_reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_reader.start(RavoBinaryLocator::locate("python3").value_or(FilePath("python3")).text(), reading(arguments));
    // Nothing may be asked before this line has come. If it throws, the destructor below does not
    // run, and QProcess itself ends the script as the member is destroyed.
    if (const QByteArray said = readLine(); said != "ready")
        throw Error(formatText("{} It said “{}”.", failure, QString::fromUtf8(said)));
}

RunningReader::~RunningReader() {
    // The end of its input tells the script to finish. One that has not done so when the wait runs
    // out is killed, so that none outlives the test.
    m_reader.closeWriteChannel();
    if (!m_reader.waitForFinished())
        m_reader.kill();
}

QByteArray RunningReader::readLine() {
    // A script that has ended also stops the wait, so that a crash shows at once. Lines that it
    // wrote before are still read.
    if (!eventually([this] { return m_reader.canReadLine() || m_reader.state() == QProcess::NotRunning; }))
        return {};
    return m_reader.readLine().trimmed();
}

HeldList::HeldList(const QString& list, const std::vector<int>& indexes)
    : RunningReader(QStringList{"hold", list} + indexArguments(indexes),
        formatText("The reader could not hold the list {}.", list)) {}

std::map<QString, QString> HeldList::check() {
    m_reader.write("check\n");
    std::map<QString, QString> found;
    // An empty line means that no answer came, and ends the loop as "end" does. The map then holds
    // only what arrived until then.
    for (QByteArray line = readLine(); !line.isEmpty() && line != "end"; line = readLine()) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        // "3\tthere\tSong" is stored as "there Song" under "3".
        found[fields.value(0)] = fields.mid(1).join(u' ');
    }
    return found;
}

HeardNotices::HeardNotices() : RunningReader({"notices"}, "The reader could not listen for notices.") {}

bool HeardNotices::await(const QString& notice) {
    return eventually([&] {
        // Takes in all lines that have arrived before it compares, and keeps them. A notice heard
        // before this call therefore counts, and so does one that an earlier call already found.
        // The whole line must match.
        while (m_reader.canReadLine())
            m_heard << QString::fromUtf8(m_reader.readLine().trimmed());
        return m_heard.contains(notice);
    });
}

CountedEvents::CountedEvents(const QString& kind)
    : RunningReader({"count", kind}, formatText("The reader could not listen for {}.", kind)) {}

int CountedEvents::count() {
    m_reader.write("count\n");
    bool isNumber = false;
    const int heard = readLine().toInt(&isNumber);
    // Tells a count of 0 from no answer, which `toInt` would also turn into 0.
    return isNumber ? heard : -1;
}

SlowKeys::SlowKeys(std::chrono::milliseconds late, const QStringList& own)
    : RunningReader(
        QStringList{"slow-keys", QString::number(late.count())} + own, "The reader could not listen for keys.") {}

bool SlowKeys::awaitTaking(const QStringList& keys) {
    // The lines read here are used up, so a key taken before the one found is not seen by a later
    // call. Each line that comes starts the time limit again.
    for (QByteArray line = readLine(); !line.isEmpty(); line = readLine()) {
        // "took " is five characters long, so "took KP_8" leaves "KP_8" to compare.
        if (line.startsWith("took ") && keys.contains(QString::fromUtf8(line.mid(5))))
            return true;
    }
    return false;
}

} // namespace ravo::ScreenReader
