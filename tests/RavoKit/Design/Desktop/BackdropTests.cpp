/*
 * Checks how the backdrop chooses its layout, computes its glow and grain, and decides when to
 * move. The first three tests compare plain values. The last shows a real window on a manual clock
 * and takes a pending alarm as the sign of movement, while it hides the window, sends desktop
 * signals over D-Bus and finally changes the configuration.
 */
#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"
#include "support/views/ViewDriver.h"

#include <set>

namespace ravo {
namespace {

TEST(Backdrop, OnlyTheSuitesAppsGetALayoutOfTheirOwn) {
    const auto palette = RavoProductPalette::deepEmerald;
    const auto layoutFor = [&](const QString& id) {
        return resolved(RavoBackgroundAtmosphere::automatic, palette, id);
    };
    // The bare prefix names no app, so it gets the palette's default. Case and surrounding
    // whitespace in an id make no difference.
    EXPECT_EQ(layoutFor("com.quenlo"), defaultAtmosphere(palette));
    EXPECT_EQ(layoutFor(" COM.Quenlo.A\n"), layoutFor("com.quenlo.a"));
    EXPECT_NE(layoutFor("com.quenlo.a"), layoutFor("com.quenlo.b"));
}

TEST(Backdrop, ALobeAtATimeHasMovedSwollenAndBreathed) {
    using namespace RavoAtmosphereComposer;
    const RavoRegionalGlowLobe bloom = lobes(RavoBackgroundAtmosphere::sidebarBloom)[1];
    // Without motion the lobe must come back exactly equal, whereas the drifting values below are
    // compared to four decimals.
    EXPECT_EQ(animatedLobe(bloom, 1, 2, RavoBackgroundMotion::still), bloom);
    const RavoRegionalGlowLobe moved = animatedLobe(bloom, 1, 2, RavoBackgroundMotion::oceanDrift);
    EXPECT_NEAR(moved.center.x(), 0.0922, 1e-4);
    EXPECT_NEAR(moved.center.y(), 0.1441, 1e-4);
    EXPECT_NEAR(moved.radiusX, 0.3186, 1e-4);
    EXPECT_NEAR(moved.peakOpacity, 0.7051, 1e-4);
}

TEST(Backdrop, TheGrainIsEvenNoise) {
    const QImage& tile = RavoMicroGrainCache::tileImage();
    const std::span pixels(tile.constBits(), static_cast<size_t>(tile.sizeInBytes()));
    // The size also shows that a pixel takes one byte and rows have no padding, so the set below
    // counts grey levels and must find all 256.
    ASSERT_EQ(pixels.size(), 128 * 128);
    EXPECT_EQ(std::set(pixels.begin(), pixels.end()).size(), 256);
}

TEST(Backdrop, DriftsOnlyWhileItIsSeenAndMotionIsWelcome) {
    ManualClock clock;
    Observable<RavoBackdropConfiguration> config;
    const auto window = showView(RavoGroundBackground(config, clock));
    // Each poll moves the clock by 0.1 seconds, so that due frames run and either schedule another
    // alarm or let the movement end.
    const auto becomesMoving = [&](bool isMoving) {
        return eventually([&] {
            clock.advance(Seconds(0.1));
            return clock.nextAlarm().has_value() == isMoving;
        });
    };
    ASSERT_TRUE(becomesMoving(true));
    const QImage first = screenshot(*window);
    clock.advance(Seconds(2));
    EXPECT_NE(screenshot(*window), first);

    window->hide();
    ASSERT_TRUE(becomesMoving(false));
    showWindow(*window);
    ASSERT_TRUE(becomesMoving(true));

    // Off comes before on, so that the backdrop is moving again for the next part. The screen
    // saver loop blanks first for the same reason.
    for (const bool animates : {false, true}) {
        runTool("dbus-send",
            {"--type=signal", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings.SettingChanged",
                "string:org.gnome.desktop.interface", "string:enable-animations",
                animates ? "variant:boolean:true" : "variant:boolean:false"});
        ASSERT_TRUE(becomesMoving(animates)) << animates;
    }

    for (const bool isBlanked : {true, false}) {
        runTool("dbus-send",
            {"--type=signal", "/ScreenSaver", "org.freedesktop.ScreenSaver.ActiveChanged",
                isBlanked ? "boolean:true" : "boolean:false"});
        ASSERT_TRUE(becomesMoving(!isBlanked)) << isBlanked;
    }
    config.edit().motion = RavoBackgroundMotion::still;
    EXPECT_TRUE(becomesMoving(false));
}

} // namespace
} // namespace ravo
