/*
 * Drives a window with its own title bar through xdotool, so that moving, resizing, zooming,
 * minimising and closing pass through the window manager. The fixture places the window away from
 * the screen's corner and gives it a header with a button that toggles a popover. The tools return
 * before the window has reacted, so tests poll for the effect before they take the next step.
 */
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "support/views/ViewDriver.h"

#include <QGuiApplication>

namespace ravo {
namespace {

/// A real pointer under a real window manager.
class WindowChrome : public testing::Test {
protected:
    WindowChrome() {
        window.setGeometry(400, 300, 600, 400);
        showWindow(window);
    }

    // Runs while the window member is being initialised, so it may use only members declared
    // before that one.
    View header() {
        const View pill = button(label("Credits"), [this] {
            showsPopover.set(!showsPopover());
        }).popover(showsPopover, [] {
              return box().size(120, 80);
          }).id("pill");
        return ravoUnifiedHeaderBar(pill, 52, 18, 8, clearColor);
    }

    static void movePointer(QPoint point) {
        runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y())});
    }

    void clickOn(const QString& id) {
        const Element& view = findView(window, id);
        movePointer(view.mapToGlobal(view.rect().center()));
        runTool("xdotool", {"click", "1"});
    }

    /// The window manager takes over at some point of the drag, so the pointer keeps going until it has had an effect.
    bool dragUntil(QPoint start, QPoint step, const std::function<bool()>& hasEffect) {
        movePointer(window.mapToGlobal(start));
        runTool("xdotool", {"mousedown", "1"});
        const bool succeeded = eventually([&] {
            // The double dash keeps a negative step from being read as an option.
            runTool("xdotool", {"mousemove_relative", "--", QString::number(step.x()), QString::number(step.y())});
            return hasEffect();
        });
        // The button is released even if the effect never came, or it would stay down for later
        // tests.
        runTool("xdotool", {"mouseup", "1"});
        return succeeded;
    }

    // Must stay ahead of window, whose initialiser calls header() and binds to this value.
    Observable<bool> showsPopover;
    RavoUnifiedTitlebarWindow window{column({}, header(), spacer())};
};

TEST_F(WindowChrome, MovesByItsHeader) {
    const QRect before = window.geometry();
    // The window itself is told only when the move is over.
    const auto placeOnScreen = [&] {
        return runTool("xdotool", {"getwindowgeometry", QString::number(window.winId())});
    };
    // The starting place is read when the lambda is made, before dragUntil presses the button. The
    // point lies halfway down the header of 52.
    EXPECT_TRUE(dragUntil({300, 26}, {1, 1}, [&, start = placeOnScreen()] { return placeOnScreen() != start; }));
    EXPECT_TRUE(eventually([&] { return window.pos() != before.topLeft(); }));
    EXPECT_EQ(window.size(), before.size());
}

class WindowEdge : public WindowChrome, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WindowEdge, ResizesTheWindow) {
    const auto [sideways, upright] = GetParam();
    const QRect before = window.geometry();
    // Gives a point 2 pixels from the border of the 600 by 400 window: {-1, -1} becomes (2, 2) and
    // {1, 0} becomes (598, 200).
    const QPoint edge(300 + sideways * 298, 200 + upright * 198);
    // Sides that are not being pulled must not have moved outward. For {1, 0} the right edge has
    // to grow while left, top and bottom do not.
    const auto hasGrownThere = [&, sideways = sideways, upright = upright] {
        const QRect now = window.geometry();
        return (now.left() < before.left()) == (sideways < 0) && (now.right() > before.right()) == (sideways > 0)
            && (now.top() < before.top()) == (upright < 0) && (now.bottom() > before.bottom()) == (upright > 0);
    };
    EXPECT_TRUE(dragUntil(edge, QPoint(sideways, upright), hasGrownThere));
}

// All eight directions; {0, 0} would be the middle of the window, where there is no edge to pull.
constexpr std::pair<int, int> edges[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
INSTANTIATE_TEST_SUITE_P(Every, WindowEdge, testing::ValuesIn(edges));

TEST_F(WindowChrome, ItsButtonsZoomMinimiseAndClose) {
    const QRect before = window.geometry();
    clickOn("window.zoom");
    ASSERT_TRUE(eventually([&] { return window.isMaximized() && window.geometry().topLeft().isNull(); }));
    clickOn("window.zoom");
    ASSERT_TRUE(eventually([&] { return window.geometry() == before; }));

    clickOn("window.minimize");
    const QString id = QString::number(window.winId());
    ASSERT_TRUE(eventually([&] { return runTool("xprop", {"-id", id, "WM_STATE"}).contains("Iconic"); }));
    // Qt would miss a state that is over before it has looked.
    QGuiApplication::sync();
    runTool("xdotool", {"windowactivate", "--sync", id});
    // The window must be active again before the next real click is aimed at its close button.
    ASSERT_TRUE(eventually([&] { return !window.isMinimized() && window.isActive(); }));

    clickOn("window.close");
    EXPECT_TRUE(eventually([&] { return !window.isVisible(); }));
}

// The button toggles the value, so if the second press has already closed the popover, the click
// that follows must not open it again.
TEST_F(WindowChrome, ASecondClickOnItsButtonClosesAPopoverForGood) {
    clickOn("pill");
    ASSERT_TRUE(eventually([&] { return showsPopover(); }));
    clickOn("pill");
    // Events keep their order, so once this click has acted the one before it has too.
    clickOn("window.close");
    ASSERT_TRUE(eventually([&] { return !window.isVisible(); }));
    EXPECT_FALSE(showsPopover());
}

} // namespace
} // namespace ravo
