/*
 * Computes SHA-256 digests and random bytes with OpenSSL, turning a reported failure into a
 * CryptoError. One context carries a digest from construction through add to finish.
 */
#include "Platform/Base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace ravo {
namespace {

void requireDigest(bool succeeded) {
    if (!succeeded)
        throw CryptoError("SHA-256 is not available.");
}

} // namespace

Sha256::Sha256() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // The null check comes first, so a failed allocation never reaches EVP_DigestInit_ex.
    requireDigest(m_context && EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) == 1);
}

void Sha256::add(QByteArrayView bytes) {
    requireDigest(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()) == 1);
}

QByteArray Sha256::finish() {
    // Exactly the size of a SHA-256 digest, so the final call fills every byte.
    QByteArray digest(32, Qt::Uninitialized);
    requireDigest(EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr) == 1);
    return digest;
}

QByteArray Sha256::of(QByteArrayView bytes) {
    Sha256 digest;
    digest.add(bytes);
    return digest.finish();
}

QByteArray secureRandomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // The buffer starts uninitialized and may only be returned once RAND_bytes reports 1.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw CryptoError("The system has no secure random numbers to give.");
    return bytes;
}

} // namespace ravo
