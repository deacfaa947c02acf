#pragma once

#include <QString>

#include <chrono>
#include <optional>

// Moments of wall-clock time, and their text forms in records. Any thread.

namespace ravo {

using Seconds = std::chrono::duration<double>;

/// A moment of wall-clock time.
using Date = std::chrono::time_point<std::chrono::system_clock, Seconds>;

inline Date currentDate() {
    return std::chrono::system_clock::now();
}

inline Date dateFromUnixTime(double seconds) {
    return Date(Seconds(seconds));
}

inline double unixTime(Date date) {
    return date.time_since_epoch().count();
}

/// "2025-03-01T10:00:00Z". The fraction is cut, and a year outside 0 to 9999 becomes the nearest one inside.
QString formatIso8601(Date date);

/// "2025-03-01T10:00:00.250Z".
QString formatIso8601WithMilliseconds(Date date);

/// Takes a date, a time with an optional fraction, and "Z" or an offset.
std::optional<Date> parseIso8601(QStringView text);

} // namespace ravo
