#pragma once

#include "Platform/Base/Observable.h"
#include "RavoKit/Cloud/AI/RavoAIModelRegistry.h"

namespace ravo {

struct RavoAIModelCatalogSnapshot {
    RavoAIModelCatalogDocument document;
    RavoAIModelSyncMeta meta;
    DiscoveredLocalModels discoveredLocalModels;

    bool operator==(const RavoAIModelCatalogSnapshot&) const = default;
};

/// The observable state of the model catalog. Until its first refresh it shows the shipped one. Main thread only.
class RavoAIModelCatalogStore {
public:
    struct Refresh {
        bool force = false;
        bool discoverLocal = true;
    };

    /// The registry must outlive the store.
    explicit RavoAIModelCatalogStore(RavoAIModelRegistry& registry, LocalServerAddresses localServers = {});
    static RavoAIModelCatalogStore& shared();

    const RavoAIModelCatalogDocument& document() const { return m_document(); }
    const RavoAIModelSyncMeta& meta() const { return m_meta(); }
    const DiscoveredLocalModels& discoveredLocalModels() const { return m_discoveredLocalModels(); }
    bool isSyncing() const { return m_isSyncing(); }

    /// Does nothing while a refresh runs.
    void refresh(Refresh options);

private:
    void publish(const RavoAIModelRegistry::Catalog& catalog);
    void discover();

    RavoAIModelRegistry& m_registry;
    LocalServerAddresses m_localServers;

    Observable<RavoAIModelCatalogDocument> m_document;
    Observable<RavoAIModelSyncMeta> m_meta;
    Observable<DiscoveredLocalModels> m_discoveredLocalModels;
    Observable<bool> m_isSyncing;
    Subscription m_step;
};

} // namespace ravo
