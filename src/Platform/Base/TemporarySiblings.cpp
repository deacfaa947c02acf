#include "Platform/Base/TemporarySiblings.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Uuid.h"

#include <QSysInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <set>

namespace ravo {
namespace {

constexpr QByteArrayView prefix = ".ravo-";
constexpr QByteArrayView suffix = ".tmp";
constexpr qsizetype machineTagSize = 8;
constexpr qsizetype uuidSize = 36;
/// Earlier runs named their temporaries without the machine, and held no lock on them. None of them wrote a file for
/// this long, so one left unchanged for longer has no writer, on this machine or another.
constexpr Seconds writeOfEarlierRuns{24 * 60 * 60};

/// Eight hex digits that stand for this machine, the same in every run, which do not give away its identifier.
const QByteArray& machineTag() {
    static const QByteArray tag = [] {
        QByteArray identity = QSysInfo::machineUniqueId();
        if (identity.isEmpty())
            identity = QSysInfo::machineHostName().toUtf8();
        return Sha256::of("ravo temporary files " + identity).toHex().first(machineTagSize).toUpper();
    }();
    return tag;
}

enum class Writer { thisMachine, earlierRun, otherMachine };

std::optional<Writer> writerOf(QByteArrayView fileName) {
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return std::nullopt;
    const QByteArrayView middle = fileName.sliced(prefix.size()).chopped(suffix.size());
    if (middle.size() == uuidSize)
        return parseUuid(QString::fromLatin1(middle)) ? std::optional(Writer::earlierRun) : std::nullopt;
    if (middle.size() != machineTagSize + 1 + uuidSize || middle[machineTagSize] != '-'
        || !parseUuid(QString::fromLatin1(middle.sliced(machineTagSize + 1))))
        return std::nullopt;
    return middle.first(machineTagSize) == machineTag() ? Writer::thisMachine : Writer::otherMachine;
}

bool isSameInode(const struct stat& left, const struct stat& right) {
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino;
}

/// Opened for the lock alone. For writing where that is allowed: over NFS a lock is a byte-range lock on the server,
/// and an exclusive one is refused on a file that is only open for reading.
Descriptor openToLock(const FilePath& path) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (Descriptor file{::open(path.c_str(), O_RDWR | flags)})
        return file;
    return Descriptor{::open(path.c_str(), O_RDONLY | flags)};
}

/// Removes the temporary if nothing holds it. Whatever is in doubt stays.
void removeIfAbandoned(const FilePath& path, Writer writer) {
    const Descriptor file = openToLock(path);
    struct stat opened {};
    if (!file || ::fstat(file.number(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    if (::flock(file.number(), LOCK_EX | LOCK_NB) != 0)
        return; // Being written, or a file system without locks, where no writer can be told from a leftover.
    if (writer == Writer::earlierRun && currentDate() - FileStatus::from(opened).modifiedAt < writeOfEarlierRuns)
        return;
    // The name must still be the file that was found free, and the writer that is held off must see it go.
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && isSameInode(named, opened))
        removeFile(path);
}

bool isStillNamed(const File& file, const FilePath& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file.descriptor(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_nlink > 0
        && isSameInode(opened, named);
}

/// The folders that this run has cleaned. Any thread.
class CleanedFolders {
public:
    /// False if the folder was there already.
    bool insert(const FilePath& folder) {
        const std::lock_guard lock(m_mutex);
        return m_folders.insert(folder.bytes()).second;
    }
    void remove(const FilePath& folder) {
        const std::lock_guard lock(m_mutex);
        m_folders.erase(folder.bytes());
    }

private:
    std::mutex m_mutex;
    std::set<QByteArray> m_folders;
};

CleanedFolders& cleanedFolders() {
    static CleanedFolders folders;
    return folders;
}

} // namespace

bool isTemporarySiblingName(QByteArrayView fileName) {
    return writerOf(fileName).has_value();
}

FilePath newTemporarySibling(const FilePath& folder) {
    // Short and of its own, since the target's name may already be as long as a name can be.
    return folder
        / FilePath(prefix.toByteArray() + machineTag() + '-' + uuidText(makeUuid()).toLatin1() + suffix.toByteArray());
}

bool holdAsTemporary(const File& file) {
    // A lock of the open file, not of the process: another thread's clean-up must see it too. Only a clean-up that
    // is just then looking at this file can hold it, and only for a moment.
    while (::flock(file.descriptor(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

std::pair<File, FilePath> createHeldTemporary(const FilePath& folder, unsigned mode, const FilePath& shownAs) {
    for (;;) {
        FilePath path = newTemporarySibling(folder);
        File file(path, O_WRONLY | O_CREAT | O_EXCL, mode, shownAs);
        // A clean-up may take a file for a leftover in the moment between its creation and its lock, and remove it.
        if (!holdAsTemporary(file) || isStillNamed(file, path))
            return {std::move(file), std::move(path)};
    }
}

void removeAbandonedTemporaries(const FilePath& folder) {
    if (!cleanedFolders().insert(folder))
        return;
    // Read name by name, since the folder may hold thousands of songs.
    std::vector<std::pair<FilePath, Writer>> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return; // The write that follows says what is wrong with the folder.
    while (const dirent* entry = ::readdir(listing.get())) {
        if (entry->d_name[0] != '.')
            continue;
        const std::optional<Writer> writer = writerOf(entry->d_name);
        if (writer && *writer != Writer::otherMachine)
            found.emplace_back(folder / FilePath(QByteArray(entry->d_name)), *writer);
    }
    for (const auto& [path, writer] : found)
        removeIfAbandoned(path, writer);
}

void lookForAbandonedTemporariesAgain(const FilePath& folder) {
    cleanedFolders().remove(folder);
}

bool isNamelessTemporaryDisabled() {
    return qEnvironmentVariableIntValue("RAVO_REPLACE_WITHOUT_O_TMPFILE") == 1;
}

} // namespace ravo
