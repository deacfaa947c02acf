#pragma once

// The colours that an emblem is drawn with. Any thread.

#include <QColor>

namespace ravo {

/// The paint of one shape: a colour, or a cutout that erases what lies beneath by an alpha.
struct RavoFlatPaint {
    RavoFlatPaint(const QColor& paint) : color(paint) {}
    static RavoFlatPaint cutout(double alpha);
    bool operator==(const RavoFlatPaint&) const = default;

    QColor color;
    bool isCutout = false;
};

struct RavoEmblemTone {
    /// Monochrome: details are punched out instead of painted.
    static RavoEmblemTone whiteGlass();
    static RavoEmblemTone flatLight(const QColor& primary, const QColor& accent) { return {primary, accent, false}; }

    RavoFlatPaint primary() const { return primaryColor; }
    RavoFlatPaint accent() const { return accentColor; }
    RavoFlatPaint mid() const { return primaryAlpha(0.46); }
    RavoFlatPaint soft() const { return primaryAlpha(isWhiteGlass ? 0.16 : 0.11); }
    RavoFlatPaint stroke() const { return primaryAlpha(isWhiteGlass ? 0.42 : 0.28); }
    /// For an accent detail on top of a primary shape.
    RavoFlatPaint onPrimaryAccent() const { return isWhiteGlass ? RavoFlatPaint::cutout(0.86) : accent(); }
    /// For a light detail on top of a primary shape.
    RavoFlatPaint cutout(double alpha) const;
    RavoFlatPaint primaryAlpha(double alpha) const;
    RavoFlatPaint accentAlpha(double alpha) const;

    QColor primaryColor;
    QColor accentColor;
    bool isWhiteGlass;
};

} // namespace ravo
