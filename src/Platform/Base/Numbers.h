#pragma once

// Arithmetic on numbers from outside, which stops at the ends of the range instead of overflowing. Any thread.

#include <cmath>
#include <concepts>
#include <limits>

namespace ravo {

/// Truncates towards zero. Not-a-number gives 0.
template <std::integral Integer>
Integer saturatingCast(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(number);
}

template <std::integral Integer>
Integer saturatingAdd(Integer left, std::type_identity_t<Integer> right) {
    Integer sum{};
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

} // namespace ravo
