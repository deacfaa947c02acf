#pragma once

#include <QMarginsF>
#include <QRect>

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <vector>

// Lengths, alignments and insets for laying views out. Any thread.

namespace ravo {

/// The length of something that takes all the room it is offered.
inline constexpr int unbounded = 1 << 24;

/// Where content sits in a larger frame. Combine with `|`; an axis left out is centred.
namespace Align {
inline constexpr Qt::Alignment Center = {};
inline constexpr Qt::Alignment Leading = Qt::AlignLeading;
inline constexpr Qt::Alignment Trailing = Qt::AlignTrailing;
inline constexpr Qt::Alignment Top = Qt::AlignTop;
inline constexpr Qt::Alignment Bottom = Qt::AlignBottom;
} // namespace Align

/// Room around content: the same on every edge, horizontal and vertical, or edge by edge.
struct Insets {
    constexpr Insets(double all = 0) : Insets(all, all) {}
    constexpr Insets(double horizontal, double vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(double leadingEdge, double topEdge, double trailingEdge, double bottomEdge)
        : leading(leadingEdge), top(topEdge), trailing(trailingEdge), bottom(bottomEdge) {}

    int horizontal() const { return qRound(leading + trailing); }
    int vertical() const { return qRound(top + bottom); }
    QRect inside(const QRect& rect) const;
    bool operator==(const Insets&) const = default;

    double leading;
    double top;
    double trailing;
    double bottom;
};

/// The lengths a view can take along one axis.
struct Extent {
    static constexpr Extent exactly(int length) { return {length, length, length}; }
    static constexpr Extent atLeast(int length) { return {length, length, unbounded}; }

    /// One after the other.
    Extent operator+(const Extent& other) const;
    /// One over the other.
    Extent covering(const Extent& other) const;
    bool operator==(const Extent&) const = default;

    int min = 0;
    int ideal = 0;
    int max = 0;
};

/// The bounds that a view's frame puts on its content along one axis.
struct Limits {
    Extent applied(Extent content) const;

    int min = 0;
    std::optional<int> max;
    bool keepsIdeal = false;
};

/// One view's claim on the length of a row or column.
struct Claim {
    Extent extent;
    bool isSpacer = false;
};

/// Shares a length. Every view gets its minimum, then its ideal, then its maximum, the shortest first; spacers take
/// what is left. When not even the minimums fit, the longest views give way first.
std::vector<int> shareLength(std::span<const Claim> claims, int length);

QRect alignedRect(QSize size, const QRect& within, Qt::Alignment alignment);

/// Cuts a rectangle into columns of the given widths, for painted rows. `unbounded` ones share what is left.
template <std::same_as<int>... Widths>
std::array<QRectF, sizeof...(Widths)> splitRow(const QRectF& rect, int spacing, Widths... widths) {
    const std::array claims{Claim{widths == unbounded ? Extent::atLeast(0) : Extent::exactly(widths)}...};
    const int gaps = spacing * static_cast<int>(claims.size() - 1);
    std::array<QRectF, sizeof...(Widths)> columns;
    double x = rect.x();
    for (size_t index = 0; const int width : shareLength(claims, static_cast<int>(rect.width()) - gaps)) {
        columns[index++] = {x, rect.y(), static_cast<double>(width), rect.height()};
        x += width + spacing;
    }
    return columns;
}

} // namespace ravo
