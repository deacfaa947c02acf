#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"

namespace ravo {

/// The running app's spending against its caps, and the account's warnings. Main thread only.
View RavoAppBudgetSummaryBlock(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui);

} // namespace ravo
