#pragma once

#include "RavoKit/Cloud/AI/RavoAIModelSpec.h"

namespace ravo {

/// An empty text lets every model pass.
struct RavoAIModelFilter {
    QString providerId;
    QString deployment;
    QString recommendedFor;
    bool requiringToolCalling = false;
    bool requiringVision = false;
};

/// The catalog of AI providers and models. One bad entry rejects all of it. A plain value, for any thread.
struct RavoAIModelCatalogDocument {
    std::int64_t schemaVersion = 0;
    QString catalogVersion;
    QString updatedAt;
    std::int64_t ttlSeconds = 0;
    QString source;
    std::vector<RavoAIProviderSpec> providers;
    std::vector<RavoAIModelSpec> models;

    // These two ignore case, and give the first match or null.
    const RavoAIProviderSpec* provider(const QString& id) const;
    const RavoAIModelSpec* model(const QString& idOrAlias) const;
    std::vector<RavoAIModelSpec> modelsMatching(const RavoAIModelFilter& filter) const;
    bool operator==(const RavoAIModelCatalogDocument&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelCatalogDocument;
        return std::tuple{jsonField("schemaVersion", &Self::schemaVersion),
            jsonField("catalogVersion", &Self::catalogVersion), jsonField("updatedAt", &Self::updatedAt),
            jsonField("ttlSeconds", &Self::ttlSeconds), jsonField("source", &Self::source),
            jsonField("providers", &Self::providers), jsonField("models", &Self::models)};
    }
};

} // namespace ravo
