/*
 * Carries out what the feedback sheet's controls ask for and publishes the outcome in observables.
 * Screenshots from the clipboard or from disk have to pass checkRoom and checkSize before they
 * join the list. Sending copies the fields into a note and keeps the running upload in m_upload;
 * either handler first calls endUpload, then sets the receipt or the error.
 */
#include "RavoKit/UI/Feedback/RavoFeedbackSheetState.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/MainThread.h"
#include "Platform/Views/FileDialogs.h"

#include <QMap>

namespace ravo {
namespace {

using namespace RavoFeedbackService;

const QMap<QString, QString> mimeTypes{
    {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"webp", "image/webp"}, {"gif", "image/gif"}};

} // namespace

bool RavoFeedbackSheetState::checkRoom() {
    const bool hasRoom = std::ssize(screenshots()) < maxScreenshots;
    if (!hasRoom)
        errorMessage.set(errorDescription(RavoFeedbackError::tooManyScreenshots(maxScreenshots)));
    return hasRoom;
}

bool RavoFeedbackSheetState::checkSize(std::int64_t bytes) {
    // The limit itself is allowed; one byte more is refused.
    const bool fits = bytes <= maxScreenshotBytes;
    if (!fits)
        errorMessage.set(errorDescription(RavoFeedbackError::screenshotTooLarge(maxScreenshotMB)));
    return fits;
}

void RavoFeedbackSheetState::pasteFromClipboard(RavoLanguage language) {
    errorMessage.set({});
    if (!checkRoom())
        return;
    const auto screenshot = readScreenshotFromPasteboard();
    if (!screenshot) {
        statusHint.set(ravoText("No image found on the clipboard right now. Take a screenshot first, then click Paste.",
            "Panoda görsel bulunamadı. Önce ekran görüntüsü alıp ardından Panodan Yapıştır'a tıklayın.", language));
    } else if (checkSize(screenshot->data.size())) {
        screenshots.edit().push_back(*screenshot);
        statusHint.set(ravoText("Screenshot pasted from clipboard.", "Panodaki ekran görüntüsü eklendi.", language));
    }
}

void RavoFeedbackSheetState::pickScreenshotsFromDisk() {
    // The sheet may go while the dialog is open.
    const auto self = shared_from_this();
    errorMessage.set({});
    // With room for two and three files chosen, the first two are attached and the third ends the
    // loop with the error. A file that is too large is only skipped, and the loop goes on.
    for (const FilePath& file : chooseFiles({.kind = FileRequest::Kind::OpenFiles, .extensions = mimeTypes.keys()})) {
        if (!checkRoom())
            return;
        attachFile(file);
    }
}

void RavoFeedbackSheetState::attachFile(const FilePath& file) {
    // Asks for the size first, so that a huge file is not read into memory just to be refused. The
    // size is checked again after reading, as the file may have grown in between.
    const auto status = fileStatus(file);
    if (!status || !isRegularFile(file) || !checkSize(status->size))
        return;
    const auto data = tryReadFile(file);
    if (!data || data->isEmpty() || !checkSize(data->size()))
        return;
    screenshots.edit().push_back({.filename = file.fileName().text(),
        .mimeType = mimeTypes.value(file.extension().toLower(), "image/png"),
        .data = *data});
}

void RavoFeedbackSheetState::removeScreenshot(const Uuid& id) {
    std::erase_if(screenshots.edit(), [id](const RavoFeedbackScreenshot& screenshot) { return screenshot.id == id; });
}

void RavoFeedbackSheetState::submitFeedback(RavoFeedbackNote note, HttpClient session) {
    // A second upload would replace the one in m_upload while it is still running.
    if (isSubmitting())
        return;
    errorMessage.set({});
    isSubmitting.set(true);
    note.kind = kind();
    note.email = email();
    note.senderName = senderName();
    note.subject = subject();
    note.message = message();
    // The note now has its own copy, so edits made during the upload are not sent.
    note.screenshots = screenshots();

    // The handlers and this state hold each other until the upload has ended.
    const auto done = [self = shared_from_this()](const RavoFeedbackReceipt& received) {
        self->endUpload();
        self->receipt.set(received);
    };
    // Leaves the fields and screenshots as they are, so the user can send again.
    const auto failed = [self = shared_from_this()](const std::exception& error) {
        self->endUpload();
        self->errorMessage.set(errorDescription(error));
    };
    m_upload = submit(note, done, failed, session);
}

void RavoFeedbackSheetState::endUpload() {
    isSubmitting.set(false);
    // Let go only once its handler has returned.
    postToMainThread([upload = std::move(m_upload)] {});
}

void RavoFeedbackSheetState::startAnotherNote() {
    receipt.set({});
    subject.set({});
    message.set({});
    screenshots.set({});
    errorMessage.set({});
}

} // namespace ravo
