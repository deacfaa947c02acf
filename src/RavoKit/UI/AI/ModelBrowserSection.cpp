#include "RavoKit/UI/AI/ModelChips.h"
#include "RavoKit/UI/AI/ModelChoice.h"
#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

View chip(Live<QString> title, const QColor& tint) {
    return tintedBadge(std::move(title), tint, 0.14).font(10, Weight::Medium);
}

View factChips(const RavoAIUnifiedSettingsUIState& ui, const RavoUnifiedModelRowItem& model) {
    const std::array toneColors{textSecondary, ui.card.accentColor, success, warning, danger};
    const auto facts = [&ui, model] { return modelChips(model, ui.language()); };
    return RavoFlowLayout(5, 4, forEach(facts, [toneColors](const ModelChip& fact) {
        return chip(fact.title, toneColors.at(static_cast<std::size_t>(fact.tone)));
    }));
}

View modelRow(RavoAIUnifiedSettingsUIState& ui, const RavoUnifiedModelRowItem& model) {
    const QColor accent = ui.card.accentColor;
    const Live<bool> isSelected = [&ui, model] { return isRowSelected(model, ui.config()); };
    const View titleLine = row({.spacing = 6}, label(model.displayName).font(12, Weight::Semibold).color(textPrimary),
        chip(ui.t("Recommended", "Önerilen"), accent).visible(model.isManagedAutoRouter),
        chip(ui.t("Ready Locally", "Yerelde Hazır"), success).visible(model.isInstalledLocally), spacer(4),
        label(model.vendor).font(10.5, Weight::Medium).color(textMuted),
        icon("checkmark.circle.fill").font(13).color(accent).visible(isSelected));
    const View summary = label(model.summaryText).font(11).color(textSecondary).lines(2);
    const View content =
        column({.spacing = 5}, titleLine.lines(1), summary.visible(!model.summaryText.isEmpty()), factChips(ui, model));
    return checkableButton(content, isSelected, [&ui, model] { ui.applyModelSelection(model); })
        .padding(10, 8)
        .background(either(isSelected, surface3, surface1), 9)
        .border(either(isSelected, faded(accent, 0.8), borderSubtle))
        .id(model.id);
}

View searchField(RavoAIUnifiedSettingsUIState& ui) {
    const auto placeholder =
        ui.t("Search models (ChatGPT, Claude, Gemini, free…)", "Model ara (ChatGPT, Claude, Gemini, ücretsiz…)");
    const View field = textField(ui.searchQuery, {.placeholder = placeholder});
    const auto clearQuery = [&ui] { ui.searchQuery.set({}); };
    const auto hasQuery = [&ui] { return !ui.searchQuery().isEmpty(); };
    const View clear =
        iconButton("xmark.circle.fill", clearQuery).visible(hasQuery).accessibleName(ui.t("Clear", "Temizle"));
    const View line = row({.spacing = 6}, icon("magnifyingglass"),
        field.color(textPrimary).accessibleName(placeholder).id("modelSearch"), clear.id("clearSearch"));
    return ravoGlassInputField(line, 9).font(12).color(textMuted);
}

View categoryChip(RavoAIUnifiedSettingsUIState& ui, RavoAIModelFilterCategory category) {
    const auto isSelected = [&ui, category] { return ui.selectedCategory() == category; };
    const View name = label([&ui, category] { return title(category, ui.language()); });
    return checkableButton(name, isSelected, [&ui, category] { ui.selectedCategory.set(category); })
        .font(either(isSelected, Font(11, Weight::Semibold), Font(11, Weight::Medium)))
        .color(either(isSelected, black(0.9), textPrimary))
        .padding(10, 4.5)
        .background(either(isSelected, ui.card.accentColor, surface2), capsule)
        .border(either(isSelected, clearColor, borderSubtle))
        .id("category." + rawValue(category));
}

Live<QString> allModelsHeading(const RavoAIUnifiedSettingsUIState& ui) {
    return [&ui] {
        return ui.format(
            "Browse & search all models ({} models)", "Tüm modelleri gör ve ara ({} model)", ui.allRows().size());
    };
}

View modelList(RavoAIUnifiedSettingsUIState& ui) {
    const auto isShown = [&ui](const auto& model) { return model.matches(ui.selectedCategory(), ui.searchQuery()); };
    const auto shownRows = [&ui, isShown] {
        ModelRows rows;
        std::ranges::copy_if(ui.allRows(), std::back_inserter(rows), isShown);
        return rows;
    };
    const auto list = [&ui, shownRows] {
        const auto build = [&ui](const RavoUnifiedModelRowItem& model, int) { return modelRow(ui, model); };
        return lazyColumn({.estimatedRowHeight = 73, .spacing = 6, .padding = Insets(0, 2)}, shownRows, build)
            .minHeight(160)
            .maxHeight(260)
            .accessibleName(allModelsHeading(ui))
            .id("modelList");
    };
    const auto emptyNote = [&ui] {
        return label(ui.t("No models match this filter.", "Bu filtreyle eşleşen model bulunamadı."))
            .font(11.5)
            .color(textMuted)
            .padding(0, 12);
    };
    return when([&ui, isShown] { return std::ranges::any_of(ui.allRows(), isShown); }, list, emptyNote);
}

View browser(RavoAIUnifiedSettingsUIState& ui) {
    const auto chips =
        viewsOf(allCases<RavoAIModelFilterCategory>(), [&ui](auto category) { return categoryChip(ui, category); });
    return column({.spacing = 10}, searchField(ui), RavoFlowLayout(6, 6, chips), modelList(ui));
}

} // namespace

View allModelsDisclosure(RavoAIUnifiedSettingsUIState& ui) {
    return disclosureCard("allModels", allModelsHeading(ui), ui.showAllModels, [&ui] { return browser(ui); });
}

} // namespace ravo
