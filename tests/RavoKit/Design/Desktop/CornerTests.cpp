/*
 * Compares window corners as they appear on the real screen, with or without a compositor.
 */
#include "Platform/Views/Containers.h"
#include "support/views/ViewDriver.h"

#include <QProcess>

namespace ravo {
namespace {

QColor screenColorAt(QPoint point) {
    // The root window is captured because a picture taken from the widget itself would not show
    // what the compositor leaves visible.
    const QByteArray png = runTool("import", {"-window", "root", "png:-"});
    return QImage::fromData(png).pixelColor(point);
}

TEST(WindowCorners, AreRoundUnderACompositorAndFilledWithoutOne) {
    // The search exits with 0 when it finds a window of that name, which stands for a running
    // compositor.
    const bool isComposited = QProcess::execute("xdotool", {"search", "--name", "xcompmgr"}) == 0;
    const auto window = showView(box().background(rgb(255, 0, 0)), {300, 200});
    const auto isRedAt = [&](QPoint point) {
        const QColor color = screenColorAt(window->mapToGlobal(point));
        return color.red() > 200 && color.green() < 100;
    };
    ASSERT_TRUE(eventually([&] { return isRedAt({150, 100}); }));
    EXPECT_EQ(isRedAt({0, 0}), !isComposited);
    EXPECT_EQ(isRedAt({299, 199}), !isComposited);

    window->showMaximized();
    EXPECT_TRUE(eventually([&] { return window->width() > 300 && isRedAt({0, 0}); }));
}

} // namespace
} // namespace ravo
