#pragma once

#include "Platform/Base/Error.h"

#include <QByteArray>

namespace ravo {

class LzfseError : public Error {
public:
    LzfseError() : Error("The compressed data is damaged.") {}
};

/// Throws LzfseError for a damaged stream, and for one that decodes to more than `maximumSize` bytes. Any thread.
QByteArray decompressLzfse(QByteArrayView stream, qsizetype maximumSize = 256 << 20);

} // namespace ravo
