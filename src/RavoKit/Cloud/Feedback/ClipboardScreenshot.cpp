// Apart from the rest of the service, so that only programs that paste need a display library.

#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace ravo::RavoFeedbackService {
namespace {

// Tries the formats in order: PNG bytes are passed on untouched, then TIFF, then whatever image Qt
// can offer, the last two being encoded as PNG. An empty result means that there was no usable
// image.
QByteArray pngOf(const QMimeData& content) {
    if (const QByteArray png = content.data("image/png"); !png.isEmpty())
        return png;
    QImage image = QImage::fromData(content.data("image/tiff"));
    if (image.isNull())
        image = content.imageData().value<QImage>();
    QBuffer png;
    return !image.isNull() && image.save(&png, "PNG") ? png.data() : QByteArray();
}

} // namespace

std::optional<RavoFeedbackScreenshot> readScreenshotFromPasteboard() {
    // The clipboard may have no data object at all, hence the null check.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    const QByteArray png = content ? pngOf(*content) : QByteArray();
    if (png.isEmpty())
        return std::nullopt;
    const auto seconds = std::int64_t(unixTime(currentDate()));
    // The id isn't named here, so each paste gets a fresh one from the default initialiser.
    return RavoFeedbackScreenshot{
        .filename = formatText("clipboard-{}.png", seconds), .mimeType = "image/png", .data = png};
}

} // namespace ravo::RavoFeedbackService
