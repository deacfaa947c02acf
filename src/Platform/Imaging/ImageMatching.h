#pragma once

// Comparing images. Both operations throw ImagingError. They block; any thread.

#include "Platform/Imaging/GrayImage.h"

#include <vector>

namespace ravo {

/// A few numbers that describe an image's coarse structure, whatever its size, brightness and contrast.
struct ImageFeaturePrint {
    std::vector<float> elements;

    /// 0 for alike images, and at most 2.
    double distanceTo(const ImageFeaturePrint& other) const;
};

ImageFeaturePrint computeFeaturePrint(const QImage& image);

/// How far the content moved between two images of one size, in whole pixels: x to the right and y upwards.
/// None if they have nothing in common to go by.
std::optional<QPointF> measureShift(const QImage& from, const QImage& to);

} // namespace ravo
