/*
 * Drives lists and grids that paint or build just the rows near the visible part, and checks their
 * cost, their geometry and which row an action gets. lazyList and lazyGrid paint cells by index
 * through the callbacks in Cells, while lazyColumn builds a view per row from LazyRows. The tests
 * send clicks, keys and scrolls to a shown window, then compare what the callbacks recorded or
 * where cells and views lie.
 */
#include "Platform/Base/Text.h"
#include "Platform/Views/Views.h"
#include "support/views/ViewDriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <set>

namespace ravo {
namespace {

using testing::ElementsAre;

qsizetype widgetCount(const QWidget& window) {
    // Pending changes are carried out first, or the count would be of the widgets before them.
    processEvents();
    return window.findChildren<QWidget*>().size();
}

TEST(LazyList, AHundredThousandRowsCostNoMoreThanAHundred) {
    Observable<int> count = 100;
    std::set<int> painted;
    const View list = lazyList(
        {.rowHeight = 48, .spacing = 2}, {.count = count, .paint = [&](Cell& cell) { painted.insert(cell.index); }});
    const auto window = showView(list, {300, 140});
    const qsizetype widgets = widgetCount(*window);
    count.set(100'000);
    EXPECT_EQ(widgetCount(*window), widgets);

    click(list.element());
    painted.clear();
    pressKey(Qt::Key_End);
    // Rows are 50 apart and the content ends at 99'999 * 50 + 48 = 4'999'998, so a height of 140
    // starts at 4'999'858. Row 99'996 ends at 4'999'848 and stays unpainted.
    EXPECT_THAT(painted, ElementsAre(99'997, 99'998, 99'999));

    painted.clear();
    count.set(2);
    processEvents();
    // The old offset lies far beyond two rows, so the list has to return to its top by itself.
    EXPECT_THAT(painted, ElementsAre(0, 1));
}

// The names are a plain list, so nothing tells the view that they changed; the count, the painting
// and the handlers have to read them anew when the mouse acts.
TEST(LazyList, ActionsSeeTheRowAsItIsAtTheClick) {
    QStringList names{"a", "b", "c"};
    QStringList log;
    const auto paint = [&](Cell& cell) {
        const auto [title, heart] = splitRow(cell.rect, 0, unbounded, 28);
        // The action holds its name by value, so it logs the name from the painting that made this
        // hit area. Logging "y" below therefore needs a painting after the names changed.
        cell.addHitArea({"heart", heart, [&log, name = names[cell.index]] { log << "heart " + name; }});
    };
    const auto window = showView(lazyList({},
        {.count = [&] { return static_cast<int>(names.size()); },
            .paint = paint,
            .onClick = [&](int index,
                           Qt::KeyboardModifiers keys) { log << (keys ? "add " : "select ") + names[index]; },
            .onDoubleClick = [&](int index) { log << "play " + names[index]; },
            .menu =
                [&](int index) {
                    return Menu{{"Queue", [&log, name = names[index]] { log << "queue " + name; }}};
                }}).id("list"));
    CellView& list = findCells(*window, "list");
    // Row 2 no longer exists when this spot is clicked, so that click must log nothing.
    const Spot lastRow = cellSpot(list, 2);
    names = {"x", "y"};

    click(lastRow);
    click(cellSpot(list, 1), Qt::ControlModifier);
    doubleClick(cellSpot(list, 0));
    doubleClick(cellSpot(list, 1, "heart"));
    rightClick(cellSpot(list, 0));
    chooseMenuItem("Queue");
    // A double click on a row selects once and plays once; on the heart it runs the heart's action
    // twice and neither selects nor plays.
    EXPECT_THAT(log, ElementsAre("add y", "select x", "play x", "heart y", "heart y", "queue x"));
}

/// As Qt asks for a menu when the Menu key goes down: at a point of its own, here in the list's padding.
void pressMenuKey(CellView& cells) {
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, {2, 2}, cells.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&cells, &asked);
    processEvents();
}

TEST(LazyList, AKeyOpensTheMenuOfTheSelectedRowOrElseOfTheFirstInSightAtThatRow) {
    Observable<int> count = 100;
    std::set<int> selected;
    QStringList log;
    const auto playMenu = [&log](int index) {
        return Menu{{"Play", [&log, index] { log << QString::number(index); }}};
    };
    const Cells rows{.count = count,
        .paint = [](Cell&) {},
        .menu = playMenu,
        .isSelected = [&selected](int index) { return selected.contains(index); }};
    const auto window = showView(lazyList({.rowHeight = 30, .padding = 10}, rows).id("list"), {300, 200});
    CellView& cells = findCells(*window, "list");
    cells.setFocus();
    struct Case {
        std::set<int> selected;
        int offset;
        int opened;
    };
    // A selected row in sight comes first, then the first selected row anywhere, then the first
    // row in sight. At offset 300, row 9 spans 280 to 310 and is partly in sight. Row 12 spans 370
    // to 400 and wins over row 3, but with 50 in its place neither is in sight and row 3 is taken.
    const std::vector<Case> cases{{{}, 0, 0}, {{}, 300, 9}, {{50}, 0, 50}, {{3, 12}, 300, 12}, {{3, 50}, 300, 3}};
    for (const auto& [chosen, offset, opened] : cases) {
        for (const bool isShiftF10 : {false, true}) {
            selected = chosen;
            cells.scrollTo(offset);
            if (isShiftF10)
                pressKey(Qt::Key_F10, Qt::ShiftModifier);
            else
                pressMenuKey(cells);
            const QString name = formatText("row {} by {}", opened, isShiftF10 ? "Shift+F10" : "Menu");
            // The row is brought wholly into view for its menu: row 50 starts at 1510, far below a
            // view at offset 0.
            EXPECT_TRUE(cells.rect().contains(cells.cellRect(opened))) << name.toStdString();
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu) << name.toStdString();
            EXPECT_EQ(menu->pos(), cells.mapToGlobal(cells.cellRect(opened).center())) << name.toStdString();
            EXPECT_EQ(menu->activeAction(), menu->actions().value(0)) << name.toStdString();
            chooseMenuItem("Play");
            EXPECT_EQ(log.value(log.size() - 1), QString::number(opened)) << name.toStdString();
        }
    }

    count.set(0);
    processEvents();
    pressMenuKey(cells);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Rows of 30 a pitch of 40 apart after a padding of 20: scrolled by 133, the third row lies wholly above the top, in
// the gap after it, and the fourth is the first in sight.
TEST(LazyList, AKeyOpensTheMenuOfTheFirstRowInSightNotOfOneThatAScrollLeftInTheGapAboveIt) {
    QStringList log;
    const Cells rows{.count = 100,
        .paint = [](Cell&) {},
        .menu =
            [&log](int index) {
                return Menu{{"Play", [&log, index] { log << QString::number(index); }}};
            }};
    const auto window =
        showView(lazyList({.rowHeight = 30, .spacing = 10, .padding = 20}, rows).id("list"), {300, 135});
    CellView& cells = findCells(*window, "list");
    cells.setFocus();
    cells.scrollTo(133);
    pressMenuKey(cells);
    chooseMenuItem("Play");
    // Dividing by the pitch alone would give (133 - 20) / 40 = 2, a row that already ends at 130.
    EXPECT_THAT(log, ElementsAre("3"));
}

TEST(LazyList, IgnoresTheDoubleClickThatOpenedIt) {
    Observable<bool> isOpen(false);
    int plays = 0;
    const auto open = [&] {
        isOpen.set(true);
        // Puts the list under the pointer before the rest of the double click arrives, which is
        // the situation the test needs.
        processEvents();
    };
    const Cells rows{.count = 100, .paint = [](Cell&) {}, .onDoubleClick = [&](int) { ++plays; }};
    const auto window = showView(when(
        isOpen, [&] { return lazyList({.rowHeight = 30}, rows); }, [&] { return button(label("Open"), open).fill(); }));

    doubleClick(*window);
    EXPECT_EQ(plays, 0);
    doubleClick(*window);
    EXPECT_EQ(plays, 1);
}

TEST(LazyGrid, FitsAsManyColumnsAsItCanAndIgnoresTheGaps) {
    std::vector<int> clicked;
    const auto window = showView(
        lazyGrid({.minCellWidth = 165,
                     .maxCellWidth = 205,
                     .cellHeight = [](int width) { return width; },
                     .spacing = 16,
                     .rowSpacing = 18,
                     .padding = 18},
            {.count = 50, .paint = [](Cell&) {}, .onClick = [&](int index, auto) { clicked.push_back(index); }})
            .id("grid"),
        {608, 400});
    CellView& cells = findCells(*window, "grid");
    // Inside the padding 572 is left, and (572 + 16) / (165 + 16) allows 3 columns, each (572 - 2
    // * 16) / 3 = 180 wide. Cell 4 is the second of the second row: x = 18 + 180 + 16 and y = 18 +
    // 180 + 18.
    EXPECT_EQ(cells.cellRect(4), QRect(214, 216, 180, 180));
    // The first column ends at 198 and the second starts at 214, so 205 hits neither.
    click({cells, {205, 100}});
    click(cellSpot(cells, 49));
    EXPECT_THAT(clicked, ElementsAre(49));

    window->resize(500, 400);
    // Now 464 is left for 2 columns, which could be 224 wide but stop at 205. The remaining 464 -
    // 426 = 38 is halved between the sides, so the first column starts at 18 + 19 = 37.
    ASSERT_TRUE(eventually([&] { return cells.cellRect(0).width() == 205; }));
    EXPECT_EQ(cells.cellRect(2).x(), 37);
}

// The rows read both observables, so these are declared before them. The window comes last and is
// thus destroyed first.
class LazyColumn : public testing::Test {
protected:
    // Heights repeat as 20, 50 and 80, all above the estimate of 10, so a position reckoned from
    // the estimate is off until the rows are measured.
    static View rowAt(int index) { return box().height(20 + index % 3 * 30).id(QString::number(index)); }

    Observable<int> count = 100'000;
    Observable<int> centered = -1;
    View rows = lazyColumn({.estimatedRowHeight = 10, .spacing = 0, .centeredRow = centered}, [this] {
        return LazyRows{count(), rowAt};
    });
    std::unique_ptr<Surface> window = showView(rows, {200, 300});
};

TEST_F(LazyColumn, CentersARowWithoutBuildingTheOthers) {
    centered.set(60'000);
    // Row 60'000 is 20 high, so its centred top is (300 - 20) / 2 = 140.
    ASSERT_TRUE(eventually([&] { return hasView(*window, "60000") && findView(*window, "60000").y() == 140; }));
    EXPECT_LT(widgetCount(*window), 20);

    // The rows above have never been measured, and are higher than estimated.
    turnWheel(rows.element(), 1);
    // The row moves by the 90 of the wheel step alone. Measuring the rows that come in above, such
    // as 59'999 with 80 instead of 10, must not push it further.
    EXPECT_EQ(findView(*window, "60000").y(), 230);
}

TEST_F(LazyColumn, ReachesItsLastRowAndFollowsAShrinkingList) {
    static_cast<Scroller&>(rows.element()).scrollTo(unbounded);
    // An offset beyond the content is held at its end. QRect::bottom() names the last pixel
    // inside, so 299 is flush with a height of 300.
    EXPECT_EQ(findView(*window, "99999").geometry().bottom(), 299);
    count.set(2);
    EXPECT_EQ(findView(*window, "1").y(), 20);
    count.set(0);
    EXPECT_FALSE(hasView(*window, "0"));
}

} // namespace
} // namespace ravo
