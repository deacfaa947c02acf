/*
 * Turns credits and byte sizes into display texts, and spending caps into editable texts and back.
 * Unusable amounts become 0 or an empty text, while unusable input is reported as invalid.
 */
#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"

#include "Platform/Base/Locale.h"
#include "Platform/Base/Text.h"

namespace ravo::RavoCreditsUIFormatter {
namespace {

constexpr double mebibyte = 1 << 20;
constexpr double gibibyte = 1 << 30;

// 12.004 counts as whole, 12.01 does not.
bool isNearlyWhole(double number) {
    return std::abs(number - std::round(number)) < 0.005;
}

} // namespace

QString formatCredits(double amount, RavoLanguage language) {
    const double credits = std::isfinite(amount) && amount > 0 ? amount : 0;
    const auto withDecimals = [&](int fewest, int most) {
        return formatLocalizedNumber(credits, language.rawValue(), fewest, most);
    };
    // 1234.5 gets no decimals, 12.5 gets one or two, and 12 needs none.
    if (credits >= 100)
        return withDecimals(0, 0);
    return isNearlyWhole(credits) ? withDecimals(0, 1) : withDecimals(1, 2);
}

QString formatBytes(std::int64_t bytes) {
    const auto size = static_cast<double>(bytes);
    if (size <= 0)
        return {};
    return size >= gibibyte ? formatText("{:.1f} GB", size / gibibyte) : formatText("{:.0f} MB", size / mebibyte);
}

LimitInput parseLimitInput(const QString& input) {
    const QString digits = input.trimmed().remove(u' ').replace(u',', u'.');
    // Blank input is read as 0 and so ends up valid without a cap; "1 234,5" becomes 1234.5.
    const std::optional<double> number = digits.isEmpty() ? 0.0 : parseDouble(digits);
    if (!number || !std::isfinite(*number) || *number < 0)
        return {};
    return {.valid = true, .value = *number > 0 ? number : std::nullopt};
}

QString editableNumberText(std::optional<double> cap) {
    if (!cap || !std::isfinite(*cap) || *cap <= 0)
        return {};
    // 50 gives "50" and 12.5 gives "12.50".
    return formatText("{:.{}f}", *cap, isNearlyWhole(*cap) ? 0 : 2);
}

} // namespace ravo::RavoCreditsUIFormatter
