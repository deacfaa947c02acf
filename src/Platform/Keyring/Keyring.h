#pragma once

// The user's Secret Service. Every call blocks, and throws KeyringError if the service refuses or is not there.
// Any thread.

#include "Platform/Base/Error.h"

#include <optional>

namespace ravo {

class KeyringError : public Error {
public:
    KeyringError(int code, const QString& description) : Error(description), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

struct KeyringItem {
    QString service;
    QString account;
};

/// Replaces an earlier secret in the same step.
void storeSecret(const KeyringItem& item, const QByteArray& secret);
std::optional<QByteArray> lookUpSecret(const KeyringItem& item);
/// Also sees an item in a locked keyring, and never asks to unlock it.
bool hasSecret(const KeyringItem& item);
void removeSecret(const KeyringItem& item);

} // namespace ravo
