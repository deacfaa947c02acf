#include "support/orca/Orca.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "support/core/Testing.h"

#include <array>
#include <csignal>

#include <unistd.h>

namespace ravo {
namespace {

constexpr QStringView speechMark = u"SPEECH OUTPUT: '";

// Orca writes its log through a buffer, which would hold lines back for as long as it likes; its settings folder
// may hold code that it runs as it starts, and this makes it hand over each line at once. With its speech off it
// also says its messages, such as the new name of the control it is on, to nobody and writes none of them down:
// this writes each down as a line that it says.
constexpr QByteArrayView customizations = R"(import orca.debug
import orca.scripts.default
orca.debug.debugFile.reconfigure(line_buffering=True)
present = orca.scripts.default.Script.presentMessage
def presentMessage(self, fullMessage, *arguments, **options):
    if isinstance(fullMessage, str) and fullMessage:
        orca.debug.println(orca.debug.LEVEL_INFO, "SPEECH OUTPUT: '" + fullMessage + "'", True)
    present(self, fullMessage, *arguments, **options)
orca.scripts.default.Script.presentMessage = presentMessage
)";

/// Has it write lines to its log between events, for its first seconds, which bound the log of an Orca that is not
/// told to quit in time.
constexpr QByteArrayView writingFromTheStart = R"(
import time
from gi.repository import GLib
end = time.monotonic() + 5
def writeLines():
    for _ in range(10):
        orca.debug.println(orca.debug.LEVEL_INFO, "A line as it writes many of an event", True)
    return time.monotonic() < end
GLib.idle_add(writeLines)
)";

/// "SPEECH OUTPUT: 'Volume slider.'{'established': False}" says "Volume slider.", and "SPEECH OUTPUT: 'tab '
/// {'established': False}" says "tab".
std::optional<QString> spokenText(QStringView line) {
    const qsizetype start = line.indexOf(speechMark);
    if (start < 0)
        return std::nullopt;
    QStringView text = line.sliced(start + speechMark.size());
    if (const qsizetype voice = text.lastIndexOf(u"{'"); voice >= 0 && text.endsWith(u'}'))
        text.truncate(voice);
    text = text.trimmed();
    if (text.endsWith(u'\''))
        text.chop(1);
    return text.trimmed().toString();
}

/// Enough of Orca's log to show the events and keys that it took in last, in its order.
std::string endOfLog(const TemporaryFolder& folder) {
    return tryReadFile(folder / "log").value_or("").right(6000).toStdString();
}

/// The file whose code or data is at the address in the process's memory.
QString mappingOf(const FilePath& proc, quint64 address) {
    for (const QString& line : QString::fromUtf8(tryReadFile(proc / "maps").value_or("")).split(u'\n')) {
        const QStringList range = line.section(u' ', 0, 0).split(u'-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= address
            && address < range[1].toULongLong(nullptr, 16))
            return line.section(u' ', 5).trimmed();
    }
    return "no mapping";
}

/// What a process that does not quit is doing: the signals that wait for it and those that it blocks, ignores or
/// handles, and in whose code the kernel handles a TERM; where each of its threads waits in the kernel and what it
/// blocks; its descriptors, those that its main thread polls and what each holds unread; and their calls, in C from the
/// debugger and in Python from Orca itself (its launcher writes them out on a USR1).
std::string whereItIs(pid_t process, const TemporaryFolder& folder) {
    const FilePath proc(formatText("/proc/{}", process));
    QString report = "What it is doing:\n";
    for (const QString& line : QString::fromUtf8(tryReadFile(proc / "status").value_or("")).split(u'\n')) {
        if (line.startsWith("State:") || line.startsWith("Sig") || line.startsWith("ShdPnd:"))
            report += line + u'\n';
    }
    for (const FilePath& thread : listDirectory(proc / "task")) {
        const auto facts = [&](const char* name) { return QString(tryReadFile(thread / name).value_or("?")); };
        const QString name = facts("comm").trimmed();
        report += formatText("Thread {} ({}) waits in {}\n", thread.fileName().text(), name, facts("wchan"));
        for (const QString& line : facts("status").split(u'\n')) {
            if (line.startsWith("SigPnd:") || line.startsWith("SigBlk:"))
                report += line + u'\n';
        }
        report += facts("stack");
    }
    for (const FilePath& descriptor : listDirectory(proc / "fd")) {
        std::array<char, 256> target{};
        const ssize_t size = ::readlink(descriptor.text().toLocal8Bit().constData(), target.data(), target.size() - 1);
        report += formatText("fd {} is {}\n", descriptor.fileName().text(), size > 0 ? target.data() : "?");
    }
    // The handler that the kernel runs on a TERM, the descriptors that the main thread polls, and what each
    // descriptor holds unread, asked in the process itself through memory of its own, as its allocator may be locked.
    QString questions = R"(thread apply all bt
set $buffer = (char*)mmap(0, 4096, 3, 0x22, -1, 0)
call (int)sigaction(15, 0, $buffer)
printf "TERM handler %p with flags %#x\n", *(void**)$buffer, *(int*)($buffer + 136)
set $fd = 0
while $fd < 64
  if (int)ioctl($fd, 0x541B, $buffer) == 0
    printf "fd %d holds %d bytes\n", $fd, *(int*)$buffer
  end
  set $fd = $fd + 1
end
)";
    const QStringList call = QString(tryReadFile(proc / "syscall").value_or("")).split(u' ');
    report += "The main thread is in system call " + call.join(u' ');
    if (call.size() > 2 && call[0] == "7") {
        questions +=
            formatText("set $polled = (short*){}\nset $i = 0\nwhile $i < {}\n", call[1], call[2].toInt(nullptr, 16));
        questions += "  printf \"polls fd %d for %#x\\n\", *(int*)($polled + 4 * $i), $polled[4 * $i + 2]\n";
        questions += "  set $i = $i + 1\nend\n";
    }
    try {
        const TemporaryFolder asking;
        const FilePath script = asking.write("questions", questions.toUtf8());
        const QString calls = runTool("gdb", {"-p", QString::number(process), "-batch", "-x", script.text()});
        for (const QString& line : calls.split(u'\n')) {
            if (line.startsWith(u'#') || line.startsWith("Thread ") || line.startsWith("fd ")
                || line.startsWith("polls"))
                report += line + u'\n';
            if (line.startsWith("TERM"))
                report += line + " in " + mappingOf(proc, line.section(u' ', 2, 2).toULongLong(nullptr, 16)) + u'\n';
        }
    } catch (const Error& error) {
        report += QString("The debugger could not look: ") + error.what() + u'\n';
    }
    ::kill(process, SIGUSR1);
    const auto hasTold = [&] { return readFile(folder / "output").contains("(most recent call first)"); };
    if (!eventually(hasTold, Seconds(5)))
        report += "It wrote nothing of its Python calls.\n";
    return report.toStdString() + "It printed:\n" + readFile(folder / "output").right(6000).toStdString();
}

} // namespace

