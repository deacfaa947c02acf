/*
 * Carries spending caps between the store and two editable texts. Unfolding fills the texts from
 * the current budget, saving parses them and sends both limits in one request, and clearing asks
 * the store to delete the budget. The notices are set only once the store reports success.
 */
#include "RavoKit/UI/Credits/RavoBudgetEditorUIState.h"

#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"

namespace ravo {

using namespace RavoCreditsUIFormatter;

void RavoBudgetEditorUIState::hydrate(const RavoAppBudgetStatus& budget) {
    dailyLimitText.set(editableNumberText(budget.dailyLimitCredits));
    monthlyLimitText.set(editableNumberText(budget.monthlyLimitCredits));
    validationError.set(std::nullopt);
}

void RavoBudgetEditorUIState::toggle() {
    if (!isExpanded()) {
        // Filled before the flag changes, so the panel opens on the stored caps.
        hydrate(m_store.currentAppBudget().value_or(RavoAppBudgetStatus()));
        savedNotice.set(std::nullopt);
    }
    isExpanded.set(!isExpanded());
}

void RavoBudgetEditorUIState::saveCaps() {
    validationError.set(std::nullopt);
    savedNotice.set(std::nullopt);
    const LimitInput daily = parseLimitInput(dailyLimitText());
    const LimitInput monthly = parseLimitInput(monthlyLimitText());
    // One bad field holds back both: "50" with "abc" sends nothing.
    if (!daily.valid || !monthly.valid) {
        validationError.set(text("Enter valid non-negative numbers (or leave blank for unlimited).",
            "Geçerli, negatif olmayan sayılar girin (limitsiz için boş bırakın)."));
        return;
    }
    const RavoAppBudgetLimits limits{.dailyLimitCredits = daily.value, .monthlyLimitCredits = monthly.value};
    m_store.saveAppBudget({}, limits, [self = shared_from_this()](bool succeeded) {
        if (succeeded)
            self->savedNotice.set(text("App limits updated.", "Uygulama limitleri güncellendi."));
    });
}

void RavoBudgetEditorUIState::clearCaps() {
    m_store.deleteAppBudget({}, [self = shared_from_this()](bool succeeded) {
        if (!succeeded)
            return;
        // This also drops an older validation error, which would otherwise hide the notice.
        self->hydrate({});
        self->savedNotice.set(text("Caps removed.", "Limitler kaldırıldı."));
    });
}

} // namespace ravo
