/*
 * Reads a bundle's version and build number, each replaced by its own fallback when it is missing
 * or blank.
 */
#include "RavoKit/Utilities/RavoAppVersion.h"

#include "Platform/Base/Text.h"

namespace ravo {

RavoAppVersion RavoAppVersion::current(
    const Bundle& bundle, const QString& fallbackVersion, const QString& fallbackBuild) {
    const auto stated = [&](const char* key) { return nonEmpty(bundle.infoText(key).value_or("").trimmed()); };
    return {stated("CFBundleShortVersionString").value_or(fallbackVersion),
        stated("CFBundleVersion").value_or(fallbackBuild)};
}

} // namespace ravo
