#pragma once

#include "Platform/Net/HttpClient.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

namespace ravo {

/// One piece of feedback, as the user typed it.
struct RavoFeedbackNote {
    QString appName;
    RavoAppVersion version;
    RavoFeedbackKind kind = RavoFeedbackKind::feature;
    QString email;
    QString senderName;
    QString subject;
    QString message;
    std::vector<RavoFeedbackScreenshot> screenshots;
    RavoLanguage language;
    /// Blank for the usual service.
    QString baseURL;
};

namespace RavoFeedbackService {

/// Keeps an upload going: dropping it ends the upload, and neither handler runs.
using Upload = std::shared_ptr<void>;
using FormFields = std::vector<std::pair<QString, QString>>;

/// Checks the note and sends it, once. Every failure is a RavoFeedbackError. Main thread only.
[[nodiscard]] Upload submit(const RavoFeedbackNote& note, std::function<void(const RavoFeedbackReceipt&)> done,
    FailureHandler failed, HttpClient session = HttpClient());

/// Leaves out the fields that are empty. Any thread.
QByteArray buildMultipartBody(
    const QString& boundary, const FormFields& fields, const std::vector<RavoFeedbackScreenshot>& screenshots);

} // namespace RavoFeedbackService
} // namespace ravo
