#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

struct Tile {
    RavoAIProvider provider;
    const char* symbol;
    LocalizedText title;
    LocalizedText subtitle;
};

constexpr Tile tiles[] = {
    {RavoAIProvider::quenloCredits, "sparkles", text("Quenlo Credits", "Quenlo Kredisi"),
        text("Shared Cloud Wallet", "Ortak Bulut Cüzdanı")},
    {RavoAIProvider::openAI, "key.fill", text("Own API Key", "Kendi Anahtarım"),
        text("OpenAI / Compatible", "OpenAI / Uyumlu")},
    {RavoAIProvider::ollamaLocal, "desktopcomputer", text("Local Ollama", "Yerel Ollama"),
        text("Free · Offline", "Ücretsiz · Çevrimdışı")},
};

auto usesProvider(const RavoAIUnifiedSettingsUIState& ui, RavoAIProvider provider) {
    return [&ui, provider] { return ui.config().provider == provider; };
}

View introduction(const RavoAIUnifiedSettingsUIState& ui) {
    const auto description = ui.t("Choose whether to use Quenlo Credits, your own API key, or local Ollama.",
        "Quenlo kredisi yerine kendi API anahtarınızı veya yerel Ollama motorunu seçebilirsiniz.");
    const auto connect = [&ui] {
        return glassButton(ui.t("Connect RavoSavant", "RavoSavant Bağla"), "bolt.fill", ui.card.onConnectRavoSavant)
            .font(11.5, Weight::Semibold)
            .id("connectRavoSavant");
    };
    return row({}, label(description).font(11.5).color(textSecondary).fillWidth(),
        when(ui.card.onConnectRavoSavant != nullptr, connect));
}

View providerTile(RavoAIUnifiedSettingsUIState& ui, const Tile& tile) {
    const QColor accent = ui.card.accentColor;
    const auto isSelected = usesProvider(ui, tile.provider);
    const auto subtitle = [&] {
        const bool namesPortal = tile.provider == RavoAIProvider::quenloCredits && mayNamePortal();
        return namesPortal ? portalHost() : tile.subtitle(ui.language());
    };
    const View content = column({.spacing = 4},
        row({.spacing = 6},
            icon(tile.symbol).font(12, Weight::Semibold).color(either(isSelected, accent, textSecondary)), spacer(),
            icon("checkmark.circle.fill").font(12).color(accent).visible(isSelected)),
        label(ui.t(tile.title)).font(12, Weight::Semibold).color(textPrimary),
        label(subtitle).font(10.5).color(textSecondary));
    return checkableButton(content, isSelected, [&] { ui.selectProvider(tile.provider); })
        .lines(1)
        .padding(10)
        .background(either(isSelected, surface3, surface1), 10)
        .border(either(isSelected, faded(accent, 0.85), borderSubtle))
        .id(rawValue(tile.provider));
}

View keyEntry(RavoAIUnifiedSettingsUIState& ui, const Live<QString>& name) {
    const auto placeholder = [&ui] {
        if (!ui.card.hasSavedAPIKey())
            return QString("sk-…");
        return ravoText("Saved in the keyring — enter a new key to replace…",
            "Anahtarlıkta kayıtlı — değiştirmek için yeni anahtar girin…", ui.language());
    };
    const View field = textField(ui.apiKeyInput, {.placeholder = placeholder, .isSecure = true});
    const auto save = [&ui] { ui.saveAPIKey(); };
    const auto clear = [&ui] { ui.clearAPIKey(); };
    return row({}, ravoGlassInputField(field, 9).accessibleName(name).id("apiKey"),
        button(label(ui.t("Save Key", "Kaydet")), save, RavoPrimaryButtonStyle())
            .enabled([&ui] { return ui.canSaveAPIKey(); })
            .id("saveKey"),
        button(label(ui.t("Clear", "Temizle")), clear, RavoGlassButtonStyle())
            .visible([&ui] { return ui.card.onClearAPIKey && ui.card.hasSavedAPIKey(); })
            .id("clearKey"));
}

View ownKeyBlock(RavoAIUnifiedSettingsUIState& ui) {
    const auto heading = ui.t("API Key (Keyring)", "API Anahtarı (Anahtarlık)");
    const View savedBadge = label(ui.t("Saved securely", "Güvenle kayıtlı"), "checkmark.shield.fill");
    const View header = row({}, label(heading).font(11.5, Weight::Semibold).color(textSecondary), spacer(),
        savedBadge.font(11, Weight::Medium).color(success).visible(ui.card.hasSavedAPIKey));
    const auto hasFeedback = [&ui] { return ui.apiKeyFeedback().has_value(); };
    const View feedback = label([&ui] { return ui.apiKeyFeedback().value_or(""); }).visible(hasFeedback);
    return column({.spacing = 11}, divider(borderSubtle),
        column({.spacing = 6}, header, keyEntry(ui, heading), feedback.font(11).color(success)));
}

View creditsHint(const RavoAIUnifiedSettingsUIState& ui) {
    const auto isSignedIn = [&ui] { return ui.card.creditsStore.isSignedIn(); };
    const auto hint = either(isSignedIn,
        text("Connected automatically with your Quenlo account.", "Quenlo hesabınızla otomatik olarak çalışır."),
        text("Sign in to Quenlo above — no separate API key needed.",
            "Yukarıdan Quenlo hesabınıza giriş yapın — ayrıca API anahtarı gerekmez."));
    const View symbol = icon(either(isSignedIn, "checkmark.seal.fill", "info.circle"));
    return row({.spacing = 6}, symbol.font(12).color(either(isSignedIn, success, ui.card.accentColor)),
        label([&ui, hint] { return hint()(ui.language()); }).font(11.5).color(textSecondary));
}

View content(RavoAIUnifiedSettingsUIState& ui) {
    return column({.spacing = 11}, introduction(ui),
        grid({.columns = 3, .minColumnWidth = 120},
            viewsOf(tiles, [&ui](const Tile& tile) { return providerTile(ui, tile); })),
        when(usesProvider(ui, RavoAIProvider::openAI), [&ui] { return ownKeyBlock(ui); }),
        when(usesProvider(ui, RavoAIProvider::quenloCredits), [&ui] { return creditsHint(ui); }));
}

} // namespace

View ownKeyAndProviderDisclosure(RavoAIUnifiedSettingsUIState& ui) {
    const auto heading =
        ui.t("Use my own API key / provider (Optional)", "Kendi API anahtarımı kullanmak istiyorum (İsteğe bağlı)");
    return disclosureCard("ownKey", heading, ui.showOwnKeySection, [&ui] { return content(ui); });
}

} // namespace ravo
