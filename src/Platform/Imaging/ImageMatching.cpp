#include "Platform/Imaging/ImageMatching.h"

#include <opencv2/imgproc.hpp>

namespace ravo {
namespace {

/// The pixels as numbers around a mean of 0.
cv::Mat centredPixels(const QImage& image) {
    QImage gray = grayImage(image);
    const cv::Mat bytes(gray.height(), gray.width(), CV_8U, gray.bits(), gray.bytesPerLine());
    cv::Mat pixels;
    bytes.convertTo(pixels, CV_32F, 1, -cv::mean(bytes)[0]);
    return pixels;
}

} // namespace

double ImageFeaturePrint::distanceTo(const ImageFeaturePrint& other) const {
    if (elements.size() != other.elements.size())
        throw ImagingError("The feature prints are not of one kind.");
    return cv::norm(elements, other.elements);
}

ImageFeaturePrint computeFeaturePrint(const QImage& image) {
    constexpr int thumbnailSide = 32;
    constexpr int keptFrequencies = 12;
    cv::Mat thumbnail;
    cv::resize(centredPixels(image), thumbnail, {thumbnailSide, thumbnailSide}, 0, 0, cv::INTER_AREA);
    cv::Mat spectrum;
    cv::dct(thumbnail, spectrum);
    cv::Mat coarse = spectrum(cv::Rect(0, 0, keptFrequencies, keptFrequencies)).clone();

    // The rounding noise of a blank image is no structure, and is not blown up into one.
    coarse /= std::max(cv::norm(coarse), 1.0);
    return {{coarse.begin<float>(), coarse.end<float>()}};
}

std::optional<QPointF> measureShift(const QImage& from, const QImage& to) {
    const cv::Mat first = centredPixels(from);
    const cv::Mat second = centredPixels(to);
    if (first.size() != second.size())
        throw ImagingError("The images differ in size.");
    if (first.rows < 2 || first.cols < 2 || cv::norm(first) < 1 || cv::norm(second) < 1)
        return std::nullopt;

    // Twice the size keeps a long shift from wrapping round, and an even size keeps the centre on a pixel.
    const cv::Size size(2 * cv::getOptimalDFTSize(first.cols), 2 * cv::getOptimalDFTSize(first.rows));
    const auto padded = [size](const cv::Mat& pixels) {
        cv::Mat canvas = cv::Mat::zeros(size, CV_32F);
        pixels.copyTo(canvas(cv::Rect({}, pixels.size())));
        return canvas;
    };
    const cv::Point2d shift = cv::phaseCorrelate(padded(first), padded(second));
    return QPointF(std::round(shift.x), -std::round(shift.y));
}

} // namespace ravo
