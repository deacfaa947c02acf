/*
 * Keeps one catalog in memory and renews it over HTTP. The first use fills m_current from the
 * cache files or the bundle, and adopt later rewrites it in place and saves it. Syncing and
 * discovery each return a shared object that owns the running call, and their handlers hold it
 * only weakly, so dropping the subscription ends the operation. Failures of network, decoding or
 * disk leave the catalog in use as it was.
 */
#include "RavoKit/Cloud/AI/RavoAIModelRegistry.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/MainThread.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Net/WebUrl.h"

namespace ravo {
namespace {

constexpr Seconds catalogTimeout{8};
// The least time between unforced checks, whatever the catalog asks for.
constexpr Seconds shortestLifetime{300};
// Six hours.
constexpr int fallbackLifetimeSeconds = 21600;
constexpr int notModified = 304;

template <typename Record>
std::optional<Record> readRecord(const FilePath& file) {
    // An unreadable file is decoded as empty text, which is not JSON, so it ends up as nothing,
    // just like a broken one.
    return tryDecodeJson<Record>(tryReadFile(file).value_or(""));
}

/// A catalog without models is taken for a broken one.
std::optional<RavoAIModelCatalogDocument> usableDocument(const QByteArray& bytes) {
    const auto document = tryDecodeJson<RavoAIModelCatalogDocument>(bytes);
    return document && !document->models.empty() ? document : std::nullopt;
}

// A missing or unreadable check time means that a check is due. With a ttlSeconds of 60 the limit
// is raised to 300 seconds: a check 200 seconds ago still counts, one 400 seconds ago does not.
bool isFresh(const RavoAIModelRegistry::Catalog& catalog, Date now) {
    const auto checked = parseIso8601(catalog.meta.lastCheckedAt.value_or(""));
    return checked && now - *checked < std::max(Seconds(catalog.document.ttlSeconds), shortestLifetime);
}

// With a tag the server may answer 304 and send no body. An empty tag leaves the header out and so
// asks for the whole document.
HttpRequest catalogRequest(const QString& address, const QString& etag) {
    HttpHeaders headers{{"Accept", "application/json"}, {"User-Agent", "RavoKit-AICatalog/1.0"}};
    if (!etag.isEmpty())
        headers.emplace_back("If-None-Match", etag);
    return {.url = address, .headers = headers, .timeout = catalogTimeout};
}

} // namespace

// The state of one pass over the local servers. The caller's subscription is its lasting owner.
struct RavoAIModelRegistry::Discovery {
    LocalServerAddresses addresses;
    DiscoveryDone done;
    std::span<const LocalModelServer> unasked = localModelServers();
    DiscoveredLocalModels found;
    HttpCall call;
};

RavoAIModelRegistry::RavoAIModelRegistry(const Setup& setup)
    : m_cacheDirectory(setup.cacheDirectory.value_or(makerDirectory() / "AI")),
      m_remoteURLOverride(setup.remoteURLOverride),
      m_session(setup.session) {}

RavoAIModelRegistry& RavoAIModelRegistry::shared() {
    static RavoAIModelRegistry registry{Setup()};
    return registry;
}

QString RavoAIModelRegistry::defaultCatalogURL() {
    return RAVO_CATALOG_ORIGIN "/api/v1/ai/models.json";
}

QString RavoAIModelRegistry::resolvedCatalogURL(const QString& override) {
    return resolveUrl(override, "QUENLO_AI_MODELS_URL", catalogURLDefaultsKey, defaultCatalogURL());
}

RavoAIModelCatalogDocument RavoAIModelRegistry::loadBundledFallback(const Bundle& bundle) {
    if (const auto shipped =
            readRecord<RavoAIModelCatalogDocument>(bundle.resourceDirectory() / "ai-models-default.json"))
        return *shipped;
    // Even without the resource there is a well-formed document, though with no providers and no
    // models.
    return {.schemaVersion = 1,
        .catalogVersion = "fallback",
        .updatedAt = formatIso8601(currentDate()),
        .ttlSeconds = fallbackLifetimeSeconds,
        .source = defaultCatalogURL()};
}

// The reference stays valid as long as the registry, but adopt changes the catalog behind it.
const RavoAIModelRegistry::Catalog& RavoAIModelRegistry::loadCurrent() {
    if (!m_current)
        m_current = readCatalog();
    return *m_current;
}

// The shared HttpCall is also the sign of life of the operation: once the caller drops it, the
// weak pointer expires and done is not run.
Subscription RavoAIModelRegistry::syncIfNeeded(bool force, SyncDone done) {
    const Catalog& current = loadCurrent();
    // Taken when the request is made, and recorded as the check time even if the reply comes much
    // later.
    const Date now = m_session.clock().now();
    const auto call = std::make_shared<HttpCall>();
    const auto unchanged = [this, done, life = std::weak_ptr(call)] {
        if (!life.expired())
            done(loadCurrent(), false);
    };
    if (!force && isFresh(current, now)) {
        // Posted and not called directly, so that done runs only after the caller has its
        // subscription.
        postToMainThread(unchanged);
        return call;
    }

    const QString address = resolvedCatalogURL(m_remoteURLOverride);
    // The two arguments may be evaluated in either order. That does no harm, because loadCurrent
    // gives a reference to the very catalog that adopt rewrites, so done sees the new content.
    const auto answered = [this, done, address, now](const HttpResponse& reply) {
        done(loadCurrent(), adopt(reply, address, formatIso8601(now)));
    };
    *call = m_session.send(catalogRequest(address, force ? QString() : current.meta.etag.value_or("")), answered,
        [unchanged](const std::exception&) { unchanged(); });
    return call;
}

Subscription RavoAIModelRegistry::discoverLocalModels(const LocalServerAddresses& addresses, DiscoveryDone done) {
    const auto discovery = std::make_shared<Discovery>(Discovery{addresses, std::move(done)});
    askNextServer(discovery);
    return discovery;
}

// A record counts only together with a usable document. Without that pair a new record is made
// that has no entity tag and no check time, so the next sync asks the server for the whole
// document.
RavoAIModelRegistry::Catalog RavoAIModelRegistry::readCatalog() const {
    const auto cached = readCachedDocument();
    if (const auto meta = readRecord<RavoAIModelSyncMeta>(metaFileURL()); meta && cached)
        return {*cached, *meta};
    const RavoAIModelCatalogDocument document = cached ? *cached : loadBundledFallback();
    return {document,
        {.sourceUrl = resolvedCatalogURL(m_remoteURLOverride),
            .catalogVersion = document.catalogVersion,
            .origin = cached ? RavoAICatalogOrigin::localCache : RavoAICatalogOrigin::bundled}};
}

std::optional<RavoAIModelCatalogDocument> RavoAIModelRegistry::readCachedDocument() const {
    return usableDocument(tryReadFile(modelsFileURL()).value_or(""));
}

// The record is written only beside the document that it describes: with any other, its entity tag would keep that
// one from ever being replaced.
bool RavoAIModelRegistry::adopt(const HttpResponse& reply, const QString& address, const QString& checkTime) {
    auto& [document, meta] = *m_current;
    if (reply.status == notModified) {
        // A 304 restarts the catalog's lifetime but leaves lastSyncedAt alone, since no new
        // document came.
        meta.lastCheckedAt = checkTime;
        meta.sourceUrl = address;
        // The cached file can differ from the catalog in memory, for example after a failed write.
        // Then the new check time is kept in memory only.
        if (readCachedDocument() == document)
            persistMeta(meta);
        return false;
    }

    const auto downloaded = reply.isSuccess() ? usableDocument(reply.body) : std::nullopt;
    // Nothing is recorded, not even the check time, so a catalog that was due for a check stays
    // due.
    if (!downloaded)
        return false;
    const auto etag = reply.header("ETag");
    // Set before the record, which takes its catalogVersion from the new document.
    document = *downloaded;
    meta = {.etag = etag ? etag : meta.etag,
        .lastSyncedAt = checkTime,
        .lastCheckedAt = checkTime,
        .sourceUrl = address,
        .catalogVersion = document.catalogVersion,
        .origin = RavoAICatalogOrigin::remote};
    // The document is saved first, as the bytes received. In the reverse order, an interruption
    // could leave a new tag beside an old document.
    if (persistAtomic(reply.body, modelsFileURL()))
        persistMeta(meta);
    // True even if saving failed, because the catalog in memory is new.
    return true;
}

// Asks the servers one after another: each reply calls this again until none is left, and then
// done gets everything found.
void RavoAIModelRegistry::askNextServer(const std::shared_ptr<Discovery>& discovery) {
    if (discovery->unasked.empty())
        return discovery->done(discovery->found);
    // Refers to the table's element and not to the span, so it stays the same when the span moves
    // on.
    const LocalModelServer& server = discovery->unasked.front();
    discovery->unasked = discovery->unasked.subspan(1);

    // The discovery owns the call, so it is there whenever a handler runs.
    const auto answered = [this, &server, weak = std::weak_ptr(discovery)](const HttpResponse& reply) {
        const auto held = weak.lock();
        std::ranges::move(server.modelsIn(reply, loadCurrent().document), std::back_inserter(held->found));
        askNextServer(held);
    };
    // A failed request is handled as an empty reply, so a server that is not running does not stop
    // the pass. A strong pointer in these handlers would let the discovery own itself through its
    // call.
    discovery->call = m_session.send(
        server.listRequest(discovery->addresses), answered, [answered](const std::exception&) { answered({}); });
}

// The result of the write is ignored: the record in memory stands either way.
void RavoAIModelRegistry::persistMeta(const RavoAIModelSyncMeta& meta) const {
    persistAtomic(encodeJson(meta, {.pretty = true, .sortedKeys = true}), metaFileURL());
}

bool RavoAIModelRegistry::persistAtomic(const QByteArray& data, const FilePath& file) const {
    try {
        // Done before each write, because the constructor creates no directory.
        createDirectories(m_cacheDirectory);
        replaceFile(file, data, {.sync = false});
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace ravo
