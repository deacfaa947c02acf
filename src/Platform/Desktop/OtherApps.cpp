/*
 * Finds, starts and activates other applications through their desktop entries and the session
 * bus. To start one, the entry's text passes through three steps: the Exec value is picked out,
 * its general escapes are undone, and the result is split into words. Whether an application is
 * running is judged by its bus name alone, which is also where an activation request goes.
 */
#include "Platform/Desktop/OtherApps.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

namespace ravo {
namespace {

// The order is the order of precedence. An unset or empty variable falls back to the standard's
// two folders, and relative entries are skipped.
std::vector<FilePath> dataDirectories() {
    std::vector<FilePath> folders{applicationSupportDirectory()};
    const QByteArray system = qgetenv("XDG_DATA_DIRS");
    for (const QByteArray& entry : (system.isEmpty() ? "/usr/local/share:/usr/share" : system).split(':')) {
        if (const FilePath folder(entry); folder.isAbsolute())
            folders.push_back(folder);
    }
    return folders;
}

// Other groups, such as those for extra actions, may have an Exec of their own, so only the main
// group counts. Just the first equals sign separates: "Exec=env A=1 app" gives "env A=1 app".
QString execValue(const QString& entryText) {
    bool isInMainGroup = false;
    for (const QString& line : splitLines(entryText)) {
        if (line.startsWith(u'['))
            isInMainGroup = line.trimmed() == "[Desktop Entry]";
        else if (isInMainGroup && line.section(u'=', 0, 0).trimmed() == "Exec")
            return line.section(u'=', 1).trimmed();
    }
    return {};
}

/// Undoes the escapes that every value of an entry has, before those of the command line inside it.
QString unescapedValue(const QString& value) {
    // Splitting at double backslashes first keeps their second half from joining the next letter:
    // a\\sb becomes a\sb, not a backslash and a space.
    QStringList pieces = value.split(R"(\\)");
    for (QString& piece : pieces)
        piece.replace(R"(\s)", " ").replace(R"(\t)", "\t").replace(R"(\n)", "\n").replace(R"(\r)", "\r");
    return pieces.join(u'\\');
}

// Splits at spaces outside quotes: app --name "My Player" %U gives app, --name and My Player. The
// field code adds nothing, and the empty word it leaves is removed at the end, as are those from
// repeated spaces.
QStringList splitCommandLine(const QString& line) {
    QStringList words{QString()};
    bool isQuoted = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const bool hasNext = index + 1 < line.size();
        if (line[index] == u'"') {
            isQuoted = !isQuoted;
        } else if (line[index] == u' ' && !isQuoted) {
            words.append(QString());
        } else if (line[index] == u'\\' && hasNext) {
            // The escaped character is taken as it is and skipped by the loop, so an escaped quote
            // does not toggle quoting.
            words.last() += line[++index];
        } else if (line[index] == u'%' && hasNext) {
            // Any other field code stands for files or an icon, and we pass none.
            if (line[++index] == u'%')
                words.last() += u'%';
        } else {
            words.last() += line[index];
        }
    }
    words.removeAll(QString());
    return words;
}

std::optional<QString> ownedBusName(const QString& identifier) {
    if (const auto* bus = QDBusConnection::sessionBus().interface()) {
        for (const QString& name : bus->registeredServiceNames().value()) {
            // Returns the owner's own spelling, since names on the bus are case-sensitive and a
            // message must use the exact one.
            if (equalsIgnoringCase(name, identifier))
                return name;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FilePath> findDesktopEntry(const QString& identifier) {
    for (const FilePath& folder : dataDirectories()) {
        if (const FilePath entry = folder / "applications" / (identifier + ".desktop"); fileExists(entry))
            return entry;
    }
    return std::nullopt;
}

QStringList desktopEntryCommand(const FilePath& entry) {
    // An unreadable file counts as empty text and ends as an empty list, on which openApplication
    // does nothing.
    return splitCommandLine(unescapedValue(execValue(QString::fromUtf8(tryReadFile(entry).value_or("")))));
}

bool isApplicationRunning(const QString& identifier) {
    return ownedBusName(identifier).has_value();
}

bool activateApplication(const QString& identifier) {
    const auto name = ownedBusName(identifier);
    if (!name)
        return false;
    // By convention the object's path mirrors the name: org.example.Player is at
    // /org/example/Player.
    const QString path = u'/' + QString(*name).replace(u'.', u'/');
    auto request = QDBusMessage::createMethodCall(*name, path, "org.freedesktop.Application", "Activate");
    QDBusConnection::sessionBus().send(request << QVariantMap());
    return true;
}

void openApplication(const FilePath& entry, Activation activation) {
    const QStringList command = desktopEntryCommand(entry);
    if (command.isEmpty())
        return;

    // Desktops have no common way to start a program without the focus, so the suite's apps agree on one.
    constexpr auto backgroundHint = "QUENLO_START_IN_BACKGROUND";
    auto environment = QProcessEnvironment::systemEnvironment();
    // This process may have been started with the hint itself, and a start to the front must not
    // inherit it.
    environment.remove(backgroundHint);
    if (activation == Activation::Background)
        environment.insert(backgroundHint, "1");

    QProcess process;
    // Program and arguments go over separately, so no shell interprets them again.
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.startDetached();
}

} // namespace ravo
