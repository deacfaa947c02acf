#pragma once

#include "Platform/Base/Bundle.h"
#include "RavoKit/Utilities/RavoSemVer.h"

// The version that the program runs as. Any thread.

namespace ravo {

/// The version that a program runs as.
struct RavoAppVersion {
    QString shortVersion;
    QString buildNumber;

    static RavoAppVersion current(const Bundle& bundle = Bundle::main(), const QString& fallbackVersion = "1.0.0",
        const QString& fallbackBuild = "100");

    /// "v1.1.0".
    QString tag() const { return u'v' + shortVersion; }
    /// "v1.1.0 (110)".
    QString detailedDisplay() const { return tag() + " (" + buildNumber + u')'; }
    std::optional<RavoSemVer> semVer() const { return RavoSemVer::parsing(shortVersion); }

    friend bool operator==(const RavoAppVersion&, const RavoAppVersion&) = default;
};

} // namespace ravo
