#pragma once

#include "RavoKit/Localization/RavoLanguageAwareUIState.h"
#include "RavoKit/UI/AI/RavoAIUnifiedSettingsCard.h"
#include "RavoKit/UI/AI/RavoUnifiedModelRowItem.h"

namespace ravo {

/// What the sections of one AI settings card share, and what their controls do. Main thread only.
class RavoAIUnifiedSettingsUIState : public RavoLanguageAwareUIState {
public:
    explicit RavoAIUnifiedSettingsUIState(RavoAIUnifiedSettingsCard inputs);

    /// Built anew only when the catalog, the discovered models or the language change.
    const ModelRows& allRows() const { return m_rows(); }
    RavoAIConfig config() const { return card.config.get(); }

    /// Refreshes a stale account and then, if the card is still on screen, the catalog.
    void appear();
    void disappear() { m_appearance.reset(); }

    void applyModelSelection(const RavoUnifiedModelRowItem& row);
    /// Resets endpoint and model to the provider's defaults, and shows its models in the browser.
    void selectProvider(RavoAIProvider provider);

    bool canSaveAPIKey() const { return !apiKeyInput().trimmed().isEmpty(); }
    void saveAPIKey();
    void clearAPIKey();

    const RavoAIUnifiedSettingsCard card;
    Observable<QString> searchQuery;
    Observable<RavoAIModelFilterCategory> selectedCategory{RavoAIModelFilterCategory::all};
    Observable<QString> apiKeyInput;
    Observable<std::optional<QString>> apiKeyFeedback;
    Observable<bool> showBudgetEditor;
    Observable<bool> showAllModels;
    Observable<bool> showOwnKeySection;
    Observable<bool> showAdvancedSettings;

private:
    RavoAIModelFilterCategory categoryFor(RavoAIProvider provider) const;

    Observable<ModelRows> m_rows;
    Binding m_rowsBinding;
    /// Exists while the card is on screen.
    std::shared_ptr<void> m_appearance;
};

} // namespace ravo
