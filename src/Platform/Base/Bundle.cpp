/*
 * Finds the program's resource folder from the place of its executable and reads Info.json once,
 * when the bundle is built.
 */
#include "Platform/Base/Bundle.h"

#include "Platform/Base/Files.h"

namespace ravo {

Bundle::Bundle(FilePath resourceDirectory)
    : m_resourceDirectory(std::move(resourceDirectory)),
      m_info(Json::parse(tryReadFile(m_resourceDirectory / "Info.json").value_or("")).value_or(Json())) {}

const Bundle& Bundle::main() {
    // /opt/ravo/bin/player leads to /opt/ravo/share/ravomusic.
    static const Bundle bundle(executablePath().parent().parent() / "share/ravomusic");
    return bundle;
}

std::optional<FilePath> Bundle::resource(const FilePath& name) const {
    const FilePath path = m_resourceDirectory / name;
    return fileExists(path) ? std::optional(path) : std::nullopt;
}

FilePath executablePath() {
    return resolvedPath("/proc/self/exe").value_or(FilePath());
}

} // namespace ravo
