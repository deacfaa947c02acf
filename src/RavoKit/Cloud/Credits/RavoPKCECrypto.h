#pragma once

#include "Platform/Base/Crypto.h"

/// The proof key of browser sign-in (RFC 7636, method S256). Both functions throw CryptoError. Any thread.
namespace ravo::RavoPKCECrypto {

inline constexpr auto unpaddedBase64URL = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

inline QString randomBase64URL(int byteCount) {
    return secureRandomBytes(byteCount).toBase64(unpaddedBase64URL);
}

inline QString sha256Base64URL(const QString& text) {
    return Sha256::of(text.toUtf8()).toBase64(unpaddedBase64URL);
}

} // namespace ravo::RavoPKCECrypto
