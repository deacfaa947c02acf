/*
 * Checks that shown views follow the observables and the language they read, with as little work
 * as possible. Content given as a function is run again when something it read changes; the tests
 * count those runs, or keep a pointer or a caret, to tell an update from a rebuild. The last test
 * is separate and draws each symbol to see that it leaves ink.
 */
#include "Platform/Views/Symbols.h"
#include "Platform/Views/Views.h"
#include "RavoKit/Localization/RavoText.h"
#include "support/views/ViewDriver.h"

#include <QLineEdit>

namespace ravo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(LiveView, SeveralChangesInOneTurnUpdateItOnce) {
    Observable<int> number = 0;
    std::vector<int> seen;
    // emplace_back returns the stored number, so one expression both records the run and supplies
    // the text. The values 1 and 2 are replaced before the label runs again and are never
    // recorded.
    const auto window = showView(label([&] { return QString::number(seen.emplace_back(number())); }));
    for (const int next : {1, 2, 3})
        number.set(next);
    EXPECT_THAT(shownTexts(*window), ElementsAre("3"));
    EXPECT_THAT(seen, ElementsAre(0, 3));
}

TEST(LiveView, DroppedContentNeverRunsAgain) {
    Observable<std::optional<QString>> track = std::optional<QString>("So What");
    int runs = 0;
    const auto title = [&] {
        ++runs;
        // Throws if run while there is no track, as the canvas below does too. The condition must
        // therefore drop this content before either gets a turn.
        return track().value();
    };
    auto window = showView(when([&] { return track().has_value(); },
        [&] { return row({}, label(title), canvas([&](QPainter&, const QRectF&) { track().value(); })); }));
    track.set(std::nullopt);
    EXPECT_THAT(shownTexts(*window), ElementsAre());

    track.set("Naima");
    EXPECT_THAT(shownTexts(*window), ElementsAre("Naima"));
    track.set("Solar");
    window.reset();
    processEvents();
    // The two runs are for "So What" and "Naima". "Solar" is set just before the window goes, and
    // its pending update must die with the window.
    EXPECT_EQ(runs, 2);
}

TEST(LiveView, ForEachKeepsTheViewsOfItemsThatStay) {
    Observable<QStringList> names = QStringList{"a", "b", "b"};
    const auto window = showView(column({}, label("first"),
        forEach([&] { return names(); }, [](const QString& name) { return label(name).id(name); }), label("last")));
    // Comparing addresses shows that the view itself was moved from first to last, not replaced by
    // one that looks the same. The list also starts with a duplicate, which must not confuse the
    // matching.
    const Element* kept = &findView(*window, "a");
    names.set({"c", "b", "a"});
    EXPECT_THAT(shownTexts(*window), ElementsAre("first", "c", "b", "a", "last"));
    EXPECT_EQ(&findView(*window, "a"), kept);
    EXPECT_LT(findView(*window, "b").y(), kept->y());
}

TEST(LiveView, TurkishRelabelsThePageWhileAFieldKeepsTextCaretAndFocus) {
    Observable<QString> name;
    const auto window = showView(
        column({}, label(text("Name", "Ad")), textField(name, {.placeholder = text("Playlist", "Liste")}).id("name")));
    click(findView(*window, "name"));
    typeText("Gece şarkıları");
    // Puts the caret where a new field with this text wouldn't be expected to have it. The later
    // "12 " lands in front only if caret and focus both outlive the change of language.
    pressKey(Qt::Key_Home);

    RavoLanguage::setCurrent(RavoLanguage::tr);
    EXPECT_THAT(shownTexts(*window), ElementsAre("Ad"));
    EXPECT_EQ(window->findChild<QLineEdit*>()->placeholderText(), "Liste");
    typeText("12 ");
    EXPECT_EQ(name(), "12 Gece şarkıları");
}

TEST(LiveView, ACanvasRepaintsAloneAndNeitherItNorATimerRunsWhileHidden) {
    Observable<int> level = 0;
    int paintings = 0;
    int neighbourPaintings = 0;
    int ticks = 0;
    // Reading the level while painting is what ties this canvas to it; the comparison is true for
    // the levels used, so each painting adds 1.
    const auto window = showView(row({}, canvas([&](QPainter&, const QRectF&) { paintings += level() >= 0; }),
        canvas([&](QPainter&, const QRectF&) { ++neighbourPaintings; }).every(0ms, [&] { ++ticks; })));
    // The first showing may paint both canvases, so counting starts after it.
    paintings = neighbourPaintings = 0;
    level.set(1);
    ASSERT_TRUE(eventually([&] { return paintings == 1 && ticks > 0; }));
    EXPECT_EQ(neighbourPaintings, 0);

    window->hide();
    paintings = ticks = 0;
    level.set(2);
    processEvents();
    EXPECT_EQ(paintings + ticks, 0);

    showWindow(*window);
    // The change made while hidden isn't lost: the canvas paints and the timer ticks once the
    // window is back.
    EXPECT_TRUE(eventually([&] { return paintings > 0 && ticks > 0; }));
}

TEST(Symbols, EveryOneHasAnIconThatDrawsSomething) {
    ASSERT_FALSE(symbolNames().isEmpty());
    for (const QString& name : symbolNames()) {
        const QImage image = symbolPixmap(name, 16, white(), 1).toImage();
        int inked = 0;
        // Walks the image by one running index: in an image 16 wide, pixel 35 is x = 3, y = 2.
        for (int pixel = 0; pixel < image.width() * image.height(); ++pixel)
            inked += qAlpha(image.pixel(pixel % image.width(), pixel / image.width())) > 100;
        EXPECT_GT(inked, 8) << name.toStdString();
    }
}

} // namespace
} // namespace ravo
