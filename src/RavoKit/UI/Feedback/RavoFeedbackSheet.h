#pragma once

#include "Platform/Net/HttpClient.h"
#include "Platform/Views/View.h"
#include "RavoKit/Design/RavoProductPalette.h"
#include "RavoKit/Localization/RavoText.h"
#include "RavoKit/Utilities/RavoAppVersion.h"

namespace ravo {

/// Composes and sends feedback inside the app. Each view starts empty. Main thread only.
struct RavoFeedbackSheet {
    View view() const;

    QString appName;
    RavoAppVersion version;
    RavoProductPalette palette;
    RavoLanguage language = RavoLanguage::current();
    /// When blank, the service decides.
    QString baseURL = {};
    /// Without it the sheet offers no way to close.
    Action onClose = {};
    HttpClient session = HttpClient();
};

} // namespace ravo
