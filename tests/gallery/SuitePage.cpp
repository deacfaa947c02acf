/*
 * Shows strips, header pills, banners and gauge cards with fixed sample numbers, for an idle and a
 * busy machine. Before a view is made, it writes desktop entries for three sibling apps into a
 * temporary folder and points XDG_DATA_DIRS there, so the siblings on offer do not depend on the
 * machine. The page keeps that folder for as long as it lives.
 */
#include "RavoKit/UI/Suite/RavoOffloadProgressBanner.h"
#include "RavoKit/UI/Suite/RavoSuiteQuickActionsStrip.h"
#include "RavoKit/UI/Suite/RavoVirtualMemoryViews.h"
#include "gallery/Gallery.h"
#include "support/core/TestFiles.h"

namespace ravo {
namespace {

constexpr std::int64_t gigabyte = 1'000'000'000;

/// The strip and the card offer only what is installed.
std::shared_ptr<TemporaryFolder> installSiblings() {
    // The caller has to hold on to the returned pointer: the variable goes on naming this folder,
    // which ends with its last owner.
    const auto folder = std::make_shared<TemporaryFolder>();
    for (const char* app : {"ravoheadroom", "ravoreaper", "ravosensors"})
        folder->write(FilePath(formatText("applications/com.quenlo.{}.desktop", app)), "[Desktop Entry]\nExec=true\n");
    // This holds for the whole process and is not undone, and building the page again points it at
    // a new folder.
    qputenv("XDG_DATA_DIRS", folder->path().bytes());
    return folder;
}

View suite() {
    const auto siblings = installSiblings();
    // Here 5 of 16 GB in use is about 31 percent; the busy sample has 14 of 16, or 87.5 percent,
    // and a quarter of its swap in use.
    const RavoVirtualMemorySummary idle{.physicalTotalBytes = 16 * gigabyte, .physicalUsedBytes = 5 * gigabyte};
    const RavoVirtualMemorySummary busy{.physicalTotalBytes = 16 * gigabyte,
        .physicalUsedBytes = 14 * gigabyte,
        .swapTotalBytes = 4 * gigabyte,
        .swapUsedBytes = gigabyte,
        .swapFileCount = 2,
        .isRavoHeadroomRunning = true,
        .activeDiskPoolCount = 1,
        .diskPoolVirtualBytes = 8 * gigabyte,
        .diskPoolActualDiskBytes = 3 * gigabyte,
        .diskPoolNames = {"Render cache"},
        .frozenAppCount = 3,
        .reclaimedFromFrozenBytes = 2 * gigabyte};
    // The fraction is given on its own and not derived from the other numbers: 0.42 stands beside
    // step 2 of 4 and 1 of 4 GB.
    const RavoHeadroomOffloadLiveProgress running{.isRunning = true,
        .stepIndex = 2,
        .totalSteps = 4,
        .fractionCompleted = 0.42,
        .phaseTitleEN = "Freezing idle apps",
        .phaseTitleTR = "Pasif uygulamalar donduruluyor",
        .detailEN = "3 of 7 apps",
        .allocatedBytes = gigabyte,
        .targetBytes = 4 * gigabyte};
    const RavoHeadroomOffloadLiveProgress done{
        .isCompletedSummary = true, .fractionCompleted = 1, .phaseTitleEN = "2.00 GB freed"};
    const auto player = RavoSuiteApp::ravoMusic;
    const Action nothing = [] {};
    const QColor accent = accentColor(RavoProductPalette::deepEmerald);

    return scroll(column({.spacing = 12},
                      RavoSuiteQuickActionsStrip(player, busy, RavoReaperLiveStatus{.problematicCount = 2}, false, {}),
                      RavoSuiteQuickActionsStrip(player, std::nullopt, std::nullopt, true, {}),
                      row({}, RavoVirtualMemoryHeaderPill(idle, nothing), RavoVirtualMemoryHeaderPill(busy, nothing)),
                      RavoOffloadProgressBanner(running, false, nothing, nothing),
                      RavoOffloadProgressBanner(done, true, nothing, nothing).maxWidth(380),
                      RavoVirtualMemoryGaugeCard(busy, accent, player, {}),
                      RavoVirtualMemoryGaugeCard(idle, accent, player, {}).maxWidth(420))
                      .padding(20))
        .keep(siblings);
}

const GalleryPage page("Suite", suite);

} // namespace
} // namespace ravo
