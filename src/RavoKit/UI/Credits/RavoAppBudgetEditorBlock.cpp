/*
 * A folding editor for the daily and the monthly spending cap of an app. The block creates one
 * shared form state: the header folds it, the fields write their text into it, and the buttons ask
 * it to save or clear. The form passes the request to the store and sets the message shown between
 * the fields and the buttons. The store itself is read here for the busy state and for whether
 * there is a cap to clear.
 */
#include "RavoKit/UI/Credits/RavoAppBudgetEditorBlock.h"

#include "RavoKit/UI/Credits/CreditsViewParts.h"
#include "RavoKit/UI/Credits/RavoBudgetEditorUIState.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

View header(RavoBudgetEditorUIState& form) {
    const auto action = [&form] {
        return form.isExpanded() ? ravoText("Hide", "Gizle", form.language())
                                 : ravoText("Edit", "Düzenle", form.language());
    };
    const View content = row({.spacing = 6}, disclosureChevron(form.isExpanded).font(10, Weight::Semibold),
        label(form.t("App Spending Caps", "Uygulama Harcama Limitleri"))
            .font(11.5, Weight::Semibold)
            .color(textPrimary),
        spacer(), label(action).font(11, Weight::Medium));
    const auto toggle = [&form] { form.toggle(); };
    return checkableButton(content, form.isExpanded, toggle, QAccessible::Button).color(textSecondary).id("editCaps");
}

View capField(const RavoLanguageAwareUIState& ui, LocalizedText title, Observable<QString>& value, const QString& id) {
    // A field left empty means no cap, which is what its placeholder says.
    const View field = textField(value, {.placeholder = ui.t("Unlimited", "Limitsiz")});
    return column({.spacing = 3}, label(ui.t(title)).font(10.5, Weight::Medium).color(textSecondary),
        ravoGlassInputField(field, 8, 8, 5).accessibleName(ui.t(title)).id(id));
}

// A validation error takes precedence over a saved notice if both are set. With neither, the line
// is hidden, and the empty LocalizedText only gives the label something to read.
View messageLine(const RavoBudgetEditorUIState& form) {
    const auto isError = [&form] { return form.validationError().has_value(); };
    const auto message = [&form, isError] { return isError() ? form.validationError() : form.savedNotice(); };
    return label([&form, message] { return message().value_or(LocalizedText())(form.language()); })
        .font(11)
        .color(either(isError, danger, success))
        .visible([message] { return message().has_value(); });
}

View buttons(const RavoCreditsAccountStore& store, RavoBudgetEditorUIState& form) {
    const auto isSaving = [&store] { return store.isSavingBudget(); };
    // Clear depends on the caps the store holds, not on what is typed: a new cap that has not been
    // saved does not bring the button up.
    const auto hasCap = [&store] { return store.currentAppBudget() && store.currentAppBudget()->hasAnyLimit(); };
    const auto save = [&form] { form.saveCaps(); };
    const auto clear = [&form] { form.clearCaps(); };
    const View saveTitle =
        row({.spacing = 5}, spinner(12).visible(isSaving), label(form.t("Save Caps", "Limitleri Kaydet")));
    // The whole row is disabled while a budget is being saved, so neither button can start another
    // request in the meantime.
    return row({}, button(saveTitle, save, RavoPrimaryButtonStyle()).id("saveCaps"),
        button(label(form.t("Clear", "Kaldır")), clear, RavoGlassButtonStyle()).visible(hasCap).id("clearCaps"))
        .disabled(isSaving);
}

View panel(const RavoCreditsAccountStore& store, RavoBudgetEditorUIState& form) {
    const View fields =
        row({}, capField(form, text("Daily Cap (cr)", "Günlük Limit (kr)"), form.dailyLimitText, "dailyCap"),
            capField(form, text("Monthly Cap (cr)", "Aylık Limit (kr)"), form.monthlyLimitText, "monthlyCap"));
    return RavoGlassCard(10, 10, column({}, fields, messageLine(form), buttons(store, form)));
}

} // namespace

View RavoAppBudgetEditorBlock(RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    // The form has to be owned by a shared_ptr, because its requests call shared_from_this(). The
    // callbacks in the header and the panel refer to it only by reference, so the block has to
    // keep it.
    const auto form = std::make_shared<RavoBudgetEditorUIState>(store, ui);
    return column({}, header(*form), when(form->isExpanded, [&store, form] { return panel(store, *form); })).keep(form);
}

} // namespace ravo
