/*
 * Holds a fixed table of background layouts and derives from it the gradient and the four glows of
 * an atmosphere. An atmosphere goes through resolved() first, which turns `automatic` into a
 * concrete one; the lookups then find its row. animatedLobe computes a moved lobe from one at rest
 * and the time, without keeping state. The grain tile is separate from all this and is made once,
 * on first use.
 */
#include "RavoKit/Design/RavoAtmosphereComposer.h"

#include <cmath>

namespace ravo {
namespace {

struct Layout {
    RavoBackgroundAtmosphere atmosphere;
    RavoBaseCanvasSpec base;
    /// Centre x and y, radius x and y, and peak opacity.
    double lobes[4][5];
};

// The order decides which layout an app's identifier selects.
constexpr Layout layouts[] = {
    {RavoBackgroundAtmosphere::sidebarBloom, {{0.05, 0.15}, {0.95, 0.85}, true, false},
        {{0.84, 0.14, 0.44, 0.44, 0.74}, {0.06, 0.34, 0.34, 0.44, 0.70}, {0.95, 0.68, 0.32, 0.42, 0.66},
            {0.10, 0.86, 0.28, 0.30, 0.42}}},
    {RavoBackgroundAtmosphere::auroraCanopy, {{0.25, 0}, {0.75, 1}, true, false},
        {{0.48, 0.88, 0.42, 0.38, 0.72}, {0.08, 0.22, 0.36, 0.40, 0.68}, {0.94, 0.74, 0.34, 0.42, 0.66},
            {0.90, 0.18, 0.26, 0.28, 0.40}}},
    {RavoBackgroundAtmosphere::horizonDrift, {{0.5, 0}, {0.5, 1}, false, true},
        {{0.52, 0.12, 0.46, 0.38, 0.74}, {0.08, 0.78, 0.36, 0.42, 0.70}, {0.94, 0.72, 0.34, 0.42, 0.66},
            {0.06, 0.24, 0.26, 0.30, 0.40}}},
    {RavoBackgroundAtmosphere::cornerSanctuary, {{0, 0}, {1, 1}, true, true},
        {{0.50, 0.50, 0.38, 0.38, 0.70}, {0.06, 0.24, 0.34, 0.42, 0.70}, {0.95, 0.78, 0.34, 0.42, 0.68},
            {0.95, 0.24, 0.26, 0.30, 0.42}}},
    {RavoBackgroundAtmosphere::stageSpotlight, {{0.2, 0.2}, {0.9, 0.9}, true, false},
        {{0.52, 0.28, 0.40, 0.38, 0.70}, {0.06, 0.48, 0.34, 0.44, 0.70}, {0.95, 0.34, 0.34, 0.42, 0.68},
            {0.88, 0.88, 0.30, 0.28, 0.42}}},
};

const Layout& layoutOf(RavoBackgroundAtmosphere atmosphere) {
    const auto found = std::ranges::find(layouts, atmosphere, &Layout::atmosphere);
    // `automatic` has no row, so an unresolved atmosphere gets the first layout.
    return found == std::end(layouts) ? layouts[0] : *found;
}

// The 64-bit FNV-1a hash. Unlike a seeded hash it gives the same result in every run, so an app
// keeps its layout. The cast to uchar matters where char is signed: a byte above 127 would
// otherwise flip the upper bits too.
quint64 fnv1a(const QByteArray& bytes) {
    quint64 hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<uchar>(byte)) * 0x100000001b3;
    return hash;
}

} // namespace

std::span<const EnumName<RavoBackgroundMotion>> enumTable(RavoBackgroundMotion) {
    using enum RavoBackgroundMotion;
    // `static` is a C++ keyword, so the enumerator has another name than its text.
    static constexpr EnumName<RavoBackgroundMotion> rows[] = {{oceanDrift, "oceanDrift"}, {still, "static"}};
    return rows;
}

std::span<const EnumName<RavoGlowColorRole>> enumTable(RavoGlowColorRole) {
    using enum RavoGlowColorRole;
    static constexpr EnumName<RavoGlowColorRole> rows[] = {{primaryBloom, "primaryBloom"},
        {secondaryBloom, "secondaryBloom"}, {ambientLift, "ambientLift"}, {abyssShadow, "abyssShadow"}};
    return rows;
}

