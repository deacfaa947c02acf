/*
 * Searches the catalog's providers and models, linearly and in catalog order.
 */
#include "RavoKit/Cloud/AI/RavoAIModelCatalogDocument.h"

#include "Platform/Base/Text.h"

namespace ravo {

const RavoAIProviderSpec* RavoAIModelCatalogDocument::provider(const QString& id) const {
    const auto found =
        std::ranges::find_if(providers, [&](const auto& spec) { return equalsIgnoringCase(spec.id, id); });
    // Points into this document's own vector, so it must not be used once the document is gone or
    // its providers have changed.
    return found != providers.end() ? &*found : nullptr;
}

const RavoAIModelSpec* RavoAIModelCatalogDocument::model(const QString& idOrAlias) const {
    const QString key = idOrAlias.trimmed();
    const auto isKey = [&](const QString& name) { return equalsIgnoringCase(name, key); };
    // One pass tests all names of a model before the next model, so an alias of an earlier model
    // wins over the id of a later one.
    const auto found = std::ranges::find_if(models, [&](const RavoAIModelSpec& spec) {
        return isKey(spec.id) || isKey(spec.apiModelId) || std::ranges::any_of(spec.aliases, isKey);
    });
    // Without the check for a blank key, a model whose apiModelId is empty would match it.
    return !key.isEmpty() && found != models.end() ? &*found : nullptr;
}

std::vector<RavoAIModelSpec> RavoAIModelCatalogDocument::modelsMatching(const RavoAIModelFilter& filter) const {
    // Provider and deployment ignore case through this test, while recommendedFor below must match
    // an entry exactly.
    const auto admits = [](const QString& wanted, const QString& value) {
        return wanted.isEmpty() || equalsIgnoringCase(wanted, value);
    };
    std::vector<RavoAIModelSpec> kept;
    std::ranges::copy_if(models, std::back_inserter(kept), [&](const RavoAIModelSpec& spec) {
        return admits(filter.providerId, spec.providerId) && admits(filter.deployment, spec.deployment)
            && (filter.recommendedFor.isEmpty() || spec.recommendedFor.contains(filter.recommendedFor))
            && (!filter.requiringToolCalling || spec.capabilities.toolCalling)
            && (!filter.requiringVision || spec.capabilities.vision);
    });
    return kept;
}

} // namespace ravo
