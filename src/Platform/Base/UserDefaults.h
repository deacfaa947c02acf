#pragma once

#include "Platform/Base/FilePath.h"
#include "Platform/Base/Json.h"

#include <mutex>

namespace ravo {

/// Small preferences by key: read from memory, and written through to one JSON file. Any thread.
class UserDefaults {
public:
    explicit UserDefaults(FilePath file);

    /// The store that all the suite's apps share.
    static UserDefaults& standard();

    /// Null if nothing is stored.
    Json value(const QString& key) const;
    /// A value that cannot be saved still holds for this process.
    void set(const QString& key, const Json& value);
    void remove(const QString& key) { set(key, {}); }

private:
    Json::Object readStored() const;
    void store(const QString& key, const Json& value) const;

    const FilePath m_file;
    mutable std::mutex m_mutex;
    Json::Object m_values;
};

} // namespace ravo
