#include "RavoKit/Design/RavoBrandMark.h"

#include "Platform/Views/Canvas.h"
#include "Platform/Views/Containers.h"
#include "RavoKit/Design/Emblems/RavoAppEmblem.h"
#include "RavoKit/Design/Emblems/RavoFlatDraw.h"

#include <cmath>

namespace ravo {
namespace {

namespace RavoBrandMarkGeometry {
constexpr double viewBoxSize = 64;
using Piece = std::array<QPointF, 8>;
// clang-format off
constexpr Piece topRightPiece{{{31.95, 3.93}, {46.21, 12.7}, {46.21, 28.72}, {60.73, 37.39},
                               {49.34, 43.59}, {34.02, 34.57}, {34.07, 18.85}, {20.96, 10.63}}};
constexpr Piece leftPiece{{{17.69, 12.39}, {29.83, 19.8}, {29.83, 34.67}, {13.65, 44.25},
                           {13.71, 59.01}, {1.81, 51.66}, {1.86, 38.05}, {17.69, 28.47}}};
constexpr Piece bottomRightPiece{{{31.95, 38.1}, {48.48, 47.98}, {62.19, 40.27}, {62.19, 51.66},
                                  {48.08, 60.07}, {31.9, 50.8}, {16.28, 59.62}, {16.33, 47.27}}};
// clang-format on
constexpr std::array allPieces{topRightPiece, leftPiece, bottomRightPiece};
} // namespace RavoBrandMarkGeometry

void drawSuiteMark(QPainter& painter, const QRectF& rect) {
    using namespace RavoBrandMarkGeometry;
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
    return static_cast<int>(std::ceil(size * 1.18));
}

bool RavoBrandMark::rendersSuiteLockup() const {
    return style.identity && showSuiteMark.value_or(size >= automaticLockupMinSize);
}

View RavoBrandMark::view() const {
    if (!style.identity)
        return quenloVectorMark(qRound(size));
    const View emblem = RavoAppEmblem(*style.identity, qRound(size));
    if (!rendersSuiteLockup())
        return emblem;
    const View rule = verticalDivider(white(0.24)).height(std::max(qRound(size * 0.62), 12));
    return row(
        {.spacing = std::max(std::round(size * 0.24), 5.0)}, quenloVectorMark(suiteMarkSize(size)), rule, emblem);
}

} // namespace ravo
