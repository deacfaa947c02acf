#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

namespace ravo {

enum class RavoFeedbackButtonStyle { compactIcon, labeledPill };

/// Opens the maker's feedback page in the browser, filled in for the app. Main thread only.
struct RavoFeedbackButton {
    View view() const;

    QString appName;
    RavoAppVersion version;
    RavoFeedbackKind kind = RavoFeedbackKind::feature;
    RavoFeedbackButtonStyle style = RavoFeedbackButtonStyle::labeledPill;
    /// When blank, the service decides.
    QString baseURL = {};
    /// Whether Tab stops on the compact icon. It always does on the pill.
    bool takesKeyboardFocus = false;
};

} // namespace ravo
