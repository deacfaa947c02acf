/*
 * Supplies the feedback kinds with their titles and symbols, the readable size of a screenshot,
 * and the errors of the feedback service. Each error function pairs a Kind with a text worded in
 * the current interface language at the time of the call. The limits named in the texts about
 * screenshots are passed in by the caller, so nothing is checked here.
 */
#include "RavoKit/Cloud/Feedback/RavoFeedbackRecords.h"

#include "Platform/Base/Locale.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

#include <QUrl>

namespace ravo {

// The argument goes unused and only selects this overload. The table is static, so the returned
// span stays valid.
std::span<const RavoFeedbackKindRow> enumTable(RavoFeedbackKind) {
    using enum RavoFeedbackKind;
    static constexpr RavoFeedbackKindRow kinds[] = {
        {bug, "bug", text("Bug Report", "Hata Bildirimi"), "ladybug.fill"},
        {feature, "feature", text("Feature & Improvement", "Özellik & İyileştirme"), "sparkles"},
        {newApp, "new_app", text("New App Idea", "Yeni Program Fikri"), "lightbulb.fill"},
        {general, "general", text("General Feedback", "Genel Görüş"), "bubble.left.and.bubble.right.fill"},
    };
    return kinds;
}

QString RavoFeedbackScreenshot::formattedSize() const {
    const auto bytes = double(data.size());
    const QString language = RavoLanguage::current().rawValue();
    // Units are decimal: 999 is shown in bytes, and 1000 becomes "1 KB".
    if (bytes < 1000)
        return ravoFormat("{} bytes", "{} bayt", data.size());
    // The limit lies where rounding would reach four digits: 999'499 bytes still give "999 KB",
    // while 999'500 would round to "1000 KB" and so are shown as "1 MB" instead.
    if (bytes < 999'500)
        return formatLocalizedNumber(bytes / 1e3, language, 0, 0) + " KB";
    return formatLocalizedNumber(bytes / 1e6, language, 0, 1) + " MB";
}

RavoFeedbackError RavoFeedbackError::tooManyScreenshots(int max) {
    return {Kind::tooManyScreenshots,
        ravoFormat("You can attach up to {} screenshots.", "En fazla {} ekran görüntüsü ekleyebilirsiniz.", max)};
}

RavoFeedbackError RavoFeedbackError::screenshotTooLarge(int maxMB) {
    return {Kind::screenshotTooLarge,
        ravoFormat(
            "Each screenshot must be smaller than {} MB.", "Her ekran görüntüsü en fazla {} MB olabilir.", maxMB)};
}

RavoFeedbackError RavoFeedbackError::serverRejected(const QString& message) {
    // The server's own message is used as it is, without translation.
    return {Kind::serverRejected, message};
}

RavoFeedbackError RavoFeedbackError::networkFailure(const QString& detail) {
    // Names only the host of the default base URL, followed by the detail in brackets.
    return {Kind::networkFailure,
        ravoFormat("Could not reach {} ({}). You can open the feedback page in your browser instead.",
            "{} adresine ulaşılamadı ({}). Dilerseniz tarayıcıdan göndermeyi deneyebilirsiniz.",
            QUrl(RavoFeedbackService::defaultBaseURL()).host(), detail)};
}

RavoFeedbackError RavoFeedbackError::invalidEndpoint() {
    return {Kind::invalidEndpoint,
        ravoText("Feedback server address could not be resolved.", "Geri bildirim sunucu adresi çözümlenemedi.")};
}

RavoFeedbackError RavoFeedbackError::invalidEmail() {
    return {Kind::invalidEmail,
        ravoText("Please enter a valid email address.", "Lütfen geçerli bir e-posta adresi girin.")};
}

RavoFeedbackError RavoFeedbackError::messageTooShort() {
    return {Kind::messageTooShort,
        ravoText("Please write a bit more detail (at least 10 characters).",
            "Lütfen en az 10 karakterlik kısa bir açıklama yazın.")};
}

} // namespace ravo
