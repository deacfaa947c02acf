#pragma once

// What status records and tiles have in common. They are plain values, for any thread. A record's `normalized`
// brings its fields into their ranges, which the bus does when it publishes; reading keeps what the file says.

#include "Platform/Base/Numbers.h"
#include "Platform/Desktop/SystemStatistics.h"
#include "RavoKit/Suite/WholeSecondDate.h"

namespace ravo {

/// A record is to be trusted while it is recent and its publisher lives.
template <typename Record>
bool isFresh(const Record& record, Date now, Seconds maxAge) {
    return record.timestamp.isWithin(maxAge, now) && isProcessAlive(record.senderPID);
}

// Both turn not-a-number into `lowest`.
template <typename Number>
Number atLeast(Number value, std::type_identity_t<Number> lowest) {
    return value > lowest ? value : lowest;
}

template <typename Number>
Number within(Number value, std::type_identity_t<Number> lowest, std::type_identity_t<Number> highest) {
    return std::min(atLeast(value, lowest), highest);
}

} // namespace ravo
