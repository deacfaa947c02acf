#pragma once

#include "Platform/Imaging/ImageMatching.h"
#include "Platform/Imaging/TextRecognition.h"

namespace ravo {

using RavoOCRLine = RecognizedLine;

struct RavoOCRResult {
    std::vector<RavoOCRLine> lines;

    QString fullText() const;

    friend bool operator==(const RavoOCRResult&, const RavoOCRResult&) = default;
};

/// Reading and comparing images. Each operation throws ImagingError. They block; any thread.
namespace RavoVisionServices {

/// If the accurate level fails, the fast one is tried. Finding no text is no failure.
RavoOCRResult recognizeText(const QImage& image, const QStringList& languages, bool accurate);

ImageFeaturePrint featurePrint(const QImage& image);

/// How far the content moved, with y upwards; zero if that cannot be told.
QPointF translationalOffset(const QImage& from, const QImage& to);

} // namespace RavoVisionServices
} // namespace ravo
