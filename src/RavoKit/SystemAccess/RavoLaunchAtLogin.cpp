/*
 * Switches the start at login by writing or deleting one desktop entry. The file is the only
 * state, so changes made by the desktop show at the next isEnabled().
 */
#include "RavoKit/SystemAccess/RavoLaunchAtLogin.h"

#include "Platform/Base/Bundle.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"

namespace ravo::RavoLaunchAtLogin {
namespace {

QString programName() {
    return executablePath().fileName().text();
}

FilePath entryFile() {
    // The name must stay the same between releases, or an earlier entry would no longer be found.
    return configDirectory() / "autostart" / (Bundle::main().identifier().value_or(programName()) + ".desktop");
}

/// An Exec value is escaped twice: as a quoted argument, and then as a value of the file.
QString execValue(QString path) {
    // The backslash comes first, or those added for the other characters would be doubled here.
    for (const QChar special : QStringView(u"\\\"`$"))
        path.replace(special, QString(u'\\') + special);
    // A path with "$" gets "\$" above and "\\$" here. A single "%" would begin a field code.
    return u'"' + path.replace("\\", "\\\\").replace("\n", "\\n").replace("%", "%%") + u'"';
}

} // namespace

bool isEnabled() {
    const auto entry = tryReadFile(entryFile());
    // The line break keeps longer keys that end in "Hidden" from matching. The second key has
    // none, since desktops put a prefix before it.
    return entry && !entry->contains("\nHidden=true") && !entry->contains("Autostart-enabled=false");
}

bool setEnabled(bool isEnabled) try {
    // If nothing was removed, the absence of the file still counts as success.
    if (!isEnabled)
        return removeFile(entryFile()) || !fileExists(entryFile());
    // Written afresh, so a line that had switched the entry off is gone.
    const QString entry = formatText("[Desktop Entry]\nType=Application\nName={}\nExec={}\n",
        Bundle::main().infoText("CFBundleName").value_or(programName()), execValue(executablePath().text()));
    createDirectories(entryFile().parent());
    replaceFile(entryFile(), entry.toUtf8());
    return true;
} catch (const FileError&) {
    return false;
}

} // namespace ravo::RavoLaunchAtLogin
