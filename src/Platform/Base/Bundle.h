#pragma once

#include "Platform/Base/FilePath.h"
#include "Platform/Base/Json.h"

namespace ravo {

/// A program's resource folder, with the facts in its Info.json. Immutable; any thread.
class Bundle {
public:
    explicit Bundle(FilePath resourceDirectory);

    /// The running program's: ../share/ravomusic, seen from where its file really lies.
    static const Bundle& main();

    const FilePath& resourceDirectory() const { return m_resourceDirectory; }
    /// None if there is no such file.
    std::optional<FilePath> resource(const FilePath& name) const;

    std::optional<QString> infoText(const QString& key) const { return m_info[key].text(); }
    std::optional<QString> identifier() const { return infoText("CFBundleIdentifier"); }

private:
    FilePath m_resourceDirectory;
    Json m_info;
};

/// The running program's file, with links resolved.
FilePath executablePath();

} // namespace ravo
