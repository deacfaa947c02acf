#pragma once

#include <QFont>

namespace ravo {

enum class Weight { Regular = 400, Medium = 500, Semibold = 600, Bold = 700, Heavy = 800, Black = 900 };

/// A typeface by size in points and weight. It also sizes the symbols shown in it.
struct Font {
    constexpr Font(double points = 13, Weight fontWeight = Weight::Regular) : size(points), weight(fontWeight) {}

    static constexpr Font mono(double points, Weight fontWeight = Weight::Regular) {
        return Font(points, fontWeight).monospaced();
    }

    constexpr Font weighted(Weight fontWeight) const {
        Font font = *this;
        font.weight = fontWeight;
        return font;
    }
    constexpr Font monospaced() const {
        Font font = *this;
        font.isMonospaced = true;
        return font;
    }
    constexpr Font tracked(double letterSpacing) const {
        Font font = *this;
        font.tracking = letterSpacing;
        return font;
    }

    /// Main thread only.
    QFont toQFont() const;
    int lineHeight() const;
    auto operator<=>(const Font&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

    double size;
    Weight weight;
    bool isMonospaced = false;
    double tracking = 0;
};

/// The named text styles.
namespace Fonts {
inline constexpr Font largeTitle{26};
inline constexpr Font title2{17};
inline constexpr Font title3{15};
inline constexpr Font headline{13, Weight::Bold};
inline constexpr Font body{13};
inline constexpr Font callout{12};
inline constexpr Font subheadline{11};
inline constexpr Font caption{10};
} // namespace Fonts

} // namespace ravo
