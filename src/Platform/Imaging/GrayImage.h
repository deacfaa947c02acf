#pragma once

#include "Platform/Base/Error.h"

#include <QImage>
#include <QPainter>

// Prepares an image for recognition and matching. Any thread.

namespace ravo {

class ImagingError : public Error {
public:
    using Error::Error;
};

/// The image as it would look on white paper, one byte to a pixel. Throws ImagingError for an empty one.
inline QImage grayImage(QImage image) {
    if (image.isNull())
        throw ImagingError("The image is empty.");
    image.setDevicePixelRatio(1);
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, image);
    return paper.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace ravo
