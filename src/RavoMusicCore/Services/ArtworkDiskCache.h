#pragma once

#include "Platform/Base/FilePath.h"
#include "Platform/Base/Task.h"

#include <QImage>

namespace ravo {

/// Cover pictures: each stored once on disk under the digest of its bytes, and kept in memory only as thumbnails.
/// Nothing here fails; a picture that cannot be had is a null image. Any thread, but for loadImage.
class ArtworkDiskCache {
public:
    explicit ArtworkDiskCache(const std::optional<FilePath>& directory = std::nullopt);
    ArtworkDiskCache(const ArtworkDiskCache&) = delete;
    ArtworkDiskCache& operator=(const ArtworkDiskCache&) = delete;

    static ArtworkDiskCache& shared();

    /// The pixel size to ask for when a picture is shown at this size.
    static int thumbnailBucket(double pointSize);

    /// The picture's key, even if it could not be written. None for empty bytes.
    std::optional<QString> store(const QByteArray& imageData);
    std::optional<QByteArray> rawData(const QString& key) const;

    /// Finding the file makes the key worth loading again.
    bool hasCachedFile(const QString& key);
    /// Whether a load has found the key's file missing or unusable. Touches no file.
    bool isKnownMissing(const QString& key) const;

    /// From memory only.
    QImage cachedImage(const QString& key, int maxPixelSize) const;
    /// From memory, or else decoded now. Threads that want the same thumbnail share one decoding.
    QImage image(const QString& key, int maxPixelSize);
    /// What a load may make of the thumbnail before handing it over, on the thread that decoded it.
    using Finishing = std::function<QImage(const QImage& thumbnail)>;
    /// The same in the background, latest request first. `done` is called in a later turn of the event loop, unless
    /// the task is gone by then, with the thumbnail as `finish` made it; memory keeps the thumbnail. Main thread only.
    Task loadImage(
        const QString& key, int maxPixelSize, std::function<void(const QImage&)> done, Finishing finish = {});

private:
    struct State;

    /// Shared with loads that are still running.
    std::shared_ptr<State> m_state;
};

} // namespace ravo
