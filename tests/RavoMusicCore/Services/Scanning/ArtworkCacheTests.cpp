/*
 * Exercises a disk cache that names each picture by the digest of its bytes and serves bounded
 * thumbnails from memory or by decoding the stored file. Each test gets a fresh folder and cache
 * from the fixture. A key comes from store and is then passed to image, cachedImage or loadImage.
 * The cache also remembers keys that it could not serve, and the tests follow when that memory is
 * set and cleared.
 */
#include "Platform/Base/Files.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "support/core/Testing.h"
#include "support/tags/TaggedFiles.h"

#include <atomic>

namespace ravo {
namespace {

class ArtworkCache : public testing::Test {
protected:
    QByteArray picture(int width, int height) { return readFile(encodePicture(folder / "a.jpg", width, height)); }

    // The order of these members matters: directory is built from folder, and cache from
    // directory.
    TemporaryFolder folder;
    const FilePath directory = folder / "deep/artwork";
    ArtworkDiskCache cache{directory};
};

TEST_F(ArtworkCache, StoresEachPictureOnceUnderItsDigest) {
    const QString key = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_FALSE(cache.store({}));
    EXPECT_EQ(cache.store("abc"), key);
    const FileIdentity first = fileStatus(directory / (key + ".img")).value().identity;
    EXPECT_EQ(cache.store("abc"), key);
    ASSERT_EQ(listDirectory(directory).size(), 1u);
    // The same identity as before shows that the second store left the existing file in place and
    // did not write a new one.
    EXPECT_EQ(fileStatus(directory / (key + ".img"))->identity, first);
    // A regular file stands where the directory should be, so nothing can be stored, yet the key
    // is still returned.
    EXPECT_EQ(ArtworkDiskCache(folder.write("file", "")).store("abc"), key);
}

TEST_F(ArtworkCache, ThumbnailsAreBoundedAndUpright) {
    // The results fit two pixels to a point, rounded up to the next bucket: 48.5 points need 97
    // pixels and so get 256.
    for (const auto& [points, pixels] : {std::pair(48.0, 96), {48.5, 256}, {128.0, 256}, {128.5, 420}})
        EXPECT_EQ(ArtworkDiskCache::thumbnailBucket(points), pixels);

    QByteArray wide = picture(200, 100);
    const QString key = *cache.store(wide);
    EXPECT_EQ(cache.image(key, 420).size(), QSize(200, 100));
    EXPECT_EQ(cache.image(key, 20).size(), QSize(32, 16));
    // The request for 20 was raised to 32 and remembered under 32. cachedImage does not raise its
    // argument, so asking for 20 finds nothing.
    EXPECT_TRUE(cache.cachedImage(key, 20).isNull());
    EXPECT_FALSE(cache.cachedImage(key, 32).isNull());

    const QByteArray turnRight =
        QByteArray::fromHex("FFE10022 457869660000 4D4D002A00000008 0001 011200030000000100060000 00000000");
    EXPECT_EQ(cache.image(*cache.store(wide.insert(2, turnRight)), 96).size(), QSize(48, 96));
}

TEST_F(ArtworkCache, MemoryHoldsTheLatest400Thumbnails) {
    const QString key = *cache.store(picture(16, 16));
    // These are 401 sizes, one more than memory holds, so only the oldest, 100, is dropped.
    for (int size = 100; size <= 500; ++size)
        cache.image(key, size);
    EXPECT_TRUE(cache.cachedImage(key, 100).isNull());
    EXPECT_FALSE(cache.cachedImage(key, 101).isNull());
}

TEST_F(ArtworkCache, RemembersWhatIsMissingUntilItIsBack) {
    const QByteArray bytes = picture(16, 16);
    const QString key = *cache.store(bytes);
    removeFile(directory / (key + ".img"));
    EXPECT_TRUE(cache.image(key, 96).isNull());
    EXPECT_FALSE(cache.hasCachedFile(key));
    EXPECT_TRUE(cache.isKnownMissing(key));

    File::openForAppending(directory / (key + ".img")); // Empty, as a power cut leaves it.
    EXPECT_FALSE(cache.hasCachedFile(key));

    ArtworkDiskCache(directory).store(bytes);
    // Another cache object restored the file, so this one still believes it missing. The check in
    // hasCachedFile looks at the disk and clears that belief, after which the same request
    // succeeds.
    EXPECT_TRUE(cache.image(key, 256).isNull());
    EXPECT_TRUE(cache.hasCachedFile(key));
    EXPECT_FALSE(cache.image(key, 256).isNull());

    const QString unusable = *cache.store("no picture");
    cache.image(unusable, 96);
    EXPECT_TRUE(cache.isKnownMissing(unusable));
    cache.store("no picture");
    EXPECT_FALSE(cache.isKnownMissing(unusable));
}

TEST_F(ArtworkCache, ConcurrentLoadsShareOneDecodingAndOutliveTheCache) {
    auto other = std::make_unique<ArtworkDiskCache>(directory);
    const QString key = *other->store(picture(2000, 2000));
    QList<QImage> images;
    TaskGroup loads;
    for (int count = 0; count < 10; ++count)
        loads.add(other->loadImage(key, 96, [&](const QImage& image) { images += image; }));
    other.reset();

    ASSERT_TRUE(eventually([&] { return images.size() == 10; }));
    EXPECT_EQ(images.first().size(), QSize(96, 96));
    // Equal cache keys mean that the images share one set of pixels, so the ten loads did not
    // decode separately.
    for (const QImage& image : std::as_const(images))
        EXPECT_EQ(image.cacheKey(), images.first().cacheKey());
}

TEST_F(ArtworkCache, ALoadFinishesTheThumbnailAndMemoryKeepsItAsItWas) {
    const QString key = *cache.store(picture(600, 300));
    const QString missing = *cache.store("no picture");
    QList<QImage> finished;
    std::atomic<int> finishings = 0;
    TaskGroup loads;
    for (const QString& wanted : {key, missing}) {
        loads.add(cache.loadImage(
            wanted, 256, [&](const QImage& image) { finished += image; },
            [&](const QImage& thumbnail) {
                ++finishings;
                return thumbnail.copy(0, 0, 10, 10);
            }));
    }
    ASSERT_TRUE(eventually([&] { return finished.size() == 2; }));
    // The picture that cannot be decoded never reaches the finishing function; its load ends with
    // a null image.
    EXPECT_EQ(finishings, 1);
    EXPECT_EQ(finished.count(QImage()), 1);
    // A null image has width 0, so the widest result is the finished one.
    EXPECT_EQ(std::ranges::max(finished, {}, &QImage::width).size(), QSize(10, 10));
    EXPECT_EQ(cache.cachedImage(key, 256).size(), QSize(256, 128));
}

} // namespace
} // namespace ravo
