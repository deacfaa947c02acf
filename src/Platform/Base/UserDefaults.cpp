/*
 * Keeps preferences in memory and writes each change through to a JSON file. Reads use only the
 * memory copy, which is filled at construction and changed by set(), so what other processes write
 * later is not seen here. Storing reads the file again and merges the one changed key into it.
 */
#include "Platform/Base/UserDefaults.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"

#include <sys/file.h>

namespace ravo {

// m_file must stay declared before m_values, since readStored() already uses it here.
UserDefaults::UserDefaults(FilePath file) : m_file(std::move(file)), m_values(readStored()) {}

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(configDirectory() / "Quenlo/defaults.json");
    return defaults;
}

Json UserDefaults::value(const QString& key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? Json() : found->second;
}

void UserDefaults::set(const QString& key, const Json& value) {
    // Held during the write too, so that the file receives this object's changes in the order in
    // which memory did.
    const std::lock_guard lock(m_mutex);
    m_values[key] = value;
    try {
        store(key, value);
    } catch (const Error& error) {
        qWarning("A preference was not saved: %s", error.what());
    }
}

Json::Object UserDefaults::readStored() const {
    return tryDecodeJson<Json::Object>(tryReadFile(m_file).value_or("")).value_or(Json::Object());
}

void UserDefaults::store(const QString& key, const Json& value) const {
    // Other apps write the same file, so only this key changes, and under a lock on the folder.
    createDirectories(m_file.parent());
    // The folder is locked and not the file, because a replacement puts a new file under the name,
    // which a lock on the old one would not cover.
    const File folder = File::openForReading(m_file.parent());
    ::flock(folder.descriptor(), LOCK_EX);

    Json::Object stored = readStored();
    // A missing key reads as null here, so removing one that is not stored writes nothing.
    if (stored[key] == value)
        return;
    if (value.isNull())
        stored.erase(key);
    else
        stored[key] = value;
    replaceFile(m_file, encodeJson(stored, {.pretty = true}));
}

} // namespace ravo
