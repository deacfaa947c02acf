#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

TEST(Backdrop, OnlyTheSuitesAppsGetALayoutOfTheirOwn) {
    const auto palette = RavoProductPalette::deepEmerald;
    const auto layoutFor = [&](const QString& id) {
        return resolved(RavoBackgroundAtmosphere::automatic, palette, id);
    };
    EXPECT_EQ(layoutFor("com.quenlo"), defaultAtmosphere(palette));
    EXPECT_EQ(layoutFor(" COM.Quenlo.A\n"), layoutFor("com.quenlo.a"));
    EXPECT_NE(layoutFor("com.quenlo.a"), layoutFor("com.quenlo.b"));
}

TEST(Backdrop, DriftsOnlyWhileItIsSeenAndMotionIsWelcome) {
    ManualClock clock;
    Observable<RavoBackdropConfiguration> config;
    const auto window = showView(RavoGroundBackground(config, clock));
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

    for (const bool animates : {false, true}) {
        runTool("dbus-send",
            {"--type=signal", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings.SettingChanged",
                "string:org.gnome.desktop.interface", "string:enable-animations",
                animates ? "variant:boolean:true" : "variant:boolean:false"});
        ASSERT_TRUE(becomesMoving(animates)) << animates;
    }

    config.edit().motion = RavoBackgroundMotion::still;
    EXPECT_TRUE(becomesMoving(false));
}

} // namespace
} // namespace ravo
