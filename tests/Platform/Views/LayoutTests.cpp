/*
 * Checks how a length is shared among claims, then the frames that rows, columns, flows and layers
 * give their children in a window. The first test calls shareLength directly; the others show a
 * view and measure it. Where an Observable drives the view, the same window is measured again
 * after a change, so a layout that isn't redone shows up as an old number.
 */
#include "Platform/Views/Views.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

using testing::ElementsAre;

QRect frameOf(const QWidget& window, const QString& id) {
    // Maps the view's own origin, so the result is in window coordinates however deeply the view
    // is nested.
    const Element& view = findView(window, id);
    return {view.mapTo(&window, QPoint()), view.size()};
}

// In the first case 101 - 30 - 40 leaves 31, and the earlier spacer gets the odd unit: 16 and 15.
// When the claims can't all be met, even fixed ones shrink: of 50, the text keeps its minimum of
// 10 and each fixed claim gets 20 instead of 30.
TEST(Layout, SharesALength) {
    const Claim fixed{Extent::exactly(30)};
    const Claim shortText{{10, 40, 40}};
    const Claim longText{{10, 200, 200}};
    const Claim filling{Extent::atLeast(0)};
    const Claim gap{Extent::atLeast(4), true};
    const struct {
        const char* what;
        std::vector<Claim> claims;
        int length;
        std::vector<int> expected;
    } cases[] = {
        {"spacers take the rest", {fixed, gap, shortText, gap}, 101, {30, 16, 40, 15}},
        {"spacers come last", {filling, gap}, 100, {96, 4}},
        {"the longest text gives way", {shortText, longText, gap, fixed}, 174, {40, 100, 4, 30}},
        {"text comes before filling", {longText, filling}, 220, {200, 20}},
        {"nothing overflows", {fixed, fixed, shortText}, 50, {20, 20, 10}},
        {"no room at all", {fixed}, -5, {0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(shareLength(each.claims, each.length), each.expected) << each.what;
}

TEST(Layout, FillingNeighboursAreEquallyWideWhateverTheyHold) {
    const auto window = showView(row({.spacing = 10}, label("A").fillWidth().id("short"),
                                     label(QString(40, u'W')).lines(1).fillWidth().id("long")),
        {410, 100});
    EXPECT_EQ(frameOf(*window, "short").width(), 200);
    EXPECT_EQ(frameOf(*window, "long").width(), 200);
}

TEST(Layout, WrappedTextPushesDownWhatFollowsAndAbsentContentTakesNoSpacing) {
    Observable<QString> words = QString("one");
    Observable<bool> hasExtra = false;
    const auto window = showView(column({.spacing = 10}, label(words), when(hasExtra, [] { return box().size(5, 5); }),
                                     box().size(5, 5).id("last"))
                                     .fill(Align::Top | Align::Leading),
        {120, 300});
    // One line of text takes 16 here, so 16 + 10 = 26; spacing for the absent box would make it
    // 36. A second line gives 42, and the extra box then adds 5 + 10.
    EXPECT_EQ(frameOf(*window, "last").y(), 26);
    words.set("one two three four five six");
    EXPECT_EQ(frameOf(*window, "last").y(), 42);
    hasExtra.set(true);
    EXPECT_EQ(frameOf(*window, "last").y(), 57);
}

TEST(Layout, FlowWrapsOnlyWhatDoesNotFit) {
    const auto tile = [](int width, int height) { return box().size(width, height); };
    const View tiles = flow({.spacing = 7, .lineSpacing = 5}, tile(40, 10), tile(53, 20), tile(150, 10), tile(10, 10));
    EXPECT_EQ(tiles.element().idealSize(), QSize(274, 20));
    EXPECT_EQ(flow({}).element().idealSize(), QSize(0, 0));

    const auto window = showView(tiles, {100, 100});
    std::vector<QPoint> corners;
    for (const Element* child : tiles.element().items())
        corners.push_back(child->pos());
    // 40 + 7 + 53 is exactly 100, so the second tile still fits. The third starts below the
    // tallest tile of that line, at 20 + 5, and the fourth at 25 + 10 + 5.
    EXPECT_THAT(corners, ElementsAre(QPoint(0, 0), QPoint(47, 0), QPoint(0, 25), QPoint(0, 40)));
    EXPECT_EQ(tiles.element().size(), QSize(100, 50));
}

TEST(Layout, AnchorsAndMirrorsLayers) {
    Observable<Qt::LayoutDirection> direction = Qt::LeftToRight;
    const View corner = box().size(10, 10).anchor(Align::Bottom | Align::Leading).id("corner");
    const auto window = showView(layers(corner).padding(Insets(5, 0, 20, 0)).fill().direction(direction), {100, 80});
    EXPECT_EQ(frameOf(*window, "corner"), QRect(5, 70, 10, 10));
    direction.set(Qt::RightToLeft);
    // The padding is mirrored with the content: 100 - 5 - 10 = 85, where an unmirrored one would
    // give 100 - 20 - 10 = 70.
    EXPECT_EQ(frameOf(*window, "corner"), QRect(85, 70, 10, 10));
}

} // namespace
} // namespace ravo
