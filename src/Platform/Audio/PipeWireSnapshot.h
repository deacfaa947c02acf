#pragma once

#include "Platform/Audio/PipeWireConnection.h"
#include "Platform/Audio/PipeWireFormats.h"

#include <list>

namespace ravo {

/// A short-lived connection that has read the server's outputs, cards and settings. One thread at a time.
class PipeWireSnapshot {
public:
    enum class Kind { sink, card, metadata };

    struct Object {
        Kind kind = Kind::sink;
        std::uint32_t id = 0;
        QHash<QString, QString> properties;
        /// Of a sink: what it can run at, and what it runs at now.
        std::vector<PipeWireFormat> offeredFormats;
        std::optional<PipeWireFormat> activeFormat;
        /// Of a metadata store: its entries about the server as a whole.
        QHash<QString, QString> entries;

        spa_hook listener{};
        PipeWireHandle<pw_proxy, pw_proxy_destroy> proxy;
    };

    /// Throws AudioOutputError when no server answers.
    PipeWireSnapshot();
    ~PipeWireSnapshot();

    const std::list<Object>& objects() const { return m_objects; }
    const Object* find(Kind kind, std::uint32_t id) const;

    bool hasStore(const QString& name) const { return findStore(name) != nullptr; }
    /// An entry of the metadata store called `store`; empty when there is none.
    QString entry(const QString& store, const QString& key) const;
    bool setEntry(const QString& store, const char* key, const char* type, const QByteArray& value);

private:
    void bind(std::uint32_t id, std::string_view type, const spa_dict* properties);
    pw_proxy* add(Kind kind, std::uint32_t id, const char* type, const void* events, const spa_dict* properties);
    const Object* findStore(const QString& name) const;

    PipeWireConnection m_connection;
    /// Only while the objects are being read.
    pw_registry* m_registry = nullptr;
    std::list<Object> m_objects;
};

} // namespace ravo
