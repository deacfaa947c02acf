/*
 * Finds the user's folders from environment variables, with a conventional default for each. The
 * XDG defaults build on homeDirectory(), so a changed HOME moves them too.
 */
#include "Platform/Base/UserFolders.h"

#include <QDir>

namespace ravo {
namespace {

// Only an absolute path counts: an unset variable, or a relative value such as "cache", gives the
// fallback.
FilePath fromEnvironment(const char* variable, const FilePath& fallback) {
    const FilePath folder(qgetenv(variable));
    return folder.isAbsolute() ? folder.standardized() : fallback;
}

} // namespace

FilePath homeDirectory() {
    return fromEnvironment("HOME", FilePath(QDir::homePath()));
}

FilePath applicationSupportDirectory() {
    return fromEnvironment("XDG_DATA_HOME", homeDirectory() / ".local/share");
}

FilePath cachesDirectory() {
    return fromEnvironment("XDG_CACHE_HOME", homeDirectory() / ".cache");
}

FilePath configDirectory() {
    return fromEnvironment("XDG_CONFIG_HOME", homeDirectory() / ".config");
}

FilePath temporaryDirectory() {
    return fromEnvironment("TMPDIR", "/tmp");
}

FilePath expandingTilde(const FilePath& path) {
    // Only the tilde is cut off, so the slash stays: with HOME=/home/me, "~/Music" becomes
    // "/home/me" plus "/Music".
    return path.isWithin("~") ? homeDirectory().appending(path.bytes().sliced(1)) : path;
}

FilePath makerDirectory() {
    return applicationSupportDirectory() / "Quenlo";
}

} // namespace ravo
