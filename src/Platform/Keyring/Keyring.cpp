/*
 * Stores, finds and removes secrets through libsecret, with service and account as the attributes
 * that identify an item. Each operation hands its libsecret call to ask, which builds the
 * attributes, makes the call and throws if an error was set. What the call returns therefore needs
 * checking only for success or absence.
 */
#include "Platform/Keyring/Keyring.h"

#include <libsecret/secret.h>

#include <memory>

namespace ravo {
namespace {

// With the release function in the type, an Owned pointer stores nothing besides the handle.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;
using Value = Owned<SecretValue, secret_value_unref>;

/// Makes one of libsecret's calls on an item, and turns its error into ours.
template <typename Call>
auto ask(const KeyringItem& item, Call call) {
    // Without matching the schema's name, items stored under another schema are found too if both
    // attributes agree.
    static const SecretSchema schema{"org.freedesktop.Secret.Generic", SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    const Owned<GHashTable, g_hash_table_unref> attributes(secret_attributes_build(
        &schema, "service", qUtf8Printable(item.service), "account", qUtf8Printable(item.account), nullptr));

    GError* failure = nullptr;
    const auto result = call(&schema, attributes.get(), &failure);
    // The exception takes its copy of the message before g_error_free runs.
    if (const Owned<GError, g_error_free> error{failure})
        throw KeyringError(error->code, error->message);
    return result;
}

} // namespace

void storeSecret(const KeyringItem& item, const QByteArray& secret) {
    // The explicit size lets a secret contain zero bytes.
    const Value value(secret_value_new(secret.constData(), secret.size(), "text/plain"));
    const bool isStored = ask(item, [&](auto* schema, auto* attributes, auto* error) {
        return secret_password_storev_binary_sync(
            schema, attributes, SECRET_COLLECTION_DEFAULT, qUtf8Printable(item.service), value.get(), nullptr, error);
    });
    if (!isStored)
        throw KeyringError(0, "The keyring did not take the secret.");
}

std::optional<QByteArray> lookUpSecret(const KeyringItem& item) {
    const Value value(ask(item, [](auto* schema, auto* attributes, auto* error) {
        return secret_password_lookupv_binary_sync(schema, attributes, nullptr, error);
    }));
    // A failure has already thrown in ask, so null means that no item matches.
    if (!value)
        return std::nullopt;
    gsize size = 0;
    const char* bytes = secret_value_get(value.get(), &size);
    // Copies the bytes, which belong to value and go with it on return.
    return QByteArray(bytes, qsizetype(size));
}

bool hasSecret(const KeyringItem& item) {
    // An empty GList is a null pointer, which g_list_free_full accepts.
    GList* found = ask(item, [](auto* schema, auto* attributes, auto* error) {
        return secret_password_searchv_sync(schema, attributes, SECRET_SEARCH_NONE, nullptr, error);
    });
    const bool isThere = found != nullptr;
    g_list_free_full(found, g_object_unref);
    return isThere;
}

void removeSecret(const KeyringItem& item) {
    // The result is dropped, so removing an item that does not exist is no error.
    ask(item, [](auto* schema, auto* attributes, auto* error) {
        return secret_password_clearv_sync(schema, attributes, nullptr, error);
    });
}

} // namespace ravo
