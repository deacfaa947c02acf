#pragma once

#include "RavoKit/Cloud/AI/LocalModelServers.h"
#include "RavoKit/UI/AI/RavoUnifiedModelRowItem.h"

/// Merges the gateway's own models, those of local servers and those of the catalog into one list. Any thread.
namespace ravo::RavoUnifiedCatalogBuilder {

double physicalMemoryGB();

/// Each model once: the gateway's own, then installed ones, then those in the cloud, then those to be downloaded.
ModelRows buildRows(const RavoAIModelCatalogDocument& document, const DiscoveredLocalModels& discoveredLocal,
    RavoLanguage language, double hostRamGB = physicalMemoryGB());

} // namespace ravo::RavoUnifiedCatalogBuilder
