/*
 * Draws a family of app emblems as flat vector shapes in a space whose centre is (50, 50). Each
 * drawing routine gets an EmblemPen, which carries the painter, the tone and ready-made paints,
 * and lays its shapes down from back to front. Later shapes cover or cut into earlier ones, so the
 * order of calls is part of the picture. A table pairs app identities with routines, and draw
 * hands it to drawEmblemFrom with the painter and tone. Coordinates are literals, so parts that
 * belong together must be moved together.
 */
#include "RavoKit/Design/Emblems/RavoEmblemArtwork.h"
#include "RavoKit/Design/RavoBrandMarkGeometry.h"

namespace ravo::RavoEmblemArtworkSystemNet {
namespace {

using namespace RavoFlatDraw;

// The renderer puts this point at the centre of the bitmap and lets the range from 20 to 80 on
// each axis fill 88 % of the edge.
constexpr QPointF middle{50, 50};

// The outline is mirrored about x = 50 and runs from the top point to a tip at y 76.5. The last
// curve stops at the left shoulder, (27, 31.2); filling closes the remaining edge back to the top.
void shield(const EmblemPen& p) {
    QPainterPath path({50, 22.5});
    path.lineTo(73, 31.2);
    path.cubicTo(73, 49.6, 65.8, 65.8, 50, 76.5);
    path.cubicTo(34.2, 65.8, 27, 49.6, 27, 31.2);
    fillPath(p.painter, path, p.primary);
}

// A four-pointed star with sides curved inward. The tips lie at distance reach from the centre,
// and a smaller pinch makes the points thinner.
void sparkle(const EmblemPen& p, QPointF center, double reach, double pinch, const RavoFlatPaint& paint) {
    // Starting at -90 degrees lets the fourth curve, which ends at 270, arrive exactly where the
    // path began.
    QPainterPath path(onCircle(center, reach, -90));
    // Each curve bends toward a control point halfway between two tips. The root of two turns
    // pinch into an offset along each axis: a pinch of 1.16 puts the control point 1.16 from the
    // centre both horizontally and vertically.
    for (int angle = 0; angle < 360; angle += 90)
        path.quadTo(onCircle(center, pinch * std::sqrt(2), angle - 45), onCircle(center, reach, angle));
    fillPath(p.painter, path, paint);
}

// The ring shares the disc's diameter and is drawn second, so its stroke covers the edge of the
// soft fill.
void dial(const EmblemPen& p, QPointF center, double diameter, double width) {
    p.disc(center, diameter, p.soft);
    p.ring(center, diameter, p.primary, width);
}

/// A ring sweeping round a sparkle.
void drawRavoSweep(const EmblemPen& p) {
    // Angles are in degrees, with 0 at the right and -90 at the top. This arc ends at 280, the
    // same as -80, so the gaps to the accent arc are 30 degrees at one end and 25 at the other.
    p.arc(middle, 24, 45, 280, p.primary, 5.5);
    p.arc(middle, 24, -50, 20, p.accent, 5.5);
    p.diamond(middle, 11, p.primary);
    p.diamond(middle, 4.8, p.cut());
}

/// A memory chip.
void drawRavoHeadroom(const EmblemPen& p) {
    // The pins span 22 to 30 and 70 to 78, meeting the edges of the chip body at 30 and 70. The
    // body is square and centred, so the same numbers serve both axes. It is drawn afterwards and
    // covers any pin end that reaches under it.
    for (const double along : {38, 50, 62}) {
        for (const double from : {22, 70}) {
            p.line({{along, from}, {along, from + 8}}, p.mid, 3.8);
            p.line({{from, along}, {from + 8, along}}, p.mid, 3.8);
        }
    }
    p.box({30, 30, 40, 40}, 8, p.primary);
    p.box({40.5, 40.5, 19, 19}, 4.5, p.onPrimaryAccent);
}

/// A heartbeat in a dial.
void drawRavoSensors(const EmblemPen& p) {
    dial(p, middle, 51, 4.2);
    p.line({{27, 52}, {37, 52}, {43, 36}, {51, 63}, {57, 47}, {61, 52}, {73, 52}}, p.primary, 4);
    // The dot sits on the peak of the trace, its third point; the two must move together.
    p.disc({43, 36}, 6.4, p.accent);
}

/// A stop sign with a cross.
void drawRavoReaper(const EmblemPen& p) {
    // An octagon from 23 to 77 with 16 units taken off each corner. Its straight sides are 22 long
    // and its slanted ones about 22.6, so it looks regular.
    p.shape({{39, 23}, {61, 23}, {77, 39}, {77, 61}, {61, 77}, {39, 77}, {23, 61}, {23, 39}}, p.primary);
    p.cross(middle, 14.14, 45, p.cut(), 5.8);
}

/// A battery with a bolt.
void drawRavoCharger(const EmblemPen& p) {
    p.box({21, 33, 52, 34}, 8, p.soft);
    p.outline({21, 33, 52, 34}, 8, p.primary, 3.8);
    p.bar({76, 43, 4.8, 14}, p.primary);
    // The bolt maps onto itself when turned by half about (47, 50), which is the centre of the
    // battery body: 21 + 52 / 2 and 33 + 34 / 2.
    p.shape({{50, 38}, {38, 52.5}, {46, 52.5}, {44, 62}, {56, 47.5}, {48, 47.5}}, p.highlight);
}

/// Two overlapping screens.
void drawRavoScreens(const EmblemPen& p) {
    p.box({34, 23, 45, 31}, 6.5, p.mid);
    p.haloedBox({21, 37, 46, 32}, 7, p.primary);
    // Both discs are centred on the front screen: 21 + 46 / 2 = 44 and 37 + 32 / 2 = 53.
    p.disc({44, 53}, 16.4, p.cut());
    p.disc({44, 53}, 8.4, p.accent);
    p.bar({35, 72.5, 18, 4.4}, p.dim(0.8));
}

/// A wireless mouse.
void drawRavoPeripherals(const EmblemPen& p) {
    p.bar({27, 24, 32, 52}, p.primary);
    p.bar({40.5, 30, 5, 12}, p.onPrimaryAccent);
    p.line({{28, 45}, {58, 45}}, p.cut(0.5), 2.2);
    // The arcs' centre lies 5 units right of the mouse, whose edge is at 27 + 32 = 59, so they
    // open away from it.
    p.arc({64, 49}, 9, -42, 42, p.accent, 3.4);
    p.arc({64, 49}, 15, -42, 42, p.mid, 3.4);
}

/// A knot of three ribbons with a lens.
void drawWayScout(const EmblemPen& p) {
    using namespace RavoBrandMarkGeometry;
    const auto ribbon = [&](const Piece& piece, const RavoFlatPaint& paint) {
        p.shape({piece.begin(), piece.end()}, paint);
    };
    // The ribbon pieces have coordinates of their own. Shifting by (18.05, 16.6) brings their
    // point (31.95, 33.4) to the middle; the restore is needed because the lens and sparkles use
    // emblem coordinates again.
    p.painter.save();
    p.painter.translate(middle - QPointF(31.95, 33.4));
    ribbon(topRightPiece, p.primary);
    ribbon(leftPiece, p.pick(p.dim(0.36), p.dim(0.44)));
    ribbon(bottomRightPiece, p.pick(p.dim(0.68), p.dim(0.72)));
    p.painter.restore();
    // This disc is wider than the ring drawn on it. The radii differ by 1.9, and half the ring's
    // stroke takes 0.7, which leaves a 1.2 margin between the ring and the ribbons.
    p.disc({50, 52.2}, 21.2, p.cut());
    p.ring({50, 52.2}, 17.4, p.tone.stroke(), 1.4);
    sparkle(p, {49.1, 52.9}, 5.8, 1.16, p.primary);
    sparkle(p, {54.1, 48.3}, 2.3, 0.506, p.pick(p.accent, p.dim(0.75)));
}

/// Four tiles, the last with a dot.
void drawRavoWayScout(const EmblemPen& p) {
    // Tiles of 24.5 start at 23 and 52.5, which leaves a gap of 5 and ends the grid at 77,
    // symmetric about the middle.
    p.box({23, 23, 24.5, 24.5}, 6.5, p.primary);
    p.bar({28, 28, 14.5, 3.2}, p.cut(0.55));
    p.box({52.5, 23, 24.5, 24.5}, 6.5, p.dim(0.36));
    p.box({23, 52.5, 24.5, 24.5}, 6.5, p.dim(0.36));
    p.box({52.5, 52.5, 24.5, 24.5}, 6.5, p.tone.accentAlpha(0.95));
    // The dot is centred on the last tile: 52.5 + 24.5 / 2 = 64.75.
    p.disc({64.75, 64.75}, 8, p.cut(0.65));
}

/// A screen with arrows both ways.
void drawRavoAnywhere(const EmblemPen& p) {
    displayFrame(p.painter, p.tone);
    p.arrow({37, 38}, {63, 38}, 4.6, p.primary, 3.4);
    p.arrow({63, 51}, {37, 51}, 4.6, p.accent, 3.4);
}

/// A phone reaching a device.
void drawRavoTether(const EmblemPen& p) {
    p.box({23, 26, 24, 48}, 6.5, p.primary);
    p.bar({31, 30.5, 8, 2.4}, p.cut(0.75));
    // The outer arc reaches 52 + 13.5 plus half its stroke, 67.3, and so stays short of the device
    // at 70.5.
    for (const double radius : {7.5, 13.5})
        p.arc({52, 50}, radius, -45, 45, p.accent, 3.6);
    p.bar({70.5, 29, 8, 42}, p.mid);
}

/// Signal arcs from a corner.
void drawRavoShuttle(const EmblemPen& p) {
    constexpr QPointF source{28, 72};
    // The three arcs share the source point and stop 4 degrees short of the vertical and the
    // horizontal.
    p.arc(source, 44, -86, -4, p.mid, 5);
    p.arc(source, 30, -86, -4, p.primary, 5.2);
    p.arc(source, 16.5, -86, -4, p.accent, 5.2);
    p.disc(source, 13, p.primary);
}

/// A radio mast.
void drawRavoTraffic(const EmblemPen& p) {
    constexpr QPointF top{50, 40};
    // Side 0 gives the arcs on the right and 180 those on the left, each spanning 84 degrees.
    for (const double side : {0, 180}) {
        p.arc(top, 13, side - 42, side + 42, p.accent, 3.8);
        p.arc(top, 22, side - 42, side + 42, p.mid, 3.8);
    }
    p.disc(top, 11.6, p.highlight);
    p.line({{50, 48}, {50, 75}}, p.primary, 5);
    p.line({{37, 75}, {63, 75}}, p.primary, 5);
}

/// A shield with a chain.
void drawRavoResolver(const EmblemPen& p) {
    splitShield(p.painter, p.tone);
    p.line({{38, 49}, {62, 49}}, p.cut(), 3.4);
    p.disc({38, 49}, 9, p.cut());
    p.disc({62, 49}, 9, p.cut());
    // The middle bead comes after the link line so that it interrupts the line. The smaller accent
    // disc then leaves a rim of (14.8 - 9.6) / 2 = 2.6.
    p.disc({50, 49}, 14.8, p.cut());
    p.disc({50, 49}, 9.6, p.accent);
}

/// A globe with a diamond.
void drawRavoInterceptor(const EmblemPen& p) {
    dial(p, {47, 48}, 45, 3.8);
    p.line({{25, 48}, {69, 48}}, p.primary, 2.8);
    // The ellipse is centred on the dial, 36 + 22 / 2 = 47 and 25.5 + 45 / 2 = 48, and is as tall
    // as the dial's diameter.
    strokeEllipse(p.painter, {36, 25.5, 22, 45}, p.primary, 2.8);
    // In white glass a larger diamond is cut first, which leaves a gap between the accent diamond
    // and the globe. Other tones paint the accent straight over the globe.
    if (p.tone.isWhiteGlass)
        p.diamond({66, 65}, 13.5, p.cut());
    p.diamond({66, 65}, 11.5, p.accent);
    p.disc({66, 65}, 7.6, p.cut());
}

/// A shield with onion rings.
void drawRavoCloak(const EmblemPen& p) {
    shield(p);
    p.ring({50, 48}, 29, p.cut(0.7), 3);
    p.ring({50, 48}, 17, p.cut(0.9), 3);
    p.disc({50, 48}, 7.6, p.onPrimaryAccent);
}

/// A download arrow over a tray.
void drawRavoFetcher(const EmblemPen& p) {
    p.line({{41, 23}, {50, 29}, {59, 23}}, p.accent, 4.4);
    p.arrow({50, 37}, {50, 63}, 13, p.primary, 5.5);
    p.bar({25, 71, 50, 6.2}, p.mid);
}

/// Arrows down and up in a circle.
void drawRavoSwarm(const EmblemPen& p) {
    dial(p, middle, 52, 4);
    p.arrow({41, 38}, {41, 62}, 5.6, p.primary, 4.4);
    p.arrow({59, 62}, {59, 38}, 5.6, p.accent, 4.4);
}

/// A paper plane.
void drawRavoRequester(const EmblemPen& p) {
    p.shape({{22, 44}, {78, 23}, {45, 54}}, p.primary);
    // The two faces share the edge from (45, 54) to (78, 23).
    p.shape({{45, 54}, {78, 23}, {59, 77}}, p.mid);
    // Follows that shared edge as a fold and stops before the nose, which stays whole.
    p.line({{45, 54}, {70, 30.5}}, p.cut(), 2.2);
    p.bar({23, 61, 15, 4.4}, p.accent);
    p.bar({32, 69.5, 10, 4.4}, p.accent);
}

/// A command prompt.
void drawRavoConsole(const EmblemPen& p) {
    p.box({21, 25, 58, 50}, 11, p.soft);
    p.outline({21, 25, 58, 50}, 11, p.tone.stroke(), 1.6);
    p.shape({{30, 40}, {34.5, 35.5}, {49, 50}, {34.5, 64.5}, {30, 60}, {40, 50}}, p.primary);
    p.bar({52, 58.5, 18.5, 5.8}, p.accent);
}

/// Stacked disks.
void drawRavoSchema(const EmblemPen& p) {
    // The bars are 14 tall and 19 apart from top to top, so 5 units stay open between them.
    p.bar({25, 24, 50, 14}, p.primary);
    p.bar({25, 43, 50, 14}, p.mid);
    p.bar({25, 62, 50, 14}, p.primary);
    p.disc({33, 31}, 6, p.cut());
    p.disc({33, 50}, 6, p.cut());
    p.bar({30, 66.7, 22, 4.6}, p.onPrimaryAccent);
}

/// Servers under signal arcs.
void drawRavoWebhost(const EmblemPen& p) {
    p.arc({50, 35}, 12, -135, -45, p.accent, 3.6);
    p.arc({50, 35}, 19, -135, -45, p.mid, 3.2);
    p.box({22, 39, 56, 16.5}, 6, p.primary);
    p.box({22, 60, 56, 16.5}, 6, p.mid);
    p.disc({31, 47.25}, 6, p.onPrimaryAccent);
    // This line and the lower server's both end at x 71, from 44 + 27 and 52 + 19; change a start
    // and its length together.
    p.textLines({44, 45.15}, 0, {{27, 0.75}});
    p.disc({31, 68.25}, 6, p.cut());
    p.textLines({52, 66.15}, 0, {{19, 0.65}});
}

/// A shield with a keyhole.
void drawRavoStrongbox(const EmblemPen& p) {
    splitShield(p.painter, p.tone);
    p.disc({50, 44}, 14.4, p.cut());
    // The slot begins at 48, inside the disc that reaches down to 51.2, so the keyhole has no
    // seam. It widens from 5.6 to 10 units.
    p.shape({{47.2, 48}, {52.8, 48}, {55, 62}, {45, 62}}, p.cut());
    p.disc({50, 44}, 6.8, p.accent);
}

/// An isometric crate.
void drawRavoHarbor(const EmblemPen& p) {
    p.shape({{50, 22}, {75, 35}, {50, 48}, {25, 35}}, p.primary);
    // The side faces stop 1.5 units either side of x = 50, leaving a seam of 3 between them, and
    // begin below the top face so that a gap shows there too.
    p.shape({{24, 38}, {48.5, 50.8}, {48.5, 78}, {24, 65}}, p.pick(p.dim(0.72), p.dim(0.65)));
    p.shape({{76, 38}, {51.5, 50.8}, {51.5, 78}, {76, 65}}, p.pick(p.tone.accentAlpha(0.92), p.dim(0.38)));
    p.line({{60, 52}, {60, 68}}, p.cut(0.65), 2.5);
    p.line({{68, 48}, {68, 64}}, p.cut(0.65), 2.5);
}

/// A drive with an eject mark.
void drawRavoStorage(const EmblemPen& p) {
    p.box({25, 22, 50, 56}, 9, p.primary);
    // The triangle spans x 38 to 62, the same as the line of text below it.
    p.shape({{50, 32}, {62, 47}, {38, 47}}, p.cut(0.9));
    p.textLines({38, 50.5}, 0, {{24, 0.75}});
    p.bar({32, 66, 22, 4.6}, p.onPrimaryAccent);
    p.disc({65, 68.3}, 5.6, p.cut());
}

/// A branch graph.
void drawRavoRevisions(const EmblemPen& p) {
    p.line({{36, 29}, {36, 71}}, p.primary, 5);
    // Each control point lies straight above or below its end of the curve, so the branch leaves
    // along the trunk and enters the upper node vertically. Its end at y 38 is hidden by that
    // node's disc.
    p.curve({36, 63}, {36, 51}, {66, 58}, {66, 38}, p.accent, 5);
    // The nodes follow the lines so that their discs cover the line ends. The first entry names
    // its type, and the braced entries after it are converted to that type.
    for (const auto& [node, paint] :
        {std::pair(QPointF(36, 29), p.primary), {{36, 71}, p.primary}, {{66, 36}, p.accent}}) {
        p.disc(node, 15, paint);
        p.disc(node, 6, p.cut());
    }
}

/// A shield of bricks.
void drawRavoBarrier(const EmblemPen& p) {
    shield(p);
    // Two level joints and three upright ones. The upright joint at 50 stops at y 42, and those at
    // 40 and 60 start there, which staggers the bricks.
    for (const QLineF mortar :
        {QLineF(29.5, 42, 70.5, 42), {33.5, 55, 66.5, 55}, {50, 27, 50, 42}, {40, 42, 40, 55}, {60, 42, 60, 55}})
        p.line({mortar.p1(), mortar.p2()}, p.cut(), 2.6);
    // Fits inside the middle brick, bounded by 40 to 60 and 42 to 55, without touching the mortar.
    // The direct cutout keeps its 0.5; the tone's own cutout would raise it to 0.575 in white
    // glass.
    p.box({43, 44.5, 14, 8}, 2, p.pick(p.accent, RavoFlatPaint::cutout(0.5)));
}

/// A machine holding a machine.
void drawRavoHypervisor(const EmblemPen& p) {
    p.box({27, 56, 46, 20}, 6.5, p.mid);
    // Overlaps the rear box between y 56 and 61, so it has to be drawn second.
    p.haloedBox({22, 25, 56, 36}, 8, p.primary);
    // Both squares are centred on (50, 43), the centre of the front box.
    p.box({41, 34, 18, 18}, 4.5, p.cut());
    p.box({45.5, 38.5, 9, 9}, 2.2, p.accent);
}

/// A phone in front of a device.
void drawRavoHandset(const EmblemPen& p) {
    p.box({47, 22, 30, 48}, 7, p.mid);
    // Covers the rear device between x 47 and 56, so it has to come after it.
    p.haloedBox({24, 26, 32, 52}, 7.5, p.primary);
    p.bar({35.5, 30.5, 9, 2.4}, p.cut(0.75));
    p.disc({40, 54}, 16.4, p.cut());
    p.disc({40, 54}, 8.8, p.accent);
}

/// A lifebuoy.
void drawRavoSalvage(const EmblemPen& p) {
    p.ring(middle, 43, p.primary, 10.5);
    // arc takes a radius where ring takes a diameter, so 21.5 and 43 describe the same circle. The
    // stroke of 11 against 10.5 lets the bands reach slightly past both edges of the ring.
    for (int angle = 0; angle < 360; angle += 90)
        p.arc(middle, 21.5, angle - 12, angle + 12, p.pick(p.accent, RavoFlatPaint::cutout(0.62)), 11);
}

/// A drive with a heartbeat.
void drawRavoVitals(const EmblemPen& p) {
    p.box({23, 22, 54, 56}, 10, p.primary);
    p.ring({50, 44}, 29, p.cut(0.42), 3);
    p.line({{30, 45}, {41, 45}, {45.5, 35}, {53, 53}, {57.5, 45}, {70, 45}}, p.cut(), 3.5);
    p.bar({31, 66.5, 22, 4.6}, p.onPrimaryAccent);
    p.disc({66, 68.8}, 6, p.cut());
}

/// A shield with a diamond.
void drawRavoTunnel(const EmblemPen& p) {
    splitShield(p.painter, p.tone);
    p.shape({{50, 39.5}, {58, 48.5}, {50, 57.5}, {42, 48.5}}, p.onPrimaryAccent);
}

/// A shield with a clock that turns back.
void drawRavoSafekeep(const EmblemPen& p) {
    constexpr QPointF hub{50, 49};
    shield(p);
    p.arc(hub, 12.5, -50, 225, p.cut(0.92), 3.4);
    // The head repeats the arc's radius and its end angle of 225; a change to one needs the same
    // change to the other.
    p.arcHead(hub, 12.5, 225, 4.2, p.cut(0.92));
    p.line({{50, 42.5}, hub, {55, 52.5}}, p.cut(), 3.4);
    // Drawn last to cover the joint where the two hands meet.
    p.disc(hub, 5.6, p.accent);
}

/// A shield with a gauge.
void drawRavoSentinel(const EmblemPen& p) {
    constexpr QPointF hub{50, 48.5};
    shield(p);
    p.arc(hub, 13.5, 0, 270, p.cut(0.95), 2.8);
    // Fills the quarter that the 270-degree arc leaves open, with 8 degrees free at each end.
    p.arc(hub, 13.5, -82, -8, p.onPrimaryAccent, 3.6);
    // The ticks run from radius 10.5 to 16.5, so the arc at 13.5 passes through the middle of
    // each.
    for (const double angle : {270, 90, 180, 0})
        p.line({onCircle(hub, 10.5, angle), onCircle(hub, 16.5, angle)}, p.cut(), 2.5);
    // The needle goes 8.2 right and 8.2 up, which is -45 degrees, the centre of the accent arc.
    p.line({hub, {58.2, 40.3}}, p.cut(), 3.2);
    p.disc(hub, 10.4, p.cut());
    p.disc(hub, 5.4, p.highlight);
}

/// A bin with a cross and a sparkle.
void drawRavoPurge(const EmblemPen& p) {
    p.bar({41, 22, 16, 5}, p.accent);
    p.bar({25, 29, 48, 6.5}, p.primary);
    QPainterPath bin({29, 39});
    bin.lineTo(69, 39);
    bin.lineTo(66, 72);
    // The control point continues the sloping side down to the floor of the bin, so the corner
    // rounds off without a kink. The left corner mirrors it about x = 49.
    bin.quadTo(65.4, 78, 59.5, 78);
    bin.lineTo(38.5, 78);
    bin.quadTo(32.6, 78, 32, 72);
    fillPath(p.painter, bin, p.primary);
    p.cross({49, 58}, 10, 45, p.cut(), 4.4);
    p.diamond({76, 23}, 5, p.accent);
}

/// A phone with settings and a check mark.
void drawRavoDialsMobile(const EmblemPen& p) {
    p.box({25, 19, 42, 62}, 9.5, p.primary);
    p.bar({41, 22.5, 10, 2.4}, p.cut(0.82));
    p.box({29.5, 28, 33, 44}, 4, p.cut(0.92));
    p.bar({34, 34, 24, 5}, p.primary);
    p.bar({34, 43, 24, 5}, p.mid);
    p.bar({34, 52, 16, 5}, p.mid);
    p.bar({40, 75, 12, 2.4}, p.cut(0.75));
    p.badge({68, 66}, 26, 2.5);
    // The check mark is placed by its offsets from the badge centre, starting at (-5.8, 0.2). The
    // television emblem uses the same offsets, so moving a badge means moving all three points.
    p.line({{62.2, 66.2}, {66.2, 70.4}, {74.2, 61.8}}, p.cut(), 3.6);
}

/// A television with a menu and a check mark.
void drawRavoDialsSetTop(const EmblemPen& p) {
    p.box({17, 22, 66, 44}, 8, p.primary);
    p.box({22, 27, 56, 34}, 4, p.cut(0.92));
    p.box({27, 32, 16, 11}, 2.8, p.primary);
    p.box({46, 32, 16, 11}, 2.8, p.mid);
    p.bar({27, 47, 26, 3.4}, p.mid);
    p.bar({27, 53, 17, 3.4}, p.mid);
    // The neck overlaps the television by 1 unit at the top and the foot by 1 at the bottom, so no
    // seam shows.
    p.box({44, 65, 8, 8}, 0, p.primary);
    p.bar({34, 72, 28, 5}, p.primary);
    p.badge({70, 64}, 26, 2.5);
    p.line({{64.2, 64.2}, {68.2, 68.4}, {76.2, 59.8}}, p.cut(), 3.6);
}

/// Four tiles with a check mark.
void drawRavoDialsPC(const EmblemPen& p) {
    p.box({19, 19, 26, 26}, 5.5, p.primary);
    p.box({49, 19, 26, 26}, 5.5, p.mid);
    p.box({19, 49, 26, 26}, 5.5, p.mid);
    p.box({49, 49, 26, 26}, 5.5, p.primary);
    // The second line sits 7.5 lower and is shorter and fainter.
    p.textLines({24, 25}, 7.5, {{16, 0.85}, {10, 0.65}});
    p.badge({70, 66}, 26.8, 2.6);
    p.line({{64, 66.2}, {68.2, 70.5}, {76.4, 61.6}}, p.cut(), 3.8);
}

/// A goblet with four panes and a play button.
void drawRavoCompatLayer(const EmblemPen& p) {
    QPainterPath bowl({27, 20});
    bowl.lineTo(63, 20);
    bowl.cubicTo(68, 42, 61, 57, 45, 57);
    bowl.cubicTo(29, 57, 22, 42, 27, 20);
    fillPath(p.painter, bowl, p.primary);
    // The panes are 9.2 wide with gaps of 2.4 both ways, centred on the bowl's axis at x = 45.
    for (const double x : {34.6, 46.2}) {
        p.box({x, 26, 9.2, 9.2}, 2, p.cut(0.94));
        p.box({x, 37.6, 9.2, 9.2}, 2, p.cut(0.76));
    }
    // The stem starts 1 unit inside the bowl and ends 1 unit inside the foot, which joins the
    // three pieces.
    p.box({42.4, 56, 5.2, 19}, 0, p.primary);
    p.bar({32, 74, 26, 5.4}, p.primary);
    p.badge({71, 65}, 25, 2.5);
    // The triangle reaches further right than left of the badge centre, yet its centre of mass is
    // at x 70.5, close to the badge's 71, so it looks centred.
    p.shape({{67.2, 59.4}, {77.2, 65}, {67.2, 70.6}}, p.cut());
}

/// A laptop with a heartbeat, and a phone with a check mark.
void drawRavoAppraiser(const EmblemPen& p) {
    p.box({19, 23, 54, 37}, 7, p.primary);
    p.box({23.5, 27.5, 45, 28}, 3.5, p.cut(0.92));
    p.line({{28, 42}, {35, 42}, {39, 34}, {45, 49}, {49, 42}, {56, 42}}, p.primary, 3.2);
    p.bar({14, 63, 50, 5.8}, p.mid);
    // In white glass a box 2.5 units larger on every side is cut out first, so the phone stands
    // clear of the laptop.
    if (p.tone.isWhiteGlass)
        p.box({54, 40, 29, 42}, 8, p.cut());
    p.box({56.5, 42.5, 24, 37}, 6.5, p.accent);
    p.bar({65, 46.5, 7, 2.2}, p.cut(0.75));
    p.line({{62.5, 62.5}, {67, 67.2}, {75.2, 57.5}}, p.cut(), 3.8);
}

using enum RavoAppIdentity;

// A routine is reached only through its row here, so a new emblem needs both a function and an
// entry.
constexpr EmblemRoutine routines[] = {{ravoSweep, drawRavoSweep}, {ravoHeadroom, drawRavoHeadroom},
    {ravoSensors, drawRavoSensors}, {ravoReaper, drawRavoReaper}, {ravoCharger, drawRavoCharger},
    {ravoScreens, drawRavoScreens}, {ravoPeripherals, drawRavoPeripherals}, {wayScout, drawWayScout},
    {ravoWayScout, drawRavoWayScout}, {ravoAnywhere, drawRavoAnywhere}, {ravoTether, drawRavoTether},
    {ravoShuttle, drawRavoShuttle}, {ravoTraffic, drawRavoTraffic}, {ravoResolver, drawRavoResolver},
    {ravoInterceptor, drawRavoInterceptor}, {ravoCloak, drawRavoCloak}, {ravoFetcher, drawRavoFetcher},
    {ravoSwarm, drawRavoSwarm}, {ravoRequester, drawRavoRequester}, {ravoConsole, drawRavoConsole},
    {ravoSchema, drawRavoSchema}, {ravoWebhost, drawRavoWebhost}, {ravoStrongbox, drawRavoStrongbox},
    {ravoHarbor, drawRavoHarbor}, {ravoStorage, drawRavoStorage}, {ravoRevisions, drawRavoRevisions},
    {ravoBarrier, drawRavoBarrier}, {ravoHypervisor, drawRavoHypervisor}, {ravoHandset, drawRavoHandset},
    {ravoSalvage, drawRavoSalvage}, {ravoVitals, drawRavoVitals}, {ravoTunnel, drawRavoTunnel},
    {ravoSafekeep, drawRavoSafekeep}, {ravoSentinel, drawRavoSentinel}, {ravoPurge, drawRavoPurge},
    {ravoDialsMobile, drawRavoDialsMobile}, {ravoDialsSetTop, drawRavoDialsSetTop}, {ravoDialsPC, drawRavoDialsPC},
    {ravoCompatLayer, drawRavoCompatLayer}, {ravoAppraiser, drawRavoAppraiser}};

} // namespace

// The result tells drawFlatEmblem whether this table had the app.
bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    return drawEmblemFrom(routines, app, painter, tone);
}

} // namespace ravo::RavoEmblemArtworkSystemNet
