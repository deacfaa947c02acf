#pragma once

#include "Platform/Base/Observable.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackUpload.h"

namespace ravo {

/// What the user has put into one feedback sheet, and what its controls do. Held by shared pointer; main thread only.
class RavoFeedbackSheetState : public std::enable_shared_from_this<RavoFeedbackSheetState> {
public:
    void pasteFromClipboard(RavoLanguage language);
    void pickScreenshotsFromDisk();
    void removeScreenshot(const Uuid& id);
    /// Fills the note with what is typed now and sends it. The upload outlives the sheet.
    void submitFeedback(RavoFeedbackNote note, HttpClient session);
    /// Keeps the kind and the sender.
    void startAnotherNote();

    Observable<RavoFeedbackKind> kind = RavoFeedbackKind::feature;
    Observable<QString> email;
    Observable<QString> senderName;
    Observable<QString> subject;
    Observable<QString> message;
    Observable<std::vector<RavoFeedbackScreenshot>> screenshots;
    Observable<bool> isSubmitting;
    Observable<std::optional<QString>> errorMessage;
    Observable<std::optional<QString>> statusHint;
    Observable<std::optional<RavoFeedbackReceipt>> receipt;

private:
    // Both show the error when they answer no.
    bool checkRoom();
    bool checkSize(std::int64_t bytes);

    void attachFile(const FilePath& file);
    void endUpload();

    RavoFeedbackService::Upload m_upload;
};

} // namespace ravo
