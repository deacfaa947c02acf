#pragma once

// The model servers that may run on the user's computer, and how their lists of models are read. Any thread.

#include "Platform/Net/HttpMessages.h"
#include "RavoKit/Cloud/AI/RavoAIModelCatalogDocument.h"

namespace ravo {

struct RavoAIDiscoveredLocalModel {
    QString id;
    QString providerId;
    QString apiModelId;
    QString displayName;
    std::optional<std::int64_t> sizeBytes;
    std::optional<RavoAIModelSpec> catalogMatch;

    bool operator==(const RavoAIDiscoveredLocalModel&) const = default;
};

using DiscoveredLocalModels = std::vector<RavoAIDiscoveredLocalModel>;

struct LocalServerAddresses {
    QString ollamaBaseURL = "http://127.0.0.1:11434";
    QString lmStudioBaseURL = "http://127.0.0.1:1234/v1";
};

struct LocalModelServer {
    const char* providerId;
    const char* name;
    QString LocalServerAddresses::*baseURL;
    const char* listPath;
    const char* listKey;
    const char* nameKey;
    bool reportsSize;

    HttpRequest listRequest(const LocalServerAddresses& addresses) const;
    /// Empty unless the reply is this server's list.
    DiscoveredLocalModels modelsIn(const HttpResponse& reply, const RavoAIModelCatalogDocument& catalog) const;
};

/// In the order in which they are asked.
std::span<const LocalModelServer> localModelServers();

} // namespace ravo
