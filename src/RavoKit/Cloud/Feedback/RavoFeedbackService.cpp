/*
 * Builds the address of the web feedback page and the facts that go into it: base URL, app slug
 * and system text. openInBrowser takes its address from webFeedbackURL and does nothing when there
 * is none. The upload uses the same base URL, slug and system text, so changing their form here
 * changes what it sends too.
 */
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

#include "Platform/Desktop/Openers.h"
#include "Platform/Net/WebUrl.h"

#include <QSysInfo>
#include <QVersionNumber>

namespace ravo::RavoFeedbackService {

QString defaultBaseURL() {
    return RAVO_FEEDBACK_ORIGIN;
}

QString resolvedBaseURL(const QString& override) {
    return resolveBaseUrl(override, "QUENLO_FEEDBACK_BASE_URL", baseURLDefaultsKey, defaultBaseURL());
}

QString normalizedAppSlug(const QString& name) {
    std::u32string scalars = name.toLower().toStdU32String();
    // Works on whole code points, so a character beyond the basic plane is not judged as two
    // surrogates. Combining marks stay with their letters.
    std::erase_if(scalars, [](char32_t scalar) { return !QChar::isLetterOrNumber(scalar) && !QChar::isMark(scalar); });
    return QString::fromStdU32String(scalars);
}

QString resolvedCurrentAppName(const Bundle& bundle, const QString& fallback) {
    // A name of blanks counts as missing, and the next source is tried.
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
        if (const auto name = nonEmpty(bundle.infoText(key).value_or("").trimmed()))
            return *name;
    }
    return nonEmpty(executablePath().fileName().text().trimmed()).value_or(fallback);
}

QString currentOSDescription() {
    // Parsing stops at the first part that is no number, so 6.1.0-18-amd64 gives 6.1.0.
    const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return formatText("Linux {}.{}.{} ({})", kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion(),
        QSysInfo::currentCpuArchitecture());
}

std::optional<QString> webFeedbackURL(const QString& appName, const RavoAppVersion& version, RavoFeedbackKind kind,
    RavoLanguage language, const QString& baseURL) {
    const QString path =
        language == RavoLanguage::tr ? "/tr/geri-bildirim" : formatText("/{}/feedback", language.rawValue());
    std::vector<std::pair<QString, QString>> query{{"type", rawValue(kind)}, {"source", "desktop_app"},
        {"os", currentOSDescription()}, {"app", normalizedAppSlug(appName)}, {"version", version.shortVersion}};
    // A name made of punctuation alone has an empty slug, and its app item is then left out.
    std::erase_if(query, [](const auto& item) { return item.second.isEmpty(); });
    return webUrl(resolvedBaseURL(baseURL) + path, query);
}

void openInBrowser(const QString& appName, const RavoAppVersion& version, RavoFeedbackKind kind, RavoLanguage language,
    const QString& baseURL) {
    if (const auto url = webFeedbackURL(appName, version, kind, language, baseURL))
        openUrl(*url);
}

} // namespace ravo::RavoFeedbackService
