#pragma once

#include "RavoKit/Localization/RavoLanguage.h"

/// Credits, sizes and spending caps as texts, and back. Any thread.
namespace ravo::RavoCreditsUIFormatter {

/// In the language's number format, with fewer decimals for more credits. What is negative or not finite is 0.
QString formatCredits(double amount, RavoLanguage language);

/// In binary units. Empty unless the size is above 0.
QString formatBytes(std::int64_t bytes);

struct LimitInput {
    bool operator==(const LimitInput&) const = default;

    bool valid = false;
    /// None for no cap.
    std::optional<double> value;
};

/// Ignores spaces and takes a comma for the decimal point. Nothing, or 0, is no cap.
LimitInput parseLimitInput(const QString& input);

/// A cap as `parseLimitInput` reads it.
QString editableNumberText(std::optional<double> cap);

} // namespace ravo::RavoCreditsUIFormatter
