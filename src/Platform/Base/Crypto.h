#pragma once

#include "Platform/Base/Error.h"

#include <QByteArray>

#include <memory>

struct evp_md_ctx_st;

namespace ravo {

class CryptoError : public Error {
public:
    using Error::Error;
};

/// A SHA-256 computation that is fed piece by piece. One thread at a time.
class Sha256 {
public:
    Sha256();

    void add(QByteArrayView bytes);
    /// The 32 bytes of the digest. Nothing may be added afterwards.
    QByteArray finish();

    static QByteArray of(QByteArrayView bytes);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

/// Throws CryptoError rather than give bytes that could be guessed.
QByteArray secureRandomBytes(int count);

} // namespace ravo
