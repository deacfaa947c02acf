#pragma once

// Which back end answers a chat, where, and with which model. Plain values, for any thread.

#include "Platform/Base/JsonCoding.h"
#include "RavoKit/Localization/RavoText.h"

namespace ravo {

enum class RavoAIProvider { ollamaLocal, openAI, quenloCredits };

struct RavoAIProviderRow {
    RavoAIProvider value;
    const char* rawValue;
    LocalizedText name;
    /// Null for the credits gateway, whose address is a setting.
    const char* origin;
    const char* chatPath;
    const char* model;
};

std::span<const RavoAIProviderRow> enumTable(RavoAIProvider);

QString displayName(RavoAIProvider provider, RavoLanguage language = RavoLanguage::current());
QString defaultEndpoint(RavoAIProvider provider);
QString defaultModel(RavoAIProvider provider);

struct RavoAIConfig {
    RavoAIProvider provider = RavoAIProvider::ollamaLocal;
    /// The whole address of the chat endpoint: nothing is appended to it.
    QString endpointURL = defaultEndpoint(provider);
    QString model = defaultModel(provider);

    bool operator==(const RavoAIConfig&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIConfig;
        return std::tuple{jsonField("provider", &Self::provider), jsonField("endpointURL", &Self::endpointURL),
            jsonField("model", &Self::model)};
    }
};

} // namespace ravo
