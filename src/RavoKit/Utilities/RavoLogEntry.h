#pragma once

#include "Platform/Base/JsonCoding.h"

// A line of the app's log files, as a value. Any thread.

namespace ravo {

enum class RavoLogLevel { debug, info, warn, error };

inline std::span<const EnumName<RavoLogLevel>> enumTable(RavoLogLevel) {
    using enum RavoLogLevel;
    static constexpr EnumName<RavoLogLevel> levels[] = {
        {debug, "debug"}, {info, "info"}, {warn, "warn"}, {error, "error"}};
    return levels;
}

inline QString logLevelLabel(RavoLogLevel level) {
    return rawValue(level).toUpper();
}

/// One line of a log file.
struct RavoLogEntry {
    QString id;
    QString timestamp;
    RavoLogLevel level = RavoLogLevel::info;
    QString category;
    QString message;
    QString version;
    QString build;

    friend bool operator==(const RavoLogEntry&, const RavoLogEntry&) = default;

    /// The file has its keys sorted.
    static constexpr auto jsonFields() {
        using Entry = RavoLogEntry;
        return std::tuple{jsonField("build", &Entry::build), jsonField("category", &Entry::category),
            jsonField("id", &Entry::id), jsonField("level", &Entry::level), jsonField("message", &Entry::message),
            jsonField("timestamp", &Entry::timestamp), jsonField("version", &Entry::version)};
    }
};

} // namespace ravo
