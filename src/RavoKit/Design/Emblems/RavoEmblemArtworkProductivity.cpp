/*
 * Draws the emblems of the productivity apps from boxes, bars, discs and strokes laid out around
 * (50, 50). draw finds the app's routine in the table at the end and has it called with a pen that
 * carries the tone's paints. Later shapes cover earlier ones. haloedBox and badge clear a margin
 * in white glass before they paint, so they must come after the shapes they are to stand apart
 * from.
 */
#include "RavoKit/Design/Emblems/RavoEmblemArtwork.h"

namespace ravo::RavoEmblemArtworkProductivity {
namespace {

using namespace RavoFlatDraw;

constexpr QPointF middle{50, 50};

/// Four windows.
void drawRavoWorkbench(const EmblemPen& p) {
    // Both rows are 54 units wide with a gap of 4; the second swaps the wide and the narrow
    // window.
    p.box({23, 23, 32, 24.5}, 6, p.primary);
    p.bar({28, 28.5, 16, 3.4}, p.cut(0.65));
    p.box({59, 23, 18, 24.5}, 6, p.accent);
    p.box({23, 52.5, 18, 24.5}, 6, p.mid);
    p.box({45, 52.5, 32, 24.5}, 6, p.mid);
    p.bar({50, 58, 16, 3.4}, p.cut(0.65));
}

/// A document on the move.
void drawHaulwisePlus(const EmblemPen& p) {
    p.box({23, 22, 36, 42}, 7, p.mid);
    p.box({41, 36, 36, 42}, 7, p.primary);
    p.textLines({48, 50}, 10, {{22, 0.75}, {15, 0.6}});
    p.box({61, 21, 16, 16}, 5, p.accent);
    // Centred on (69, 29), the middle of the accent square.
    p.arrow({65, 29}, {73, 29}, 3.4, p.cut(), 2.6);
}

/// A lens, struck through.
void drawPixWipe(const EmblemPen& p) {
    p.disc(middle, 50, p.soft);
    p.ring(middle, 50, p.primary, 4.5);
    p.disc(middle, 25, p.mid);
    p.disc(middle, 11, p.primary);
    // The cut is 8.6 wide and the stroke over it 4.4, which leaves 2.1 units clear on either side
    // of the bar.
    p.line({{27, 73}, {73, 27}}, p.cut(), 8.6);
    p.line({{27, 73}, {73, 27}}, p.highlight, 4.4);
}

/// Stacked trays.
void drawClutterFree(const EmblemPen& p) {
    // Each tray is 8 units wider than the one behind it and covers its lower part, so the order
    // runs from back to front.
    p.box({30, 24, 40, 14}, 5, p.dim(0.28));
    p.box({26, 33, 48, 16}, 6, p.mid);
    p.box({22, 44, 56, 32}, 8, p.primary);
    p.bar({38, 55, 24, 5.5}, p.onPrimaryAccent);
}

/// A name field over a list.
void drawMassRetitle(const EmblemPen& p) {
    p.box({22, 25, 56, 20}, 7, p.soft);
    p.outline({22, 25, 56, 20}, 7, p.primary, 3);
    p.bar({29, 32.5, 25, 5}, p.primary);
    // Stands 4 units after the end of the name, like a text cursor. Both are centred on y 35, the
    // middle of the field.
    p.bar({58, 29.5, 3, 11}, p.accent);
    p.bar({22, 52, 56, 9.5}, p.primary);
    p.bar({22, 66, 42, 9.5}, p.mid);
    p.bar({68, 66, 10, 9.5}, p.accent);
}

/// An item dropping onto a shelf.
void drawStashBay(const EmblemPen& p) {
    p.box({34, 22, 32, 28}, 6, p.mid);
    p.arrow({50, 37}, {50, 63}, 8, p.highlight, 4.2);
    // An open path, so the stroke leaves the top free for the item to drop in. The two curves
    // round the lower corners by 9 units.
    QPainterPath tray({23, 57});
    tray.lineTo(23, 67);
    tray.quadTo(23, 76, 32, 76);
    tray.lineTo(68, 76);
    tray.quadTo(77, 76, 77, 67);
    tray.lineTo(77, 57);
    strokePath(p.painter, tray, p.primary, 5.5);
}

/// A grid of apps.
void drawRavoIgnition(const EmblemPen& p) {
    // The tiles end at 42 and begin again at 58, so the centre tile, from 42 to 58, touches each
    // at its inner corner.
    for (const QPointF corner : {QPointF(25, 25), {58, 25}, {25, 58}, {58, 58}})
        p.outline({corner, QSizeF(17, 17)}, 6.5, p.primary, 4.6);
    p.box({42, 42, 16, 16}, 3.5, p.pick(p.accent, p.mid));
    p.outline({42, 42, 16, 16}, 3.5, p.primary, 4.6);
}

/// A clipboard.
void drawRavoScrapbook(const EmblemPen& p) {
    p.box({26, 27, 48, 51}, 8, p.primary);
    // Rises 6 units above the board's top edge. The radius is half the height, which gives it
    // round ends.
    p.haloedBox({37, 21, 26, 11}, 5.5, p.accent);
    p.bar({45, 25, 10, 3}, p.cut(0.85));
    p.textLines({34, 42}, 10.5, {{32, 0.7}, {32, 0.55}, {20, 0.55}});
}

/// A scratch pad.
void drawRavoScratch(const EmblemPen& p) {
    p.box({25, 22, 50, 56}, 8.5, p.primary);
    p.textLines({33, 32}, 9.5, {{34, 0.75}, {24, 0.55}});
    // Two short lines beside the accent box. The second ends at 66.5, level with the foot of the
    // box.
    p.textLines({33, 54.5}, 7.8, {{11, 0.9}, {11, 0.9}});
    p.box({49, 54.5, 18, 12}, 4.5, p.onPrimaryAccent);
}

/// A note with a plus.
void drawRavoMemoMax(const EmblemPen& p) {
    p.box({25, 22, 46, 54}, 8, p.primary);
    p.textLines({32, 33}, 10, {{30, 0.72}, {24, 0.56}, {15, 0.56}});
    p.haloedBox({54, 54, 24, 24}, 7, p.accent);
    // The middle of the 24-unit box that starts at 54 is 66.
    p.cross({66, 66}, 6, 0, p.cut(), 3.4);
}

/// A magnifier.
void drawRavoLookup(const EmblemPen& p) {
    // Starts where the lens ends on the diagonal: 45 plus 20 times 0.707 is about 59.1. The lens
    // goes on top and hides the joint.
    p.line({{59, 59}, {75, 75}}, p.primary, 7.5);
    p.disc({45, 45}, 40, p.soft);
    p.ring({45, 45}, 40, p.primary, 5.5);
    // From 210 to 270 degrees is the upper left, where a glint would sit.
    p.arc({45, 45}, 11.5, 210, 270, p.accent, 3.6);
}

/// A flow graph.
void drawRavoPipeline(const EmblemPen& p) {
    // The curves start and end inside the boxes, at x 38 and 61, and the boxes painted afterwards
    // hide their ends. The two values of y are the middles of the boxes on the right.
    for (const double y : {34, 66})
        p.curve({38, 50}, {52, 50}, {47, y}, {61, y}, p.mid, 4);
    p.box({22, 40, 20, 20}, 6, p.primary);
    p.box({58, 24, 20, 20}, 6, p.accent);
    p.box({58, 56, 20, 20}, 6, p.primary);
}

/// Staged windows.
void drawRavoPodium(const EmblemPen& p) {
    // As tall as the two windows beside it together with the 4 units between them.
    p.box({22, 24, 26, 52}, 6.5, p.primary);
    p.box({52, 24, 26, 24}, 6.5, p.accent);
    p.box({52, 52, 26, 24}, 6.5, p.mid);
}

/// Cascaded windows.
void drawRavoSwitcher(const EmblemPen& p) {
    // Each window lies 4 units further left and 10 lower than the one behind it.
    p.box({31, 23, 46, 33}, 7, p.dim(0.26));
    p.box({27, 33, 46, 33}, 7, p.mid);
    p.box({23, 43, 46, 33}, 7, p.primary);
    p.bar({29, 50, 34, 5}, p.onPrimaryAccent);
    // A single line, so the pitch does not matter.
    p.textLines({29, 61}, 0, {{21, 0.7}});
}

/// A pop-up bubble.
void drawRavoFlyout(const EmblemPen& p) {
    p.bar({22, 28, 56, 22}, p.primary);
    p.disc({36, 39}, 6.8, p.cut());
    p.disc({50, 39}, 6.8, p.onPrimaryAccent);
    p.disc({64, 39}, 6.8, p.cut());
    // Starts half a unit above the bubble's lower edge at 50, so that no seam shows between the
    // two.
    p.shape({{43, 49.5}, {57, 49.5}, {50, 58}}, p.primary);
    p.bar({24, 64, 16, 8}, p.mid);
    p.bar({43, 64, 33, 8}, p.accent);
}

/// A display with a notch.
void drawRavoTopDeck(const EmblemPen& p) {
    p.box({21, 26, 58, 44}, 8.5, p.soft);
    p.outline({21, 26, 58, 44}, 8.5, p.primary, 3.2);
    // Begins at the display's own top edge, so it hangs from the frame as a notch.
    p.box({34, 26, 32, 12.5}, 5.5, p.primary);
    p.disc({41.5, 32.3}, 5, p.onPrimaryAccent);
    p.bar({47, 30.7, 13, 3.2}, p.cut(0.85));
    p.bar({37, 74.5, 26, 4.4}, p.mid);
}

/// A stopwatch.
void drawRavoZone(const EmblemPen& p) {
    constexpr QPointF hub{50, 53};
    p.bar({43, 21, 14, 5.5}, p.primary);
    p.disc(hub, 46, p.soft);
    p.ring(hub, 46, p.mid, 4.8);
    // Starts at the top and runs 125 degrees clockwise. Its radius is half the ring's diameter, so
    // it lies on the ring, and at 5.2 against 4.8 it covers the ring's full width.
    p.arc(hub, 23, -90, 35, p.highlight, 5.2);
    p.line({hub, {50, 39}}, p.primary, 3.8);
    p.line({hub, {59, 59.3}}, p.primary, 3.6);
    // Drawn last, to cover the point where the hands meet.
    p.disc(hub, 7, p.accent);
}

/// A checklist with a check mark.
void drawRavoAgenda(const EmblemPen& p) {
    p.box({29, 21, 48, 52}, 8, p.mid);
    // A margin of 1 unit around the front sheet, where halo would clear 2 by default. It has to
    // come between the two sheets.
    if (p.tone.isWhiteGlass)
        p.box({21, 27, 50, 52}, 9, p.cut());
    p.box({22, 28, 48, 50}, 8, p.primary);
    p.disc({32, 40}, 6.8, p.onPrimaryAccent);
    p.bar({39, 38, 23, 4}, p.cut(0.88));
    p.disc({32, 53}, 6.8, p.cut(0.75));
    p.bar({39, 51, 19, 4}, p.cut(0.72));
    p.disc({32, 66}, 6.8, p.cut(0.55));
    p.bar({39, 64, 13, 4}, p.cut(0.55));
    // The badge hangs over the corner of the sheet, so it follows the list; the check mark goes on
    // top of it.
    p.badge({69, 67}, 24.4);
    p.line({{63.5, 67.2}, {67.4, 71.2}, {75.2, 62.8}}, p.cut(), 3.4);
}

/// A cup of coffee.
void drawRavoVigil(const EmblemPen& p) {
    // The control points swing 4 units left and then 4 right as the line rises by 10, which bends
    // each wisp into an S.
    for (const double x : {36, 46, 56})
        p.curve({x, 33}, {x - 4, 29}, {x + 4, 27}, {x, 23}, p.accent, 3.6);
    // Drawn before the cup, whose right edge at 67 hides both ends of the handle.
    p.curve({66, 45}, {80, 43}, {80, 61}, {65, 59}, p.primary, 4.2);
    p.box({25, 39, 42, 29}, 9, p.primary);
    p.bar({23, 72, 50, 5.2}, p.mid);
}

/// Two switches.
void drawRavoDials(const EmblemPen& p) {
    p.bar({23, 27, 54, 20}, p.primary);
    // The knob's centre is 10 units from the right end, the centre of the bar's round end. The
    // lower knob is as far from the left end, so one switch reads as on and the other as off.
    p.disc({67, 37}, 14.4, p.cut());
    p.disc({67, 37}, 6.5, p.accent);
    p.bar({23, 53, 54, 20}, p.dim(0.32));
    p.disc({33, 63}, 14.4, p.cut());
}

/// A wrench across a screwdriver.
void drawRavoGadgets(const EmblemPen& p) {
    p.line({{29, 29}, {71, 71}}, p.accent, 6.5);
    p.disc({71, 71}, 11, p.accent);
    // Breaks the screwdriver where the wrench crosses it. The wrench is 7.8 wide in a cut of 11,
    // so 1.6 units stay clear on each side.
    p.line({{43, 57}, {57, 43}}, p.cut(), 11);
    p.line({{29, 71}, {66, 34}}, p.primary, 7.8);
    p.disc({67, 33}, 21, p.primary);
    p.painter.save();
    // Moves the origin to the centre of the wrench's head and turns the x axis up to the right, in
    // line with the handle.
    p.painter.translate(67, 33);
    p.painter.rotate(-45);
    // Runs from 2 to 14, past the head's radius of 10.5, so that the slot opens through the rim
    // and forms the jaw.
    p.box({2, -4.2, 12, 8.4}, 2, p.cut());
    p.painter.restore();
}

/// An up arrow in a refresh arrow.
void drawRavoPatcher(const EmblemPen& p) {
    // Covers 284 degrees and leaves 76 open at the top. The head drawn next sits around the arc's
    // first end, near (67.8, 33.9).
    p.arc(middle, 24, -42, 242, p.primary, 5.2);
    p.shape({{72.5, 25.5}, {73.5, 38.5}, {60.8, 35.2}}, p.primary);
    p.arrow({50, 62}, {50, 40}, 8, p.accent, 5);
}

/// Drawers with a zipper.
void drawRavoArchiver(const EmblemPen& p) {
    p.box({23, 24, 54, 15}, 5, p.primary);
    p.box({23, 42.5, 54, 15}, 5, p.mid);
    p.box({23, 61, 54, 15}, 5, p.primary);
    // Two units longer than the drawers at both ends. Its halo parts all three drawers from it in
    // white glass.
    p.haloedBox({43, 22, 14, 56}, 4, p.accent);
    p.box({46.5, 44.5, 7, 11}, 2.5, p.cut());
}

/// A hub with six nodes.
void drawRavoSavant(const EmblemPen& p) {
    // The first spoke points straight up, and the others follow in steps of 60 degrees. All the
    // lines go down before any disc, so the hub and the nodes cover their ends.
    for (int spoke = 0; spoke < 6; ++spoke)
        p.line({middle, onCircle(middle, 23.5, 60 * spoke - 90)}, p.mid, 3);
    for (int spoke = 0; spoke < 6; ++spoke)
        p.disc(onCircle(middle, 23.5, 60 * spoke - 90), 11, spoke % 2 == 0 ? p.primary : p.accent);
    p.disc(middle, 19, p.primary);
    p.disc(middle, 7.6, p.cut());
}

/// An envelope with a letter.
void drawRavoPostbox(const EmblemPen& p) {
    // The envelope hides everything below 34, so 10 units of the letter show, less the halo in
    // white glass.
    p.box({30, 24, 40, 20}, 5, p.pick(p.accent, p.mid));
    p.haloedBox({22, 34, 56, 40}, 8, p.primary);
    p.line({{26, 39}, {50, 56}, {74, 39}}, p.cut(), 3.6);
}

/// A spreadsheet.
void drawRavoGrid(const EmblemPen& p) {
    p.box({22, 24, 56, 13}, 4.5, p.primary);
    p.box({22, 41.5, 26, 15}, 4.5, p.mid);
    p.box({52, 41.5, 26, 15}, 4.5, p.accent);
    p.box({22, 61, 26, 15}, 4.5, p.dim(0.28));
    p.box({52, 61, 26, 15}, 4.5, p.mid);
}

/// A folder with two panes.
void drawRavoNavigator(const EmblemPen& p) {
    QPainterPath back = roundedRect({22, 24, 24, 14}, 4.5);
    back.addPath(roundedRect({22, 29, 56, 16}, 5));
    fillPath(p.painter, back, p.mid);
    // The two panes leave 3 units between them, from 48.5 to 51.5, and cover the foot of the
    // folder behind.
    p.box({22, 37, 26.5, 38}, 6, p.primary);
    p.box({51.5, 37, 26.5, 38}, 6, p.dim(0.75));
    p.bar({56.5, 46, 16.5, 4.2}, p.onPrimaryAccent);
    p.textLines({56.5, 55}, 0, {{11, 0.7}});
}

/// Chat bubbles with a status dot.
void drawRavoConcierge(const EmblemPen& p) {
    // The bubble and its tail are united into one outline, so that a translucent paint is not
    // doubled where they overlap.
    fillPath(p.painter, roundedRect({38, 21, 40, 30}, 11).united(polygon({{66, 46}, {76, 43}, {76, 58}})), p.mid);
    p.haloedBox({21, 36, 44, 32}, 11, p.primary);
    // The tail's upper corners lie inside the bubble, which ends at 68, so the two join without a
    // gap.
    p.shape({{26, 62}, {39, 66}, {25, 77}}, p.primary);
    p.disc({32.5, 52}, 6.8, p.cut(0.88));
    // The middle of three dots, at the bubble's centre (43, 52); the others are 10.5 to either
    // side.
    p.disc({43, 52}, 6.8, p.onPrimaryAccent);
    p.disc({53.5, 52}, 6.8, p.cut(0.88));
    p.badge({74, 25}, 14);
}

/// An image document with a check mark.
void drawRavoOptical(const EmblemPen& p) {
    p.box({20, 27, 44, 55}, 7, p.mid);
    // Covers much of the sheet behind, leaving its left and lower edges in view.
    p.haloedBox({26, 20, 46, 57}, 7, p.primary);
    p.bar({33, 28, 22, 6}, p.onPrimaryAccent);
    p.textLines({33, 40}, 9, {{32, 0.84}, {24, 0.72}, {16, 0.6}});
    p.badge({68, 67}, 24);
    p.line({{62.5, 67.2}, {66.4, 71.2}, {74, 63}}, p.cut(), 3.3);
}

/// A stack of images with a list.
void drawRavoRaster(const EmblemPen& p) {
    // The three pictures step 7 units left and 7 down, back to front.
    p.box({35, 19, 44, 48}, 6.5, p.dim(0.3));
    p.box({28, 26, 44, 48}, 6.5, p.mid);
    p.haloedBox({21, 33, 44, 48}, 6.5, p.primary);
    p.disc({53, 45}, 8, p.onPrimaryAccent);
    // One polygon with peaks at (37, 56) and (53, 58) and a dip at (46, 65), so the alpha is even
    // across both hills.
    p.shape({{26, 72}, {37, 56}, {46, 65}, {53, 58}, {60, 72}}, p.cut(0.84));
    p.badge({71, 69}, 22.4);
    // Three bars centred on the badge at (71, 69) and fading downwards. The first pair names its
    // type for the rest of the list.
    for (const auto& [y, alpha] : {std::pair(63.3, 1.0), {67.8, 0.88}, {72.3, 0.75}})
        p.bar({65.5, y, 11, 2.4}, p.cut(alpha));
}

/// Copies with a plus.
void drawRavoReplica(const EmblemPen& p) {
    p.box({37, 17, 42, 42}, 10.5, p.dim(0.28));
    // A halo on each of the two front copies keeps the three edges apart in white glass.
    p.haloedBox({28.5, 28.5, 42, 42}, 10.5, p.mid);
    p.haloedBox({19.5, 39.5, 42, 42}, 10.5, p.primary);
    p.bar({27, 52, 26, 5}, p.cut(0.86));
    p.bar({27, 63, 17, 5}, p.onPrimaryAccent);
    p.badge({70, 70}, 22.8);
    p.cross({70, 70}, 5.5, 0, p.cut(), 3.2);
}

/// An office document.
void drawRavoPaperwork(const EmblemPen& p) {
    p.box({24, 20, 42, 54}, 8, p.mid);
    p.haloedBox({33, 28, 42, 52}, 8, p.primary);
    p.textLines({40, 37}, 9, {{20, 0.9}, {28, 0.74}, {28, 0.74}});
    p.bar({40, 65, 16, 5.5}, p.onPrimaryAccent);
    // As wide as the bar before it is high, and centred on the same line: 65 plus half of 5.5 is
    // 67.75.
    p.disc({64, 67.75}, 5.5, p.onPrimaryAccent);
}

/// A barcode label.
void drawRavoStickers(const EmblemPen& p) {
    p.box({20, 27, 60, 46}, 9.5, p.primary);
    p.disc({29.5, 50}, 7, p.cut());
    // The widths and the gaps differ from bar to bar, as in a barcode. Equal ones would read as a
    // grid.
    p.box({39, 36, 4.5, 28}, 1.5, p.cut(0.92));
    p.box({47.5, 36, 3.2, 28}, 1.5, p.cut(0.78));
    p.box({54.7, 36, 6, 28}, 1.5, p.cut(0.92));
    p.box({65, 36, 6.5, 28}, 1.5, p.onPrimaryAccent);
}

/// A feed with a sparkle.
void drawRavoHeadlines(const EmblemPen& p) {
    p.box({28, 21, 52, 52}, 10.5, p.mid);
    p.haloedBox({20, 29, 54, 52}, 10.5, p.primary);
    p.disc({34, 67}, 9, p.onPrimaryAccent);
    // From -90 to 0 degrees is the upper right quarter. Both arcs share one centre, close to the
    // dot's, as in the usual feed sign.
    p.arc({33, 68}, 16.5, -90, 0, p.cut(0.95), 5.2);
    p.arc({33, 68}, 28.5, -90, 0, p.cut(0.76), 5.2);
    p.badge({74, 29}, 16.4);
    // A star around (74, 29): its four tips lie 5.4 units out, and the corners between them 1.6
    // off on both axes.
    p.shape({{74, 23.6}, {75.6, 27.4}, {79.4, 29}, {75.6, 30.6}, {74, 34.4}, {72.4, 30.6}, {68.6, 29}, {72.4, 27.4}},
        p.cut());
}

/// A menu bar with a drop-down.
void drawRavoTray(const EmblemPen& p) {
    p.box({16, 24, 68, 17}, 6.5, p.primary);
    // Cut from the bar's own top edge, centred on x 50.
    p.box({41, 24, 18, 7}, 3, p.cut());
    p.bar({22, 30.4, 13, 4.2}, p.cut(0.84));
    p.disc({67, 32.5}, 5.4, p.onPrimaryAccent);
    p.disc({76, 32.5}, 5.4, p.cut(0.92));
    // Links the status dot at x 67 with the panel below, ending short of both the bar at 41 and
    // the panel at 52.
    p.line({{67, 43.5}, {67, 49.5}}, p.accent, 3.8);
    p.box({20, 52, 60, 24}, 8, p.mid);
    p.box({23, 55, 54, 18}, 5.5, p.soft);
    p.outline({23, 55, 54, 18}, 5.5, p.primary, 2.4);
    // Four tiles with left edges 11.8 apart, from 28 to 63.4. The last ends at 71.9, inside the
    // panel's edge at 77; a fifth would run over it.
    for (double x = 28; const RavoFlatPaint& paint : {p.primary, p.accent, p.primary, p.dim(0.6)}) {
        p.box({x, 59.5, 8.5, 9}, 2.4, paint);
        x += 11.8;
    }
}

using enum RavoAppIdentity;

// The search compares the app alone and takes the first match, so the order matters only if an app
// is entered twice.
constexpr EmblemRoutine routines[] = {{ravoWorkbench, drawRavoWorkbench}, {haulwisePlus, drawHaulwisePlus},
    {pixWipe, drawPixWipe}, {clutterFree, drawClutterFree}, {massRetitle, drawMassRetitle}, {stashBay, drawStashBay},
    {ravoIgnition, drawRavoIgnition}, {ravoScrapbook, drawRavoScrapbook}, {ravoScratch, drawRavoScratch},
    {ravoMemoMax, drawRavoMemoMax}, {ravoLookup, drawRavoLookup}, {ravoPipeline, drawRavoPipeline},
    {ravoPodium, drawRavoPodium}, {ravoSwitcher, drawRavoSwitcher}, {ravoFlyout, drawRavoFlyout},
    {ravoTopDeck, drawRavoTopDeck}, {ravoZone, drawRavoZone}, {ravoAgenda, drawRavoAgenda}, {ravoVigil, drawRavoVigil},
    {ravoDials, drawRavoDials}, {ravoGadgets, drawRavoGadgets}, {ravoPatcher, drawRavoPatcher},
    {ravoArchiver, drawRavoArchiver}, {ravoSavant, drawRavoSavant}, {ravoPostbox, drawRavoPostbox},
    {ravoGrid, drawRavoGrid}, {ravoNavigator, drawRavoNavigator}, {ravoConcierge, drawRavoConcierge},
    {ravoOptical, drawRavoOptical}, {ravoRaster, drawRavoRaster}, {ravoReplica, drawRavoReplica},
    {ravoPaperwork, drawRavoPaperwork}, {ravoStickers, drawRavoStickers}, {ravoHeadlines, drawRavoHeadlines},
    {ravoTray, drawRavoTray}};

} // namespace

bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    return drawEmblemFrom(routines, app, painter, tone);
}

} // namespace ravo::RavoEmblemArtworkProductivity
