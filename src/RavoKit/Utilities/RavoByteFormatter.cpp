/*
 * Formats numbers as short texts, sizes and rates sharing one search for the largest unit that
 * fits, and quotes fields for CSV.
 */
#include "RavoKit/Utilities/RavoByteFormatter.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"

#include <span>

namespace ravo::RavoByteFormatter {
namespace {

struct Unit {
    double size;
    int decimals;
    const char* symbol;
};

// Must run from largest to smallest, as the first unit that fits is taken.
constexpr Unit units[] = {{1e12, 2, "TB"}, {1e9, 2, "GB"}, {1e6, 1, "MB"}, {1e3, 1, "KB"}};

QString inLargestUnit(double bytes, std::span<const Unit> choices) {
    for (const Unit& unit : choices) {
        if (bytes >= unit.size)
            return formatText("{:.{}f} {}", bytes / unit.size, unit.decimals, unit.symbol);
    }
    // Zero and negative amounts both give "0 B".
    return formatText("{} B", bytes > 0 ? std::lround(bytes) : 0);
}

} // namespace

QString format(std::int64_t bytes) {
    return inLargestUnit(static_cast<double>(bytes), units);
}

QString formatRate(double bytesPerSecond) {
    // Leaves out TB, so 2e12 gives "2000.00 GB/s".
    return inLargestUnit(bytesPerSecond, std::span(units).subspan(1)) + "/s";
}

QString formatDuration(double seconds) {
    // Rounded before the form is chosen: 3599.6 becomes 3600 and reads "1:00:00", not "60:00".
    const auto whole = std::max<std::int64_t>(0, saturatingCast<std::int64_t>(std::round(seconds)));
    if (whole < 3600)
        return formatText("{:02}:{:02}", whole / 60, whole % 60);
    return formatText("{}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

double savingsPercent(std::int64_t original, std::int64_t optimized) {
    return original > 0 ? (double(original) - double(optimized)) / double(original) * 100 : 0;
}

QString csvSafeField(QString field) {
    // The apostrophe makes a spreadsheet read the field as text: =1+1 becomes "'=1+1".
    if (!field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    return u'"' + field.replace("\"", "\"\"") + u'"';
}

} // namespace ravo::RavoByteFormatter
