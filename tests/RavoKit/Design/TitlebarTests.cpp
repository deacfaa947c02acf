/*
 * Checks the space kept for the window buttons, the header's reaction to a double click, the
 * initial keyboard focus and the smallest window size. Metrics and minimum sizes are compared as
 * plain numbers first, then seen at work in shown windows. Where a preference or option decides, a
 * fresh window is built for each value.
 */
#include "Platform/Base/UserDefaults.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoDesktopWindowSizing.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

using Metrics = RavoUnifiedTitlebarMetrics;

TEST(Titlebar, MetricsRoundUpAndFallBack) {
    // Sums are rounded up: 68.2 + 14 = 82.2 becomes 83, and 27.5 + 14 = 41.5 becomes 42. Zero
    // measurements are replaced by stock ones, and full screen ignores the measurements given.
    EXPECT_EQ(Metrics::calculate(68.2, 20, 27.5, false, 16, 14, 14), (Metrics{83, 20, 27.5, 42, false}));
    EXPECT_EQ(Metrics::calculate(0, 0, 0, false, 16, 14, 14), (Metrics{93, 26, 23, 37, false}));
    EXPECT_EQ(Metrics::calculate(79, 20, 33, true, 16, 14, 14), (Metrics{16, 26, 0, 16, true}));
}

TEST(Titlebar, ContentClearsTheTrafficLightsExceptInFullScreen) {
    const View title = label("Title");
    RavoUnifiedTitlebarWindow studio(column({}, ravoUnifiedHeaderBar(title, 52, 18, 8, clearColor), spacer()));
    studio.resize(600, 400);
    showWindow(studio);
    EXPECT_EQ(title.element().pos(), QPoint(93, 18));
    studio.showFullScreen();
    EXPECT_TRUE(eventually([&] { return title.element().x() == 16 && !hasView(studio, "window.close"); }));

    const View sidebar = box();
    RavoUnifiedTitlebarWindow other(
        ravoSidebarTitlebarClearance(sidebar, 5), {.mode = RavoUnifiedTitlebarMode::fullHeightSidebar});
    other.resize(600, 400);
    showWindow(other);
    // The stock clearance of 37 plus the 5 asked for.
    EXPECT_EQ(sidebar.element().y(), 42);
}

TEST(Titlebar, ADoubleClickOnTheEmptyHeaderFollowsThePreference) {
    // The value is case-sensitive: "None" switches the action off, while "none" is unknown and
    // maximises, as a missing preference does.
    const std::pair<Json, Qt::WindowState> cases[] = {{"Minimize", Qt::WindowMinimized}, {"None", Qt::WindowNoState},
        {"none", Qt::WindowMaximized}, {Json(), Qt::WindowMaximized}};
    for (const auto& [preference, expected] : cases) {
        UserDefaults::standard().set("AppleActionOnDoubleClick", preference);
        const View header = ravoUnifiedHeaderBar(iconButton("plus", {}), 52, 18, 8, clearColor);
        RavoUnifiedTitlebarWindow window(header);
        window.resize(600, 52);
        showWindow(window);
        doubleClick(findView(window, "plus"));
        // A double click on a button belongs to the button and must not reach the header's action.
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
        doubleClick(header.element());
        EXPECT_EQ(window.windowState(), expected) << preference.encoded().toStdString();
    }
}

TEST(Titlebar, TheFirstFieldStartsWithTheKeyboardOnlyIfTheWindowDoesNotHoldIt) {
    for (const bool holds : {true, false}) {
        Observable<QString> query;
        RavoUnifiedTitlebarWindow window(
            row({}, iconButton("plus", {}), textField(query)), {.holdsInitialFocus = holds});
        window.resize(600, 400);
        showWindow(window);
        typeText("a");
        // When the window holds the focus the typed letter reaches no field. Otherwise the text
        // field gets it, although the button comes first in the row.
        EXPECT_EQ(query(), holds ? "" : "a");
    }
}

TEST(WindowSizing, TheMinimumGivesWayToASmallScreen) {
    using RavoDesktopWindowSizing::resolveMinimumSize;
    EXPECT_EQ(resolveMinimumSize({1200, 800}, {1440, 875}), QSize(1200, 800));
    // The screen less 24 by 40 is the limit: 1000 by 600 leaves 976 by 560. On 800 by 500 that
    // would be 776 by 460, but the result stops at 880 by 520, even though this exceeds the
    // screen.
    EXPECT_EQ(resolveMinimumSize({1200, 800}, {1000, 600}), QSize(976, 560));
    EXPECT_EQ(resolveMinimumSize({1200, 800}, {800, 500}), QSize(880, 520));

    Surface window(box());
    window.resize(1200, 300);
    EXPECT_EQ(ravoApplyDesktopMinimumSize(window, {700, 400}), QSize(700, 400));
    // Only the height was below the minimum, so the width of 1200 stays.
    EXPECT_EQ(window.size(), QSize(1200, 400));
}

} // namespace
} // namespace ravo
