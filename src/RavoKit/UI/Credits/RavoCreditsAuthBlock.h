#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"

namespace ravo {

/// The ways to sign in: in the browser, with a device code, or with a connection code. Once signed in, they fold away
/// under "Switch Account". Failures go to the store's `lastError`, which the host shows. Main thread only.
View RavoCreditsAuthBlock(RavoCreditsAccountStore& store, const QColor& accentColor, RavoLanguageAwareUIState ui);

} // namespace ravo
