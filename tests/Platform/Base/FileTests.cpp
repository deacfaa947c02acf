/*
 * Checks how paths turn into URLs and text and back, how files are read and renamed, and above all
 * that replaceFile leaves either the old content or the new. Failures are forced halfway through a
 * write, at the final naming, by a size limit and by permissions. HalfwayWriter forks a process
 * that stops in the middle of a replacement, to be finished or killed. The NamedTemporaries tests
 * use it to see which leftovers a later write removes from the folder.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/TemporarySiblings.h"
#include "support/core/Testing.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <csignal>
#include <filesystem>

namespace ravo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FilePath, KeepsEveryByteThroughUrlsAndStoredText) {
    // E9 alone is not UTF-8, '%', '#' and '?' mean something in a URL, and %41 must not turn into
    // A.
    for (const FilePath path : {"/a/caf\xE9 100%.mp3", "/a/b#c?d.flac", "/şarkı/%41.ogg"}) {
        EXPECT_EQ(FilePath::fromUrl(path.url()), path);
        EXPECT_EQ(FilePath::fromStoredText(path.storedText()), path);
    }
    EXPECT_EQ(FilePath("/şarkı/%41.ogg").storedText(), "/şarkı/%41.ogg");
    EXPECT_EQ(FilePath::fromUrl("FILE://localhost/a%20b"), FilePath("/a b"));
    EXPECT_FALSE(FilePath::fromUrl("file://server/a"));
    // A decoded zero byte must not cut the path down to /tmp, which exists.
    EXPECT_FALSE(fileExists(FilePath::fromUrl("file:///tmp%00/x").value()));
    // Typed by hand rather than escaped: a '%' that starts no escape is a '%'.
    EXPECT_EQ(FilePath::fromUrl("file:///a/100%.mp3%4"), FilePath("/a/100%.mp3%4"));
    EXPECT_EQ(percentDecoded("%zz%2f%2F%C5%9f%E9%"), "%zz//ş\xE9%");
}

TEST(FilePath, EscapesOnlyWhatAUrlCannotHold) {
    // The escape already there, %20, is not escaped again, and '#', '+' and '&' stay as they are.
    EXPECT_EQ(withUnsafeBytesEscaped("ravomusic://open?path=/a b/ş%20\xE9\t#+&"),
        "ravomusic://open?path=/a%20b/%C5%9F%20%E9%09#+&");
}

TEST(FilePath, TakesPathsApart) {
    EXPECT_EQ(FilePath("/a/b.tar.GZ").extension(), "GZ");
    EXPECT_EQ(FilePath("/a.d/.hidden").extension(), "");
    EXPECT_EQ(FilePath("/a/b.c.d").stem(), "b.c");
    EXPECT_EQ(FilePath("/a/b/").parent(), "/a");
    EXPECT_EQ(FilePath("/a").parent(), "/");
    // A '..' at the root has nowhere to go and is dropped; one that leaves a relative path stays.
    EXPECT_EQ(FilePath("/../a//./b/../c/").standardized(), "/a/c");
    EXPECT_EQ(FilePath("a/../../b").standardized(), "../b");
    EXPECT_TRUE(FilePath("/music/a").isWithin("/music/"));
    // Names are compared whole, so a shared beginning is not enough.
    EXPECT_FALSE(FilePath("/music2/a").isWithin("/music"));
}

TEST(Files, ReadsLargeFilesAndThoseThatStateNoSize) {
    const TemporaryFolder folder;
    const QByteArray content = QByteArray("0123456").repeated(500'000);
    EXPECT_TRUE(readFile(folder.write("large", content)) == content);
    // Files in /proc report a size of 0, so the content has to be read until it ends.
    EXPECT_TRUE(readFile("/proc/meminfo").contains("MemTotal"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here; the call has
    // to give up instead of hanging.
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
    // 255 bytes is the longest name that common Linux file systems allow, so a temporary named by
    // adding to it could not be created.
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

/// Where the temporary has a name, the folder shows it while it is written.
void expectAFailureToLeaveTheOldFileAndNothingElse(bool isTemporaryNamed) {
    const TemporaryFolder folder;
    const FilePath file = folder.write("song", "old");
    const auto expectUntouched = [&] {
        EXPECT_EQ(readFile(file), "old");
        EXPECT_THAT(listDirectory(folder.path()), ElementsAre(file));
    };

    const auto failHalfway = [&](File& output) {
        output.write("half");
        // This is what a kill would leave.
        EXPECT_EQ(readFile(file), "old");
        // An unnamed temporary has no directory entry, so only the old file is listed.
        EXPECT_EQ(listDirectory(folder.path()).size(), isTemporaryNamed ? 2U : 1U);
        throw Error("gave up");
    };
    EXPECT_THROW(replaceFile(file, failHalfway), Error);
    expectUntouched();

    // A folder takes the target's name during the write, so the failure comes only when the
    // finished temporary is to get that name.
    const auto blockTheName = [&](File&) { createDirectories(folder / "new"); };
    EXPECT_THROW(replaceFile(folder / "new", blockTheName), FileError);
    fs::remove((folder / "new").c_str());
    expectUntouched();

    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // With files held to 100 bytes, the write of 1,000 fails as on a full disk. Only the soft
    // limit is lowered, so it can be raised again.
    const rlimit fullDisk{100, limit.rlim_max};
    // By default this signal ends the process; once it is ignored, the write reports an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(replaceFile(file, QByteArray(1000, 'x')), FileError);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    expectUntouched();

    // A rename needs write permission on the folder, not on the file, so a read-only file has to
    // be refused on purpose.
    fs::permissions(file.c_str(), fs::perms(0444));
    EXPECT_THROW(replaceFile(file, "new"), FileError);
    expectUntouched();
}

TEST(ReplaceFile, AFailureLeavesTheOldFileAndNothingElse) {
    expectAFailureToLeaveTheOldFileAndNothingElse(false);
}

/// Another process that replaces a file and stops halfway, until it is told to go on or is killed.
class HalfwayWriter {
public:
    explicit HalfwayWriter(const FilePath& file) {
        int ready[2];
        int proceed[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(proceed), 0);
        // The child reports on one pipe that its temporary exists and then waits on the other, so
        // the test goes on from a known point.
        m_process = ::fork();
        // The child leaves through _exit, which runs no exit handlers or destructors of the test
        // process it was copied from.
        if (m_process == 0) {
            char signal = 0;
            try {
                replaceFile(file, [&](File& output) {
                    output.write("half");
                    std::ignore = ::write(ready[1], "h", 1);
                    std::ignore = ::read(proceed[0], &signal, 1);
                    output.write(" and the rest");
                });
            } catch (const Error&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(proceed[0]);
        char signal = 0;
        // The parent has closed its own write end by now, so a child that ends early makes this
        // return 0 instead of waiting forever.
        EXPECT_EQ(::read(ready[0], &signal, 1), 1) << "the writer gave up before its temporary";
        ::close(ready[0]);
        m_proceed = proceed[1];
    }

    /// The way the process ended.
    int finish() {
        std::ignore = ::write(m_proceed, "g", 1);
        return end();
    }
    int kill() {
        ::kill(m_process, SIGKILL);
        return end();
    }

private:
    int end() {
        ::close(m_proceed);
        int status = 0;
        ::waitpid(m_process, &status, 0);
        return status;
    }

    pid_t m_process = -1;
    int m_proceed = -1;
};

/// Files of ours that are not the ones the test wrote.
std::vector<FilePath> temporariesIn(const FilePath& folder) {
    std::vector<FilePath> files = listDirectory(folder);
    // Goes by the name alone, so the temporary of a writer still at work is listed too.
    std::erase_if(files, [](const FilePath& file) { return !isTemporarySiblingName(file.fileName().bytes()); });
    return files;
}

// Forked writers inherit the environment, so the variable set here reaches them as well.
struct NamedTemporaries : testing::Test {
    // The way of exFAT and FAT drives and of network shares.
    NamedTemporaries() { ::setenv("RAVO_REPLACE_WITHOUT_O_TMPFILE", "1", 1); }
    ~NamedTemporaries() override { ::unsetenv("RAVO_REPLACE_WITHOUT_O_TMPFILE"); }

    const TemporaryFolder folder;
};

TEST_F(NamedTemporaries, AFailureLeavesTheOldFileAndNothingElse) {
    expectAFailureToLeaveTheOldFileAndNothingElse(true);
}

TEST_F(NamedTemporaries, OneAKillLeftGoesAtTheNextRunsFirstWriteAndOneBeingWrittenStays) {
    const FilePath song = folder.write("song", "old");
    HalfwayWriter live(song);
    const std::vector<FilePath> held = temporariesIn(folder.path());
    ASSERT_EQ(held.size(), 1U);
    // A second writer for the same song, killed while it waits; its temporary stays behind next to
    // the live one.
    HalfwayWriter(song).kill();
    EXPECT_EQ(temporariesIn(folder.path()).size(), 2U);
    EXPECT_EQ(readFile(song), "old");

    // This run has written there already: the write stands for the next run's first one.
    lookForAbandonedTemporariesAgain(folder.path());
    // Writing a different file is enough to clear the folder: the dead writer's temporary goes,
    // the live one's stays.
    replaceFile(folder / "other", "other");
    EXPECT_EQ(temporariesIn(folder.path()), held);
    EXPECT_EQ(readFile(song), "old");

    const int ending = live.finish();
    EXPECT_TRUE(WIFEXITED(ending) && WEXITSTATUS(ending) == 0) << "the live writer lost its temporary";
    EXPECT_EQ(readFile(song), "half and the rest");
    EXPECT_THAT(temporariesIn(folder.path()), testing::IsEmpty());
}

TEST_F(NamedTemporaries, AFolderIsCleanedAtTheRunsFirstWriteThereAndAgainAfterAWriteThereFailed) {
    const FilePath song = folder.write("song", "old");
    replaceFile(song, "first");
    // Another run, killed after this one had cleaned the folder.
    HalfwayWriter(song).kill();
    const std::vector<FilePath> left = temporariesIn(folder.path());
    ASSERT_EQ(left.size(), 1U);

    // A batch lists its folder once, not at every file.
    replaceFile(song, "second");
    replaceFile(folder / "other", "other");
    EXPECT_EQ(temporariesIn(folder.path()), left);

    const auto giveUp = [](File&) { throw Error("gave up"); };
    // The failed write removes its own temporary and leaves the old one, but it makes the next
    // write look through the folder again.
    EXPECT_THROW(replaceFile(song, giveUp), Error);
    EXPECT_EQ(temporariesIn(folder.path()), left);
    replaceFile(song, "third");
    EXPECT_THAT(temporariesIn(folder.path()), testing::IsEmpty());
    EXPECT_EQ(readFile(song), "third");
}

TEST_F(NamedTemporaries, OnlyOursFromThisMachineGoAndThoseOfEarlierRunsOnlyWhenOld) {
    const QByteArray uuid = "0F8C2E44-5B7A-4D2B-9A51-3C6E1F0A9B7D";
    const FilePath old = folder.write(FilePath(".ravo-" + uuid + ".tmp"), "x");
    const FilePath recent = folder.write(FilePath(".ravo-1" + uuid.sliced(1) + ".tmp"), "x");
    const FilePath otherMachine = folder.write(FilePath(".ravo-00000000-" + uuid + ".tmp"), "x");
    const FilePath otherProgram = folder.write(".ravo-notes.tmp", "x");
    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    // Two names have the same form; the one dated 48 hours back goes, and the one just written
    // stays.
    fs::last_write_time(old.c_str(), twoDaysAgo);
    fs::last_write_time(otherMachine.c_str(), twoDaysAgo);

    lookForAbandonedTemporariesAgain(folder.path());
    replaceFile(folder / "song", "new");

    // ElementsAre checks the order too, here that of the names' bytes: after the shared start, '0'
    // comes before '1' and '1' before 'n'.
    EXPECT_THAT(listDirectory(folder.path()), ElementsAre(otherMachine, recent, otherProgram, folder / "song"));
}

} // namespace
} // namespace ravo
