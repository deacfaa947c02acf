/*
 * Describes one provider of the catalog as a plain record and names the JSON key of each member
 * beside it. Whether a provider is local is worked out from the deployment text on each call, so
 * there is no second flag that could disagree with it.
 */
#pragma once

#include "RavoKit/Cloud/AI/RavoAILocalized.h"

namespace ravo {

// Case does not matter, so "Local" counts as local. Blanks do matter, and an empty text is not
// local.
inline bool isLocalDeployment(const QString& deployment) {
    return deployment.toLower() == "local";
}

/// One provider of the model catalog. A plain value, for any thread.
struct RavoAIProviderSpec {
    QString id;
    QString name;
    QString shortName;
    QString deployment;
    QString apiFormat;
    QString defaultBaseUrl;
    QString chatPath;
    QString modelsPath;
    QString authType;
    QString authHeader;
    bool requiresApiKey = false;
    QString apiKeyPrefix;
    QString website;
    QString apiKeyUrl;
    QString docsUrl;
    QString status;
    QString accentColor;
    std::int64_t sortOrder = 0;
    RavoAILocalizedText description;

    bool isLocal() const { return isLocalDeployment(deployment); }
    // Goes member by member, so two specs that differ only in sortOrder are unequal.
    bool operator==(const RavoAIProviderSpec&) const = default;

    // Pairs each key with a pointer to its member. A member added above needs an entry here too,
    // or it has no JSON key.
    static constexpr auto jsonFields() {
        using Self = RavoAIProviderSpec;
        return std::tuple{jsonField("id", &Self::id), jsonField("name", &Self::name),
            jsonField("shortName", &Self::shortName), jsonField("deployment", &Self::deployment),
            jsonField("apiFormat", &Self::apiFormat), jsonField("defaultBaseUrl", &Self::defaultBaseUrl),
            jsonField("chatPath", &Self::chatPath), jsonField("modelsPath", &Self::modelsPath),
            jsonField("authType", &Self::authType), jsonField("authHeader", &Self::authHeader),
            jsonField("requiresApiKey", &Self::requiresApiKey), jsonField("apiKeyPrefix", &Self::apiKeyPrefix),
            jsonField("website", &Self::website), jsonField("apiKeyUrl", &Self::apiKeyUrl),
            jsonField("docsUrl", &Self::docsUrl), jsonField("status", &Self::status),
            jsonField("accentColor", &Self::accentColor), jsonField("sortOrder", &Self::sortOrder),
            jsonField("description", &Self::description)};
    }
};

} // namespace ravo
