/*
 * Checks a feedback note, sends it as one multipart POST and turns the answer into a receipt or an
 * error. submit has requestFor build the request in a task, and the task's callback then starts
 * the HTTP call. Both stages sit in one shared object that the caller holds as the Upload.
 */
#include "RavoKit/Cloud/Feedback/RavoFeedbackUpload.h"

#include "Platform/Base/Task.h"
#include "Platform/Net/WebUrl.h"

namespace ravo::RavoFeedbackService {
namespace {

void validate(const RavoFeedbackNote& note) {
    const QString email = note.email.trimmed();
    if (!email.contains(u'@') || !email.contains(u'.') || characterCount(email) < 5)
        throw RavoFeedbackError::invalidEmail();
    if (characterCount(note.message.trimmed()) < 10)
        throw RavoFeedbackError::messageTooShort();
    if (std::ssize(note.screenshots) > maxScreenshots)
        throw RavoFeedbackError::tooManyScreenshots(maxScreenshots);
    // The limit itself is allowed: 5 << 20 is 5,242,880 bytes, and one byte more is refused.
    if (std::ranges::any_of(note.screenshots, [](const auto& shot) { return shot.data.size() > maxScreenshotBytes; }))
        throw RavoFeedbackError::screenshotTooLarge(maxScreenshotMB);
}

FormFields fieldsOf(const RavoFeedbackNote& note) {
    const QString subject = note.subject.trimmed();
    // A newApp note gets a fixed slug, whatever its appName. A subject under three characters,
    // such as "ok", gives way to the app's name and the kind's title. Empty values may stay in the
    // list, as buildMultipartBody skips them.
    return {
        {"type", rawValue(note.kind)},
        {"program_slug", note.kind == RavoFeedbackKind::newApp ? "new_app" : normalizedAppSlug(note.appName)},
        {"program_name", note.appName},
        {"email", note.email.trimmed()},
        {"sender_name", note.senderName.trimmed()},
        {"subject", characterCount(subject) < 3 ? note.appName + " — " + title(note.kind, note.language) : subject},
        {"message", note.message.trimmed()},
        {"app_version", note.version.shortVersion},
        {"os_info", currentOSDescription()},
        {"locale", note.language.rawValue()},
        {"source", "desktop_app"},
    };
}

HttpRequest requestFor(const RavoFeedbackNote& note) {
    // Comes first, so that a bad note fails before its screenshots are copied into a body.
    validate(note);
    const auto url = webUrl(resolvedBaseURL(note.baseURL) + "/api/v1/feedback");
    if (!url)
        throw RavoFeedbackError::invalidEndpoint();
    // A fresh UUID for each request keeps the boundary from turning up inside a message or an
    // image, where it would end the part early.
    const QString boundary = "RavoFeedback-" + uuidText(makeUuid());
    // The header must name the very boundary the body is built with, or the server cannot split
    // the parts.
    return {
        .method = "POST",
        .url = *url,
        .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}, {"Accept", "application/json"},
            {"User-Agent", formatText("Quenlo/{} RavoKit", note.appName)}},
        .body = buildMultipartBody(boundary, fieldsOf(note), note.screenshots),
        .timeout = Seconds(25),
    };
}

RavoFeedbackReceipt receiptOf(const Json& reply, const RavoFeedbackNote& note) {
    const QString thanks = ravoText(
        "Thank you! Your feedback has been received.", "Teşekkürler! Geri bildiriminiz bize ulaştı.", note.language);
    return {reply["reference_code"].text().value_or("RAVO-FB-OK"),
        reply["attachments_count"].integer().value_or(std::ssize(note.screenshots)),
        reply["message"].text().value_or(thanks)};
}

RavoFeedbackError rejectionOf(const HttpResponse& response) {
    // An empty message counts as none; a bare 503 reads "HTTP 503".
    const auto message = nonEmpty(response.json()["message"].text().value_or(""));
    return RavoFeedbackError::serverRejected(message.value_or(formatText("HTTP {}", response.status)));
}

} // namespace

Upload submit(const RavoFeedbackNote& note, std::function<void(const RavoFeedbackReceipt&)> done, FailureHandler failed,
    HttpClient session) {
    // The handlers keep their own copy of the note, because the answer arrives after submit has
    // returned.
    const auto answered = [note, done = std::move(done), failed](const HttpResponse& response) {
        response.isSuccess() ? done(receiptOf(response.json(), note)) : failed(rejectionOf(response));
    };
    const auto unanswered = [failed](const std::exception& error) {
        failed(RavoFeedbackError::networkFailure(errorDescription(error)));
    };

    struct Steps {
        Task building;
        HttpCall sending;
    };
    // Returned as a shared_ptr<void>, which still destroys a Steps: letting go of the last copy
    // destroys the task and the call together.
    const auto steps = std::make_shared<Steps>();
    // The callback refers to the sending slot and does not capture steps. A copy of steps stored
    // in its own task would keep the object alive after the caller had dropped it. Errors thrown
    // by requestFor go to failed.
    steps->building = Task::run([note] { return requestFor(note); },
        [=, &sending = steps->sending](
            const HttpRequest& request) { sending = session.send(request, answered, unanswered); },
        failed);
    return steps;
}

QByteArray buildMultipartBody(
    const QString& boundary, const FormFields& fields, const std::vector<RavoFeedbackScreenshot>& screenshots) {
    QByteArray body;
    const auto addPart = [&](const QString& name, const QString& restOfHead, const QByteArray& content) {
        // restOfHead follows the name directly: a file adds its filename and a Content-Type line
        // there, a plain field nothing. The blank line ends the head.
        body += formatText("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n", boundary, name, restOfHead)
                    .toUtf8();
        body.append(content).append("\r\n");
    };
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty())
            addPart(name, {}, value.toUtf8());
    }
    for (const RavoFeedbackScreenshot& screenshot : screenshots) {
        // A quote would end the filename early and a line break would start a new header line, so
        // a"b.png is sent as ab.png.
        const QString filename = QString(screenshot.filename).remove(u'"').remove(u'\r').remove(u'\n');
        addPart("screenshots[]", formatText("; filename=\"{}\"\r\nContent-Type: {}", filename, screenshot.mimeType),
            screenshot.data);
    }
    // The two dashes after the boundary mark the end of the whole body.
    return body + "--" + boundary.toUtf8() + "--\r\n";
}

} // namespace ravo::RavoFeedbackService
