/*
 * Describes each kind of local model server as a row of data, with its address, path and JSON
 * keys, so that the same two methods serve them all. One builds the request for the list, and the
 * other turns the reply into models, completed from the catalog.
 */
#include "RavoKit/Cloud/AI/LocalModelServers.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"
#include "Platform/Net/WebUrl.h"
#include "RavoKit/Cloud/AI/ChatReply.h"

namespace ravo {
namespace {

constexpr Seconds listTimeout{1.4};

constexpr LocalModelServer servers[] = {
    {"ollama", "Ollama", &LocalServerAddresses::ollamaBaseURL, "/api/tags", "models", "name", true},
    {"lmstudio", "LM Studio", &LocalServerAddresses::lmStudioBaseURL, "/models", "data", "id", false},
};

} // namespace

std::span<const LocalModelServer> localModelServers() {
    return servers;
}

HttpRequest LocalModelServer::listRequest(const LocalServerAddresses& addresses) const {
    // The path brings its own slash, so those at the end of the base are trimmed: "/v1/" and
    // "/models" give "/v1/models".
    return {.url = trimmedSlashes(addresses.*baseURL) + listPath, .timeout = listTimeout};
}

DiscoveredLocalModels LocalModelServer::modelsIn(
    const HttpResponse& reply, const RavoAIModelCatalogDocument& catalog) const {
    const Json body = reply.json();
    // A single entry that is not an object makes the whole list invalid.
    const auto* entries = objectList(body[listKey]);
    if (!reply.isSuccess() || !entries)
        return {};

    DiscoveredLocalModels models;
    for (const Json& entry : *entries) {
        const QString modelName = entry[nameKey].text().value_or("");
        if (modelName.isEmpty())
            continue;
        // A model "tiny" from the first server gets the id "ollama/tiny" and is shown as "tiny
        // (Ollama)".
        RavoAIDiscoveredLocalModel model{.id = formatText("{}/{}", providerId, modelName),
            .providerId = providerId,
            .apiModelId = modelName,
            .displayName = formatText("{} ({})", modelName, name)};
        // A JSON number can exceed 64 bits, so it is limited to the range and not simply cast.
        if (const auto size = entry["size"].number(); size && reportsSize)
            model.sizeBytes = saturatingCast<std::int64_t>(*size);
        // The id with the provider is looked up before the bare name, so a catalog entry for this
        // very server wins.
        if (const auto* match = catalog.model(model.id); match || (match = catalog.model(modelName))) {
            model.displayName = match->displayName;
            model.catalogMatch = *match;
        }
        models.push_back(std::move(model));
    }
    return models;
}

} // namespace ravo
