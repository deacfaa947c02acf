/*
 * Turns what the user does in the settings card into changes of the host's configuration and calls
 * to the host. A binding rebuilds the model rows from the catalog store.
 */
#include "RavoKit/UI/AI/RavoAIUnifiedSettingsUIState.h"

#include "RavoKit/UI/AI/ModelChoice.h"
#include "RavoKit/UI/AI/RavoUnifiedCatalogBuilder.h"
#include "RavoKit/UI/Credits/CreditsViewParts.h"

namespace ravo {

// The base reads languageOverride before inputs is moved from, as bases are initialized first. The
// binding must stay declared after card and m_rows, which its callback uses.
RavoAIUnifiedSettingsUIState::RavoAIUnifiedSettingsUIState(RavoAIUnifiedSettingsCard inputs)
    : RavoLanguageAwareUIState{inputs.languageOverride}, card(std::move(inputs)), m_rowsBinding([this] {
          const auto& catalog = card.catalogStore;
          m_rows.set(
              RavoUnifiedCatalogBuilder::buildRows(catalog.document(), catalog.discoveredLocalModels(), language()));
      }) {}

void RavoAIUnifiedSettingsUIState::appear() {
    // Each appearance gets its own token. A refresh that ends after disappear(), or after the
    // state is gone, finds its token expired and does not touch this.
    m_appearance = std::make_shared<char>();
    card.creditsStore.refreshIfStale(staleAccountAge, [this, appearance = std::weak_ptr(m_appearance)] {
        if (!appearance.expired())
            card.catalogStore.refresh({.force = false, .discoverLocal = true});
    });
}

void RavoAIUnifiedSettingsUIState::applyModelSelection(const RavoUnifiedModelRowItem& row) {
    card.config.set(configSelecting(row, config().provider, card.catalogStore.document()));
}

void RavoAIUnifiedSettingsUIState::selectProvider(RavoAIProvider provider) {
    // Replaces the whole configuration, so nothing of the former provider's setup is carried over.
    card.config.set({.provider = provider});
    apiKeyFeedback.set(std::nullopt);
    selectedCategory.set(categoryFor(provider));
}

RavoAIModelFilterCategory RavoAIUnifiedSettingsUIState::categoryFor(RavoAIProvider provider) const {
    using enum RavoAIModelFilterCategory;
    if (provider == RavoAIProvider::ollamaLocal)
        return card.catalogStore.discoveredLocalModels().empty() ? local : installed;
    return provider == RavoAIProvider::quenloCredits ? quenlo : cloud;
}

void RavoAIUnifiedSettingsUIState::saveAPIKey() {
    if (!canSaveAPIKey())
        return;
    // The key is passed on before the field is emptied; emptying it makes canSaveAPIKey() false
    // again.
    card.onSaveAPIKey(apiKeyInput().trimmed());
    apiKeyInput.set({});
    apiKeyFeedback.set(ravoText("API key saved.", "API anahtarı kaydedildi.", language()));
}

void RavoAIUnifiedSettingsUIState::clearAPIKey() {
    card.onClearAPIKey();
    apiKeyInput.set({});
    apiKeyFeedback.set(ravoText("API key removed.", "API anahtarı silindi.", language()));
}

} // namespace ravo