Orca::Orca(Writing writing) {
    const FilePath settings = m_folder / "settings";
    m_folder.write("settings/orca-customizations.py",
        writing == Writing::FromTheStart ? customizations.toByteArray() + writingFromTheStart.toByteArray()
                                         : customizations.toByteArray());
    // What it prints goes to a file: it complains of things that are no fault of ours, such as keys that the
    // toolkit made up for a test, and a failed wait shows it.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile((m_folder / "output").text());
    // The system's Python, which has the accessibility library.
    m_process.start("/usr/bin/python3",
        {sourceFile("tests/support/orca/private-orca.py").text(), "--disable", "speech", "--disable", "braille",
            "--user-prefs", settings.text(), "--debug-file", (m_folder / "log").text()});
    EXPECT_TRUE(m_process.waitForStarted()) << "Orca does not start";
    // It has registered for the bus's events when it says that it has started; if it quits first, it says why.
    const auto hasStarted = [this] {
        return fileExists(m_folder / "log") && readFile(m_folder / "log").contains("ORCA: Startup complete");
    };
    EXPECT_TRUE(eventually([&] { return hasStarted() || m_process.state() == QProcess::NotRunning; }) && hasStarted())
        << "Orca does not start. It printed:\n"
        << readFile(m_folder / "output").toStdString();
}

Orca::~Orca() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // As it quits it may still ask this process, when it is the one heard, over the bus. Its own guard against a
    // hang gives a shutdown 10 s before it kills itself, which a loaded machine may use up: the wait goes past that.
    if (!eventually([this] { return m_process.state() == QProcess::NotRunning; }, Seconds(30))) {
        ADD_FAILURE() << "Orca does not quit. Its log ends:\n"
                      << endOfLog(m_folder) << '\n'
                      << whereItIs(pid_t(m_process.processId()), m_folder);
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
}

QString Orca::awaitLogging(const QString& text, Seconds limit) {
    QString found;
    const auto hasLogged = [&] {
        const QString log = fileExists(m_folder / "log") ? QString::fromUtf8(readFile(m_folder / "log")) : QString();
        const QList<QStringView> lines = QStringView(log).split(u'\n');
        for (qsizetype line = m_logged; line < lines.size(); ++line) {
            if (lines[line].contains(text)) {
                found = lines[line].toString();
                m_logged = line + 1;
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(eventually(hasLogged, limit)) << "Orca does not log " << text.toStdString();
    return found;
}

QStringList Orca::spoken() const {
    QStringList lines;
    const QString log = fileExists(m_folder / "log") ? QString::fromUtf8(readFile(m_folder / "log")) : QString();
    for (const QStringView line : QStringView(log).split(u'\n')) {
        if (const std::optional<QString> text = spokenText(line))
            lines << *text;
    }
    return lines;
}

QStringList Orca::awaitSaying(const QString& text, Seconds limit) {
    QStringList said;
    qsizetype found = -1;
    const bool isSaid = eventually(
        [&] {
            said = spoken().mid(m_heard);
            const auto line = std::ranges::find_if(said, [&](const QString& spoken) { return spoken.contains(text); });
            found = line - said.begin();
            return line != said.end();
        },
        limit);
    EXPECT_TRUE(isSaid) << "Orca did not say " << text.toStdString() << "; it said: " << said.join(" | ").toStdString()
                        << "\nIt printed:\n"
                        << readFile(m_folder / "output").toStdString()
                        << (isSaid ? std::string() : "\nIts log ends:\n" + endOfLog(m_folder));
    // What it says later is for the next wait.
    said = said.first(isSaid ? found + 1 : said.size());
    m_heard += said.size();
    // Never empty, so that a test may look at the last line even when Orca said nothing.
    return said.isEmpty() ? QStringList{QString()} : said;
}

void Orca::awaitTurning(const QString& state) {
    const QStringList lines = awaitSaying(state);
    const QString said = lines.value(lines.size() - 1);
    const auto says = [&said](const QString& words) { return said == words || said.endsWith(' ' + words + '.'); };
    // "not checked" holds "checked" too.
    EXPECT_TRUE(says(state) && (state.startsWith("not ") || !says("not " + state))) << said.toStdString();
}

} // namespace ravo
