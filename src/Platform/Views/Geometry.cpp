/*
 * The arithmetic of layout, in whole pixels and free of widgets. Extents are combined, then
 * narrowed by limits, and shareLength() divides a length among claims in rounds that all draw on
 * one remainder. alignedRect() puts the resulting size in its room.
 */
#include "Platform/Views/Geometry.h"

#include <algorithm>

namespace ravo {
namespace {

/// Spends `spare` on raising the shortest lengths first, none above its ceiling.
void raiseEvenly(std::vector<int>& lengths, const std::vector<int>& ceilings, int& spare) {
    // Never below the present length, so a later round cannot take back what an earlier one gave.
    const auto raised = [&](size_t index, int level) {
        return std::max(lengths[index], std::min(level, ceilings[index]));
    };
    const auto cost = [&](int level) {
        // Wider than int, as several unbounded lengths may be added up.
        qint64 sum = 0;
        for (size_t index = 0; index < lengths.size(); ++index)
            sum += raised(index, level) - lengths[index];
        return sum;
    };

    // The cost never falls as the level rises, so halving steps close in on a level that the spare
    // length can pay for.
    int level = 0;
    for (int step = unbounded; step > 0; step /= 2) {
        if (cost(level + step) <= spare)
            level += step;
    }
    spare -= static_cast<int>(cost(level));
    for (size_t index = 0; index < lengths.size(); ++index) {
        // Pixels left over go to the first lengths that can still grow: 10 among three empty ones
        // gives 4, 3 and 3.
        const bool takesOddPixel = spare > 0 && raised(index, level + 1) > raised(index, level);
        lengths[index] = raised(index, takesOddPixel ? level + 1 : level);
        spare -= takesOddPixel ? 1 : 0;
    }
}

int saturatedSum(int first, int second) {
    // Keeps unbounded plus padding at unbounded.
    return std::min(first + second, unbounded);
}

int alignedOffset(int spare, bool atStart, bool atEnd) {
    if (atStart)
        return 0;
    // A negative spare, from something too large, makes it stick out on both sides when centred.
    return atEnd ? spare : spare / 2;
}

} // namespace

QRect Insets::inside(const QRect& rect) const {
    return {rect.x() + static_cast<int>(leading), rect.y() + static_cast<int>(top),
        std::max(rect.width() - horizontal(), 0), std::max(rect.height() - vertical(), 0)};
}

Extent Extent::operator+(const Extent& other) const {
    return {saturatedSum(min, other.min), saturatedSum(ideal, other.ideal), saturatedSum(max, other.max)};
}

Extent Extent::covering(const Extent& other) const {
    return {std::max(min, other.min), std::max(ideal, other.ideal), std::max(max, other.max)};
}

Extent Limits::applied(Extent content) const {
    if (keepsIdeal)
        content = Extent::exactly(content.ideal);
    // A set maximum beats the minimum: 100 and 60 give 60. Without one, the minimum also lifts the
    // content's maximum, so the clamp below has ordered bounds.
    const int longest = max.value_or(std::max(content.max, min));
    const int shortest = std::min(std::max(content.min, min), longest);
    return {shortest, std::clamp(content.ideal, shortest, longest), longest};
}

// For a length of 100, a claim of 20, 40 and 80 beside an empty, unbounded spacer grows to 80, and
// the spacer gets 20. If even the minimums do not fit, the smaller are met first: 10 and 40 in 30
// become 10 and 20.
std::vector<int> shareLength(std::span<const Claim> claims, int length) {
    std::vector<int> lengths(claims.size());
    int spare = std::max(length, 0);
    const auto raiseTo = [&](auto ceilingOf) {
        std::vector<int> ceilings(claims.size());
        std::ranges::transform(claims, ceilings.begin(), ceilingOf);
        raiseEvenly(lengths, ceilings, spare);
    };
    raiseTo([](const Claim& claim) { return claim.extent.min; });
    raiseTo([](const Claim& claim) { return claim.extent.ideal; });
    // A ceiling of 0 makes spacers sit this round out, without shrinking them.
    raiseTo([](const Claim& claim) { return claim.isSpacer ? 0 : claim.extent.max; });
    raiseTo([](const Claim& claim) { return claim.extent.max; });
    return lengths;
}

QRect alignedRect(QSize size, const QRect& within, Qt::Alignment alignment) {
    const QSize spare = within.size() - size;
    const QPoint offset(alignedOffset(spare.width(), alignment & Qt::AlignLeading, alignment & Qt::AlignTrailing),
        alignedOffset(spare.height(), alignment & Qt::AlignTop, alignment & Qt::AlignBottom));
    return {within.topLeft() + offset, size};
}

} // namespace ravo
