/*
 * Answers questions about a chat provider from one constant table with a row for each. The display
 * name, endpoint and model are all looked up through rowOf, so a new provider needs a row here as
 * well as its enum value. Only the credits provider depends on more than its row: on the gateway
 * address and on whether the portal may be named.
 */
#include "RavoKit/Cloud/AI/RavoAIConfig.h"

#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

namespace ravo {
namespace {

using enum RavoAIProvider;

constexpr RavoAIProviderRow providers[] = {
    {ollamaLocal, "ollamaLocal", text("Local Ollama (100% Offline)", "Yerel Ollama (%100 Çevrimdışı)"),
        "http://127.0.0.1:11434", "/api/chat", "llama3.2"},
    {openAI, "openAI", text("OpenAI-Compatible (BYO Key)", "OpenAI Uyumlu (Kendi Anahtarın)"), "https://api.openai.com",
        "/v1/chat/completions", "gpt-4o-mini"},
    {quenloCredits, "quenloCredits", text("Quenlo Credits", "Quenlo Kredisi"), nullptr, "/v1/ai/chat/completions",
        "quenlo-auto"},
};

} // namespace

std::span<const RavoAIProviderRow> enumTable(RavoAIProvider) {
    return providers;
}

QString displayName(RavoAIProvider provider, RavoLanguage language) {
    const LocalizedText& name = rowOf(provider).name;
    const QString portal = provider == quenloCredits && mayNamePortal() ? " (" + portalHost() + u')' : QString();
    return ravoText(name.en + portal, name.tr + portal, language);
}

QString defaultEndpoint(RavoAIProvider provider) {
    const auto& row = rowOf(provider);
    // A row without an origin takes the gateway's address, asked for at each call.
    return (row.origin ? row.origin : RavoCreditsAccountManager::resolvedGatewayURL()) + row.chatPath;
}

QString defaultModel(RavoAIProvider provider) {
    return rowOf(provider).model;
}

} // namespace ravo