RavoBackgroundAtmosphere resolved(
    RavoBackgroundAtmosphere atmosphere, RavoProductPalette palette, const std::optional<QString>& bundleIdentifier) {
    if (atmosphere != RavoBackgroundAtmosphere::automatic)
        return atmosphere;
    const QString identifier = bundleIdentifier.value_or(QString()).trimmed().toLower();
    // The result depends on the number of layouts as well as their order, so adding one can change
    // the look of existing apps. Trimming and lower case make different spellings of an identifier
    // agree.
    if (identifier.startsWith("com.quenlo.") || identifier.startsWith("dev.quenlo."))
        return layouts[fnv1a(identifier.toUtf8()) % std::size(layouts)].atmosphere;
    return defaultAtmosphere(palette);
}

RavoBaseCanvasSpec RavoAtmosphereComposer::baseCanvas(RavoBackgroundAtmosphere atmosphere) {
    return layoutOf(atmosphere).base;
}

std::array<RavoRegionalGlowLobe, 4> RavoAtmosphereComposer::lobes(RavoBackgroundAtmosphere atmosphere) {
    using enum RavoGlowColorRole;
    const auto lobe = [&](int index, RavoGlowColorRole role) {
        const auto& [x, y, radiusX, radiusY, peak] = layoutOf(atmosphere).lobes[index];
        return RavoRegionalGlowLobe{role, {x, y}, radiusX, radiusY, peak, role != abyssShadow};
    };
    // The indices are rows of the layout table, so each row's place there fixes its role.
    return {lobe(0, abyssShadow), lobe(1, primaryBloom), lobe(2, secondaryBloom), lobe(3, ambientLift)};
}

// Expects the lobe at rest on every call. The movement is added to what comes in, so feeding a
// result back would pile up the offsets.
RavoRegionalGlowLobe RavoAtmosphereComposer::animatedLobe(
    RavoRegionalGlowLobe lobe, int index, double seconds, RavoBackgroundMotion motion) {
    using std::cos, std::sin;
    if (motion == RavoBackgroundMotion::still)
        return lobe;
    const double phase = 1.65 * index;
    if (!lobe.scalesWithIntensity) {
        lobe.center += 0.03 * QPointF(sin(0.34 * seconds + phase), cos(0.28 * seconds + 1.2 * phase));
        return lobe;
    }
    const double turn = seconds * (0.68 - 0.11 * (index % 3));
    // Decided before the centre moves, so a lobe cannot switch between the two ranges on its way.
    // The weights of each sum below add up to 1: a central lobe strays at most 0.22 across and
    // 0.10 down, one at a side 0.08 and 0.26.
    const bool isCentral = lobe.center.x() > 0.2 && lobe.center.x() < 0.8;
    lobe.center += QPointF((0.76 * sin(phase + turn) + 0.24 * cos(0.62 * turn - phase)) * (isCentral ? 0.22 : 0.08),
        (0.74 * cos(1.1 * phase + 0.92 * turn) + 0.26 * sin(phase + 1.45 * turn)) * (isCentral ? 0.10 : 0.26));
    const double swell = sin(0.55 * seconds + 1.5 * phase);
    // One radius grows while the other shrinks: at a swell of 1 they are multiplied by 1.15 and
    // 0.89.
    lobe.radiusX *= 1 + 0.15 * swell;
    lobe.radiusY *= 1 - 0.11 * swell;
    const double breath = lobe.role == RavoGlowColorRole::ambientLift ? 0.24 : 0.14;
    // The brightest bloom of the layouts, 0.70, peaks at 0.70 * 1.14 = 0.798, so the limit takes
    // effect only for lobes that the caller has made brighter.
    lobe.peakOpacity = std::min(lobe.peakOpacity * (1 + sin(0.72 * seconds + phase) * breath), 0.82);
    return lobe;
}

const QImage& RavoMicroGrainCache::tileImage() {
    static const QImage tile = [] {
        QImage image(tileDimension, tileDimension, QImage::Format_Grayscale8);
        quint64 state = 0x5241564f;
        // Rows of 128 one-byte pixels need no padding, so the bytes are exactly the pixels.
        for (uchar& pixel : std::span(image.bits(), static_cast<size_t>(image.sizeInBytes()))) {
            state = state * 6364136223846793005U + 1442695040888963407U;
            // The low bits of such a generator repeat after short cycles, so the pixel is taken
            // from higher ones.
            pixel = static_cast<uchar>(state >> 33);
        }
        return image;
    }();
    return tile;
}

} // namespace ravo
