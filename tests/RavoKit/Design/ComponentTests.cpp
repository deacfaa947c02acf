/*
 * Shows the design components in test windows and checks what a user would meet: colours, sizes,
 * texts, menus and the effect of clicks. State sits in observables or two-way bindings outside the
 * views, so a test changes it or clicks, lets pending updates run and reads the window again. The
 * palette and brand mark tests need no window, as they compare computed values.
 */
#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoExperienceModeSwitcher.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoLanguagePicker.h"
#include "RavoKit/Design/RavoToastBanner.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Palette, IsKnownByItsExactNameAndRoundsItsStops) {
    EXPECT_EQ(fromRawValue<RavoProductPalette>("deepEmerald"), RavoProductPalette::deepEmerald);
    // Matching is case-sensitive, and an unknown name gives no value instead of a default palette.
    EXPECT_EQ(fromRawValue<RavoProductPalette>("DeepEmerald"), std::nullopt);
    EXPECT_THAT(rgbStops(RavoProductPalette::deepCobalt),
        ElementsAre(ElementsAre(0.114, 0.306, 0.537), ElementsAre(0.086, 0.2, 0.369), ElementsAre(0.051, 0.11, 0.22)));
    // Only the low three bytes count: 0B, 06 and 1C are 11, 6 and 28. The leading AB does not
    // become an alpha value.
    EXPECT_EQ(hexColor(0xAB0B061C), QColor(11, 6, 28));
    // An automatic default would leave the choice of atmosphere unresolved, so each palette has to
    // name a concrete one.
    for (const RavoProductPalette palette : allCases<RavoProductPalette>())
        EXPECT_NE(rawValue(defaultAtmosphere(palette)), "automatic");
}

TEST(GroundBackground, RunsThroughThePaletteUnderAGlow) {
    const auto window = showView(RavoGroundBackground(RavoProductPalette::deepEmerald), {1240, 790});
    const QImage image = screenshot(*window);
    EXPECT_EQ(image.pixelColor(620, 395), QColor(16, 63, 61));
    EXPECT_NEAR(image.pixelColor(10, 10).red(), 42, 1);
    EXPECT_NEAR(image.pixelColor(1230, 780).green(), 33, 1);
}

// A lockup's width adds a part as wide as the lockup is high, a gap, a line of 1, a second gap and
// the mark's own size: at 18 that is 22 + 5 + 1 + 5 + 18 = 51. It starts at 18, while 17.9 stays
// single and rounds up to 18. The flag overrides the size either way, but the suite's mark stays
// single even when told true.
TEST(BrandMark, TheSizeDecidesOnTheLockupUnlessTold) {
    const auto player = RavoBrandMarkStyle::app(RavoAppIdentity::ravoMusic);
    const struct {
        RavoBrandMark mark;
        QSize size;
    } cases[] = {
        {{17.9, player}, {18, 18}},
        {{18, player}, {22 + 5 + 1 + 5 + 18, 22}},
        {{25, player}, {30 + 6 + 1 + 6 + 25, 30}},
        {{50, player}, {59 + 12 + 1 + 12 + 50, 59}},
        {{24, player, false}, {24, 24}},
        {{10, player, true}, {12 + 5 + 1 + 5 + 10, 12}},
        {{40, RavoBrandMarkStyle::quenloSuite(), true}, {40, 40}},
    };
    for (const auto& [mark, size] : cases)
        EXPECT_EQ(mark.view().element().idealSize(), size) << mark.size;
}

TEST(Toast, ComesAndGoesAndTakesClicksOnlyWhenAsked) {
    for (const RavoToastClicks clicks : {RavoToastClicks::passThrough, RavoToastClicks::stop}) {
        Observable<std::optional<QString>> message;
        int clicksBeneath = 0;
        const auto window =
            showView(layers(box().onClick([&] { ++clicksBeneath; }), ravoToastLayer(message, false, 102, clicks)));
        EXPECT_FALSE(hasView(*window, "toast"));

        message.set("Saved");
        // The toast moves into place, so its existence is not enough. The click has to wait until
        // it rests 102 above the bottom row, at 479 - 102 = 377.
        ASSERT_TRUE(eventually(
            [&] { return hasView(*window, "toast") && findView(*window, "toast").geometry().bottom() == 479 - 102; }));
        click(findView(*window, "toast"));
        EXPECT_EQ(clicksBeneath, clicks == RavoToastClicks::stop ? 0 : 1);

        message.set(std::nullopt);
        Binding::runPending();
        // Clearing the message only starts the departure. After the pending update the widget is
        // still visible, and it goes a little later.
        EXPECT_TRUE(window->findChild<QWidget*>("toast")->isVisible());
        EXPECT_TRUE(eventually([&] { return !hasView(*window, "toast"); }));
    }
}

