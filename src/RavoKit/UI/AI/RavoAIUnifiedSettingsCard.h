#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/AI/RavoAIModelCatalogStore.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"

namespace ravo {

/// Where the user chooses how AI requests are served: by credits, by a local server or with a key of their own. The
/// host owns the configuration and the key. The stores must outlive the view. Main thread only.
struct RavoAIUnifiedSettingsCard {
    View view() const;

    TwoWay<RavoAIConfig> config;
    Live<bool> hasSavedAPIKey;
    /// Gets the trimmed key. The card reports success: a failure to store it is the host's to report.
    std::function<void(const QString&)> onSaveAPIKey;
    // Each of these two has a button only if it is given.
    Action onClearAPIKey;
    Action onConnectRavoSavant;
    QColor accentColor;
    /// None follows the interface language.
    std::optional<RavoLanguage> languageOverride;
    RavoCreditsAccountStore& creditsStore;
    RavoAIModelCatalogStore& catalogStore;
};

} // namespace ravo
