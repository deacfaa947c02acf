#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"

namespace ravo {

/// Sets or removes the running app's daily and monthly spending caps. It starts folded. Main thread only.
View RavoAppBudgetEditorBlock(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui);

} // namespace ravo
