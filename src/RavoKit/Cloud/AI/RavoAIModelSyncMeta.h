/*
 * Records how the current catalog was obtained, so that the next sync knows whether to ask and
 * with which entity tag. The registry saves it as JSON next to the cached document and reads both
 * back together.
 */
#pragma once

#include "Platform/Base/JsonCoding.h"

namespace ravo {

enum class RavoAICatalogOrigin { remote, localCache, bundled };

// The unnamed parameter only selects the overload by its type.
inline std::span<const EnumName<RavoAICatalogOrigin>> enumTable(RavoAICatalogOrigin) {
    using enum RavoAICatalogOrigin;
    static constexpr EnumName<RavoAICatalogOrigin> names[] = {
        {remote, "remote"}, {localCache, "localCache"}, {bundled, "bundled"}};
    return names;
}

/// Where the current catalog came from, and when. The times are ISO 8601 texts. A plain value, for any thread.
struct RavoAIModelSyncMeta {
    // Sent as If-None-Match with the next unforced request.
    std::optional<QString> etag;
    // Changes only when a new document is adopted.
    std::optional<QString> lastSyncedAt;
    // Also moves on after a 304, and decides whether the catalog is still fresh.
    std::optional<QString> lastCheckedAt;
    QString sourceUrl;
    std::optional<QString> catalogVersion;
    // A catalog read back from the cache with its record keeps the origin saved there. localCache
    // is set only when the document is usable but its record is not.
    RavoAICatalogOrigin origin = RavoAICatalogOrigin::bundled;

    bool operator==(const RavoAIModelSyncMeta&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelSyncMeta;
        return std::tuple{jsonField("etag", &Self::etag), jsonField("lastSyncedAt", &Self::lastSyncedAt),
            jsonField("lastCheckedAt", &Self::lastCheckedAt), jsonField("sourceUrl", &Self::sourceUrl),
            jsonField("catalogVersion", &Self::catalogVersion), jsonField("origin", &Self::origin)};
    }
};

} // namespace ravo
