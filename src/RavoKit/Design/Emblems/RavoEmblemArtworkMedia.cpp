/*
 * Draws the emblems of the media apps in coordinates centred on (50, 50). draw looks the app up in
 * the table at the end, and the routine found gets a pen with the tone's paints. Shapes go down
 * back to front, so the order of calls in a routine decides what covers what. The painter belongs
 * to the caller, so a routine that clips or turns it saves it first and restores it afterwards.
 */
#include "RavoKit/Design/Emblems/RavoEmblemArtwork.h"

namespace ravo::RavoEmblemArtworkMedia {
namespace {

using namespace RavoFlatDraw;

constexpr QPointF middle{50, 50};

/// A further shade of a flat primary colour: a mix with grey-white or, for a light primary, a fixed blue.
RavoFlatPaint shade(const EmblemPen& p, double primaryShare, const QColor& forLightPrimary, double whiteGlassAlpha) {
    const QColor& color = p.tone.primaryColor;
    if (p.tone.isWhiteGlass)
        return p.dim(whiteGlassAlpha);
    // The weighted sum is the colour's brightness from 0 to 1. White scores 1 and takes the fixed
    // colour; pure blue scores 0.114 and is mixed.
    if (0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF() > 0.72)
        return forLightPrimary;
    // The share is the part of the primary that stays: at 0.6, a red of 38 becomes 118. A share of
    // 1 would give the primary back.
    const auto mixed = [=](int light, int own) { return qRound(std::lerp(light, own, primaryShare)); };
    return QColor(mixed(238, color.red()), mixed(241, color.green()), mixed(247, color.blue()));
}

/// A picture with two hills and a sun.
void drawRavoLightbox(const EmblemPen& p) {
    p.box({22, 25, 56, 50}, 9, p.primary);
    // The hills overlap between 47 and 57 at the foot; their different alphas keep them apart.
    p.shape({{28, 69}, {44, 46}, {57, 69}}, p.cut(0.88));
    p.shape({{47, 69}, {60, 52}, {72, 69}}, p.cut(0.54));
    p.disc({63, 38}, 11.6, p.onPrimaryAccent);
}

/// A viewfinder.
void drawRavoSnapper(const EmblemPen& p) {
    for (const QPointF corner : {QPointF(24, 24), {76, 24}, {24, 76}, {76, 76}}) {
        // Half the way to the middle, with its sign, so that the arms point inwards from any
        // corner. From (24, 24) it is (13, 13), from (76, 24) it is (-13, 13).
        const QPointF arm = (middle - corner) / 2;
        p.line({corner + QPointF(arm.x(), 0), corner, corner + QPointF(0, arm.y())}, p.primary, 4.6);
    }
    p.disc(middle, 28, p.mid);
    p.disc(middle, 15, p.highlight);
}

/// An aperture.
void drawRavoLens(const EmblemPen& p) {
    p.disc(middle, 52, p.primary);
    // Six slits, each turned 48 degrees between its inner and outer end. The inner end lies on the
    // rim of the hole cut next, at 10.5, and the outer end stops half a unit short of the disc's
    // edge at 26.
    for (int angle = 0; angle < 360; angle += 60)
        p.line({onCircle(middle, 10.5, angle), onCircle(middle, 25.5, angle + 48)}, p.cut(), 2.6);
    p.disc(middle, 21, p.cut());
    // Smaller than the hole, which leaves a clear ring 4 units wide around it.
    p.disc(middle, 13, p.accent);
}

/// A monitor with a play button and a record dot.
void drawRavoAtelier(const EmblemPen& p) {
    displayFrame(p.painter, p.tone);
    p.shape({{44, 36.5}, {60, 44.5}, {44, 52.5}}, p.primary);
    p.disc({31, 33.5}, 6.4, p.accent);
}

/// A timeline with its playhead.
void drawRavoTrimmer(const EmblemPen& p) {
    p.box({22, 33, 21, 11}, 3.4, p.primary);
    p.box({49, 33, 29, 11}, 3.4, p.dim(0.38));
    p.box({22, 47.5, 21, 11}, 3.4, p.dim(0.32));
    p.box({49, 47.5, 29, 11}, 3.4, p.primary);
    p.box({28, 62, 44, 8}, 3, p.dim(0.24));
    // The bar and the triangle's tip are both centred on x 46, the middle of the gap between the
    // clips at 43 and 49. Move them together.
    p.bar({44.5, 26.5, 3, 48}, p.highlight);
    p.shape({{40, 22.5}, {52, 22.5}, {46, 30.5}}, p.highlight);
}

/// A screen with a play button and a progress bar.
void drawRavoCinema(const EmblemPen& p) {
    p.box({21, 26, 58, 48}, 9, p.primary);
    p.shape({{43, 38}, {62, 48.5}, {43, 59}}, p.cut());
    p.bar({29, 65, 42, 3.6}, p.cut(0.45));
    // Lies over the left end of the track, 22 of its 42 units, so about half appears played.
    p.bar({29, 65, 22, 3.6}, p.onPrimaryAccent);
}

/// Two arrows circling a diamond.
void drawRavoTranscoder(const EmblemPen& p) {
    // The second arc is the first turned by 180 degrees: -145 to -20 becomes 35 to 160. Each head
    // sits at the clockwise end of its arc.
    p.arc(middle, 24, -145, -20, p.primary, 5);
    p.arcHead(middle, 24, -20, 7, p.primary);
    p.arc(middle, 24, 35, 160, p.mid, 5);
    p.arcHead(middle, 24, 160, 7, p.mid);
    p.diamond(middle, 9.5, p.accent);
}

/// A document with lines of text.
void drawRavoFolio(const EmblemPen& p) {
    foldedSheet(p.painter, p.tone);
    p.textLines({35, 45}, 9.5, {{22, 0.55}, {30, 0.55}, {17, 0.55}});
}

/// An open book with a bookmark.
void drawRavoBacklog(const EmblemPen& p) {
    p.box({22, 27, 26, 46}, 6, p.primary);
    p.box({52, 27, 26, 46}, 6, p.mid);
    p.textLines({27, 37}, 10, {{16, 0.7}, {16, 0.55}, {11, 0.55}});
    // The ribbon starts 3 units above the page, and its middle point at 44.5 makes the notch in
    // its lower end.
    p.shape({{59, 24}, {71, 24}, {71, 50}, {65, 44.5}, {59, 50}}, p.highlight);
}

/// Three faders.
void drawRavoFader(const EmblemPen& p) {
    // The first entry spells out its type so that the others can be bare braces.
    for (const auto& [x, level, paint] : {std::tuple(31.0, 33.0, p.accent), {50, 18, p.dim(0.8)}, {69, 39, p.accent}}) {
        p.bar({x - 2.2, 25, 4.4, 50}, p.dim(0.24));
        // The level is measured up from the track's foot at 75. A level of 33 fills from 42 down,
        // and the knob, 7.4 high from 38.3, is centred on that 42.
        p.bar({x - 2.2, 75 - level, 4.4, level}, paint);
        p.box({x - 7, 71.3 - level, 14, 7.4}, 2.6, p.primary);
    }
}

/// Two beamed eighth notes.
void drawRavoMusic(const EmblemPen& p) {
    p.bar({37, 29, 5.5, 38}, p.primary);
    p.bar({65, 24, 5.5, 37}, p.primary);
    // Spans the stems from outer edge to outer edge and is drawn after them, to hide their round
    // tops.
    p.shape({{37, 29}, {70.5, 22}, {70.5, 31}, {37, 38}}, p.accent);
    // The right edge, at 42.3, nearly meets the stem's at 42.5, so that the stem rises from the
    // side of the head. The other note is placed the same way.
    p.disc({33.5, 67}, 17.6, p.primary);
    p.disc({61.5, 61}, 17.6, p.primary);
}

/// A microphone between sound bars.
void drawRavoScribe(const EmblemPen& p) {
    p.bar({41.5, 23, 17, 30}, p.primary);
    // Running clockwise from 10 to 170 takes the arc through 90, below the centre, so it cradles
    // the microphone from underneath.
    p.arc({50, 46}, 15, 10, 170, p.mid, 4.2);
    p.line({{50, 62}, {50, 74}}, p.primary, 4.2);
    p.line({{40, 75}, {60, 75}}, p.primary, 4.4);
    p.bar({22.5, 31, 4.8, 18}, p.accent);
    p.bar({72.7, 31, 4.8, 18}, p.accent);
}

/// A waveform and a playhead.
void drawRavoSplicer(const EmblemPen& p) {
    constexpr std::pair<double, bool> bars[] = {
        {18, false}, {32, true}, {46, true}, {38, false}, {50, true}, {28, false}, {16, false}};
    // Seven bars with centres 8.5 apart run from x 24 to 75. The fourth is at 49.5, where the
    // playhead is centred too, so a change of step or count moves them apart.
    for (double x = 24; const auto& [height, isStrong] : bars) {
        p.bar({x - 2.6, 50 - height / 2, 5.2, height}, isStrong ? p.primary : p.mid);
        x += 8.5;
    }
    p.bar({48.1, 21, 2.8, 58}, p.highlight);
}

/// A curve with its handles.
void drawRavoEasel(const EmblemPen& p) {
    p.line({{29, 32}, {71, 68}}, p.mid, 2.6);
    p.curve({26, 71}, {26, 32}, {74, 68}, {74, 29}, p.primary, 4.8);
    // The discs stand 3 units inside the curve's true control points, at x 29 and 71 instead of 26
    // and 74.
    p.disc({29, 32}, 10.4, p.accent);
    p.disc({71, 68}, 10.4, p.accent);
    // The squares are centred on the curve's ends, (26, 71) and (74, 29), and cover them.
    p.box({20.75, 65.75, 10.5, 10.5}, 2.6, p.primary);
    p.box({68.75, 23.75, 10.5, 10.5}, 2.6, p.primary);
}

/// A layout grid with a ruler.
void drawRavoBlueprint(const EmblemPen& p) {
    p.box({23, 23, 24, 24}, 5.5, p.mid);
    p.box({53, 53, 24, 24}, 5.5, p.mid);
    p.box({53, 23, 24, 24}, 5.5, p.accent);
    p.painter.save();
    // With the origin at the middle and the axes turned, the ruler can be written as an upright
    // box around (0, 0).
    p.painter.translate(middle);
    p.painter.rotate(-45);
    // Two units larger than the ruler on every side. halo would leave this margin out in the flat
    // tone.
    p.box({-34, -9.5, 68, 19}, 5.8, p.cut());
    p.box({-32, -7.5, 64, 15}, 4.5, p.primary);
    // Five marks, from -20 to 20, hanging from the ruler's upper edge.
    for (int x = -20; x <= 20; x += 10)
        p.box({x - 1.2, -7.5, 2.4, 5.5}, 1, p.cut(0.88));
    p.painter.restore();
}

/// A camera.
void drawRavoDarkroom(const EmblemPen& p) {
    p.box({37, 25, 26, 10}, 4, p.mid);
    p.box({21, 32, 58, 41}, 9, p.primary);
    // The lens discs share the centre of the body, (50, 52.5), and shrink from 27 to 8.8, so each
    // leaves a ring of the one before.
    p.disc({50, 52.5}, 27, p.cut());
    p.disc({50, 52.5}, 17.6, p.primary);
    p.disc({50, 52.5}, 8.8, p.onPrimaryAccent);
    p.disc({70.5, 40.5}, 5.6, p.onPrimaryAccent);
}

/// An isometric block with its near corner cut out.
void drawRavoArcadeForge(const EmblemPen& p) {
    const RavoFlatPaint shade1 = shade(p, 0.6, {95, 134, 194}, 0.46);
    const RavoFlatPaint shade2 = shade(p, 0.42, {66, 98, 150}, 0.28);
    // A face is spanned by two of the three edges that meet at the near corner, each 29 units long.
    const auto face = [&](double firstEdge, double secondEdge, const EmblemPen::Points& corners,
                          const RavoFlatPaint& paint) {
        EmblemPen::Points placed;
        // A corner holds shares of the two edges. On the top face (1, 1) goes 29 units along 210
        // and 29 along 330 degrees, from (50, 50) to (50, 21), the far corner.
        for (const QPointF corner : corners)
            placed.append(onCircle(onCircle(middle, 29 * corner.x(), firstEdge), 29 * corner.y(), secondEdge));
        p.shape(placed, paint);
    };
    // The edges run up to the left, up to the right and straight down. n is the share of each edge
    // that the notch takes, 0.36 of 29 or about 10.4 units.
    constexpr double left = 210, right = 330, down = 90, n = 0.36;
    const EmblemPen::Points notched{{n, 0}, {1, 0}, {1, 1}, {0, 1}, {0, n}, {n, n}};
    const EmblemPen::Points inner{{0, 0}, {n, 0}, {n, n}, {0, n}};
    // The two bands, the far part and the inner square tile a side face without overlap, so a
    // translucent shade is not laid on twice.
    const EmblemPen::Points upperBand{{n, 0}, {1, 0}, {1, n}, {n, n}};
    const EmblemPen::Points nearBand{{0, n}, {n, n}, {n, 1}, {0, 1}};
    const EmblemPen::Points farPart{{n, n}, {1, n}, {1, 1}, {n, 1}};
    face(left, right, notched, p.primary);
    face(right, down, farPart, p.primary);
    face(right, down, upperBand, shade2);
    face(right, down, nearBand, shade2);
    face(right, down, inner, shade1);
    face(left, down, upperBand, shade1);
    face(left, down, nearBand, shade1);
    // Two triangles, split from (n, n) to (1, 1), cover what farPart covers on the right.
    face(left, down, {{n, n}, {1, n}, {1, 1}}, shade1);
    face(left, down, {{n, n}, {1, 1}, {n, 1}}, shade1);
    // The three inner squares meet at the near corner and read as the walls of the notch.
    face(left, down, inner, shade2);
    face(left, right, inner, p.accent);
}

/// A television with an antenna.
void drawRavoBroadcast(const EmblemPen& p) {
    p.painter.save();
    // Cuts the antenna off at the top edge of the set. Its point reaches down to 32.5 and would
    // otherwise show through a translucent body. Intersecting keeps a clip the caller has set.
    p.painter.setClipRect(QRectF(0, 0, 100, 31.5), Qt::IntersectClip);
    p.line({{39, 20.5}, {50, 32.5}, {61, 20.5}}, shade(p, 0.44, {112, 144, 196}, 0.46), 3.2);
    p.painter.restore();
    p.box({19.5, 31.5, 61, 40.5}, 7, p.primary);
    p.box({24.8, 36.8, 40.5, 29.9}, 4.2, p.cut());
    p.shape({{40, 44}, {53, 51.75}, {40, 59.5}}, p.primary);
    p.disc({72.6, 42}, 6.2, p.onPrimaryAccent);
    for (const double y : {51.0, 56.5, 62.0})
        p.bar({69.5, y, 6.2, 2.5}, p.cut(0.55));
    p.bar({35.5, 76.2, 29, 3.8}, shade(p, 0.56, {126, 156, 206}, 0.46));
}

using enum RavoAppIdentity;

// A new emblem needs an entry here besides its function; without one, draw returns false for the
// app.
constexpr EmblemRoutine routines[] = {{ravoLightbox, drawRavoLightbox}, {ravoSnapper, drawRavoSnapper},
    {ravoLens, drawRavoLens}, {ravoAtelier, drawRavoAtelier}, {ravoTrimmer, drawRavoTrimmer},
    {ravoCinema, drawRavoCinema}, {ravoTranscoder, drawRavoTranscoder}, {ravoFolio, drawRavoFolio},
    {ravoBacklog, drawRavoBacklog}, {ravoFader, drawRavoFader}, {ravoMusic, drawRavoMusic},
    {ravoScribe, drawRavoScribe}, {ravoSplicer, drawRavoSplicer}, {ravoEasel, drawRavoEasel},
    {ravoBlueprint, drawRavoBlueprint}, {ravoDarkroom, drawRavoDarkroom}, {ravoArcadeForge, drawRavoArcadeForge},
    {ravoBroadcast, drawRavoBroadcast}};

} // namespace

bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    return drawEmblemFrom(routines, app, painter, tone);
}

} // namespace ravo::RavoEmblemArtworkMedia
