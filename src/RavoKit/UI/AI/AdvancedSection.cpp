#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

/// A text of the configuration that can be typed by hand.
struct Override {
    const char* id;
    LocalizedText title;
    QString RavoAIConfig::*field;
};

constexpr Override overrides[] = {
    {"endpoint", text("Endpoint", "Uç Nokta"), &RavoAIConfig::endpointURL},
    {"modelId", text("Model ID", "Model Kimliği"), &RavoAIConfig::model},
};

View catalogRow(const RavoAIUnifiedSettingsUIState& ui) {
    auto& catalog = ui.card.catalogStore;
    const auto status = [&] {
        return formatText("{} · {} {} · {} {}", catalog.document().catalogVersion, ui.allRows().size(),
            ravoText("models", "model", ui.language()), catalog.discoveredLocalModels().size(),
            ravoText("local installed", "yerel yüklü", ui.language()));
    };
    const auto isSyncing = [&catalog] { return catalog.isSyncing(); };
    const auto update = [&catalog] { catalog.refresh({.force = true, .discoverLocal = true}); };
    const View updateTitle = row({.spacing = 5}, busyIcon(isSyncing, "arrow.triangle.2.circlepath"),
        label(ui.t("Update Model List", "Model Listesini Güncelle")));
    return rowOrColumn(8, label(status).font(11).color(textSecondary).id("catalogStatus"),
        button(updateTitle, update, RavoGlassButtonStyle()).disabled(isSyncing).id("updateModels"));
}

View overrideRow(const RavoAIUnifiedSettingsUIState& ui, const Override& entry) {
    const auto write = [&](const QString& typed) {
        RavoAIConfig config = ui.config();
        config.*entry.field = typed;
        ui.card.config.set(config);
    };
    const auto providerDefault = [&] { return RavoAIConfig{.provider = ui.config().provider}.*entry.field; };
    const View field = textField({[&] { return ui.config().*entry.field; }, write}, {.placeholder = providerDefault});
    return row({.spacing = 10},
        label(ui.t(entry.title)).font(11.5, Weight::Medium).color(textSecondary).width(72, Align::Leading),
        ravoGlassInputField(field, 8, 9, 6).font(Font::mono(12)).accessibleName(ui.t(entry.title)).id(entry.id));
}

View content(const RavoAIUnifiedSettingsUIState& ui) {
    const View heading = label(ui.t("Manual Endpoint & Model Override", "Manuel Uç Nokta & Model Ayarı"));
    return column({.spacing = 10}, catalogRow(ui), divider(borderSubtle),
        column({}, heading.font(11, Weight::Semibold).color(textSecondary),
            viewsOf(overrides, [&ui](const Override& entry) { return overrideRow(ui, entry); })));
}

} // namespace

View advancedSettingsDisclosure(RavoAIUnifiedSettingsUIState& ui) {
    const auto heading = ui.t(
        "Advanced settings (Catalog sync & manual endpoint)", "Gelişmiş ayarlar (Katalog güncelleme ve özel uç nokta)");
    return disclosureCard("advanced", heading, ui.showAdvancedSettings, [&ui] { return content(ui); });
}

} // namespace ravo
