#pragma once

#include "Platform/Base/FilePath.h"

namespace ravo {

/// What a ravomusic:// URL asks of the player. A value.
struct MusicURLCommand {
    enum class Kind { open, play, pause, toggle, next, prev, studio, eq, dac };

    Kind kind = Kind::studio;
    /// For `open`, as the URL gives it.
    FilePath path;

    /// None for a URL that is not a command.
    static std::optional<MusicURLCommand> parse(const QString& url);

    /// For the log.
    QString description() const;

    friend bool operator==(const MusicURLCommand&, const MusicURLCommand&) = default;
};

} // namespace ravo
