/*
 * Shows the suite's banner, quick actions strip, header pill and gauge card with hand-made values,
 * then reads back their texts and clicks their buttons. Command line tools are small scripts in a
 * temporary folder at the front of PATH, so a click can run one without the real app. What the
 * views report lands in heard, by way of the hear callback.
 */
#include "RavoKit/UI/Suite/RavoOffloadProgressBanner.h"
#include "RavoKit/UI/Suite/RavoSuiteQuickActionsStrip.h"
#include "RavoKit/UI/Suite/RavoVirtualMemoryViews.h"
#include "support/core/Testing.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct SuiteViews : testing::Test {
    TemporaryFolder tools;
    QStringList heard;
    // Captures the fixture, which outlives every window in a test, so a late report still has a
    // list to go to.
    const SuiteFeedback hear = [this](const QString& text) { heard.append(text); };

    // The folder goes in front, so that a script here wins over a real tool of the same name,
    // while the rest of PATH stays usable.
    void SetUp() override { qputenv("PATH", tools.path().bytes() + ':' + qgetenv("PATH")); }
    void installTool(RavoSuiteApp app) const {
        tools.writeScript(FilePath(cliBinaryNames(app).first()), "echo Tool ran");
    }
};

TEST_F(SuiteViews, TheBannerFollowsARunToItsEnd) {
    // A fraction of 0.125 is 12.5 percent and shows rounded as 13%. The 2000 target bytes show as
    // 2.0 KB, so a kilobyte counts as 1000 bytes.
    Observable<RavoHeadroomOffloadLiveProgress> run(
        {.isRunning = true, .stepIndex = 2, .totalSteps = 4, .fractionCompleted = 0.125, .targetBytes = 2000});
    const auto window = showView(RavoOffloadProgressBanner(
        run, false, [&] { hear("cancel"); }, [&] { hear("dismiss"); }));
    EXPECT_THAT(shownTexts(*window), IsSupersetOf({"STEP 2/4", "0 B / 2.0 KB", "13%"}));
    click(findView(*window, "cancelOffload"));

    // A fraction this large does not fit an integer as a percentage, and converting it unchecked
    // would be undefined in C++. The banner must stop at the largest 64-bit value instead.
    run.set({.isCompletedSummary = true, .fractionCompleted = 1e300});
    processEvents();
    EXPECT_THAT(shownTexts(*window), IsSupersetOf({"DONE", "9223372036854775807%"}));
    EXPECT_FALSE(hasView(*window, "cancelOffload"));
    click(findView(*window, "dismissOffload"));
    EXPECT_THAT(heard, ElementsAre("cancel", "dismiss"));
}

TEST_F(SuiteViews, TheStripOffersWhatIsThereAndReportsEvenAfterItIsGone) {
    Observable<std::optional<RavoVirtualMemorySummary>> memory;
    // With no tools installed and no memory summary the strip has nothing to offer and shows no
    // text at all.
    auto window = showView(RavoSuiteQuickActionsStrip(RavoSuiteApp::ravoReaper, memory, std::nullopt, true, hear));
    EXPECT_TRUE(shownTexts(*window).isEmpty());

    // The strip is already on screen when the scripts appear, so it has to look for tools again
    // after it was built.
    for (const RavoSuiteApp app : {RavoSuiteApp::ravoHeadroom, RavoSuiteApp::ravoReaper, RavoSuiteApp::ravoSensors})
        installTool(app);
    memory.set(RavoVirtualMemorySummary{.frozenAppCount = 3});
    processEvents();
    EXPECT_THAT(shownTexts(*window), ElementsAre("Smart RAM Offload", "Thaw Apps (3)", "Sensors HUD"));

    // The script is enough for the sensors button to be offered, but not for the press to succeed:
    // it reports at once that the app is not installed.
    click(findView(*window, "sensorsToggleHUD"));
    click(findView(*window, "headroomThawAll"));
    // The window goes while the thaw tool may still be running. Its output must reach heard all
    // the same, which makes two reports.
    window.reset();
    ASSERT_TRUE(eventually([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre("RavoSensors is not installed", "Tool ran"));
}

TEST_F(SuiteViews, ALanguageThatTheHostFixesHoldsForEveryTextAndReport) {
    constexpr RavoLanguage turkish = RavoLanguage::tr;
    installTool(RavoSuiteApp::ravoReaper);
    // No RAM figures are given, so the effective size is the 2000 bytes of the disk pool alone,
    // 2.0 KB. The frozen count of 3 comes from here, while the 2 on the kill button comes from the
    // live status below.
    const RavoVirtualMemorySummary memory{.activeDiskPoolCount = 1, .diskPoolVirtualBytes = 2000, .frozenAppCount = 3};
    const RavoHeadroomOffloadLiveProgress run{.stepIndex = 3, .totalSteps = 4, .phaseTitleTR = "Dalga"};
    // Each view is handed the language by itself; the current language is not changed. A view that
    // ignored its argument would show a text missing from the list below.
    const auto window = showView(column({},
        RavoSuiteQuickActionsStrip(
            RavoSuiteApp::ravoMusic, memory, RavoReaperLiveStatus{.problematicCount = 2}, false, hear, turkish),
        RavoOffloadProgressBanner(run, false, {}, {}, turkish), RavoVirtualMemoryHeaderPill(memory, {}, turkish),
        RavoVirtualMemoryGaugeCard(memory, white(), RavoSuiteApp::ravoMusic, hear, turkish)));
    EXPECT_THAT(shownTexts(*window),
        IsSupersetOf({"Suite Hızlı İşlemler", "Donmuşları Öldür (2)", "ADIM 3/4", "Dalga", "1. Bellek Ölçümü",
            "Sanal Bellek: Pool 2.0 KB", "AÇIK", "Efektif: 2.0 KB", "Fiziksel RAM", "Kapalı", "3 donuk"}));
    click(findView(*window, "reaperOpenCrosshair"));
    // Read without waiting, so this report must come within the click itself, in the fixed
    // language too.
    EXPECT_THAT(heard, ElementsAre("RavoReaper kurulu değil"));
}

TEST_F(SuiteViews, TheCardShowsAnIdleMachineAndRunsTheTool) {
    installTool(RavoSuiteApp::ravoHeadroom);
    // All values are left at their defaults. The total is then zero, and the percentage must still
    // read 0% rather than the result of a division by zero.
    const RavoVirtualMemorySummary idle;
    const auto window = showView(column({}, RavoVirtualMemoryHeaderPill(idle, {}),
        RavoVirtualMemoryGaugeCard(idle, white(), RavoSuiteApp::ravoMusic, hear)));
    EXPECT_THAT(
        shownTexts(*window), IsSupersetOf({"VM ON", "STANDBY", "0 B / 0 B (0%)", "0 B (Standby)", "Off", "0 frozen"}));
    EXPECT_FALSE(hasView(*window, "diskLab"));
    click(findView(*window, "smartOffload"));
    // The tool runs as a process of its own, so its output comes some time after the click.
    ASSERT_TRUE(eventually([&] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, Contains("Tool ran"));
}

} // namespace
} // namespace ravo
