#pragma once

#include "RavoKit/Cloud/Feedback/RavoFeedbackRecords.h"
#include "RavoKit/Utilities/RavoAppVersion.h"

/// How a user reaches the maker. RavoFeedbackUpload.h has the upload. Nothing is cached. Any thread.
namespace ravo::RavoFeedbackService {

inline constexpr auto baseURLDefaultsKey = "com.quenlo.feedbackBaseURL";
inline constexpr int maxScreenshots = 5;
inline constexpr int maxScreenshotMB = 5;
inline constexpr qsizetype maxScreenshotBytes = maxScreenshotMB << 20;

QString defaultBaseURL();
/// A blank override is none.
QString resolvedBaseURL(const QString& override = {});

/// "Photo Lab 2" gives "photolab2".
QString normalizedAppSlug(const QString& name);
QString resolvedCurrentAppName(const Bundle& bundle = Bundle::main(), const QString& fallback = "Quenlo");
/// "Linux 6.1.0 (x86_64)".
QString currentOSDescription();

/// The web feedback page, filled in. None if the base is no web address.
std::optional<QString> webFeedbackURL(const QString& appName, const RavoAppVersion& version, RavoFeedbackKind kind,
    RavoLanguage language, const QString& baseURL = {});
void openInBrowser(const QString& appName, const RavoAppVersion& version, RavoFeedbackKind kind, RavoLanguage language,
    const QString& baseURL = {});

/// The clipboard's image as a PNG of any size. Main thread of a program with a display.
std::optional<RavoFeedbackScreenshot> readScreenshotFromPasteboard();

} // namespace ravo::RavoFeedbackService
