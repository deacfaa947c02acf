/*
 * Copies what the server tells of its sinks, cards and metadata stores, then answers lookups from
 * memory. The constructor waits for two round trips, in which registry events go through bind() to
 * add(), and the listeners attached there fill the objects on the connection's thread. After that
 * the listeners are removed and the objects stay as they are: setEntry() changes the server but
 * not this copy. The objects keep their proxies, since setEntry() needs them.
 */
#include "Platform/Audio/PipeWireSnapshot.h"

#include "Platform/Audio/AudioSink.h"

#include <pipewire/extensions/metadata.h>

#include <algorithm>
#include <mutex>

namespace ravo {

namespace {

using Object = PipeWireSnapshot::Object;

// Serves both the registry's short list and the fuller one of a later info event, whose values
// replace those of the same keys.
void takeProperties(void* object, const spa_dict* properties) {
    if (!properties)
        return;
    for (const spa_dict_item& item : std::span(properties->items, properties->n_items))
        static_cast<Object*>(object)->properties.insert(QString::fromUtf8(item.key), QString::fromUtf8(item.value));
}

void takeFormat(void* data, int, std::uint32_t id, std::uint32_t, std::uint32_t, const spa_pod* parameter) {
    auto& sink = *static_cast<Object*>(data);
    const auto format = readPipeWireFormat(parameter);
    // Arrives once for each format on offer. Their order is kept, because users of the list take
    // the first as the preferred one.
    if (format && id == SPA_PARAM_EnumFormat)
        sink.offeredFormats.push_back(*format);
    else if (format && id == SPA_PARAM_Format)
        sink.activeFormat = format;
}

int takeEntry(void* store, std::uint32_t subject, const char* key, const char*, const char* value) {
    // Entries about the server as a whole have the core as their subject, and those about single
    // nodes are passed over. A null value, which stands for a removed entry, is stored as a null
    // string and reads like a missing one.
    if (subject == PW_ID_CORE && key)
        static_cast<Object*>(store)->entries.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return 0;
}

constexpr pw_node_events sinkEvents = {
    .version = PW_VERSION_NODE_EVENTS,
    .info = [](void* sink, const pw_node_info* info) { takeProperties(sink, info->props); },
    .param = takeFormat,
};
constexpr pw_device_events cardEvents = {
    .version = PW_VERSION_DEVICE_EVENTS,
    .info = [](void* card, const pw_device_info* info) { takeProperties(card, info->props); },
};
constexpr pw_metadata_events storeEvents = {.version = PW_VERSION_METADATA_EVENTS, .property = takeEntry};

} // namespace

PipeWireSnapshot::PipeWireSnapshot() : m_connection(PipeWireConnection::Purpose::control) {
    static constexpr pw_registry_events registryEvents = {
        .version = PW_VERSION_REGISTRY_EVENTS,
        .global = [](void* self, std::uint32_t id, std::uint32_t, const char* type, std::uint32_t,
                      const spa_dict* properties) { static_cast<PipeWireSnapshot*>(self)->bind(id, type, properties); },
    };

    // Held to the end, so events get in only while roundTrip() waits and never between two steps.
    const std::scoped_lock lock(m_connection);
    m_registry = pw_core_get_registry(m_connection.core(), PW_VERSION_REGISTRY, 0);
    if (!m_registry)
        throw AudioOutputError("The PipeWire sound server does not answer.");
    // Lives on the stack, so it has to be removed before the constructor ends, whether or not the
    // server has answered.
    spa_hook listener{};
    pw_registry_add_listener(m_registry, &listener, &registryEvents, this);

    // The first round names the objects and the second describes them.
    const bool hasAnswered = m_connection.roundTrip() && m_connection.roundTrip();

    // From here on nothing changes, so the objects can be read without the lock.
    spa_hook_remove(&listener);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(std::exchange(m_registry, nullptr)));
    for (Object& object : m_objects)
        spa_hook_remove(&object.listener);

    if (!hasAnswered) {
        // The destructor does not run after a throw from here, so the proxies are destroyed now,
        // while the lock is held.
        m_objects.clear();
        throw AudioOutputError("The PipeWire sound server does not answer.");
    }
}

