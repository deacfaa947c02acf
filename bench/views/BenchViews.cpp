// What the animated background costs behind the controls of a full-size window.

#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "support/Figures.h"
#include "support/views/ViewDriver.h"

#include <QApplication>

namespace ravo {
namespace {

View cards() {
    std::vector<View> rows;
    for (int number = 1; number <= 10; ++number) {
        rows.push_back(row({}, label(formatText("Card {}", number)), spacer(), glassButton("Open", "folder", [] {}))
                           .padding(14)
                           .background(RavoGlassTokens::surface1, 12));
    }
    return column({}, rows).padding(24);
}

// Lets one second pass unmeasured, so that the change just made does not count, then measures over
// three.
double settledCost() {
    runEventLoopFor(Seconds(1));
    return percentOfACore(Seconds(3));
}

void measureBackground() {
    Observable<RavoBackdropConfiguration> configuration;
    // The background gets a function that reads the configuration, not a fixed value, so one
    // window can serve all three measurements.
    RavoUnifiedTitlebarWindow window(layers(RavoGroundBackground([&] { return configuration(); }), cards()));
    window.resize(1240, 790);
    showWindow(window);
    printFigure("Animated background, moving", settledCost(), "% of a core");

    configuration.set({.reduceMotion = true});
    // The goal of 0.1 % allows 3 ms of processor time in the three seconds measured.
    printFigure("Animated background, with reduced motion", settledCost(), "% of a core", 0.1);

    // Full motion is put back before the window is minimised. Otherwise the last figure could be
    // low because of the reduced motion, and would say nothing about minimising.
    configuration.set({});
    runEventLoopFor(Seconds(0.3));
    window.showMinimized();
    printFigure("Animated background, minimised", settledCost(), "% of a core", 0.1);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    ravo::ravoInstallTheme(ravo::RavoProductPalette::deepViolet);
    ravo::measureBackground();
}
