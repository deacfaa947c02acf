#pragma once

// Other applications on this desktop, by their reverse-DNS identifier. Nothing is cached. Any thread.

#include "Platform/Base/FilePath.h"

#include <QStringList>

namespace ravo {

/// The application's desktop entry: the user's before the system's.
std::optional<FilePath> findDesktopEntry(const QString& identifier);

/// The program and arguments of an entry's Exec line, for a start without files. Empty if there is none.
QStringList desktopEntryCommand(const FilePath& entry);

/// Whether the identifier, in any case, has an owner on the session bus.
bool isApplicationRunning(const QString& identifier);

/// Asks a running application to come to the front, without waiting. False if it is not running.
bool activateApplication(const QString& identifier);

enum class Activation { Background, Front };

/// Starts the entry's program and leaves it to itself.
void openApplication(const FilePath& entry, Activation activation);

} // namespace ravo
