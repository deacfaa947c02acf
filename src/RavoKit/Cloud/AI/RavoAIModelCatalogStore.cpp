/*
 * Passes the registry's catalog on to observers. A refresh publishes what the registry already
 * has, then the outcome of the sync, and then, if asked, the local models found. The syncing flag
 * stays set from the first step to the last, and m_step holds whichever operation is running.
 */
#include "RavoKit/Cloud/AI/RavoAIModelCatalogStore.h"

namespace ravo {

RavoAIModelCatalogStore::RavoAIModelCatalogStore(RavoAIModelRegistry& registry, LocalServerAddresses localServers)
    : m_registry(registry),
      m_localServers(std::move(localServers)),
      m_document(RavoAIModelRegistry::loadBundledFallback()),
      m_meta(RavoAIModelSyncMeta{.sourceUrl = RavoAIModelRegistry::defaultCatalogURL()}) {}

RavoAIModelCatalogStore& RavoAIModelCatalogStore::shared() {
    static RavoAIModelCatalogStore store(RavoAIModelRegistry::shared());
    return store;
}

void RavoAIModelCatalogStore::refresh(Refresh options) {
    // A binding that asks for a refresh must not run again because one has ended.
    const UntrackedScope untracked;
    if (isSyncing())
        return;
    m_isSyncing.set(true);
    publish(m_registry.loadCurrent());
    // The registry runs the callback only after this call has returned. Otherwise this assignment
    // would replace the subscription that discover() had just stored, and so end the discovery.
    m_step = m_registry.syncIfNeeded(options.force, [this, options](const auto& catalog, bool) {
        publish(catalog);
        if (options.discoverLocal)
            discover();
        else
            m_isSyncing.set(false);
    });
}

void RavoAIModelCatalogStore::publish(const RavoAIModelRegistry::Catalog& catalog) {
    m_document.set(catalog.document);
    m_meta.set(catalog.meta);
}

void RavoAIModelCatalogStore::discover() {
    m_step = m_registry.discoverLocalModels(m_localServers, [this](const DiscoveredLocalModels& models) {
        m_discoveredLocalModels.set(models);
        m_isSyncing.set(false);
    });
}

} // namespace ravo
