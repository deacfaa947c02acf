#pragma once

#include "Platform/Imaging/GrayImage.h"

#include <vector>

namespace ravo {

struct RecognizedLine {
    QString text;
    /// In parts of the image's width and height, from its lower left corner.
    QRectF boundingBox;
    /// From 0 to 1.
    float confidence = 0;

    friend bool operator==(const RecognizedLine&, const RecognizedLine&) = default;
};

/// The accurate level works out the page's layout, columns included; the fast one takes it for one block of text.
enum class RecognitionLevel { Accurate, Fast };

/// The image's lines in reading order. `languages` are tags such as "tr-TR", the likeliest first; those that are
/// not installed are passed over, and English is always considered. Throws ImagingError. Blocks; any thread.
std::vector<RecognizedLine> recognizeLines(const QImage& image, const QStringList& languages, RecognitionLevel level);

} // namespace ravo
