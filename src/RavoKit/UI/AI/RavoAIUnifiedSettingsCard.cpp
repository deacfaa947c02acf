/*
 * Stacks the settings sections over one shared state.
 */
#include "RavoKit/UI/AI/RavoAIUnifiedSettingsCard.h"

#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {

View RavoAIUnifiedSettingsCard::view() const {
    // The sections hold bare references into this state, so the view itself must own it, which
    // keep(state) below ensures.
    const auto state = std::make_shared<RavoAIUnifiedSettingsUIState>(*this);
    auto& ui = *state;
    return column({.spacing = 12}, creditsAndBudgetCard(ui), quickPicksCard(ui), allModelsDisclosure(ui),
        ownKeyAndProviderDisclosure(ui), advancedSettingsDisclosure(ui))
        .onAppear([state] { state->appear(); })
        .onDisappear([state] { state->disappear(); })
        .keep(state)
        .id("aiSettings");
}

} // namespace ravo
