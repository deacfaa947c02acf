/*
 * Turns 32-bit numbers into four bytes of either byte order and tests runs of bytes.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

// Small byte routines that the tag formats share. Any thread.

namespace ravo {

inline QByteArray encodeUInt32BE(quint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray encodeUInt32LE(quint32 value) {
    // Swapped first, 1 comes out as 01 00 00 00 whatever the host's own byte order.
    return encodeUInt32BE(qbswap(value));
}

inline bool isAscii(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return (byte & 0x80) == 0; });
}

inline bool isAllZero(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return byte == 0; });
}

} // namespace ravo
