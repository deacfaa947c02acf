/*
 * Converts moments to ISO 8601 text and back. Writing clamps the moment, splits it into whole
 * seconds and a fraction, and prints it in UTC. Reading checks the fixed-width shape first, so
 * that digits can then be taken by position, and applies the zone last.
 */
#include "Platform/Base/Date.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"

#include <fmt/compile.h>

namespace ravo {
namespace {

namespace chrono = std::chrono;

constexpr double firstMomentOfYear0 = -62'167'219'200;
constexpr double lastMomentOfYear9999 = 253'402'300'799;

QString formatMoment(Date date, bool withMilliseconds) {
    // Four-digit years also bound the text: 19 characters, 4 for the milliseconds and the Z make
    // 24, which fits the buffer of 32.
    const double seconds = std::clamp(unixTime(date), firstMomentOfYear0, lastMomentOfYear9999);
    // Floor, unlike truncation, is right before 1970 too: -0.25 becomes second -1 with a fraction
    // of 0.75, printed as 23:59:59.750.
    const chrono::sys_seconds whole{chrono::seconds(saturatingCast<std::int64_t>(std::floor(seconds)))};
    const auto midnight = chrono::floor<chrono::days>(whole);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(whole - midnight);

    // A library has two dates to a track, so the pattern is worked out while compiling.
    char text[32];
    char* end =
        fmt::format_to(text, FMT_COMPILE("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}"), int(day.year()), unsigned(day.month()),
            unsigned(day.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
    if (withMilliseconds) {
        const int milliseconds = saturatingCast<int>(std::round((seconds - std::floor(seconds)) * 1000));
        // A fraction of 0.9996 rounds to 1000, which would take four digits. It is held at 999 and
        // not carried into the seconds.
        end = fmt::format_to(end, ".{:03}", std::min(999, milliseconds));
    }
    *end++ = 'Z';
    return QString::fromLatin1(text, end - text);
}

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

/// In the shape, "0" stands for any digit.
bool startsWithShape(QStringView text, QStringView shape) {
    return text.size() >= shape.size()
        && std::equal(shape.begin(), shape.end(), text.begin(),
            [](QChar wanted, QChar found) { return wanted == u'0' ? isDigit(found) : wanted == found; });
}

// Expects digits only, few enough for an int; callers check the shape first.
int valueOf(QStringView digits) {
    int value = 0;
    for (const QChar digit : digits)
        value = value * 10 + (digit.unicode() - u'0');
    return value;
}

std::optional<chrono::minutes> parseZone(QStringView zone) {
    if (zone == u"Z")
        return chrono::minutes(0);
    if (!zone.startsWith(u'+') && !zone.startsWith(u'-'))
        return std::nullopt;
    const QStringView offset = zone.sliced(1);
    if (!(offset.size() == 5 && startsWithShape(offset, u"00:00"))
        && !(offset.size() == 4 && startsWithShape(offset, u"0000")))
        return std::nullopt;
    // Hours are the first two digits and minutes the last two, with or without a colon: "+05:30"
    // and "+0530" both give 330.
    const chrono::minutes size(valueOf(offset.first(2)) * 60 + valueOf(offset.last(2)));
    return zone.front() == u'-' ? -size : size;
}

} // namespace

QString formatIso8601(Date date) {
    return formatMoment(date, false);
}

QString formatIso8601WithMilliseconds(Date date) {
    return formatMoment(date, true);
}

std::optional<Date> parseIso8601(QStringView text) {
    constexpr QStringView shape = u"0000-00-00T00:00:00";
    if (!startsWithShape(text, shape))
        return std::nullopt;
    const auto field = [text](qsizetype start, qsizetype size = 2) { return valueOf(text.sliced(start, size)); };
    const chrono::year_month_day day = chrono::year(field(0, 4)) / field(5) / field(8);
    // ok() refuses days such as 30 February. A second of 60, as in a leap second, is let through
    // and runs over into the next minute.
    if (!day.ok() || field(11) > 23 || field(14) > 59 || field(17) > 60)
        return std::nullopt;

    Seconds time(field(11) * 3600 + field(14) * 60 + field(17));
    QStringView rest = text.sliced(shape.size());
    if (startsWithShape(rest, u".0")) {
        // The size counts the dot, so ".25Z" parses ".25" and leaves "Z" for the zone.
        const qsizetype size = std::find_if_not(rest.begin() + 1, rest.end(), isDigit) - rest.begin();
        time += Seconds(parseDouble(rest.first(size)).value_or(0));
        rest = rest.sliced(size);
    }
    const auto zone = parseZone(rest);
    // Text with no zone, or with anything after it, ends here.
    if (!zone)
        return std::nullopt;
    // Local time less its offset is UTC: 10:00+02:00 becomes 08:00Z.
    return Date(chrono::sys_days(day)) + time - *zone;
}

} // namespace ravo
