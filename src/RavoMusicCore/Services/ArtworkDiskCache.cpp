#include "RavoMusicCore/Services/ArtworkDiskCache.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>

#include <future>

namespace ravo {
namespace {

constexpr int minimumPixelSize = 32;
constexpr qsizetype countLimit = 400;
/// A few screens of album covers. Decoding one again takes about as long as a frame, and happens in the background.
constexpr qsizetype costLimit = 12 << 20;

/// The artwork key and the pixel size.
using ThumbnailKey = std::pair<QString, int>;

/// Upright, and no larger than the picture itself.
QImage decodeThumbnail(QByteArray bytes, int pixelSize) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); size.width() > pixelSize || size.height() > pixelSize)
        reader.setScaledSize(size.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

/// No entry costs less than its share of the count limit, so that one limit enforces both.
qsizetype memoryCost(const QImage& thumbnail) {
    return std::max(thumbnail.sizeInBytes(), costLimit / countLimit);
}

} // namespace

struct ArtworkDiskCache::State {
    FilePath pathOf(const QString& key) const { return cacheDirectory / (key + ".img"); }

    /// Pictures are written without waiting for the disk, so a power cut can leave one empty. That counts as none.
    bool hasFile(const QString& key) const { return fileStatus(pathOf(key)).value_or(FileStatus()).size > 0; }

    void forgetMissing(const QString& key) {
        const std::lock_guard lock(mutex);
        missingKeys.remove(key);
    }

    QImage decode(const ThumbnailKey& wanted) {
        const QImage thumbnail = decodeThumbnail(tryReadFile(pathOf(wanted.first)).value_or(""), wanted.second);
        const std::lock_guard lock(mutex);
        if (thumbnail.isNull())
            missingKeys.insert(wanted.first);
        else
            memoryCache.insert(wanted, std::make_unique<QImage>(thumbnail).release(), memoryCost(thumbnail));
        inFlightTasks.erase(wanted);
        return thumbnail;
    }

    QImage image(const QString& key, int maxPixelSize) {
        const ThumbnailKey wanted(key, std::max(maxPixelSize, minimumPixelSize));
        std::unique_lock lock(mutex);
        if (const QImage* cached = memoryCache.object(wanted))
            return *cached;
        if (missingKeys.contains(key))
            return {};
        // A deferred call runs on the first thread to ask for its result, and the others wait for that one.
        std::shared_future<QImage>& entry = inFlightTasks[wanted];
        if (!entry.valid())
            entry = std::async(std::launch::deferred, &State::decode, this, wanted);
        const std::shared_future<QImage> decoding = entry;
        lock.unlock();
        return decoding.get();
    }

    FilePath cacheDirectory;
    std::mutex mutex;
    QCache<ThumbnailKey, QImage> memoryCache{costLimit};
    QSet<QString> missingKeys;
    std::map<ThumbnailKey, std::shared_future<QImage>> inFlightTasks;
};

ArtworkDiskCache::ArtworkDiskCache(const std::optional<FilePath>& directory) : m_state(std::make_shared<State>()) {
    m_state->cacheDirectory = directory.value_or(cachesDirectory() / "RavoMusic/Artwork");
    try {
        createDirectories(m_state->cacheDirectory);
    } catch (const FileError&) {
        // Storing a picture tries again.
    }
}

ArtworkDiskCache& ArtworkDiskCache::shared() {
    static ArtworkDiskCache cache;
    return cache;
}

int ArtworkDiskCache::thumbnailBucket(double pointSize) {
    return pointSize <= 48 ? 96 : pointSize <= 128 ? 256 : 420;
}

std::optional<QString> ArtworkDiskCache::store(const QByteArray& imageData) {
    if (imageData.isEmpty())
        return std::nullopt;
    const QString key = QString::fromLatin1(Sha256::of(imageData).toHex());
    if (!m_state->hasFile(key)) {
        try {
            createDirectories(m_state->cacheDirectory);
            replaceFile(m_state->pathOf(key), imageData, {.sync = false});
        } catch (const FileError&) {
            // The key stays right: the next scan finds its file missing, and stores the picture again.
        }
    }
    m_state->forgetMissing(key);
    return key;
}

std::optional<QByteArray> ArtworkDiskCache::rawData(const QString& key) const {
    return tryReadFile(m_state->pathOf(key));
}

bool ArtworkDiskCache::hasCachedFile(const QString& key) {
    if (!m_state->hasFile(key))
        return false;
    m_state->forgetMissing(key);
    return true;
}

bool ArtworkDiskCache::isKnownMissing(const QString& key) const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->missingKeys.contains(key);
}

QImage ArtworkDiskCache::cachedImage(const QString& key, int maxPixelSize) const {
    const std::lock_guard lock(m_state->mutex);
    const QImage* cached = m_state->memoryCache.object({key, maxPixelSize});
    return cached ? *cached : QImage();
}

QImage ArtworkDiskCache::image(const QString& key, int maxPixelSize) {
    return m_state->image(key, maxPixelSize);
}

Task ArtworkDiskCache::loadImage(
    const QString& key, int maxPixelSize, std::function<void(const QImage&)> done, Finishing finish) {
    // While a list scrolls, the covers asked for last are the ones in sight.
    static WorkQueue decoders(3, WorkQueue::Order::NewestFirst);
    return Task::run(
        [state = m_state, key, maxPixelSize, finish = std::move(finish)] {
            const QImage thumbnail = state->image(key, maxPixelSize);
            return finish && !thumbnail.isNull() ? finish(thumbnail) : thumbnail;
        },
        std::move(done), {}, decoders);
}

} // namespace ravo
