/*
 * Defines what passes between the feedback service and its callers: the kind of feedback, attached
 * screenshots, the receipt and the errors. A kind is a bare enum value, and its raw value, titles
 * and symbol come from its row in enumTable, which title and symbolName look up. The records are
 * plain values compared member by member.
 */
#pragma once

// The values of the feedback service. Any thread.

#include "RavoKit/Localization/RavoText.h"

namespace ravo {

/// The raw value is the code that the service knows.
enum class RavoFeedbackKind { bug, feature, newApp, general };

struct RavoFeedbackKindRow {
    RavoFeedbackKind value;
    const char* rawValue;
    LocalizedText title;
    const char* symbolName;
};

std::span<const RavoFeedbackKindRow> enumTable(RavoFeedbackKind);

inline QString title(RavoFeedbackKind kind, RavoLanguage language = RavoLanguage::current()) {
    return rowOf(kind).title(language);
}

inline QString symbolName(RavoFeedbackKind kind) {
    return rowOf(kind).symbolName;
}

struct RavoFeedbackScreenshot {
    // Made anew for each screenshot and part of the comparison, so two with the same picture are
    // unequal unless one is a copy of the other.
    Uuid id = makeUuid();
    QString filename;
    QString mimeType;
    QByteArray data;

    QString formattedSize() const;

    friend bool operator==(const RavoFeedbackScreenshot&, const RavoFeedbackScreenshot&) = default;
};

struct RavoFeedbackReceipt {
    QString referenceCode;
    std::int64_t attachmentsCount = 0;
    QString message;

    friend bool operator==(const RavoFeedbackReceipt&, const RavoFeedbackReceipt&) = default;
};

/// Described in the interface language of the moment, whatever the language of the feedback.
class RavoFeedbackError : public Error {
public:
    // Scoped, which lets the enumerators share their names with the static functions below. A new
    // kind needs a function of its own, as the constructor is private.
    enum class Kind {
        tooManyScreenshots,
        screenshotTooLarge,
        serverRejected,
        networkFailure,
        invalidEndpoint,
        invalidEmail,
        messageTooShort
    };

    static RavoFeedbackError tooManyScreenshots(int max);
    static RavoFeedbackError screenshotTooLarge(int maxMB);
    static RavoFeedbackError serverRejected(const QString& message);
    static RavoFeedbackError networkFailure(const QString& detail);
    static RavoFeedbackError invalidEndpoint();
    static RavoFeedbackError invalidEmail();
    static RavoFeedbackError messageTooShort();

    Kind kind() const { return m_kind; }

private:
    RavoFeedbackError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

} // namespace ravo
