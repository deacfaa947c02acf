/*
 * Keeps secrets in the keyring as UTF-8 bytes. Only save() lets a KeyringError reach its caller.
 */
#include "RavoKit/SystemAccess/RavoKeychainStore.h"

#include "Platform/Base/Text.h"

namespace ravo::RavoKeychainStore {

void save(const QString& secret, const QString& service, const QString& account) {
    storeSecret({service, account}, secret.toUtf8());
}

std::optional<QString> load(const QString& service, const QString& account) try {
    const auto secret = lookUpSecret({service, account});
    // Bytes that are not UTF-8 load as none, while exists() does not decode and can still say
    // true.
    return secret ? decodeUtf8(*secret) : std::nullopt;
} catch (const KeyringError&) {
    return std::nullopt;
}

bool exists(const QString& service, const QString& account) try {
    return hasSecret({service, account});
} catch (const KeyringError&) {
    return false;
}

// The caller cannot tell a failed removal from a successful one.
void remove(const QString& service, const QString& account) try {
    removeSecret({service, account});
} catch (const KeyringError&) {
    return;
}

} // namespace ravo::RavoKeychainStore
