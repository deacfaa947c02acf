#pragma once

#include "RavoKit/Design/Emblems/RavoFlatDraw.h"
#include "RavoKit/Utilities/RavoAppIdentity.h"

#include <span>

// The pen that the emblems' artwork is drawn with. Any thread.

namespace ravo {

/// The paints and shapes that the artwork is written in, so that one shape is one short line. Angles are in degrees.
struct EmblemPen {
    using Paint = RavoFlatPaint;
    using Points = QList<QPointF>;

    QPainter& painter;
    const RavoEmblemTone& tone;
    const Paint primary = tone.primary();
    const Paint accent = tone.accent();
    const Paint mid = tone.mid();
    const Paint soft = tone.soft();
    const Paint onPrimaryAccent = tone.onPrimaryAccent();
    /// The accent when flat; in white glass, where it would be too faint, the primary colour.
    const Paint highlight = pick(accent, primary);

    Paint cut(double alpha = 1) const { return tone.cutout(alpha); }
    Paint dim(double alpha) const { return tone.primaryAlpha(alpha); }
    Paint pick(const Paint& flat, const Paint& whiteGlass) const { return tone.isWhiteGlass ? whiteGlass : flat; }

    void box(const QRectF& rect, double radius, const Paint& paint) const;
    /// A box with round ends.
    void bar(const QRectF& rect, const Paint& paint) const;
    void outline(const QRectF& rect, double radius, const Paint& paint, double width) const;
    void disc(QPointF center, double diameter, const Paint& paint) const;
    void ring(QPointF center, double diameter, const Paint& paint, double width) const;
    void arc(QPointF center, double radius, double from, double to, const Paint& paint, double width) const;
    void line(const Points& points, const Paint& paint, double width) const;
    void curve(QPointF from, QPointF control1, QPointF control2, QPointF to, const Paint& paint, double width) const;
    void shape(const Points& corners, const Paint& paint) const;
    void diamond(QPointF center, double halfDiagonal, const Paint& paint) const;
    /// A shaft with an open head whose barbs reach `head` back and sideways.
    void arrow(QPointF from, QPointF tip, double head, const Paint& paint, double width) const;
    /// A filled head for the end of a clockwise arc.
    void arcHead(QPointF center, double radius, double angle, double size, const Paint& paint) const;
    /// Upright, or turned to an x.
    void cross(QPointF center, double reach, double angle, const Paint& paint, double width) const;
    /// Lines of text cut out one below the other, each with its length and alpha.
    void textLines(QPointF first, double pitch, std::initializer_list<std::pair<double, double>> lines) const;

    /// In white glass, clears the ground for a box that is to stand apart from what lies behind it.
    void halo(const QRectF& rect, double radius, double gap = 2) const;
    void haloedBox(const QRectF& rect, double radius, const Paint& paint, double gap = 2) const;
    /// An accent disc with its halo.
    void badge(QPointF center, double diameter, double gap = 2.3) const;
};

QPointF onCircle(QPointF center, double radius, double degrees);

struct EmblemRoutine {
    RavoAppIdentity app;
    void (*draw)(const EmblemPen&);
};

/// False, with nothing drawn, for an app that is not among the routines.
bool drawEmblemFrom(
    std::span<const EmblemRoutine> routines, RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);

} // namespace ravo
