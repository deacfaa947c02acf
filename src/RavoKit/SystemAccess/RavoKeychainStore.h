#pragma once

#include "Platform/Keyring/Keyring.h"

/// One secret text for each service and account, in the user's keyring. Blocks; any thread.
namespace ravo::RavoKeychainStore {

/// Throws KeyringError, and the earlier secret then stays.
void save(const QString& secret, const QString& service, const QString& account);

// These three take any failure for "not there".
std::optional<QString> load(const QString& service, const QString& account);
/// Never prompts.
bool exists(const QString& service, const QString& account);
void remove(const QString& service, const QString& account);

} // namespace ravo::RavoKeychainStore
