/*
 * Composes the brand mark: the suite's mark alone when there is no identity, the app's emblem
 * alone, or both with a rule between them. rendersSuiteLockup() makes the last choice, and the
 * suite's mark is a vector drawing that scales to any size.
 */
#include "RavoKit/Design/RavoBrandMark.h"

#include "Platform/Views/Canvas.h"
#include "Platform/Views/Containers.h"
#include "RavoKit/Design/Emblems/RavoAppEmblem.h"
#include "RavoKit/Design/Emblems/RavoFlatDraw.h"
#include "RavoKit/Design/RavoBrandMarkGeometry.h"

#include <cmath>

namespace ravo {
namespace {

void drawSuiteMark(QPainter& painter, const QRectF& rect) {
    using namespace RavoBrandMarkGeometry;
    // Both gradients span the whole view box, so the shading runs on across the pieces instead of
    // starting afresh in each.
    QLinearGradient metal(0, 0, viewBoxSize, viewBoxSize);
    metal.setStops({{0, white()}, {0.55, rgb(238, 241, 246)}, {1, rgb(195, 202, 216)}});
    QLinearGradient sheen(0, viewBoxSize, viewBoxSize, 0);
    sheen.setStops({{0.3, white(0)}, {0.5, white(0.55)}, {0.7, white(0)}});

    painter.translate(rect.topLeft());
    painter.scale(rect.width() / viewBoxSize, rect.height() / viewBoxSize);
    for (const Piece& piece : allPieces) {
        const QPainterPath path = RavoFlatDraw::polygon({piece.begin(), piece.end()});
        painter.fillPath(path, metal);
        painter.fillPath(path, sheen);
    }
}

View quenloVectorMark(int edge) {
    return canvas(drawSuiteMark).size(edge, edge);
}

} // namespace

int RavoBrandMark::suiteMarkSize(double size) {
    // Rounds up to whole pixels: a size of 20 gives 23.6 and so 24.
    return static_cast<int>(std::ceil(size * 1.18));
}

bool RavoBrandMark::rendersSuiteLockup() const {
    // An explicit setting wins over the size threshold, but without an identity there is never a
    // lockup.
    return style.identity && showSuiteMark.value_or(size >= automaticLockupMinSize);
}

View RavoBrandMark::view() const {
    if (!style.identity)
        return quenloVectorMark(qRound(size));
    const View emblem = RavoAppEmblem(*style.identity, qRound(size));
    if (!rendersSuiteLockup())
        return emblem;
    // The lower bounds keep small marks legible: at size 16 the rule would be 10 high and becomes
    // 12, and the spacing goes from 4 to 5.
    const View rule = verticalDivider(white(0.24)).height(std::max(qRound(size * 0.62), 12));
    return row(
        {.spacing = std::max(std::round(size * 0.24), 5.0)}, quenloVectorMark(suiteMarkSize(size)), rule, emblem);
}

} // namespace ravo
