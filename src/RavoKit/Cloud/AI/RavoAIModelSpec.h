/*
 * Describes one catalog model as plain data that is read from JSON through jsonFields. Most
 * members are only carried along, while a few steer other code: the names serve the catalog's
 * lookup, deployment and localSpecs decide ramFit, and the capabilities serve the filter.
 */
#pragma once

#include "RavoKit/Cloud/AI/RavoAIModelTraits.h"
#include "RavoKit/Cloud/AI/RavoAIProviderSpec.h"

namespace ravo {

// The first three compare the host's memory with what the model needs, and cloud means that no
// such comparison was made.
enum class RavoAIRamFit { comfortable, tight, exceeds, cloud };

std::span<const EnumName<RavoAIRamFit>> enumTable(RavoAIRamFit);

/// One model of the catalog. A plain value, for any thread.
struct RavoAIModelSpec {
    // Lookup by name accepts this, apiModelId or one of the aliases, in any case.
    QString id;
    QString providerId;
    QString apiModelId;
    QStringList aliases;
    QString displayName;
    QString family;
    QString vendor;
    QString tier;
    // The only member that isLocal looks at.
    QString deployment;
    QString status;
    // Null means not stated, which is distinct from an empty text.
    std::optional<QString> releaseDate;
    std::optional<QString> knowledgeCutoff;
    std::optional<QString> license;
    std::int64_t contextWindow = 0;
    std::int64_t maxOutputTokens = 0;
    std::int64_t defaultMaxOutputTokens = 0;
    double defaultTemperature = 0;
    bool supportsTemperature = false;
    bool usesMaxCompletionTokens = false;
    RavoAIModelModalities modalities;
    RavoAIModelCapabilities capabilities;
    QStringList reasoningEffortLevels;
    std::optional<RavoAIModelPricing> pricing;
    std::optional<RavoAIModelPerformance> performance;
    // Null makes ramFit answer cloud, even for a local deployment.
    std::optional<RavoAILocalModelSpecs> localSpecs;
    // The catalog filter compares these with case, unlike the provider and the deployment.
    QStringList recommendedFor;
    QStringList tags;
    std::int64_t sortOrder = 0;
    RavoAILocalizedText summary;
    RavoAILocalizedList strengths;
    RavoAILocalizedList limitations;

    bool isLocal() const { return isLocalDeployment(deployment); }
    // The host's memory must be in the same unit as the figures in localSpecs, since they are
    // compared directly.
    RavoAIRamFit ramFit(double hostRamGB) const;
    // Compares every member. The registry relies on it, through the document, to tell whether the
    // cached file still holds the catalog in memory.
    bool operator==(const RavoAIModelSpec&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelSpec;
        // Ties each JSON key to its member. The cache file holds the server's bytes unchanged, so
        // these keys must fit both the download and files saved earlier. A new member needs an
        // entry here, or it keeps its default after reading.
        return std::tuple{jsonField("id", &Self::id), jsonField("providerId", &Self::providerId),
            jsonField("apiModelId", &Self::apiModelId), jsonField("aliases", &Self::aliases),
            jsonField("displayName", &Self::displayName), jsonField("family", &Self::family),
            jsonField("vendor", &Self::vendor), jsonField("tier", &Self::tier),
            jsonField("deployment", &Self::deployment), jsonField("status", &Self::status),
            jsonField("releaseDate", &Self::releaseDate), jsonField("knowledgeCutoff", &Self::knowledgeCutoff),
            jsonField("license", &Self::license), jsonField("contextWindow", &Self::contextWindow),
            jsonField("maxOutputTokens", &Self::maxOutputTokens),
            jsonField("defaultMaxOutputTokens", &Self::defaultMaxOutputTokens),
            jsonField("defaultTemperature", &Self::defaultTemperature),
            jsonField("supportsTemperature", &Self::supportsTemperature),
            jsonField("usesMaxCompletionTokens", &Self::usesMaxCompletionTokens),
            jsonField("modalities", &Self::modalities), jsonField("capabilities", &Self::capabilities),
            jsonField("reasoningEffortLevels", &Self::reasoningEffortLevels), jsonField("pricing", &Self::pricing),
            jsonField("performance", &Self::performance), jsonField("localSpecs", &Self::localSpecs),
            jsonField("recommendedFor", &Self::recommendedFor), jsonField("tags", &Self::tags),
            jsonField("sortOrder", &Self::sortOrder), jsonField("summary", &Self::summary),
            jsonField("strengths", &Self::strengths), jsonField("limitations", &Self::limitations)};
    }
};

} // namespace ravo
