#pragma once

// The sections of the AI settings card, from top to bottom, and their frames. The state must outlive them. Main
// thread only.

#include "RavoKit/UI/AI/RavoAIUnifiedSettingsUIState.h"
#include "RavoKit/UI/Credits/CreditsViewParts.h"

namespace ravo {

View creditsAndBudgetCard(RavoAIUnifiedSettingsUIState& ui);
View quickPicksCard(RavoAIUnifiedSettingsUIState& ui);
View allModelsDisclosure(RavoAIUnifiedSettingsUIState& ui);
View ownKeyAndProviderDisclosure(RavoAIUnifiedSettingsUIState& ui);
View advancedSettingsDisclosure(RavoAIUnifiedSettingsUIState& ui);

/// A card whose content exists only while it is unfolded. The id is that of its header.
View disclosureCard(const QString& id, Live<QString> title, Observable<bool>& isExpanded, ViewBuilder content);

} // namespace ravo
