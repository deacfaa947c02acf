// What one frame costs in a full-size window: of a long list that scrolls, and of a small canvas that changes.

#include "Platform/Views/Scroller.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "support/Figures.h"

#include <QApplication>

using namespace ravo;

namespace {

void paintRow(Cell& cell) {
    const auto [cover, title, album, heart] = splitRow(cell.rect.adjusted(10, 6, -10, -6), 10, 36, unbounded, 175, 28);
    drawBox(cell.painter, cover, {.fill = linearGradient({white(0.2), black(0.2)}, Toward::Bottom), .radius = 6});
    // The title's area serves for two lines, one 8 above its middle and one 9 below. With the
    // album that makes three texts to a row, and the index in them differs from row to row.
    for (const QRectF& line : {title.translated(0, -8), title.translated(0, 9), album})
        drawText(cell.painter, line, formatText("A title that is too long for the album, {}", cell.index), 13, white());
    drawSymbol(cell.painter, heart, "heart", 12, white());
}

// A mean, unlike the quantile that slowFrameMilliseconds() gives: 600 ms for the 300 frames is 2
// ms each, and a few slow frames are spread over the rest.
double millisecondsPerFrame(const std::function<void(int)>& change) {
    constexpr int frames = 300;
    const double total = millisecondsFor([&] {
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            Binding::runPending();
            QApplication::processEvents();
        }
    });
    return total / frames;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application is constructed, since Qt chooses its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ravoInstallTheme(RavoProductPalette::deepEmerald);

    Observable<int> level;
    const View list = lazyList({}, {.count = 100'000, .paint = paintRow});
    const View meter = canvas([&](QPainter& painter, const QRectF& rect) {
        // The left edge follows the level: at 40, 40 % 32 = 8 is cut from the width, so
        // consecutive frames paint different bars.
        drawBox(painter, rect.adjusted(0, level() % 32, 0, 0), {.fill = white(), .radius = 2});
    });
    const View bar = row({}, spacer(), meter.size(158, 32)).padding(18).background(black(0.36));
    RavoUnifiedTitlebarWindow window(
        layers(RavoGroundBackground(RavoProductPalette::deepEmerald), column({}, list, bar)));
    window.resize(1240, 790);
    window.show();
    // Handles the events that showing the window has queued, so that they do not count towards the
    // first timed frames.
    QApplication::processEvents();

    // The cast is unchecked: it holds only while the element of a lazyList() is a Scroller.
    auto& scroller = static_cast<Scroller&>(list.element());
    printFigure(
        "Frame of a scrolling list", millisecondsPerFrame([&](int frame) { scroller.scrollTo(frame * 90); }), "ms", 16);
    printFigure("Frame of a small canvas", millisecondsPerFrame([&](int frame) { level.set(frame); }), "ms");
}
