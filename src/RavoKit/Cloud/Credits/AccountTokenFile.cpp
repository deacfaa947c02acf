#include "RavoKit/Cloud/Credits/AccountTokenFile.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Net/HttpMessages.h"

#include <sys/stat.h>

namespace ravo {
namespace {

using Entries = std::map<QString, QString>;

/// Sibling apps may write at any time, but within this process no change may undo another.
std::mutex changeMutex;

QString keyFor(const QString& gateway) {
    return "account-token " + gateway;
}

std::vector<FilePath> defaultFolders() {
    const char* variable =
        qEnvironmentVariableIsSet("QUENLO_ACCOUNT_DIR") ? "QUENLO_ACCOUNT_DIR" : "RANKWISE_ACCOUNT_DIR";
    if (const FilePath folder(qgetenv(variable)); !folder.text().trimmed().isEmpty())
        return {folder};
    return {makerDirectory(), applicationSupportDirectory() / "com.rankWise.rankWise"};
}

Entries readEntries(const FilePath& file) {
    return tryDecodeJson<Entries>(tryReadFile(file).value_or("")).value_or(Entries());
}

void persistPrivateMap(const Entries& entries, const FilePath& file) {
    try {
        createDirectories(file.parent(), 0700);
        ::chmod(file.parent().c_str(), 0700);
        replaceFile(file, encodeJson(entries, {.pretty = true}), {.mode = 0600});
    } catch (const FileError&) {
        // The callers find out by reading the token back, since the other file may make up for this one.
    }
}

} // namespace

AccountTokenFile::AccountTokenFile(
    const std::optional<FilePath>& accountDirectory, const std::optional<FilePath>& legacyDirectory)
    : m_files(accountDirectory ? std::vector{*accountDirectory} : defaultFolders()) {
    if (accountDirectory && legacyDirectory)
        m_files.push_back(*legacyDirectory);
    for (FilePath& file : m_files)
        file = file / "account.json";
}

bool AccountTokenFile::isWellFormed(const QString& token) {
    return !token.trimmed().isEmpty() && !hasControlCharacter(token.trimmed());
}

std::optional<QString> AccountTokenFile::token(const QString& gateway) const {
    for (const FilePath& file : m_files) {
        if (const auto token = nonEmpty(readEntries(file)[keyFor(gateway)].trimmed()))
            return token;
    }
    return std::nullopt;
}

bool AccountTokenFile::save(const QString& gateway, const QString& newToken) const {
    if (!isWellFormed(newToken))
        return false;
    const std::lock_guard lock(changeMutex);
    for (const FilePath& file : m_files) {
        Entries entries = readEntries(file);
        entries[keyFor(gateway)] = newToken.trimmed();
        persistPrivateMap(entries, file);
    }
    return token(gateway) == newToken.trimmed();
}

bool AccountTokenFile::clear(const QString& gateway) const {
    const std::lock_guard lock(changeMutex);
    for (const FilePath& file : m_files) {
        if (Entries entries = readEntries(file); entries.erase(keyFor(gateway)) > 0)
            persistPrivateMap(entries, file);
    }
    return !token(gateway);
}

} // namespace ravo
