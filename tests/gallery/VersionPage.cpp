/*
 * Registers a page with the version badge, the feedback button and the cards of the logs view. The
 * badge and the cards share one logger with four sample entries, held by a SampleLog that the page
 * keeps.
 */
#include "RavoKit/UI/Feedback/RavoFeedbackButton.h"
#include "RavoKit/UI/Version/RavoVersionAndLogsView.h"
#include "RavoKit/UI/Version/RavoVersionBadgeButton.h"
#include "gallery/Gallery.h"
#include "support/core/TestFiles.h"

namespace ravo {
namespace {

struct SampleLog {
    SampleLog() {
        logger.debug("Looking for output devices", "audio");
        logger.info("Scanned 1204 files", "library");
        // Five copies of 41 characters make 205, more than a line of the card should hold.
        logger.warn(QString("A message that is too long for one line. ").repeated(5), "tags");
        logger.error("The device went away", "audio");
    }

    // Declared before the logger, which needs its path and has to be destroyed before the folder
    // goes.
    TemporaryFolder folder;
    RavoAppLogger logger{"RavoMusic", folder.path()};
};

View versionAndFeedback() {
    const auto log = std::make_shared<SampleLog>();
    const RavoAppVersion version = RavoAppVersion::current();
    const auto palette = RavoProductPalette::deepEmerald;
    const View buttons =
        row({.spacing = 24}, RavoVersionBadgeButton{"RavoMusic", version, &log->logger, palette, true, true}.view(),
            RavoFeedbackButton{"RavoMusic", version}.view());
    return scroll(column({.spacing = 14}, gallerySection("Buttons", buttons),
                      RavoVersionAndLogsView{"RavoMusic", version, log->logger, palette}.cards())
                      .padding(20))
        .keep(log);
}

const GalleryPage page("Version", versionAndFeedback);

} // namespace
} // namespace ravo
