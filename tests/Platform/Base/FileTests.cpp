#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "support/core/Testing.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <csignal>
#include <filesystem>

namespace ravo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FilePath, KeepsEveryByteThroughUrlsAndStoredText) {
    for (const FilePath path : {"/a/caf\xE9 100%.mp3", "/a/b#c?d.flac", "/şarkı/%41.ogg"}) {
        EXPECT_EQ(FilePath::fromUrl(path.url()), path);
        EXPECT_EQ(FilePath::fromStoredText(path.storedText()), path);
    }
    EXPECT_EQ(FilePath("/şarkı/%41.ogg").storedText(), "/şarkı/%41.ogg");
    EXPECT_EQ(FilePath::fromUrl("FILE://localhost/a%20b"), FilePath("/a b"));
    EXPECT_FALSE(FilePath::fromUrl("file://server/a"));
    EXPECT_FALSE(fileExists(FilePath::fromUrl("file:///tmp%00/x").value()));
}

TEST(FilePath, TakesPathsApart) {
    EXPECT_EQ(FilePath("/a/b.tar.GZ").extension(), "GZ");
    EXPECT_EQ(FilePath("/a.d/.hidden").extension(), "");
    EXPECT_EQ(FilePath("/a/b.c.d").stem(), "b.c");
    EXPECT_EQ(FilePath("/a/b/").parent(), "/a");
    EXPECT_EQ(FilePath("/a").parent(), "/");
    EXPECT_EQ(FilePath("/../a//./b/../c/").standardized(), "/a/c");
    EXPECT_EQ(FilePath("a/../../b").standardized(), "../b");
    EXPECT_TRUE(FilePath("/music/a").isWithin("/music/"));
    EXPECT_FALSE(FilePath("/music2/a").isWithin("/music"));
}

TEST(Files, ReadsLargeFilesAndThoseThatStateNoSize) {
    const TemporaryFolder folder;
    const QByteArray content = QByteArray("0123456").repeated(500'000);
    EXPECT_TRUE(readFile(folder.write("large", content)) == content);
    EXPECT_TRUE(readFile("/proc/meminfo").contains("MemTotal"));
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(tryReadFile(folder / "fifo"));
}

TEST(Files, RenamingDoesNotOverwrite) {
    const TemporaryFolder folder;
    EXPECT_THROW(renameFile(folder.write("a", "a"), folder.write("b", "b")), FileError);
    EXPECT_EQ(readFile(folder / "b"), "b");
}

TEST(ReplaceFile, KeepsLinkModeAndAttributes) {
    const TemporaryFolder folder;
    const FilePath file = folder.write(FilePath(QByteArray(255, 'n')), "old");
    fs::permissions(file.c_str(), fs::perms(0640));
    fs::create_symlink(file.fileName().c_str(), (folder / "link").c_str());
    ASSERT_EQ(::setxattr(file.c_str(), "user.rating", "5", 1, 0), 0) << "the temporary folder must keep attributes";

    replaceFile(folder / "link", "new");

    EXPECT_EQ(readFile(file), "new");
    EXPECT_TRUE(fs::is_symlink((folder / "link").c_str()));
    EXPECT_EQ(fs::status(file.c_str()).permissions(), fs::perms(0640));
    char rating = 0;
    EXPECT_EQ(::getxattr(file.c_str(), "user.rating", &rating, 1), 1);
    EXPECT_EQ(rating, '5');
}

TEST(ReplaceFile, AFailureLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const FilePath file = folder.write("song", "old");
    const auto expectUntouched = [&] {
        EXPECT_EQ(readFile(file), "old");
        EXPECT_THAT(listDirectory(folder.path()), ElementsAre(file));
    };

    const auto failHalfway = [&](File& output) {
        output.write("half");
        expectUntouched(); // This is what a kill would leave.
        throw Error("gave up");
    };
    EXPECT_THROW(replaceFile(file, failHalfway), Error);
    expectUntouched();

    const auto blockTheName = [&](File&) { createDirectories(folder / "new"); };
    EXPECT_THROW(replaceFile(folder / "new", blockTheName), FileError);
    fs::remove((folder / "new").c_str());
    expectUntouched();

    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(replaceFile(file, QByteArray(1000, 'x')), FileError);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    expectUntouched();

    fs::permissions(file.c_str(), fs::perms(0444));
    EXPECT_THROW(replaceFile(file, "new"), FileError);
    expectUntouched();
}

} // namespace
} // namespace ravo
