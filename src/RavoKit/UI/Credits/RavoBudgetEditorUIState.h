#pragma once

#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"

namespace ravo {

/// The form in which an app's spending caps are edited. The store's failures go to its `lastError`, and a request
/// keeps the form alive until it has ended. Main thread only.
class RavoBudgetEditorUIState : public RavoLanguageAwareUIState,
                                public std::enable_shared_from_this<RavoBudgetEditorUIState> {
public:
    RavoBudgetEditorUIState(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui)
        : RavoLanguageAwareUIState(ui), m_store(store) {}

    /// Unfolding replaces what was typed by the account's caps.
    void toggle();
    /// Sends nothing unless both fields are valid.
    void saveCaps();
    void clearCaps();

    Observable<bool> isExpanded;
    Observable<QString> dailyLimitText;
    Observable<QString> monthlyLimitText;
    Observable<std::optional<LocalizedText>> validationError;
    Observable<std::optional<LocalizedText>> savedNotice;

private:
    void hydrate(const RavoAppBudgetStatus& budget);

    RavoCreditsAccountStore& m_store;
};

} // namespace ravo
