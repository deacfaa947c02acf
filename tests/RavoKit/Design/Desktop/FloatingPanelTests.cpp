/*
 * Covers where a floating panel is placed, how it is dismissed, how it is dragged by its content,
 * and when a region reports a tear-off. Dismissal uses real key presses and window focus, so those
 * steps wait for the window system. Dragging uses simulated events and a pointer position supplied
 * by the test, and callbacks collect their reports in order.
 */
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoPanelDragging.h"
#include "support/core/TestFiles.h"
#include "support/views/ViewDriver.h"

#include <QGuiApplication>

namespace ravo {
namespace {

TEST(FloatingPanel, SitsAboveTheMiddleButClearOfTheBottom) {
    // Horizontally (1000 - 200) / 2 = 400. Vertically the gap below the panel wins over its top
    // edge: 760 high gives -20 and 840 high gives -64, both above the area.
    EXPECT_EQ(centeredPanelOrigin({200, 760}, {0, 0, 1000, 800}), QPoint(400, 800 - 60 - 760));
    EXPECT_EQ(centeredPanelOrigin({200, 840}, {0, 0, 1000, 800}), QPoint(400, 800 - 24 - 840));
}

TEST(FloatingPanel, IsDismissedOnceByEscapeAndByLosingTheKeyboard) {
    const auto other = showView(box());
    int dismissals = 0;
    RavoFloatingPanelController controller({200, 100}, true, [&] { ++dismissals; });
    const auto show = [&] {
        const View content = box();
        controller.show(true, QRect(300, 300, 10, 10), [&] { return content; });
        const QWidget* panel = content.element().window();
        // Focus is awaited as well as position, or Escape could go to the other window. The
        // panel's lower edge is level with the anchor's: 300 + 10 - 100 = 210.
        return eventually([&] {
            return QGuiApplication::focusWindow() == panel->windowHandle() && panel->pos() == QPoint(300, 210);
        });
    };
    ASSERT_TRUE(show());
    runTool("xdotool", {"key", "Escape"});
    ASSERT_TRUE(eventually([&] { return !controller.isVisible() && other->isActiveWindow(); }));
    // Escape also costs the panel the keyboard, yet the two together count as one dismissal.
    EXPECT_EQ(dismissals, 1);

    ASSERT_TRUE(show());
    other->activateWindow();
    ASSERT_TRUE(eventually([&] { return !controller.isVisible(); }));
    EXPECT_EQ(dismissals, 2);
}

TEST(FloatingPanel, ADragMovesItWithoutPressingTheButtonBeneath) {
    int clicks = 0;
    Observable<QString> typed;
    RavoDraggableFloatingPanel panel(
        column({}, button(label("Go"), [&] { ++clicks; }).id("go"), textField(typed).id("field")).padding(20));
    panel.setGeometry(300, 300, 200, 120);
    showWindow(panel);
    QStringList reports;
    panel.onDragBegan = [&](QRect) { reports << "began"; };
    panel.onDragEnded = [&](QPoint) { reports << "ended"; };
    panel.onDragCancelled = [&] { reports << "cancelled"; };
    QPoint pointer;
    panel.screenMouseLocationProvider = [&] { return pointer; };
    // The drag distance comes from the supplied pointer. The hover of one pixel is there to
    // deliver a move event, upon which the panel reads it.
    const auto pressAndMove = [&](const QString& id, int distance) -> Element& {
        Element& view = findView(panel, id);
        pressMouse(view);
        pointer.rx() += distance;
        hover({view, view.rect().center() + QPoint(1, 0)});
        return view;
    };

    // Three pixels are too few for a drag, so this remains a click and accounts for the single one
    // expected below. A press in the text field starts no drag at any distance tried here.
    releaseMouse(pressAndMove("go", 3));
    releaseMouse(pressAndMove("field", 50));
    EXPECT_TRUE(reports.isEmpty());
    const int startX = panel.x();
    releaseMouse(pressAndMove("go", 50));
    EXPECT_TRUE(eventually([&] { return panel.x() == startX + 50; })) << startX << " to " << panel.x();
    EXPECT_EQ(clicks, 1);

    Element& held = pressAndMove("go", 50);
    // Escape ends the drag while the button is still down, so the report is "cancelled" without
    // "ended", and the drag cursor must be gone before the release.
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(reports, testing::ElementsAre("began", "ended", "began", "cancelled"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    releaseMouse(held);
}

TEST(TearOffRegion, ReportsADropOnlyOutsideTheWindow) {
    QStringList reports;
    const View region = RavoTearOffDragRegion(
        [&](bool isOutside) { reports << (isOutside ? "out" : "in"); }, [&](QPoint) { reports << "dropped"; });
    const auto window = showView(region, {200, 100});
    // The window is 200 wide, so 202 is just past its edge and still within the tolerance. At 260
    // the region reports "out", then "in" to reset the state, then the drop.
    drag(region.element(), {50, 50}, {202, 50});
    EXPECT_TRUE(reports.isEmpty());
    drag(region.element(), {100, 50}, {260, 50});
    EXPECT_THAT(reports, testing::ElementsAre("out", "in", "dropped"));
}

} // namespace
} // namespace ravo
