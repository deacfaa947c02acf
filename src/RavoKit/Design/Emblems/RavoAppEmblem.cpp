/*
 * Shows an app's emblem image in a square canvas, recoloured with the element's text colour when
 * it serves as a template.
 */
#include "RavoKit/Design/Emblems/RavoAppEmblem.h"

#include "Platform/Views/Canvas.h"
#include "RavoKit/Design/Emblems/RavoEmblemRenderer.h"

namespace ravo {
namespace {

QImage tinted(QImage image, const QColor& color) {
    QPainter painter(&image);
    // SourceIn takes the new colour but keeps the image's alpha, so clear and faint parts stay so.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF({}, image.deviceIndependentSize()), color);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace

View RavoAppEmblem(RavoAppIdentity app, int size, bool asTemplate) {
    const auto paint = [=](QPainter& painter, const QRectF& rect, const Element& element) {
        const QImage emblem = RavoEmblemRenderer::image(app, size, 2);
        painter.drawImage(rect, asTemplate ? tinted(emblem, element.textColor()) : emblem);
    };
    return styledCanvas(paint).size(size, size);
}

} // namespace ravo
