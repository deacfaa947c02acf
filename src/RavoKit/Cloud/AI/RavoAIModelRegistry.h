#pragma once

#include "Platform/Base/Bundle.h"
#include "Platform/Base/Notification.h"
#include "Platform/Net/HttpClient.h"
#include "RavoKit/Cloud/AI/LocalModelServers.h"
#include "RavoKit/Cloud/AI/RavoAIModelSyncMeta.h"

namespace ravo {

/// Owns the current model catalog: from memory, else from the cache, else as shipped. Nothing it does fails. It must
/// outlive its operations, whose `done` never runs before they return or after they are dropped. Main thread only.
class RavoAIModelRegistry {
public:
    struct Catalog {
        RavoAIModelCatalogDocument document;
        RavoAIModelSyncMeta meta;

        bool operator==(const Catalog&) const = default;
    };
    using SyncDone = std::function<void(const Catalog& catalog, bool updated)>;
    using DiscoveryDone = std::function<void(const DiscoveredLocalModels&)>;

    struct Setup {
        std::optional<FilePath> cacheDirectory;
        QString remoteURLOverride;
        HttpClient session = HttpClient();
    };

    static constexpr auto catalogURLDefaultsKey = "com.quenlo.aiModelsURL";

    /// Touches no file.
    explicit RavoAIModelRegistry(const Setup& setup);
    static RavoAIModelRegistry& shared();

    static QString defaultCatalogURL();
    /// A blank override is none.
    static QString resolvedCatalogURL(const QString& override = {});
    /// The shipped catalog, or an empty one if that cannot be read.
    static RavoAIModelCatalogDocument loadBundledFallback(const Bundle& bundle = Bundle::main());

    FilePath modelsFileURL() const { return m_cacheDirectory / "models.json"; }
    FilePath metaFileURL() const { return m_cacheDirectory / "sync-meta.json"; }

    /// Reads the disk only the first time.
    const Catalog& loadCurrent();
    /// Unless forced, asks only once the catalog has outlived its time, and then with its entity tag.
    [[nodiscard]] Subscription syncIfNeeded(bool force, SyncDone done);
    [[nodiscard]] Subscription discoverLocalModels(const LocalServerAddresses& addresses, DiscoveryDone done);

private:
    struct Discovery;

    Catalog readCatalog() const;
    std::optional<RavoAIModelCatalogDocument> readCachedDocument() const;
    /// Whether the reply brought a new document.
    bool adopt(const HttpResponse& reply, const QString& address, const QString& checkTime);
    void askNextServer(const std::shared_ptr<Discovery>& discovery);
    void persistMeta(const RavoAIModelSyncMeta& meta) const;
    bool persistAtomic(const QByteArray& data, const FilePath& file) const;

    FilePath m_cacheDirectory;
    QString m_remoteURLOverride;
    HttpClient m_session;
    std::optional<Catalog> m_current;
};

} // namespace ravo
