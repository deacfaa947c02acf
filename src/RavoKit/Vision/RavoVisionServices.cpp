/*
 * Wraps the platform's text recognition, feature prints and shift measurement in calls that settle
 * what happens on failure: a second try, an error with one fixed message, or a zero offset.
 */
#include "RavoKit/Vision/RavoVisionServices.h"

namespace ravo {

QString RavoOCRResult::fullText() const {
    QStringList texts;
    for (const RavoOCRLine& line : lines)
        texts.append(line.text);
    // The lines keep their order, with no line break after the last; no lines give an empty
    // string.
    return texts.join(u'\n');
}

RavoOCRResult RavoVisionServices::recognizeText(const QImage& image, const QStringList& languages, bool accurate) {
    try {
        return {recognizeLines(image, languages, accurate ? RecognitionLevel::Accurate : RecognitionLevel::Fast)};
    } catch (const ImagingError&) {
        // A failure of this second try is not caught and reaches the caller.
        return {recognizeLines(image, languages, RecognitionLevel::Fast)};
    }
}

ImageFeaturePrint RavoVisionServices::featurePrint(const QImage& image) {
    try {
        return computeFeaturePrint(image);
    } catch (const ImagingError&) {
        throw ImagingError("Could not compute image feature print.");
    }
}

QPointF RavoVisionServices::translationalOffset(const QImage& from, const QImage& to) {
    return measureShift(from, to).value_or(QPointF());
}

} // namespace ravo
