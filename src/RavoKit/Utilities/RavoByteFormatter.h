#pragma once

#include <QString>

#include <cstdint>

/// Short texts for sizes, rates and durations, in decimal units and alike in every locale. Any thread.
namespace ravo::RavoByteFormatter {

/// "999 B", "1.5 MB", "2.00 GB".
QString format(std::int64_t bytes);
/// "999 B/s", "1.5 MB/s".
QString formatRate(double bytesPerSecond);
/// "03:07", "1:00:00".
QString formatDuration(double seconds);

/// Negative if `optimized` is the larger.
double savingsPercent(std::int64_t original, std::int64_t optimized);

/// One quoted CSV field that a spreadsheet will not take for a formula.
QString csvSafeField(QString field);

} // namespace ravo::RavoByteFormatter