TEST(LanguagePicker, StoresTheChoiceAndKeepsFollowingTheSystemWhenTheOwnerEchoesIt) {
    const TwoWay<RavoLanguage> language{RavoLanguage::current, RavoLanguage::setCurrent};
    const auto window = showView(column({}, RavoLanguagePicker(language, true), RavoLanguageMenuButton(language)));
    EXPECT_THAT(shownTexts(*window), ElementsAre("Language", "System Language (English)", "EN"));

    click(findView(*window, "languagePicker"));
    EXPECT_EQ(menuTitles().size(), 39);
    chooseMenuItem("Türkçe (Turkish)");
    EXPECT_EQ(RavoLanguage::storedPreferenceCode(), "tr");
    // One choice changes both views and the language of their own texts, since both read the same
    // binding.
    EXPECT_THAT(shownTexts(*window), ElementsAre("Dil", "Türkçe (Turkish)", "TR"));

    click(findView(*window, "languageMenu"));
    EXPECT_THAT(menuTitles(), Contains("✓ Türkçe (Turkish)"));
    // The menu is in Turkish by now, so the system entry has to be found by its Turkish title.
    chooseMenuItem("Sistem Dili (English)");
    // The binding's setter is setCurrent, so an echo of the resolved language could store "en" and
    // end the following of the system. The code must stay "system".
    EXPECT_EQ(RavoLanguage::storedPreferenceCode(), "system");
    EXPECT_THAT(shownTexts(*window), ElementsAre("Language", "System Language (English)", "EN"));
}

TEST(LanguageModifiers, ReachEverythingInsideAndFollowTheLanguage) {
    Observable<RavoLanguage> language{RavoLanguage::tr};
    const View content = row({}, label("A").id("first"), label("B").id("second"));
    const auto window = showView(ravoLocaleEnvironment(ravoContentLayoutDirection(content, language), language));
    // These references are used again after the language changes, so the elements have to be
    // updated in place and not rebuilt.
    const Element& first = findView(*window, "first");
    const Element& second = findView(*window, "second");
    EXPECT_LT(first.x(), second.x());
    EXPECT_EQ(first.locale().language(), QLocale::Turkish);

    language.set(RavoLanguage::he);
    processEvents();
    EXPECT_GT(first.x(), second.x());
    EXPECT_EQ(first.locale().language(), QLocale::Hebrew);
}

TEST(ExperienceControls, ReportEveryPickAndShowTheBadgeOnlyWhileCollapsed) {
    std::vector<RavoExperienceMode> picks;
    Observable<bool> isExpanded = false;
    // The mode is fixed at easy and the setter merely records, so the later click on "Easy" picks
    // what is already current and must still be reported.
    const TwoWay<RavoExperienceMode> mode{RavoExperienceMode::easy, [&](auto picked) { picks.push_back(picked); }};
    const auto window = showView(column({}, RavoExperienceModeSwitcher(mode, {}, white()),
        RavoSidebarToolsDisclosureHeader("TOOLS", isExpanded, "6", white(), [&] { isExpanded.set(true); })));
    EXPECT_THAT(shownTexts(*window), ElementsAre("Easy", "Pro", "TOOLS", "6"));
    for (const char* title : {"Pro", "Easy", "TOOLS"})
        click(findText(*window, title));
    EXPECT_THAT(picks, ElementsAre(RavoExperienceMode::pro, RavoExperienceMode::easy));
    EXPECT_THAT(shownTexts(*window), ElementsAre("Easy", "Pro", "TOOLS"));
}

} // namespace
} // namespace ravo