// Destroying a proxy touches the connection, so the objects go under its lock and while it still
// exists.
PipeWireSnapshot::~PipeWireSnapshot() {
    const std::scoped_lock lock(m_connection);
    m_objects.clear();
}

void PipeWireSnapshot::bind(std::uint32_t id, std::string_view type, const spa_dict* properties) {
    // May be null, which spa_streq() takes as no match.
    const char* mediaClass = properties ? spa_dict_lookup(properties, PW_KEY_MEDIA_CLASS) : nullptr;
    if (type == PW_TYPE_INTERFACE_Node && spa_streq(mediaClass, "Audio/Sink")) {
        if (pw_proxy* sink = add(Kind::sink, id, PW_TYPE_INTERFACE_Node, &sinkEvents, properties)) {
            // Asked for during the first round trip, so the request is ahead of the question that
            // the second one sends. Once that is answered, the formats are here.
            pw_node_enum_params(sink, 0, SPA_PARAM_EnumFormat, 0, UINT32_MAX, nullptr);
            pw_node_enum_params(sink, 0, SPA_PARAM_Format, 0, UINT32_MAX, nullptr);
        }
    } else if (type == PW_TYPE_INTERFACE_Device && spa_streq(mediaClass, "Audio/Device")) {
        add(Kind::card, id, PW_TYPE_INTERFACE_Device, &cardEvents, properties);
    } else if (type == PW_TYPE_INTERFACE_Metadata) {
        add(Kind::metadata, id, PW_TYPE_INTERFACE_Metadata, &storeEvents, properties);
    }
}

pw_proxy* PipeWireSnapshot::add(
    Kind kind, std::uint32_t id, const char* type, const void* events, const spa_dict* properties) {
    // One version number is passed for all three interfaces. Should they ever differ, this stops
    // the build.
    static_assert(PW_VERSION_NODE == PW_VERSION_METADATA && PW_VERSION_DEVICE == PW_VERSION_METADATA);
    auto* proxy = static_cast<pw_proxy*>(pw_registry_bind(m_registry, id, type, PW_VERSION_METADATA, 0));
    // Checked before the object is made, so that each object in the list has a proxy.
    if (!proxy)
        return nullptr;
    // PipeWire gets the addresses of this object and of its listener, so the container must not
    // move its elements as it grows.
    Object& object = m_objects.emplace_back();
    object.kind = kind;
    object.id = id;
    object.proxy.reset(proxy);
    takeProperties(&object, properties);
    pw_proxy_add_object_listener(proxy, &object.listener, events, &object);
    return proxy;
}

// The result points into this snapshot and is valid only as long as it.
const Object* PipeWireSnapshot::find(Kind kind, std::uint32_t id) const {
    const auto found =
        std::ranges::find_if(m_objects, [&](const Object& object) { return object.kind == kind && object.id == id; });
    return found == m_objects.end() ? nullptr : &*found;
}

const Object* PipeWireSnapshot::findStore(const QString& name) const {
    const auto found = std::ranges::find_if(m_objects, [&](const Object& object) {
        return object.kind == Kind::metadata && object.properties.value(PW_KEY_METADATA_NAME) == name;
    });
    return found == m_objects.end() ? nullptr : &*found;
}

// A missing store and a missing key give the same null string.
QString PipeWireSnapshot::entry(const QString& store, const QString& key) const {
    const Object* found = findStore(store);
    return found ? found->entries.value(key) : QString();
}

bool PipeWireSnapshot::setEntry(const QString& store, const char* key, const char* type, const QByteArray& value) {
    const Object* found = findStore(store);
    if (!found)
        return false;
    const std::scoped_lock lock(m_connection);
    pw_metadata_set_property(found->proxy.get(), PW_ID_CORE, key, type, value.constData());
    // Waits so that the server has dealt with the change before the caller drops the snapshot and
    // its connection. True means that the server has answered, not that it has acted on the value.
    return m_connection.roundTrip();
}

} // namespace ravo
