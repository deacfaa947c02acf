/*
 * Shows what the current app has spent today and this month, how near it is to its caps, and the
 * account's warnings. One live budget reads the store and feeds the badge and both rows; each row
 * turns it into a Spending, which supplies the text, the bar's share and its tint. If the store
 * has no budget for the app, a note replaces the rows.
 */
#include "RavoKit/UI/Credits/RavoAppBudgetSummaryBlock.h"

#include "RavoKit/UI/Credits/CreditsViewParts.h"
#include "RavoKit/UI/Credits/CreditsWording.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// A budget that is both exceeded and near its limit reads "Cap Reached", since exceeded is tested
// first for the title and for the color. With neither flag set the badge is hidden.
View capBadge(const Live<RavoAppBudgetStatus>& budget, RavoLanguageAwareUIState ui) {
    const auto title = [budget, ui] {
        return budget().exceeded ? ravoText("Cap Reached", "Limit Doldu", ui.language())
                                 : ravoText("Near Cap", "Limite Yakın", ui.language());
    };
    return tintedBadge(title, either(derived(budget, &RavoAppBudgetStatus::exceeded), danger, warning), 0.16)
        .font(10, Weight::Semibold)
        .visible([budget] { return budget().exceeded || budget().nearLimit; });
}

View spendRow(Live<QString> title, const Live<Spending>& spending, RavoLanguageAwareUIState ui) {
    // Without a cap there is no share to draw, so the bar is hidden and the value loses its
    // emphasis.
    const auto hasCap = derived(spending, &Spending::hasCap);
    const View value = label([spending, ui] { return spending().valueText(ui.language()); })
                           .font(either(hasCap, Font(11, Weight::Medium), Font(11)))
                           .color(either(hasCap, textPrimary, textSecondary));
    // The tint comes from Spending::health(), so it changes at the same shares as the health does:
    // a ratio of 1 is already critical.
    const auto tint = [spending] { return healthColor(spending().health()); };
    return column({.spacing = 4},
        row({.spacing = 6}, label(std::move(title)).font(11).color(textSecondary), spacer(), value),
        RavoCompactProgressBar([spending] { return spending().ratio; }, tint).visible(hasCap).id("usageBar"));
}

View warningRow(const RavoBudgetWarning& notice) {
    // The color and the symbol follow the same test, so they cannot disagree about how serious the
    // warning is.
    const QColor tint = notice.isCritical() ? danger : warning;
    const View symbol = icon(notice.isCritical() ? "exclamationmark.octagon.fill" : "exclamationmark.triangle.fill");
    return row({.spacing = 6, .align = Align::Top}, symbol.color(tint).padding(Insets(0, 1, 0, 0)),
        label(notice.message).color(textPrimary))
        .font(11)
        .padding(8, 6)
        .fillWidth()
        .background(faded(tint, 0.14), 8)
        .border(faded(tint, 0.32));
}

} // namespace

View RavoAppBudgetSummaryBlock(const RavoCreditsAccountStore& store, RavoLanguageAwareUIState ui) {
    // A default status stands in for a missing one, so the badge and the rows can read a budget at
    // any time.
    const Live<RavoAppBudgetStatus> budget = [&store] {
        return store.currentAppBudget().value_or(RavoAppBudgetStatus());
    };
    const auto title = [&store, ui] {
        return ravoText(store.currentAppName() + " Spending", store.currentAppName() + " Harcaması", ui.language());
    };
    const View header =
        row({.spacing = 6}, icon("gauge.with.dots.needle.33percent").font(11, Weight::Semibold).color(textSecondary),
            label(title).font(11.5, Weight::Semibold).color(textPrimary), spacer(), capBadge(budget, ui));

    const auto usage = [budget, ui] {
        return column({}, spendRow(ui.t("Today", "Bugün"), derived(budget, Spending::today), ui),
            spendRow(ui.t("This Month", "Bu Ay"), derived(budget, Spending::thisMonth), ui));
    };
    const auto noteText = [&store, ui] {
        return ravoText("No spending cap configured for " + store.currentAppName() + " yet.",
            store.currentAppName() + " için henüz harcama limiti tanımlanmadı.", ui.language());
    };
    const auto note = [noteText] { return label(noteText).font(11).color(textMuted); };

    const auto warnings = [&store] { return store.budgetWarnings(); };
    // The choice between rows and note asks the store, because the live budget above cannot tell a
    // missing status from a default one. The warnings stand outside that choice and show up even
    // for an app without a budget.
    return column({}, header, when([&store] { return store.currentAppBudget().has_value(); }, usage, note),
        column({.spacing = 5}, forEach(warnings, warningRow)).visible([warnings] { return !warnings().empty(); }))
        .id("budgetSummary");
}

} // namespace ravo
