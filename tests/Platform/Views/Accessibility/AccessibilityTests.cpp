#include "Platform/Views/Accessibility/CellItem.h"
#include "Platform/Views/Accessibility/ChangesInSight.h"
#include "Platform/Views/Accessibility/HeldKeys.h"
#include "Platform/Views/ToolkitLanguage.h"
#include "Platform/Views/Views.h"
#include "RavoKit/System/RavoBinaryLocator.h"
#include "support/core/TestFiles.h"
#include "support/orca/Orca.h"
#include "support/views/ViewDriver.h"

#include <QAbstractItemView>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>

#include <numeric>

namespace ravo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* about;
    /// What a change of value told.
    QVariant value = {};
    /// Whether the reader could still find it, and its parent, when it heard.
    bool couldBeFound = false;
    /// Whether a change of state told that it was turned on or off.
    bool isCheckedChange = false;
};

std::vector<Heard> heard;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    const auto* changed =
        event->type() == QAccessible::ValueChanged ? static_cast<QAccessibleValueChangeEvent*>(event) : nullptr;
    const bool isCheckedChange = event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    heard.push_back({event->type(), about, changed ? changed->value() : QVariant(),
        about && about->isValid() && about->parent(), isCheckedChange});
}

QStringList namesOf(QAccessibleInterface* parent, QAccessible::Role role) {
    QStringList names;
    for (int index = 0; index < parent->childCount(); ++index) {
        if (QAccessibleInterface* child = parent->child(index); child->role() == role)
            names << child->text(QAccessible::Name);
    }
    return names;
}

/// Every object below the interface, depth first.
std::vector<QAccessibleInterface*> objectsIn(QAccessibleInterface* parent) {
    std::vector<QAccessibleInterface*> all;
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        all.push_back(child);
        std::ranges::copy(objectsIn(child), std::back_inserter(all));
    }
    return all;
}

/// A screen reader in a process of its own, which reads this program over the accessibility bus while it runs.
class BusReader {
public:
    explicit BusReader(const QStringList& arguments, const QString& application = QCoreApplication::applicationName()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("RAVO_READER_APPLICATION", application);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The system's own Python, which has the accessibility library.
        process.start(RavoBinaryLocator::locate("python3").value_or(FilePath("python3")).text(),
            QStringList{sourceFile("tests/support/running/screen-reader.py").text()} + arguments);
    }

    ~BusReader() {
        process.closeWriteChannel();
        if (!process.waitForFinished())
            process.kill();
    }

    /// The next line it says, waiting for it while this program answers its questions.
    QString line() {
        const bool hasLine =
            eventually([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; });
        return hasLine ? QString::fromUtf8(process.readLine()).trimmed() : QString();
    }

    QStringList lines(int count) {
        QStringList said;
        while (said.size() < count)
            said << line();
        return said;
    }

    /// Every line it says up to that one, or until it ends.
    QStringList linesUntil(const QString& last) {
        QStringList said;
        for (QString next = line(); !next.isEmpty(); next = line()) {
            said << next;
            if (next == last)
                break;
        }
        return said;
    }

    /// Every line it says until it ends.
    QStringList allLines() {
        QStringList said;
        for (QString next = line(); !next.isEmpty(); next = line())
            said << next;
        return said;
    }

    QProcess process;
};

/// Hears what Qt tells a screen reader.
class Listening : public testing::Test {
protected:
    Listening() : previousHandler(QAccessible::installUpdateHandler(hear)) { heard.clear(); }
    ~Listening() override { QAccessible::installUpdateHandler(previousHandler); }

    // Qt tells a reader nothing until its bridge has reached the accessibility bus, whose address it asks the session
    // bus for without waiting: on a busy machine the answer came after a case had begun, and the case heard nothing.
    void SetUp() override {
        ASSERT_TRUE(eventually([] { return QAccessible::isActive(); }));
    }

    static qsizetype eventsOf(QAccessible::Event type) {
        return std::ranges::count_if(heard, [type](const Heard& event) { return event.type == type; });
    }

    QAccessible::UpdateHandler previousHandler;
};

/// A painted table of songs, a title and a heart to a row, as a screen reader sees it, and what it does there. Each row
/// is keyed by its song.
class AccessibleCells : public Listening {
protected:
    QAccessibleInterface* list() { return QAccessible::queryAccessibleInterface(&findCells(*window, "songs")); }
    QAccessibleTableInterface* table() { return list()->tableInterface(); }
    QAccessibleInterface* cell(int row, int column) { return table()->cellAt(row, column); }

    void paint(Cell& cell) {
        const auto [title, heart] = splitRow(cell.rect, 0, unbounded, 28);
        cell.columns = {title, heart};
        const QString& song = titles[songs[cell.index]];
        drawText(cell.painter, title, song, 13, Qt::white);
        // Shortened to fit, but read whole.
        drawText(cell.painter, title.adjusted(0, 20, -250, 0), "Artist of " + song, 11, Qt::gray);
        // A song without a title cannot be liked.
        if (!song.isEmpty()) {
            cell.addHitArea({.name = "heart",
                .rect = heart,
                .action = [this, song] { log << "heart " + song; },
                .accessibleName = "Favorite",
                .isChecked = cell.index == favorite()});
        }
    }

    /// Puts a song of its own at the front of the list, as an opened file comes first.
    void putFirst(const QString& title) {
        titles.push_back(title);
        songs.insert(songs.begin(), static_cast<int>(titles.size()) - 1);
        count.set(static_cast<int>(songs.size()));
        version.set(version.get() + 1);
    }

    std::vector<QString> titles = [] {
        std::vector<QString> all;
        all.reserve(100'001);
        for (int index = 0; index < 100'000; ++index)
            all.push_back("Song " + QString::number(index));
        return all;
    }();
    /// The song of each row.
    std::vector<int> songs = [] {
        std::vector<int> all(100'000);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    Observable<int> count = 100'000;
    Observable<int> version = 0;
    Observable<int> selected = 2;
    Observable<int> favorite = 1;
    int paints = 0;
    /// What painting a row for a reader sets off, as a cover that comes in does.
    std::function<void()> onReaderPaint;
    QStringList log;
    std::unique_ptr<Surface> window = showView(
        lazyList({.rowHeight = 48, .spacing = 2},
            {.count = count,
                .paint =
                    [this](Cell& cell) {
                        // Off screen, for a reader.
                        paints += cell.painter.device()->devType() != QInternal::Widget;
                        if (cell.painter.device()->devType() != QInternal::Widget && onReaderPaint)
                            onReaderPaint();
                        version();
                        selected();
                        paint(cell);
                    },
                .onClick = [this](int index, Qt::KeyboardModifiers) { log << "select " + titles[songs[index]]; },
                .onDoubleClick = [this](int index) { log << "play " + titles[songs[index]]; },
                .menu = [](int) { return Menu{}; },
                .isSelected = [this](int index) { return index == selected(); },
                .columns = {"Title", "Favorite"},
                .key =
                    [this](int index) {
                        version();
                        return QByteArray::number(songs[index]);
                    }})
            .accessibleName("Songs")
            .id("songs"),
        {300, 140});
};

TEST_F(AccessibleCells, ATableHasACellForEachColumnOfEveryRowNamedFromWhatItPaints) {
    QAccessibleInterface* songs = list();
    EXPECT_EQ(songs->role(), QAccessible::Table);
    EXPECT_EQ(songs->text(QAccessible::Name), "Songs");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 100'000);
    EXPECT_EQ(table()->columnCount(), 2);
    EXPECT_EQ(table()->columnDescription(1), "Favorite");
    // Only the cells, row by row.
    EXPECT_EQ(songs->childCount(), 200'000);
    EXPECT_EQ(songs->child(0), cell(0, 0));
    EXPECT_EQ(songs->child(3), cell(1, 1));

    QAccessibleInterface* title = cell(1, 0);
    EXPECT_EQ(title->role(), QAccessible::Cell);
    EXPECT_EQ(title->text(QAccessible::Name), "Song 1, Artist of Song 1");
    EXPECT_EQ(title->childCount(), 0);
    EXPECT_EQ(title->parent(), songs);
    EXPECT_EQ(songs->indexOfChild(title), 2);
    QAccessibleTableCellInterface* place = title->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 1);
    EXPECT_EQ(place->columnIndex(), 0);
    EXPECT_EQ(place->table(), songs);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), "Title");
    EXPECT_EQ(title->rect(), QRect(window->mapToGlobal(QPoint(0, 50)), QSize(272, 48)));
    EXPECT_EQ(songs->childAt(title->rect().center().x(), title->rect().center().y()), title);

    // A column that holds only a heart is called as the heart, which is its child.
    QAccessibleInterface* liked = cell(1, 1);
    EXPECT_EQ(liked->text(QAccessible::Name), "Favorite");
    ASSERT_EQ(liked->childCount(), 1);
    QAccessibleInterface* heart = liked->child(0);
    EXPECT_EQ(heart->role(), QAccessible::Button);
    EXPECT_EQ(heart->text(QAccessible::Name), "Favorite");
    EXPECT_TRUE(heart->state().checked);
    EXPECT_EQ(heart->parent(), liked);
    EXPECT_EQ(liked->indexOfChild(heart), 0);
    EXPECT_FALSE(cell(0, 1)->child(0)->state().checked);
    EXPECT_EQ(songs->childAt(heart->rect().center().x(), heart->rect().center().y()), liked);

    // The selection is the row's, in every column of it.
    EXPECT_TRUE(cell(2, 0)->state().selected);
    EXPECT_TRUE(cell(2, 1)->state().selected);
    EXPECT_FALSE(title->state().selected);
    EXPECT_EQ(table()->selectedRows(), QList<int>{2});
    EXPECT_TRUE(table()->isRowSelected(2));

    // A row out of sight is marked so, and its parts with it.
    EXPECT_FALSE(cell(2, 0)->state().offscreen);
    EXPECT_TRUE(cell(3, 0)->state().offscreen);
    EXPECT_FALSE(cell(2, 1)->child(0)->state().offscreen);
    EXPECT_TRUE(cell(3, 1)->child(0)->state().offscreen);

    QAccessibleInterface* last = cell(99'999, 0);
    EXPECT_EQ(last->text(QAccessible::Name), "Song 99999, Artist of Song 99999");
    EXPECT_EQ(songs->indexOfChild(last), 199'998);
    EXPECT_EQ(songs->child(199'998), last);
    EXPECT_EQ(songs->child(200'000), nullptr);
    EXPECT_EQ(cell(100'000, 0), nullptr);
    EXPECT_EQ(cell(0, 2), nullptr);

    // A part of a row that has scrolled away is still the row's, where the row now is.
    CellView& cells = findCells(*window, "songs");
    QAccessibleInterface* fourth = cell(3, 1)->child(0);
    const QRect before = fourth->rect();
    cells.scrollTo(50 * 20);
    processEvents();
    EXPECT_EQ(fourth->parent(), cell(3, 1));
    EXPECT_EQ(fourth->rect(), before.translated(0, -50 * 20));
}

TEST_F(AccessibleCells, ReadingARowAndItsPartsPaintsItOnce) {
    processEvents();
    paints = 0;
    table()->rowCount();
    const std::vector<QAccessibleInterface*> row{cell(50'000, 0), cell(50'000, 1)};
    EXPECT_EQ(paints, 0);
    for (int reading = 0; reading < 2; ++reading) {
        for (QAccessibleInterface* each : std::vector{row[0], row[1], row[1]->child(0)}) {
            each->isValid();
            each->text(QAccessible::Name);
            each->rect();
            each->role();
            each->state();
            each->actionInterface()->actionNames();
            each->childCount();
        }
    }
    EXPECT_EQ(paints, 1);

    // What the painting read has changed: the next reading paints it again.
    titles[50'000] = "Another Song";
    version.set(1);
    processEvents();
    EXPECT_EQ(row[0]->text(QAccessible::Name), "Another Song, Artist of Another Song");
    EXPECT_EQ(paints, 2);
}

TEST_F(AccessibleCells, ARowIsPressedAsItIsDoubleClickedAndSelectedAsItIsClicked) {
    const QStringList rowActions{
        QAccessibleActionInterface::pressAction(), "Select", QAccessibleActionInterface::showMenuAction()};
    EXPECT_EQ(cell(2, 0)->actionInterface()->actionNames(), rowActions);
    // The heart's column can also be toggled, as a check box in a table.
    EXPECT_EQ(cell(2, 1)->actionInterface()->actionNames(), rowActions + QStringList{"toggle"});
    cell(2, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    cell(2, 1)->actionInterface()->doAction("Select");
    cell(0, 1)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    table()->selectRow(3);
    processEvents();
    EXPECT_THAT(log, ElementsAre("select Song 2", "play Song 2", "select Song 2", "heart Song 0", "select Song 3"));
}

// An action runs on the next turn of the event loop, when the row that the reader acted on may show another record.
TEST_F(AccessibleCells, AnActionActsOnTheRecordOfItsCellWhereverItShowsWhenItRuns) {
    QAccessibleTableInterface* songTable = table();
    QAccessibleActionInterface* second = cell(2, 0)->actionInterface();
    QAccessibleActionInterface* secondHeart = cell(2, 1)->actionInterface();
    QAccessibleActionInterface* fourth = cell(4, 0)->actionInterface();
    second->doAction(QAccessibleActionInterface::pressAction());
    secondHeart->doAction("Select");
    fourth->doAction(QAccessibleActionInterface::pressAction());
    songTable->selectRow(3);
    putFirst("New Song");
    // Song 4 goes.
    songs.erase(songs.begin() + 5);
    count.set(static_cast<int>(songs.size()));
    version.set(version.get() + 1);
    processEvents();
    EXPECT_THAT(log, ElementsAre("select Song 2", "play Song 2", "select Song 2", "select Song 3"));
}

TEST_F(AccessibleCells, TheReaderHearsOfCellsThatChangeAndNothingOfTheRest) {
    // Cells stay the table's children while they scroll in and out of sight.
    CellView& cells = findCells(*window, "songs");
    QAccessibleInterface* far = cell(60'000, 0);
    far->text(QAccessible::Name);
    heard.clear();
    cells.scrollTo(50 * 60'000);
    processEvents();
    EXPECT_EQ(cell(60'000, 0), far);
    EXPECT_FALSE(far->state().offscreen);
    cells.scrollTo(0);
    processEvents();
    for (const QAccessible::Event type : {QAccessible::ObjectCreated, QAccessible::ObjectDestroyed,
             QAccessible::TableModelChanged, QAccessible::NameChanged})
        EXPECT_EQ(eventsOf(type), 0) << type;

    // Only the cell in sight that was read is renamed.
    cell(0, 0)->text(QAccessible::Name);
    heard.clear();
    titles[0] = "Another Song";
    titles[1] = "Yet Another";
    titles[60'000] = "Far Away";
    version.set(1);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::NameChanged) == 1; }));
    EXPECT_EQ(heard.front().about->text(QAccessible::Name), "Another Song, Artist of Another Song");
    EXPECT_EQ(far->text(QAccessible::Name), "Far Away, Artist of Far Away");

    // Only the cells whose state was read hear that the selection moved.
    cell(0, 0)->state();
    cell(1, 1)->state();
    heard.clear();
    selected.set(1);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::SelectionAdd) == 1; }));
    EXPECT_EQ(heard.front().about, cell(1, 1));
    selected.set(0);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::SelectionAdd) == 2; }));
    EXPECT_EQ(eventsOf(QAccessible::SelectionRemove), 1);

    // And a part that was read hears that it was turned off, as does the cell it fills, which a reader reads as a
    // check box of the table: it says whether a cell is on only for one it can toggle.
    QAccessibleInterface* heart = cell(1, 1)->child(0);
    ASSERT_TRUE(heart->state().checked);
    EXPECT_TRUE(cell(1, 1)->state().checkable);
    EXPECT_TRUE(cell(1, 1)->state().checked);
    EXPECT_FALSE(cell(0, 1)->state().checked);
    EXPECT_FALSE(cell(1, 0)->state().checkable);
    heard.clear();
    favorite.set(0);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::StateChanged) == 3; }));
    std::vector<QAccessibleInterface*> toggled;
    for (const Heard& each : heard) {
        if (each.type == QAccessible::StateChanged)
            toggled.push_back(each.about);
    }
    EXPECT_THAT(toggled, UnorderedElementsAre(heart, cell(1, 1), cell(0, 1)));
    EXPECT_FALSE(heart->state().checked);
    EXPECT_FALSE(cell(1, 1)->state().checked);
    EXPECT_TRUE(cell(0, 1)->state().checked);

    // Toggling the cell presses its heart.
    log.clear();
    cell(1, 1)->actionInterface()->doAction("toggle");
    processEvents();
    EXPECT_THAT(log, ElementsAre("heart " + titles[songs[1]]));
}

TEST_F(AccessibleCells, AChangeOfTheWholeListIsToldOnceBeforeTheCellsOfRecordsThatWentTurnDefunct) {
    QAccessibleInterface* first = cell(0, 0);
    QAccessibleInterface* heart = cell(0, 1)->child(0);
    const QAccessible::Id farId = QAccessible::uniqueId(cell(60'000, 0));
    const QAccessible::Id farHeartId = QAccessible::uniqueId(cell(60'000, 1)->child(0));
    heard.clear();
    count.set(1);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::TableModelChanged) > 0; }));
    processEvents();
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 1);
    EXPECT_EQ(eventsOf(QAccessible::ObjectDestroyed) + eventsOf(QAccessible::NameChanged), 0);
    const auto reset = std::ranges::find(heard, QAccessible::TableModelChanged, &Heard::type);
    EXPECT_EQ(reset->about, list());
    EXPECT_TRUE(reset->couldBeFound);
    EXPECT_EQ(QAccessible::accessibleInterface(farId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(farHeartId), nullptr);
    // The row that stays is the same object, with its parts.
    EXPECT_EQ(cell(0, 0), first);
    EXPECT_EQ(cell(0, 1)->child(0), heart);
    EXPECT_EQ(table()->rowCount(), 1);

    // A list that has not changed in length or order is not reset.
    heard.clear();
    version.set(version.get() + 1);
    processEvents();
    processEvents();
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 0);
}

// A reader that has read a long list holds a cell for each column of every row: once a change has taken the rows away,
// their cells go, and the blocks that held them go back to the system.
TEST_F(AccessibleCells, TheCellsOfRowsThatAChangeTookAwayGoAndTheirMemoryWithThem) {
    const std::size_t before = PiecePool<CellItem>::blocks();
    std::vector<QAccessible::Id> read;
    for (int row = 0; row < 20'000; ++row) {
        for (int column = 0; column < 2; ++column) {
            cell(row, column)->text(QAccessible::Name);
            read.push_back(QAccessible::uniqueId(cell(row, column)));
        }
    }
    // The heart's column is named without making the heart.
    EXPECT_EQ(PiecePool<CellPart>::blocks(), 0U);
    ASSERT_GE(PiecePool<CellItem>::blocks(), before + 5);
    count.set(1);
    // As a reader asks once it has heard of the change.
    EXPECT_EQ(table()->rowCount(), 1);
    ASSERT_TRUE(eventually([&] { return QAccessible::accessibleInterface(read.back()) == nullptr; }));
    EXPECT_TRUE(std::all_of(
        read.begin() + 2, read.end(), [](QAccessible::Id id) { return !QAccessible::accessibleInterface(id); }));
    EXPECT_EQ(cell(0, 0), QAccessible::accessibleInterface(read[0]));
    // The one with the first row's cells, and one kept for the next.
    EXPECT_LE(PiecePool<CellItem>::blocks(), before + 2);
}

TEST_F(AccessibleCells, ACellFollowsItsRecordWhereverTheListShowsIt) {
    QAccessibleInterface* fifth = cell(5, 0);
    QAccessibleInterface* fifthHeart = cell(5, 1)->child(0);
    QAccessibleInterface* far = cell(99'999, 0);
    ASSERT_EQ(fifth->text(QAccessible::Name), "Song 5, Artist of Song 5");
    heard.clear();
    putFirst("New Song");
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::TableModelChanged) == 1; }));
    EXPECT_EQ(fifth->text(QAccessible::Name), "Song 5, Artist of Song 5");
    EXPECT_EQ(fifth->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(list()->indexOfChild(fifth), 12);
    EXPECT_EQ(cell(6, 0), fifth);
    EXPECT_EQ(fifthHeart->parent(), cell(6, 1));
    EXPECT_EQ(fifthHeart->rect(), cell(6, 1)->rect());
    EXPECT_EQ(far->tableCellInterface()->rowIndex(), 100'000);
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Name), "New Song, Artist of New Song");
    EXPECT_EQ(eventsOf(QAccessible::NameChanged), 0);

    // A record that comes to show twice: the cells of each showing keep its turn among them.
    QAccessibleInterface* twice = cell(1, 0);
    ASSERT_EQ(twice->text(QAccessible::Name), "Song 0, Artist of Song 0");
    songs.insert(songs.begin() + 3, 0);
    count.set(static_cast<int>(songs.size()));
    version.set(version.get() + 1);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::TableModelChanged) == 2; }));
    EXPECT_EQ(twice->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell(3, 0)->text(QAccessible::Name), "Song 0, Artist of Song 0");
    EXPECT_NE(cell(3, 0), twice);
    EXPECT_EQ(fifth->tableCellInterface()->rowIndex(), 7);

    // A record that leaves the list takes its cells with it.
    const QAccessible::Id fifthId = QAccessible::uniqueId(fifth);
    songs.erase(songs.begin() + 7);
    count.set(static_cast<int>(songs.size()));
    version.set(version.get() + 1);
    ASSERT_TRUE(eventually([&] { return QAccessible::accessibleInterface(fifthId) == nullptr; }));
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 3);
    EXPECT_EQ(twice->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell(7, 0)->text(QAccessible::Name), "Song 6, Artist of Song 6");
}

// A reader may ask before the view has had a turn of the event loop to follow the change.
TEST_F(AccessibleCells, ACellAskedOfAtOnceAfterAChangeAnswersForItsOwnRecord) {
    QAccessibleInterface* fifth = cell(5, 0);
    QAccessibleInterface* sixth = cell(6, 0);
    ASSERT_EQ(fifth->text(QAccessible::Name), "Song 5, Artist of Song 5");
    heard.clear();
    putFirst("New Song");
    EXPECT_TRUE(fifth->isValid());
    EXPECT_EQ(fifth->text(QAccessible::Name), "Song 5, Artist of Song 5");
    EXPECT_EQ(fifth->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 1);

    // A record that went while the list grew back is gone, not the row that took its place.
    songs.erase(songs.begin() + 7);
    count.set(static_cast<int>(songs.size()));
    version.set(version.get() + 1);
    EXPECT_FALSE(sixth->isValid());
    putFirst("Another New Song");
    EXPECT_FALSE(sixth->isValid());
    EXPECT_EQ(table()->rowCount(), 100'001);
    EXPECT_EQ(cell(7, 0), fifth);
    processEvents();
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 3);
    EXPECT_EQ(eventsOf(QAccessible::NameChanged), 0);
}

// Painting a row for a reader may set off a binding that changes the list, as a cover that came in may. While the
// table tells the reader what changed in sight, a question it asks then must not run that binding: the table would
// follow the change in the middle of its walk over the cells that the change moves.
TEST_F(AccessibleCells, AQuestionAskedWhileTheTableTellsOfAChangeRunsNoBindingThatMovesItsCells) {
    for (int row = 0; row < 3; ++row) {
        cell(row, 0)->text(QAccessible::Name);
        cell(row, 0)->state();
    }
    QAccessibleInterface* first = cell(0, 0);
    Observable<bool> coverCame = false;
    const Binding opensAFile = onChange([&] { return coverCame(); }, [&](bool) { putFirst("Opened Song"); });
    onReaderPaint = [&] { coverCame.set(true); };
    heard.clear();
    titles[0] = "Renamed";
    titles[1] = "Renamed Too";
    version.set(version.get() + 1);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::TableModelChanged) == 1; }));
    processEvents();
    const auto told = [&](QAccessible::Event type) {
        return std::ranges::find(heard, type, &Heard::type) - heard.begin();
    };
    EXPECT_EQ(eventsOf(QAccessible::NameChanged), 2);
    EXPECT_LT(told(QAccessible::NameChanged), told(QAccessible::TableModelChanged));
    EXPECT_EQ(cell(1, 0), first);
    EXPECT_EQ(first->text(QAccessible::Name), "Renamed, Artist of Renamed");
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Name), "Opened Song, Artist of Opened Song");
}

// A row that no longer paints a part of a column tells the reader of it.
TEST_F(AccessibleCells, APartThatARowNoLongerPaintsIsToldGone) {
    QAccessibleInterface* liked = cell(0, 1);
    const QAccessible::Id heartId = QAccessible::uniqueId(liked->child(0));
    ASSERT_EQ(liked->child(0)->text(QAccessible::Name), "Favorite");
    heard.clear();
    titles[0] = "";
    version.set(1);
    ASSERT_TRUE(eventually([&] { return QAccessible::accessibleInterface(heartId) == nullptr; }));
    processEvents();
    EXPECT_TRUE(std::ranges::any_of(
        heard, [](const Heard& event) { return event.type == QAccessible::ObjectDestroyed && event.couldBeFound; }));
    EXPECT_EQ(liked->childCount(), 0);
    EXPECT_EQ(liked->text(QAccessible::Name), "");
}

// A reader that finds a table's selection and the cell at a point reads only the cells in sight.
TEST_F(AccessibleCells, AReaderOverTheBusFindsTheSelectedRowsAndTheCellsAtTheCorners) {
    // Rows of 48 and a gap of 2 in 140: the third shows in part.
    EXPECT_THAT(BusReader({"selection", "Songs", "8"}).allLines(),
        ElementsAre("offers a selection", "2\t0", "2\t1", "0\t0", "2\t0", "True"));
    processEvents();
    EXPECT_THAT(log, ElementsAre("select Song 4"));
}

/// A list with padding around its rows and gaps between them, a title and a number to a row.
class PaddedCells : public testing::Test {
protected:
    static void paint(Cell& cell) {
        const auto [title, number] = splitRow(cell.rect, 0, unbounded, 40);
        cell.columns = {title, number};
        const QString index = QString::number(cell.index);
        drawText(cell.painter, title, "Song " + index, 13, Qt::white);
        drawText(cell.painter, number, index, 13, Qt::white);
    }

    Observable<int> count = 100;
    std::unique_ptr<Surface> window = showView(lazyList({.rowHeight = 30, .spacing = 10, .padding = 20},
                                                   {.count = count, .paint = paint, .columns = {"Title", "Number"}})
                                                   .accessibleName("Padded")
                                                   .id("padded"),
        {300, 135});
};

// A reader finds the rows in sight by the cells at the table's corners, where a list shows its padding: without a cell
// there, Orca's flat review reads every row of the list.
TEST_F(PaddedCells, APointAnywhereInsideTheTableAnswersTheNearestCellInSight) {
    // Rows of 30 a pitch of 40 apart after a padding of 20: the table's last line lies in the gap below the third row,
    // nearer to it than to the fourth. Then a row's own cells, and points outside the table.
    EXPECT_THAT(BusReader({"at", "Padded", "0", "1", "w-1", "1", "0", "h-1", "w-1", "h-1", "0", "95", "30", "75", "265",
                              "75", "-1", "1", "w", "75"})
                    .allLines(),
        ElementsAre("0\t0", "0\t1", "2\t0", "2\t1", "2\t0", "1\t0", "1\t1", "nothing", "nothing"));
    // Scrolled until the third row lies just above the top, nearer to the table's first line than the fourth row.
    findCells(*window, "padded").scrollTo(133);
    EXPECT_THAT(BusReader({"at", "Padded", "0", "1"}).allLines(), ElementsAre("3\t0"));
    // Scrolled to the end, the padding under the last row answers that row, as the padding above the first does.
    findCells(*window, "padded").scrollTo(unbounded);
    EXPECT_THAT(BusReader({"at", "Padded", "0", "h-1", "w-1", "h-1", "0", "h-20"}).allLines(),
        ElementsAre("99\t0", "99\t1", "99\t0"));
    // Where the list ends in sight, the room below its last row answers that row too.
    findCells(*window, "padded").scrollTo(0);
    count.set(2);
    EXPECT_THAT(
        BusReader({"at", "Padded", "0", "h-1", "0", "95", "0", "1"}).allLines(), ElementsAre("1\t0", "1\t0", "0\t0"));
}

// Finding no cell at the table's bottom corner, Orca looks for one among all its children, every cell of every row.
TEST_F(PaddedCells, OrcasFlatReviewFindsTheRowsInSightOfAPaddedListAtItsTopAndAtItsEnd) {
    Orca orca;
    window->activateWindow();
    orca.awaitSaying("frame");
    runTool("xdotool", {"key", "KP_Up"});
    orca.awaitLogging("First cell: [table cell | Song 0] (row: 0)");
    orca.awaitLogging("Last cell: [table cell | Song 2] (row: 2)");
    findCells(*window, "padded").scrollTo(unbounded);
    // A review begins anew when the reader has moved away from it.
    runTool("xdotool", {"key", "KP_Subtract"});
    orca.awaitSaying("Leaving flat review");
    runTool("xdotool", {"key", "KP_Up"});
    orca.awaitLogging("First cell: [table cell | Song 97] (row: 97)");
    orca.awaitLogging("Last cell: [table cell | Song 99] (row: 99)");
}

// Without a selection to find, Orca's flat review walks every cell of a table, 200,000 of them here, for minutes.
TEST_F(AccessibleCells, OrcasFlatReviewFindsOnlyTheCellsInSight) {
    Orca orca;
    window->activateWindow();
    orca.awaitSaying("frame");
    // The flat review's current line, on the keypad without Num Lock.
    runTool("xdotool", {"key", "KP_Up"});
    orca.awaitLogging("First cell: [table cell | Song 0, Artist of Song 0] (row: 0)");
    orca.awaitLogging("Last cell: [table cell | Song 2, Artist of Song 2] (row: 2)");
    // The two rows that show whole, each of a title and a heart, and the titles of the two columns.
    EXPECT_THAT(orca.awaitLogging("on-screen objects found").toStdString(),
        testing::HasSubstr("FLAT REVIEW: 6 on-screen objects found"));
}

TEST_F(AccessibleCells, AReaderOverTheBusAsksTheTableItsSizeAndHearsOfRowsThatGo) {
    BusReader placing({"places", "Songs", "0", "2", "99999"});
    EXPECT_THAT(placing.lines(4),
        ElementsAre("100000\t2", "0\ttable cell\tSong 0, Artist of Song 0, Favorite",
            "2\ttable cell\tSong 2, Artist of Song 2, Favorite",
            "99999\ttable cell\tSong 99999, Artist of Song 99999, Favorite"));

    // What the list tells goes to the bus, not to this test.
    QAccessible::installUpdateHandler(previousHandler);
    BusReader holding({"hold", "Songs", "0", "2", "99999"});
    ASSERT_EQ(holding.line(), "ready");
    count.set(2);
    QStringList held;
    const auto check = [&] {
        holding.process.write("check\n");
        held = holding.lines(5);
        return held.contains("2\tgone\ttold") && held.contains("99999\tgone\ttold");
    };
    EXPECT_TRUE(eventually(check)) << held.join(u' ').toStdString();
    EXPECT_THAT(held.mid(0, 2), ElementsAre("list\tthere\tSongs", "0\tthere\tSong 0, Artist of Song 0, Favorite"));
}

// Qt 6.4's bridge tells a reader nothing of a reset of a table's model, so a painted list says it on the bus itself
// (the reader over the bus above hears it told).
// The faults for which a painted list tells the reader of a reset and offers its selection on the bus itself.
TEST(AccessibleTable, QtsOwnTableTellsAReaderNothingOfAResetAndOffersNoSelection) {
    QProcess bare;
    bare.start((executablePath().parent() / "bare-table").text());
    ASSERT_TRUE(eventually([] { return !BusReader({"places", "Bare table"}, "bare-table").line().isEmpty(); }));
    EXPECT_EQ(BusReader({"selection", "Bare table"}, "bare-table").line(), "offers no selection");
    {
        BusReader holding({"hold", "Bare table", "0", "2"}, "bare-table");
        ASSERT_EQ(holding.line(), "ready");
        bare.write("reset\n");
        QStringList held;
        EXPECT_TRUE(eventually([&] {
            holding.process.write("check\n");
            held = holding.lines(4);
            return held.contains("2\tgone\tuntold");
        })) << held.join(u' ').toStdString();
    }
    bare.closeWriteChannel();
    bare.waitForFinished();
}

TEST(AccessibleText, TextSetByAReaderReachesTheModelAsTypingDoes) {
    Observable<QString> search;
    int edits = 0;
    const TwoWay<QString> typed([&] { return search(); },
        [&](const QString& text) {
            ++edits;
            search.set(text);
        });
    Observable<QString> notes;
    const auto window = showView(column({}, textField(typed).id("search"), textEditor(notes).id("notes")).padding(8));
    const auto editable = [&](const char* id) {
        return QAccessible::queryAccessibleInterface(&findView(*window, id))->child(0)->editableTextInterface();
    };

    editable("search")->insertText(0, "bach");
    EXPECT_EQ(search.get(), "bach");
    editable("search")->replaceText(0, 4, "Goldberg");
    EXPECT_EQ(search.get(), "Goldberg");
    editable("notes")->insertText(0, "Aria");
    EXPECT_EQ(notes.get(), "Aria");

    // What the model sets is not an edit.
    search.set("Partita");
    processEvents();
    EXPECT_EQ(typedText(findView(*window, "search")), "Partita");
    EXPECT_EQ(edits, 2);
}

/// A single-line field as a screen reader sees it: the text object inside the nameless frame.
QAccessibleInterface* fieldIn(Element& frame) {
    return QAccessible::queryAccessibleInterface(&frame)->child(0);
}

/// An answer as the reader over the bus prints it.
QString busAnswer(const QString& text, int start, int end) {
    return text + '\t' + QString::number(start) + '\t' + QString::number(end);
}

using Kind = QAccessible::TextBoundaryType;

const std::vector<Kind> boundaryKinds{QAccessible::CharBoundary, QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

TEST(AccessibleText, AFieldAnswersForEveryKindOfItemAtEveryOffsetAndOutsideTheTextNothing) {
    Observable<QString> typed;
    const auto window = showView(textField(typed).accessibleName("Title").id("title").padding(8));
    QAccessibleTextInterface* field = fieldIn(findView(*window, "title"))->textInterface();
    ASSERT_NE(field, nullptr);
    const QString emoji = QString::fromUtf8("a😀b");
    const QString combined = QString::fromUtf8("e\u0301x");
    const QString turkish = QString::fromUtf8("İstanbul'da şarkı");
    // What a reader hears, item by item: a word runs to the next one, as its word navigation expects.
    const std::vector<std::tuple<QString, Kind, QStringList>> items{
        {"", QAccessible::WordBoundary, {}},
        {"abc", QAccessible::WordBoundary, {"abc"}},
        {"abc def ", QAccessible::WordBoundary, {"abc ", "def "}},
        {"abc def ", QAccessible::CharBoundary, {"a", "b", "c", " ", "d", "e", "f", " "}},
        {"abc def ", QAccessible::LineBoundary, {"abc def "}},
        {"  ", QAccessible::WordBoundary, {"  "}},
        {"Hi. You", QAccessible::SentenceBoundary, {"Hi. ", "You"}},
        {turkish, QAccessible::WordBoundary, {QString::fromUtf8("İstanbul'da "), QString::fromUtf8("şarkı")}},
        {emoji, QAccessible::CharBoundary, {"a", QString::fromUtf8("😀"), "b"}},
        {combined, QAccessible::CharBoundary, {QString::fromUtf8("e\u0301"), "x"}},
        {combined, QAccessible::WordBoundary, {combined}},
    };
    for (const auto& [text, kind, expected] : items) {
        typed.set(text);
        processEvents();
        QStringList spoken;
        for (int offset = 0, start = 0, end = 0; offset < text.size(); offset = end) {
            spoken << field->textAtOffset(offset, kind, &start, &end);
            ASSERT_EQ(start, offset) << text.toStdString() << ' ' << kind;
        }
        EXPECT_EQ(spoken, expected) << text.toStdString() << ' ' << kind;
    }

    for (const QString& text :
        {QString(), QString("abc"), QString("abc def "), QString("  "), turkish, emoji, combined, QString("Hi. You")}) {
        typed.set(text);
        processEvents();
        const int length = static_cast<int>(text.size());
        for (const Kind kind : boundaryKinds) {
            for (int offset = -4; offset <= length + 1; ++offset) {
                const auto context = [&] {
                    return text.toStdString() + " kind " + std::to_string(kind) + " at " + std::to_string(offset);
                };
                int start = 0;
                int end = 0;
                const QString at = field->textAtOffset(offset, kind, &start, &end);
                // -1 and -2 stand for the end and the caret; any other offset outside the text has nothing.
                if (offset < -2 || offset > length || text.isEmpty()) {
                    EXPECT_EQ(busAnswer(at, start, end), busAnswer("", -1, -1)) << context();
                    continue;
                }
                const int place = offset == -1 ? length : offset == -2 ? field->cursorPosition() : offset;
                if (kind == QAccessible::CharBoundary && place == length) {
                    EXPECT_EQ(busAnswer(at, start, end), busAnswer("", -1, -1)) << context();
                } else {
                    ASSERT_TRUE(start <= place && (place < end || end == length)) << context();
                    EXPECT_EQ(at, text.mid(start, end - start)) << context();
                }
                // The items on either side meet it.
                const int atStart = at.isEmpty() ? place : start;
                const int atEnd = at.isEmpty() ? place : end;
                int beforeStart = 0;
                int beforeEnd = 0;
                const QString before = field->textBeforeOffset(offset, kind, &beforeStart, &beforeEnd);
                EXPECT_EQ(before.isEmpty() ? atStart : beforeEnd, atStart) << context();
                EXPECT_EQ(before, text.mid(beforeStart, beforeEnd - beforeStart)) << context();
                EXPECT_EQ(before.isEmpty(), atStart == 0) << context();
                int afterStart = 0;
                int afterEnd = 0;
                const QString after = field->textAfterOffset(offset, kind, &afterStart, &afterEnd);
                EXPECT_EQ(after.isEmpty() ? atEnd : afterStart, atEnd) << context();
                EXPECT_EQ(after, text.mid(afterStart, afterEnd - afterStart)) << context();
                EXPECT_EQ(after.isEmpty(), atEnd == length) << context();
            }
        }
    }
}

TEST_F(Listening, AFieldKeepsTheCaretSelectionAndEventsOfQtsOwnAndASecureOneTellsNothingOfItsText) {
    Observable<QString> typed = QString("Ocean Drive");
    Observable<QString> secret = QString("hunter2");
    const auto window = showView(column({}, textField(typed, {.placeholder = "Title"}).id("title"),
        textField(secret, {.placeholder = "Key", .isSecure = true}).id("key"))
                                     .padding(8));
    QAccessibleInterface* reader = fieldIn(findView(*window, "title"));
    QAccessibleTextInterface* field = reader->textInterface();
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), "Title");
    EXPECT_EQ(reader->text(QAccessible::Value), "Ocean Drive");
    EXPECT_TRUE(reader->state().editable);
    EXPECT_TRUE(reader->state().selectableText);
    EXPECT_FALSE(reader->state().readOnly);
    EXPECT_FALSE(reader->state().passwordEdit);
    EXPECT_EQ(field->characterCount(), 11);
    EXPECT_EQ(field->text(0, 5), "Ocean");
    // All of the text is one run without attributes, which a reader speaks whole.
    int start = 0;
    int end = 0;
    EXPECT_EQ(field->attributes(11, &start, &end), "");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 11));

    click(findView(*window, "title"));
    heard.clear();
    field->setCursorPosition(2);
    EXPECT_EQ(field->cursorPosition(), 2);
    pressKey(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(field->cursorPosition(), 6);
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(field->selectionCount(), 1);
    field->selection(0, &start, &end);
    EXPECT_EQ(field->text(start, end), "Ocean ");
    field->setSelection(0, 6, 11);
    EXPECT_EQ(qobject_cast<QLineEdit*>(reader->object())->selectedText(), "Drive");
    field->removeSelection(0);
    EXPECT_EQ(field->selectionCount(), 0);
    field->setCursorPosition(5);
    typeText("!");
    EXPECT_EQ(typed.get(), "Ocean! Drive");
    for (const QAccessible::Event told :
        {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged, QAccessible::TextInserted})
        EXPECT_GT(eventsOf(told), 0) << told;

    // Each character has its box, where a reader's pointer finds it.
    for (int offset = 0; offset < field->characterCount(); ++offset) {
        const QRect box = field->characterRect(offset);
        ASSERT_FALSE(box.isEmpty()) << offset;
        EXPECT_EQ(field->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), offset) << offset;
    }
    EXPECT_TRUE(field->characterRect(field->characterCount()).isEmpty());

    QAccessibleInterface* key = fieldIn(findView(*window, "key"));
    EXPECT_TRUE(key->state().passwordEdit);
    EXPECT_EQ(key->text(QAccessible::Value), "*******");
    EXPECT_EQ(key->textInterface()->text(0, 7), "");
    for (const Kind kind : boundaryKinds) {
        EXPECT_EQ(key->textInterface()->textAtOffset(3, kind, &start, &end), "") << kind;
        EXPECT_EQ(start, -1);
    }

    // A field that is not the kit's, such as the file dialog's, is answered alike.
    QLineEdit own("abc");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&own)->textInterface()->textAtOffset(
                  3, QAccessible::WordBoundary, &start, &end),
        "abc");
}

TEST(AccessibleText, AReaderGetsAndEditsAFieldOnlyWithinItsText) {
    Observable<QString> typed = QString("abc def");
    const auto window = showView(textField(typed).accessibleName("Title").id("title").padding(8));
    QAccessibleInterface* reader = fieldIn(findView(*window, "title"));
    QAccessibleTextInterface* field = reader->textInterface();
    QAccessibleEditableTextInterface* editable = reader->editableTextInterface();
    EXPECT_EQ(field->text(5, 2), "");
    // Past the end or before the start, an edit changes nothing: no run of spaces up to the offset, no cut end.
    editable->insertText(100'000, "x");
    editable->insertText(-3, "x");
    editable->deleteText(-1, 0);
    editable->deleteText(5, 2);
    editable->replaceText(6, 100'000, "x");
    processEvents();
    EXPECT_EQ(typed.get(), "abc def");
    editable->insertText(7, "!");
    editable->replaceText(0, 3, "ABC");
    editable->deleteText(3, 4);
    processEvents();
    EXPECT_EQ(typed.get(), "ABCdef!");

    QLineEdit shown("abc");
    shown.setReadOnly(true);
    const QAccessible::State state = QAccessible::queryAccessibleInterface(&shown)->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
}

/// Qt's own field in a program of its own, which has nothing of ours.
class BareField {
public:
    explicit BareField(const QString& text) {
        m_process.start((executablePath().parent() / "bare-field").text(), {text});
        // On the bus once a reader finds it.
        EXPECT_TRUE(eventually([] { return !BusReader({"describe", "Bare field"}, "bare-field").line().isEmpty(); }));
    }
    ~BareField() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

TEST(AccessibleText, QtsOwnFieldNeverAnswersTheWordAtTheEndOfItsTextAndOursDoes) {
    {
        // Gone before ours is asked, since a reader that looks for a program waits on every one that hangs.
        const BareField bare("abc");
        EXPECT_THAT(BusReader({"texts", "Bare field", "1", "3"}, "bare-field").allLines(),
            ElementsAre("at char 1\tb\t1\t2", "at char 3\t\t-1\t-1", "at word-start 1\tabc\t0\t3",
                "at word-start 3\tno answer"));
    }

    Observable<QString> typed = QString("abc");
    const auto window = showView(textField(typed).accessibleName("Ours").padding(8));
    EXPECT_THAT(BusReader({"texts", "Ours", "3"}).allLines(), testing::Contains("at word-start 3\tabc\t0\t3"));
}

TEST(AccessibleText, OrcaHearsQtsOwnFieldOneLetterShortAndOursWhole) {
    Orca orca;
    const BareField bare("Ocean");
    EXPECT_EQ(orca.awaitSaying("Oce").last(), "Ocea.");

    Observable<QString> typed = QString("Ocean");
    const auto window = showView(textField(typed).accessibleName("Ours").id("ours").padding(8));
    click(findView(*window, "ours"));
    EXPECT_EQ(orca.awaitSaying("Oce").last(), "Ocean.");
}

TEST(AccessibleText, EveryKindOfFieldAnswersAReaderOverTheBusAtEveryOffset) {
    Observable<QString> search = QString("abc def ");
    Observable<QString> title = QString::fromUtf8("İstanbul'da şarkı");
    Observable<QString> secret = QString("hunter2");
    const auto window = showView(column({}, textField(search, {.placeholder = "Search"}).id("search"),
        textField(title).accessibleName("Title").id("title"),
        textField(secret, {.placeholder = "Key", .isSecure = true}).id("key"))
                                     .padding(8));
    const std::map<QString, Kind> kinds{{"char", QAccessible::CharBoundary}, {"word-start", QAccessible::WordBoundary},
        {"word-end", QAccessible::WordBoundary}, {"sentence-start", QAccessible::SentenceBoundary},
        {"sentence-end", QAccessible::SentenceBoundary}, {"line-start", QAccessible::LineBoundary},
        {"line-end", QAccessible::LineBoundary}};
    for (const auto& [name, id] : {std::pair{"Search", "search"}, {"Title", "title"}, {"Key", "key"}}) {
        QAccessibleTextInterface* field = fieldIn(findView(*window, id))->textInterface();
        const QStringList said = BusReader({"texts", name}).allLines();
        // At, before and after, for each boundary, at each offset from -3 to one past the end.
        ASSERT_EQ(said.size(), 3 * 7 * (field->characterCount() + 5)) << name;
        for (const QString& line : said) {
            const QStringList question = line.section(u'\t', 0, 0).split(u' ');
            const int offset = question[2].toInt();
            const Kind kind = kinds.at(question[1]);
            int start = 0;
            int end = 0;
            const QString answer = question[0] == "at" ? field->textAtOffset(offset, kind, &start, &end)
                : question[0] == "before"              ? field->textBeforeOffset(offset, kind, &start, &end)
                                                       : field->textAfterOffset(offset, kind, &start, &end);
            EXPECT_EQ(line.section(u'\t', 1), busAnswer(answer, start, end)) << name << ' ' << line.toStdString();
        }
    }
}

using AccessibleViews = Listening;

TEST_F(AccessibleViews, ASliderTellsItsValueAsItsViewShowsItAndHearsOfEveryChange) {
    Observable<double> volume = 30;
    std::vector<double> commits;
    const auto window = showView(slider(volume,
        {.maximum = 100,
            .keyStep = 5,
            .onCommit = [&](double value) { commits.push_back(value); },
            .valueText = [](double value) { return QString::number(std::lround(value)) + '%'; }})
                                     .accessibleName("Volume")
                                     .id("volume"));
    Element& bar = findView(*window, "volume");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&bar);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Slider);
    EXPECT_EQ(value->currentValue().toDouble(), 30);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 5);
    EXPECT_EQ(reader->text(QAccessible::Value), "30%");

    const auto told = [&] {
        std::vector<double> values;
        for (const Heard& event : heard) {
            if (event.type == QAccessible::ValueChanged)
                values.push_back(event.value.toDouble());
        }
        return values;
    };
    // By a key, by the model (as a remote control changes it), by the pointer and by the reader itself.
    heard.clear();
    bar.setFocus();
    pressKey(Qt::Key_Right);
    EXPECT_TRUE(eventually([&] { return told() == std::vector<double>{35}; }));
    volume.set(80);
    EXPECT_TRUE(eventually([&] { return told() == std::vector<double>{35, 80}; }));
    heard.clear();
    click({bar, {bar.width() / 2, bar.height() / 2}});
    EXPECT_TRUE(eventually([&] { return !told().empty() && std::abs(told().back() - 50) < 5; }));
    EXPECT_EQ(reader->text(QAccessible::Value), QString::number(std::lround(volume.get())) + '%');

    commits.clear();
    value->setCurrentValue(142.0);
    value->setCurrentValue(QStringLiteral("loud"));
    value->setCurrentValue(std::nan(""));
    EXPECT_EQ(volume.get(), 100);
    EXPECT_EQ(commits, std::vector<double>{100});
    EXPECT_TRUE(eventually([&] { return !told().empty() && told().back() == 100; }));
    bar.setEnabled(false);
    value->setCurrentValue(10.0);
    EXPECT_EQ(volume.get(), 100);
}

TEST_F(AccessibleViews, ASliderThatMovesByTicksIsToldOnceForEachValueThatItsViewShows) {
    Observable<double> seconds = 0;
    const auto window = showView(slider(seconds,
        {.maximum = 60, .keyStep = 5, .valueText = [](double value) { return "0:" + QString::number(int(value)); }})
                                     .accessibleName("Position")
                                     .id("seek"));
    heard.clear();
    // The clock of a playing track moves it twenty times a second.
    for (int tick = 1; tick <= 60; ++tick) {
        seconds.set(tick * 0.05);
        QCoreApplication::processEvents();
    }
    std::vector<double> told;
    for (const Heard& event : heard) {
        if (event.type == QAccessible::ValueChanged)
            told.push_back(event.value.toDouble());
    }
    EXPECT_THAT(told, ElementsAre(DoubleNear(1, 1e-9), DoubleNear(2, 1e-9), DoubleNear(3, 1e-9)));
}

TEST_F(AccessibleViews, AStepperIsOneSpinBoxWithAValueAndButtonsNamedInWords) {
    Observable<int> start = 1;
    Observable<bool> isOn = true;
    Observable<QLocale> language = QLocale(QLocale::English);
    setToolkitLanguage(language);
    const auto window = showView(stepper(start, 1, 99).enabled(isOn).accessibleName("Start").id("start"));
    Element& view = findView(*window, "start");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::SpinBox);
    EXPECT_EQ(reader->text(QAccessible::Name), "Start");
    EXPECT_EQ(reader->text(QAccessible::Value), "1");
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 99);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    EXPECT_TRUE(reader->state().focusable);

    const auto buttons = [&] {
        std::vector<QAccessibleInterface*> found;
        std::ranges::copy_if(objectsIn(reader), std::back_inserter(found),
            [](QAccessibleInterface* object) { return object->role() == QAccessible::Button; });
        return found;
    };
    ASSERT_EQ(buttons().size(), 2);
    const auto buttonNames = [&] {
        return QStringList{buttons()[0]->text(QAccessible::Name), buttons()[1]->text(QAccessible::Name)};
    };
    EXPECT_EQ(buttonNames(), QStringList({"Decrease", "Increase"}));
    // The stepper is the one stop for the focus, as Qt's own spin box.
    EXPECT_FALSE(buttons()[0]->state().focusable);
    language.set(QLocale(QLocale::Turkish));
    EXPECT_TRUE(eventually([&] { return buttonNames() == QStringList({"Azalt", "Artır"}); }));
    language.set(QLocale(QLocale::English));
    EXPECT_TRUE(eventually([&] { return buttonNames() == QStringList({"Decrease", "Increase"}); }));

    const auto told = [&] {
        std::vector<int> values;
        for (const Heard& event : heard) {
            if (event.type == QAccessible::ValueChanged && event.about == reader)
                values.push_back(event.value.toInt());
        }
        return values;
    };
    // By its button, by a key, by the model and by the reader, which stays within the range.
    heard.clear();
    click(*static_cast<Element*>(buttons()[1]->object()));
    EXPECT_TRUE(eventually([&] { return told() == std::vector{2}; }));
    view.setFocus();
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(eventually([&] { return told() == std::vector{2, 3, 4, 3}; }));
    start.set(7);
    EXPECT_TRUE(eventually([&] { return told() == std::vector{2, 3, 4, 3, 7}; }));
    value->setCurrentValue(142.0);
    value->setCurrentValue(QStringLiteral("many"));
    value->setCurrentValue(std::nan(""));
    EXPECT_EQ(start.get(), 99);
    EXPECT_TRUE(eventually([&] { return told() == std::vector{2, 3, 4, 3, 7, 99}; }));
    EXPECT_EQ(reader->text(QAccessible::Value), "99");

    isOn.set(false);
    processEvents();
    EXPECT_TRUE(reader->state().disabled);
    value->setCurrentValue(5.0);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(start.get(), 99);
}

TEST_F(AccessibleViews, AFieldIsOneNamedEditableTextThatAloneHasTheFocus) {
    Observable<QString> search;
    Observable<QString> title = QString("Aria");
    Observable<QString> lyrics;
    const auto window = showView(column({}, textField(search, {.placeholder = "Search tracks"}).id("search"),
        textField(title).accessibleName("Title").id("title"), textEditor(lyrics).accessibleName("Lyrics").id("lyrics"),
        selectableLabel("Copied & kept").id("note"))
                                     .padding(8));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    const auto isText = [](QAccessibleInterface* object) {
        return object->role() == QAccessible::EditableText || object->role() == QAccessible::StaticText;
    };
    for (const char* id : {"search", "title", "lyrics"}) {
        click(findView(*window, id));
        std::vector<QAccessibleInterface*> texts;
        std::vector<QAccessibleInterface*> focused;
        for (QAccessibleInterface* object : objectsIn(root)) {
            if (isText(object))
                texts.push_back(object);
            // Qt's own editor counts the viewport inside it as focused too, as it does anywhere.
            if (object->state().focused && object->role() != QAccessible::Client)
                focused.push_back(object);
        }
        // The two fields, the editor and the label: one text each.
        ASSERT_EQ(texts.size(), 4) << id;
        ASSERT_EQ(focused.size(), 1) << id;
        EXPECT_NE(focused[0]->editableTextInterface(), nullptr) << id;
        EXPECT_FALSE(focused[0]->state().readOnly) << id;
    }
    const auto named = [&](const QString& name) {
        const std::vector<QAccessibleInterface*> all = objectsIn(root);
        return std::ranges::count_if(all,
            [&](QAccessibleInterface* object) { return object->text(QAccessible::Name) == name && isText(object); });
    };
    EXPECT_EQ(named("Search tracks"), 1);
    EXPECT_EQ(named("Title"), 1);
    EXPECT_EQ(named("Lyrics"), 1);
    EXPECT_EQ(named("Copied & kept"), 1);
}

TEST(AccessibleControls, OrcaSpeaksASlidersValueAsItMovesAndEachFieldAsEditableText) {
    Orca orca;
    Observable<double> gain = 0;
    Observable<QString> artist;
    Observable<QString> lyrics;
    const auto window = showView(row({},
        slider(gain, {.minimum = -12, .maximum = 12, .step = 0.5, .orientation = Qt::Vertical})
            .height(124)
            .accessibleName("Bass")
            .id("bass"),
        column({}, textField(artist, {.placeholder = "Artist"}).id("artist"),
            textEditor(lyrics).accessibleName("Lyrics").id("lyrics")))
                                     .padding(8));

    findView(*window, "bass").setFocus();
    EXPECT_THAT(orca.awaitSaying("Bass slider"), testing::Contains("Bass slider 0.0."));
    pressKey(Qt::Key_Up);
    EXPECT_THAT(orca.awaitSaying("0.5"), testing::Contains("0.5"));
    gain.set(-3);
    EXPECT_THAT(orca.awaitSaying("-3.0"), testing::Contains("-3.0"));

    click(findView(*window, "artist"));
    EXPECT_THAT(orca.awaitSaying("Artist"), testing::Contains("Artist text."));
    click(findView(*window, "lyrics"));
    EXPECT_THAT(orca.awaitSaying("Lyrics"), testing::Contains("Lyrics text."));
    for (const QString& line : orca.spoken())
        EXPECT_FALSE(line.contains("read only")) << line.toStdString();
}

TEST(AccessibleControls, OrcaSpeaksAStepperWithItsNameAndValueAndEachChange) {
    Orca orca;
    Observable<int> start = 4;
    const auto window = showView(stepper(start, 1, 99).accessibleName("Start at").id("start").padding(8));
    findView(*window, "start").setFocus();
    EXPECT_THAT(orca.awaitSaying("Start at"), testing::Contains("Start at 4 spin button."));
    const QList<Element*> parts = findView(*window, "start").findChildren<Element*>();
    const auto increase =
        std::ranges::find_if(parts, [](const Element* child) { return child->accessibleName() == "Increase"; });
    ASSERT_NE(increase, parts.end());
    click(**increase);
    EXPECT_THAT(orca.awaitSaying("5"), testing::Contains("5"));
}

TEST(AccessibleControls, OrcaSpeaksAPickerWithItsChoiceUnderItsName) {
    Orca orca;
    Observable<int> language = 1;
    const auto languages = [&] {
        return optionsOf<int>(language, std::vector{0, 1}, [](int code) { return code ? "Türkçe" : "English"; });
    };
    const auto window = showView(
        row({}, picker(languages()).accessibleName("Language").id("language"), picker(languages()).id("unnamed")));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(&findView(*window, "language"));
    EXPECT_EQ(named->text(QAccessible::Name), "Language, Türkçe");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&findView(*window, "unnamed"))->text(QAccessible::Name), "Türkçe");
    language.set(0);
    EXPECT_TRUE(eventually([&] { return named->text(QAccessible::Name) == "Language, English"; }));

    findView(*window, "language").setFocus();
    EXPECT_THAT(orca.awaitSaying("Language"), testing::Contains("Language, English push button."));
}

TEST(AccessibleButtons, AButtonIsPressedOrFocusedAsQtsOwnAndItsTooltipIsPlainWords) {
    const auto window = showView(row({}, iconButton("play.fill", [] {}).tooltip("Play & Pause <Ctrl+Alt+P>").id("play"),
        label("Rock & Roll").tooltip("<b>Loud</b>").id("genre")));
    for (const auto& [id, tooltip] : {std::pair{"play", "Play & Pause <Ctrl+Alt+P>"}, {"genre", "<b>Loud</b>"}}) {
        Element& view = findView(*window, id);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Description), tooltip) << id;
        // On screen Qt still gets it in the form it shows as it stands.
        EXPECT_NE(view.toolTip(), tooltip) << id;
    }
    QAccessibleInterface* play = QAccessible::queryAccessibleInterface(&findView(*window, "play"));
    EXPECT_EQ(play->text(QAccessible::Name), "Play & Pause <Ctrl+Alt+P>");
    // A reader moves the focus as well as pressing.
    EXPECT_THAT(play->actionInterface()->actionNames(),
        ElementsAre(QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()));
}

TEST_F(AccessibleViews, AViewIsRenamedToAReaderOnlyWhenItsNameChanges) {
    Observable<int> mode = 0;
    Observable<double> volume = 0.5;
    // The name reads more than it shows, as Repeat's reads the whole configuration.
    const auto window = showView(iconButton("repeat", [] {})
                                     .accessibleName([&] {
                                         volume.get();
                                         return mode.get() ? QString("Repeat: all") : QString("Repeat: off");
                                     })
                                     .padding(8));
    heard.clear();
    volume.set(0.7);
    processEvents();
    EXPECT_EQ(eventsOf(QAccessible::NameChanged), 0);
    mode.set(1);
    EXPECT_TRUE(eventually([] { return eventsOf(QAccessible::NameChanged) == 1; }));
}

/// A check box, a switch, a choice of a group and an on/off button, each with what it turns.
struct Toggles {
    Observable<bool> autoNumber = false;
    Observable<bool> gapless = true;
    Observable<int> style = 0;
    Observable<bool> shuffle = false;
    std::unique_ptr<Surface> window = showView(
        column({}, checkbox("Auto-Number", autoNumber).id("autoNumber"), toggle("Gapless", gapless).id("gapless"),
            segmentedPicker(optionsOf<int>(style, std::vector{0, 1}, [](int code) { return code ? "Bars" : "Wave"; })),
            checkable(iconButton("shuffle", [this] { shuffle.set(!shuffle.get()); }), shuffle, QAccessible::CheckBox)
                .tooltip("Shuffle")
                .id("shuffle"))
            .padding(8));

    Element& choice(const QString& title) {
        const QList<Element*> all = window->findChildren<Element*>();
        return **std::ranges::find_if(all, [&](const Element* element) {
            return element->attributes().role == QAccessible::RadioButton && element->spokenName() == title;
        });
    }
};

TEST_F(AccessibleViews, ACheckableControlTellsEachChangeOfItsStateHoweverItCame) {
    Toggles toggles;
    const auto toldOf = [](Element& control) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&control);
        return std::ranges::count_if(
            heard, [&](const Heard& event) { return event.about == reader && event.isCheckedChange; });
    };
    const auto isChecked = [](Element& control) {
        return QAccessible::queryAccessibleInterface(&control)->state().checked;
    };
    Element& autoNumber = findView(*toggles.window, "autoNumber");
    Element& gapless = findView(*toggles.window, "gapless");
    Element& shuffle = findView(*toggles.window, "shuffle");
    Element& bars = toggles.choice("Bars");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&shuffle)->role(), QAccessible::CheckBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bars)->role(), QAccessible::RadioButton);
    heard.clear();
    // By the pointer, by a key and by the model, as a remote control changes it.
    for (Element* control : {&autoNumber, &gapless, &shuffle, &bars}) {
        const bool before = isChecked(*control);
        click(*control);
        EXPECT_TRUE(eventually([&] { return toldOf(*control) == 1; })) << control->spokenName().toStdString();
        EXPECT_NE(isChecked(*control), before);
    }
    for (Element* control : {&autoNumber, &gapless, &shuffle}) {
        control->setFocus();
        pressKey(Qt::Key_Space);
        EXPECT_TRUE(eventually([&] { return toldOf(*control) == 2; })) << control->spokenName().toStdString();
    }
    toggles.style.set(0);
    toggles.shuffle.set(true);
    EXPECT_TRUE(eventually([&] { return toldOf(bars) == 2 && toldOf(toggles.choice("Wave")) == 2; }));
    EXPECT_TRUE(eventually([&] { return toldOf(shuffle) == 3 && isChecked(shuffle); }));
    // What does not change is not told.
    toggles.shuffle.set(true);
    processEvents();
    EXPECT_EQ(toldOf(shuffle), 3);
}

TEST(AccessibleControls, OrcaSpeaksEachToggleAsItTurns) {
    Orca orca;
    Toggles toggles;
    // From the keyboard, which Orca hears too: it tells a radio button's change only when Space made it.
    const auto pressSpace = [] { runTool("xdotool", {"key", "space"}); };
    findView(*toggles.window, "autoNumber").setFocus();
    EXPECT_EQ(orca.awaitSaying("check box").last(), "Auto-Number check box not checked.");
    pressSpace();
    orca.awaitTurning("checked");
    findView(*toggles.window, "gapless").setFocus();
    EXPECT_EQ(orca.awaitSaying("check box").last(), "Gapless check box checked.");
    pressSpace();
    orca.awaitTurning("not checked");
    findView(*toggles.window, "shuffle").setFocus();
    EXPECT_EQ(orca.awaitSaying("check box").last(), "Shuffle check box not checked.");
    toggles.shuffle.set(true);
    orca.awaitTurning("checked");
    toggles.choice("Bars").setFocus();
    EXPECT_EQ(orca.awaitSaying("radio button").last(), "not selected radio button");
    pressSpace();
    orca.awaitTurning("selected");
}

TEST(AccessibleControls, OrcaSpeaksTheNewNameOfTheControlItIsOn) {
    Orca orca;
    Observable<QString> name = QString("Repeat: all");
    const auto window = showView(button(label("Mode"), [] {}).accessibleName([&] { return name(); }).id("mode"));
    findView(*window, "mode").setFocus();
    orca.awaitSaying("Repeat: all");
    name.set("Repeat: one");
    EXPECT_EQ(orca.awaitSaying("Repeat: one").last(), "Repeat: one");
}

// Qt's own check box, renamed and then checked, is heard checked and never by its new name, which its bridge leaves
// out of what it tells (Orca above hears ours).
TEST(AccessibleControls, QtsOwnCheckBoxIsNeverHeardByItsNewName) {
    Orca orca;
    QProcess bare;
    bare.start((executablePath().parent() / "bare-name").text());
    orca.awaitSaying("Bare check box");
    bare.write("rename\n");
    const QStringList said = orca.awaitSaying("checked");
    EXPECT_FALSE(said.join(u' ').contains("Bare renamed")) << said.join(" | ").toStdString();
    bare.closeWriteChannel();
    bare.waitForFinished();
}

// Qt's own menu, opened on its first item, is heard by that item alone (Orca hears ours as a menu, in the player's
// checks of its menus).
TEST(AccessibleControls, QtsOwnMenuIsNeverHeardAsAMenu) {
    Orca orca;
    QProcess bare;
    bare.start((executablePath().parent() / "bare-popup").text());
    const QStringList said = orca.awaitSaying("One");
    EXPECT_EQ(said.last(), "One.");
    EXPECT_FALSE(said.join(u' ').contains("menu")) << said.join(" | ").toStdString();
    bare.kill();
    bare.waitForFinished();
}

// Qt's own main window, under the menu that its field opens from a key, is heard activated again after the menu's
// first item, and the reader leaves the menu for it (a reader of ours stays in the menu, below).
TEST(AccessibleControls, QtsOwnMainWindowIsHeardAgainUnderItsMenu) {
    Orca orca;
    QProcess bare;
    bare.start((executablePath().parent() / "bare-menuframe").text());
    orca.awaitSaying("Bare field");
    runTool("xdotool", {"key", "F10"});
    EXPECT_EQ(orca.awaitSaying("One").last(), "One.");
    EXPECT_EQ(orca.awaitSaying("Bare menu frame").last(), "Bare menu frame frame.");
    bare.kill();
    bare.waitForFinished();
}

/// Activates the window and gives the button with the id the focus, once the reader of its windows has started, and
/// returns once the reader has heard the button take it.
void focusWhileHeard(QWidget& window, BusReader& windows, const char* id, const QString& title) {
    ASSERT_EQ(windows.line(), "ready");
    window.activateWindow();
    findView(window, id).setFocus();
    const QString focused = "focus\tpush button\t" + title;
    ASSERT_THAT(windows.linesUntil(focused), testing::Contains(focused));
}

// A menu opened by a key takes the keyboard from its window, and gives it back as it closes, by Escape or by the item
// chosen: a reader hears the menu's item and then the control that opened it, and never that the window activated in
// between or after, while Tab goes on to the next window as before.
TEST(AccessibleControls, AReaderStaysInAMenuUntilItClosesAndThenHearsTheControlItCameFrom) {
    const auto window = showView(column({},
        menuButton(label("Style"),
            [] {
                return Menu{{.title = "Neon"}, {.title = "Pulse"}};
            })
            .id("style"),
        button(label("Next"), [] {}).id("next"))
                                     .padding(8));
    window->setWindowTitle("Styles");
    BusReader reader({"windows"});
    ASSERT_NO_FATAL_FAILURE(focusWhileHeard(*window, reader, "style", "Style"));

    for (const char* closing : {"Escape", "Return"}) {
        SCOPED_TRACE(closing);
        runTool("xdotool", {"key", "space"});
        QStringList said = reader.linesUntil("focus\tmenu item\tNeon");
        ASSERT_THAT(said, testing::Contains("focus\tmenu item\tNeon")) << said.join(" | ").toStdString();
        runTool("xdotool", {"key", closing});
        said << reader.linesUntil("focus\tpush button\tStyle");
        EXPECT_EQ(said.last(), "focus\tpush button\tStyle") << said.join(" | ").toStdString();
        // What the window tells after the menu has closed comes before what the next key does.
        runTool("xdotool", {"key", "Tab"});
        said << reader.linesUntil("focus\tpush button\tNext");
        EXPECT_EQ(said.last(), "focus\tpush button\tNext") << said.join(" | ").toStdString();
        EXPECT_THAT(said, testing::Not(testing::Contains("activate\tStyles"))) << said.join(" | ").toStdString();
        runTool("xdotool", {"key", "shift+Tab"});
        reader.linesUntil("focus\tpush button\tStyle");
    }
}

// The window system may give a window the keyboard back from a dialog that closed before a popup of the dialog has
// gone, as Return in a folder dialog does while its completions show: a reader hears the window activate once and the
// control that has the focus, and Tab goes on from there. Qt 6.4 left the program with no active window.
TEST(AccessibleControls, AReaderHearsTheControlItCameFromWhenTheKeyboardComesBackBeforeADialogsPopupGoes) {
    const auto window =
        showView(column({}, button(label("Add"), [] {}).id("add"), button(label("Next"), [] {}).id("next")).padding(8));
    window->setWindowTitle("Folders");
    BusReader reader({"windows"});
    ASSERT_NO_FATAL_FAILURE(focusWhileHeard(*window, reader, "add", "Add"));

    auto* dialog = new QDialog(window.get());
    auto* field = new QLineEdit(dialog);
    field->setCompleter(new QCompleter(QStringList{"alpha", "alphabet"}, field));
    dialog->show();
    dialog->activateWindow();
    field->setFocus();
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == dialog; }));
    ASSERT_THAT(reader.linesUntil("focus\ttext"), testing::Contains("focus\ttext"));
    field->completer()->complete();
    ASSERT_TRUE(eventually([&] { return QApplication::activePopupWidget() == field->completer()->popup(); }));
    dialog->hide();
    ASSERT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    delete dialog;
    QStringList said = reader.linesUntil("focus\tpush button\tAdd");
    EXPECT_EQ(said.value(said.size() - 1), "focus\tpush button\tAdd") << said.join(" | ").toStdString();
    runTool("xdotool", {"key", "Tab"});
    said << reader.linesUntil("focus\tpush button\tNext");
    EXPECT_EQ(said.value(said.size() - 1), "focus\tpush button\tNext") << said.join(" | ").toStdString();
    EXPECT_EQ(said.count("activate\tFolders"), 1) << said.join(" | ").toStdString();
}

/// Has what Qt's bridge holds for a reader dropped in the turn after the first key from the window system reaches a
/// window, which is the turn before the reader's answer for it can come: the bridge takes the key from the window as
/// this filter, installed after the bridge's own and so asked before it, lets it pass.
class DropAtFirstKey final : public QObject {
public:
    DropAtFirstKey() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!m_dropping && event->spontaneous() && event->type() == QEvent::KeyPress && target->isWindowType()) {
            m_dropping = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    dropKeysHeldForAReader();
                    m_dropped = true;
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    bool dropped() const { return m_dropped; }

private:
    bool m_dropping = false;
    bool m_dropped = false;
};

// While a reader listens, Qt's bridge holds each key from the window system until the reader answers. The keys that it
// holds as the program ends are dropped: they reach no view, and nothing of them is left (which the leak checker of
// the sanitizer build would find).
TEST(AccessibleKeys, KeysHeldForAReaderAsTheProgramEndsReachNoView) {
    Observable<QString> typed;
    const auto window = showView(textField(typed).id("field").padding(8));
    // Any listener has the bridge hold keys for it.
    BusReader reader({"notices"});
    ASSERT_EQ(reader.line(), "ready");
    window->activateWindow();
    QObject* field = fieldIn(findView(*window, "field"))->object();
    qobject_cast<QWidget*>(field)->setFocus();
    ASSERT_TRUE(eventually([&] { return qobject_cast<QWidget*>(field)->hasFocus(); }));

    // The key holder goes back before the bridge's filter in the turn after it hears of the reader's listeners, which
    // may come after the reader is ready, and would then stand before the filter below, which would see no key from
    // the window system. The registry answers in order, so a key that has reached the field came after that.
    runTool("xdotool", {"key", "x"});
    ASSERT_TRUE(eventually([&] { return typed.get() == "x"; }));

    DropAtFirstKey dropping;
    runTool("xdotool", {"key", "a"});
    ASSERT_TRUE(eventually([&] { return dropping.dropped(); }));
    // The reader answers in order, so its answer for "a" has come once "b", typed after it, is in the field.
    runTool("xdotool", {"key", "b"});
    EXPECT_TRUE(eventually([&] { return typed.get().contains(u'b'); }));
    EXPECT_EQ(typed.get(), "xb");
}

// A busy reader answers for each key later than Qt's own bridge waits, and takes some for itself: those never reach the
// view, and the rest reach it in the order that they came. A person types them one at a time, as slowly as the reader
// answers for a key's press and its release.
TEST(AccessibleKeys, AKeyThatABusyReaderTakesForItselfReachesNoView) {
    Observable<QString> typed;
    const auto window = showView(textField(typed).id("field").padding(8));
    BusReader reader({"slow-keys", "300", "a"});
    ASSERT_EQ(reader.line(), "ready");
    window->activateWindow();
    auto* field = qobject_cast<QWidget*>(fieldIn(findView(*window, "field"))->object());
    field->setFocus();
    ASSERT_TRUE(eventually([&] { return field->hasFocus(); }));

    QProcess typing;
    typing.start("xdotool", {"key", "--delay", "700", "b", "a", "c", "a", "d"});
    EXPECT_TRUE(eventually([&] { return typed.get().contains(u'd'); }));
    typing.waitForFinished();
    EXPECT_EQ(typed.get(), "bcd");
}

// A popover closed by Escape goes while a reader that answers slowly has yet to answer for the key's release, which
// the bridge holds for the popover's window: it goes only once the bridge has handed that key back, and nothing of the
// key is left (which the leak checker of the sanitizer build finds).
TEST(AccessibleKeys, APopoverClosedByAKeyLeavesNothingOfTheKeysHeldForIt) {
    Observable<QString> typed;
    Observable<bool> isPresented = false;
    const auto window = showView(
        textField(typed).id("field").padding(8).popover(isPresented, [] { return box().size(120, 40).id("panel"); }));
    BusReader reader({"slow-keys"});
    ASSERT_EQ(reader.line(), "ready");
    window->activateWindow();
    auto* field = qobject_cast<QWidget*>(fieldIn(findView(*window, "field"))->object());
    field->setFocus();
    ASSERT_TRUE(eventually([&] { return field->hasFocus(); }));
    isPresented.set(true);
    ASSERT_TRUE(eventually([&] { return QApplication::activePopupWidget() != nullptr; }));
    const QPointer<QWidget> popover = QApplication::activePopupWidget();

    runTool("xdotool", {"key", "Escape"});
    ASSERT_TRUE(eventually([&] { return !isPresented() && !popover; }));
    // The reader answers in order, so its answer for Escape has come once "b", typed after it, is in the field.
    runTool("xdotool", {"key", "b"});
    EXPECT_TRUE(eventually([&] { return typed.get() == "b"; }));
    // What is still held for the field's window goes as at the program's end.
    dropKeysHeldForAReader();
}

TEST_F(AccessibleViews, AShownMenuIsAChildOfTheProgramUntilItCloses) {
    const auto window = showView(menuButton(label("Style"), [] { return Menu{{.title = "Neon"}}; }).id("style"));
    findView(*window, "style").setFocus();
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    const int windows = program->childCount();
    pressKey(Qt::Key_Space);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(program->childCount(), windows + 1);
    EXPECT_EQ(program->child(windows), menu);
    EXPECT_EQ(program->indexOfChild(menu), windows);
    EXPECT_EQ(menu->parent(), program);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(program->childCount(), windows);
    EXPECT_EQ(program->indexOfChild(menu), -1);
}

TEST_F(AccessibleViews, AFarRowOfALazyColumnIsBuiltOnceForAllThatAReaderAsksUntilTheRowsChange) {
    Observable<int> version = 0;
    std::vector<int> built;
    const View lines = lazyColumn({.estimatedRowHeight = 40, .spacing = 0}, [&] {
        return LazyRows{
            1000, [&, shown = version()](int index) {
                built.push_back(index);
                return button(label("Line " + QString::number(index) + " of version " + QString::number(shown)), [] {
                }).height(40);
            }};
    });
    const auto window = showView(lines.id("lines"), {300, 100});
    QAccessibleInterface* far = QAccessible::queryAccessibleInterface(&findView(*window, "lines"))->child(900);
    const auto buildsOfFar = [&] { return std::ranges::count(built, 900); };
    for (int reading = 0; reading < 2; ++reading) {
        far->text(QAccessible::Name);
        far->role();
        far->actionInterface()->actionNames();
    }
    EXPECT_EQ(buildsOfFar(), 1);
    version.set(1);
    processEvents();
    EXPECT_EQ(far->text(QAccessible::Name), "Line 900 of version 1");
    far->role();
    EXPECT_EQ(buildsOfFar(), 2);
}

TEST_F(AccessibleViews, AFarRowOfALazyColumnThatIsAButtonIsPressedAsOne) {
    int pressed = -1;
    const View lines = lazyColumn({.estimatedRowHeight = 40, .spacing = 0}, [&] {
        return LazyRows{1000, [&](int index) {
                            return button(label("Line " + QString::number(index)), [&pressed, index] {
                                pressed = index;
                            }).height(40);
                        }};
    });
    const auto window = showView(lines.id("lines"), {300, 100});
    QAccessibleInterface* far = QAccessible::queryAccessibleInterface(&findView(*window, "lines"))->child(900);
    EXPECT_EQ(far->object(), nullptr);
    EXPECT_EQ(far->role(), QAccessible::Button);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(&findView(*window, "lines"))->child(0)->role(), QAccessible::Button);
    EXPECT_EQ(far->text(QAccessible::Name), "Line 900");
    ASSERT_THAT(far->actionInterface()->actionNames(), ElementsAre(QAccessibleActionInterface::pressAction()));
    far->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(eventually([&] { return pressed == 900; }));
}

TEST_F(AccessibleViews, AListThatGivesWayToAnotherIsToldGoneAndTheOtherCome) {
    Observable<bool> isGrid = false;
    const Cells cells{
        .count = 3, .paint = [](Cell& cell) { drawText(cell.painter, cell.rect, "Cell", 13, Qt::white); }};
    const auto window = showView(
        switchOn([&] { return isGrid(); },
            [&](bool grid) {
                return grid ? lazyGrid({.minCellWidth = 80, .cellHeight = [](int) { return 80; }}, cells).id("shown")
                            : lazyList({}, cells).id("shown");
            }),
        {300, 200});
    // Compared, not asked: it is deleted after it went.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&findView(*window, "shown"));
    heard.clear();
    isGrid.set(true);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::ObjectCreated) > 0; }));
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(&findView(*window, "shown"));
    EXPECT_EQ(after->childCount(), 3);
    const auto toldOf = [&](QAccessible::Event type, QAccessibleInterface* list) {
        return std::ranges::any_of(
            heard, [&](const Heard& event) { return event.type == type && event.couldBeFound && event.about == list; });
    };
    EXPECT_TRUE(toldOf(QAccessible::ObjectDestroyed, before));
    EXPECT_TRUE(toldOf(QAccessible::ObjectCreated, after));
}

// A page of hundreds of views is told as the one view that came: told of each, Orca took seconds to hear the page.
TEST_F(AccessibleViews, AViewThatComesIsToldOnceWithWhatIsInIt) {
    Observable<bool> isShown = false;
    const auto window = showView(column({},
        when([&] { return isShown(); },
            [] {
                return column({}, viewsOf(std::vector<int>(50), [](int) {
                    return row({}, label("A"), label("B"));
                })).id("page");
            })));
    heard.clear();
    isShown.set(true);
    ASSERT_TRUE(eventually([&] { return eventsOf(QAccessible::ObjectCreated) > 0; }));
    processEvents();
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&findView(*window, "page"));
    // The page, and the panel that holds it for the condition, which a reader sees only while it holds something.
    EXPECT_LE(eventsOf(QAccessible::ObjectCreated), 2);
    for (const Heard& event : heard) {
        if (event.type != QAccessible::ObjectCreated)
            continue;
        QAccessibleInterface* holder = page;
        while (holder && holder != event.about)
            holder = holder->parent();
        EXPECT_TRUE(holder);
    }
    EXPECT_EQ(namesOf(page->child(0), QAccessible::StaticText), QStringList({"A", "B"}));
}

std::vector<QAccessible::Event> toldTypes;

void hearWhatIsTold(QAccessibleEvent* event) {
    if (isToldToReaders(*event))
        toldTypes.push_back(event->type());
    hear(event);
}

// A page that shows is told shown as the one view that holds the rest, and of the names it was given as it was built
// nothing: told of each of its two hundred views as Qt showed it, a loaded Orca answered its own keys too late. Its
// buttons are known by their names alone, as Qt's own are, with nothing inside that a reader reads again as a label.
TEST_F(AccessibleViews, APageIsToldShownOnceAndItsButtonsAreNamedByWhatTheyShow) {
    Observable<bool> isShown = false;
    const auto window = showView(column({},
        when([&] { return isShown(); },
            [] {
                return column({}, viewsOf(std::vector<int>(30), [](int) {
                    return row({}, label("Gapless playback"),
                        button(row({}, label("Play"), label("now")), [] {}).id("play"),
                        row({}, label("Named")).accessibleName([] { return QString("Named as built"); }));
                })).id("page");
            })));
    const QAccessible::UpdateHandler listening = QAccessible::installUpdateHandler(hearWhatIsTold);
    toldTypes.clear();
    isShown.set(true);
    ASSERT_TRUE(eventually([] { return std::ranges::count(toldTypes, QAccessible::ObjectShow) > 0; }));
    processEvents();
    // The page, and the panel that holds it for the condition.
    EXPECT_LE(std::ranges::count(toldTypes, QAccessible::ObjectShow), 2);
    EXPECT_EQ(std::ranges::count(toldTypes, QAccessible::NameChanged), 0);
    QAccessibleInterface* play = QAccessible::queryAccessibleInterface(&findView(*window, "play"));
    EXPECT_EQ(play->childCount(), 0);
    EXPECT_EQ(play->text(QAccessible::Name), "Play now");
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&findView(*window, "page"));
    EXPECT_EQ(namesOf(page->child(0), QAccessible::StaticText).first(), "Gapless playback");

    // It goes as the one view too, whether it is dropped or hidden.
    toldTypes.clear();
    isShown.set(false);
    processEvents();
    EXPECT_LE(std::ranges::count(toldTypes, QAccessible::ObjectHide), 2);
    Observable<bool> isVisible = true;
    const auto other = showView(column({}, viewsOf(std::vector<int>(30), [](int) {
        return row({}, label("Gapless playback"), button(label("Play"), [] {}));
    })).visible([&] { return isVisible(); }));
    toldTypes.clear();
    isVisible.set(false);
    processEvents();
    QAccessible::installUpdateHandler(listening);
    EXPECT_EQ(std::ranges::count(toldTypes, QAccessible::ObjectHide), 1);
}

/// The names of the texts below the interface, depth first.
QStringList textsBelow(QAccessibleInterface* parent) {
    QStringList texts;
    for (QAccessibleInterface* object : objectsIn(parent)) {
        if (object->role() == QAccessible::StaticText)
            texts << object->text(QAccessible::Name);
    }
    return texts;
}

// A button is named by what it shows, but what it shows beside a name of its own stays for a reader to find, as a
// sidebar destination's count, and so does a button inside it that Tab passes by, as a window's Close: flat review
// read the count beside its destination until the button's labels went from the reader.
TEST_F(AccessibleViews, WhatAButtonShowsBesideItsOwnNameAndAButtonInsideItStayThereForAReader) {
    Observable<int> count = 0;
    View close = iconButton("xmark", [] {}).tooltip("Close");
    close.element().setFocusPolicy(Qt::NoFocus);
    const auto window = showView(column({},
        button(row({}, icon("music.note.list"), label("All Tracks"),
                   label([&] { return QString::number(count()); }).visible([&] { return count() > 0; })),
            [] {})
            .accessibleName("All Tracks")
            .id("destination"),
        button(row({}, label("Album X"), close), [] {}).accessibleName("Album X").id("album")));
    QAccessibleInterface* destination = QAccessible::queryAccessibleInterface(&findView(*window, "destination"));
    EXPECT_EQ(destination->childCount(), 0);

    count.set(4);
    processEvents();
    EXPECT_EQ(textsBelow(destination), QStringList({"All Tracks", "4"}));
    EXPECT_EQ(destination->text(QAccessible::Name), "All Tracks");
    count.set(0);
    processEvents();
    EXPECT_EQ(destination->childCount(), 0);

    QAccessibleInterface* album = QAccessible::queryAccessibleInterface(&findView(*window, "album"));
    const std::vector<QAccessibleInterface*> inAlbum = objectsIn(album);
    EXPECT_TRUE(std::ranges::any_of(inAlbum, [](QAccessibleInterface* object) {
        return object->role() == QAccessible::Button && object->text(QAccessible::Name) == "Close";
    }));
}

// A sheet is a dialog named by its title, as Qt's own dialog is by its window's title: named by all its texts, it was
// heard as "New Playlist Cancel Create", and Version & Logs with every line of its changelog and log.
TEST_F(AccessibleViews, ASheetIsADialogNamedByItsTitle) {
    Observable<bool> isPresented = true;
    Observable<QString> name;
    const auto window = showView(label("Library").fill(Align::Top).sheet(isPresented, [&] {
        return column({}, icon("music.note.list"), label("New Playlist"), textField(name).accessibleName("Name"),
            row({}, button(label("Cancel"), [] {}), button(label("Create"), [] {})));
    }));
    const std::vector<QAccessibleInterface*> all = objectsIn(QAccessible::queryAccessibleInterface(window.get()));
    const auto dialog = std::ranges::find(all, QAccessible::Dialog, &QAccessibleInterface::role);
    ASSERT_NE(dialog, all.end());
    EXPECT_EQ((*dialog)->text(QAccessible::Name), "New Playlist");
}

// A list of views is a list box for a reader on the bus, the role that the desktop's other toolkit gives a list of
// rows, with its items inside, each named by what it shows: Orca walks a plain list for the labels of the page as it
// presents a control there, asking over the bus of each view inside while its own keys wait, and went through the whole
// log and release history of the settings page. A list box it reads by its items, and an item's controls with the
// item: a list whose items hold one, as a watched folder its Remove button, stays a plain list, where Orca says the
// button once, as Tab comes to it.
TEST_F(AccessibleViews, AListOfViewsIsAListBoxForAReaderOverTheBusUnlessItsItemsHoldControls) {
    const auto list = [](const QString& name, bool withButtons) {
        return column({},
            viewsOf(std::vector<int>{1, 2},
                [=](int number) {
                    return row({}, label("Entry"), label(QString::number(number)),
                        button(label("Remove"), [] {}).visible([=] { return withButtons; }))
                        .accessibleRole(QAccessible::ListItem)
                        .focusable();
                }))
            .accessibleRole(QAccessible::List)
            .accessibleName(name)
            .oneTabStop();
    };
    const auto window = showView(column({}, list("Entries", false), list("Folders", true)));
    const auto roleOf = [](const QString& name) {
        return BusReader({"describe", name}).allLines().value(0).section(" | ", 0, 0);
    };
    EXPECT_EQ(roleOf("Entries"), "list box");
    EXPECT_EQ(roleOf("Folders"), "list");
    EXPECT_THAT(BusReader({"showing", "Entries"}).allLines(),
        IsSupersetOf({"list item\tEntry 1", "label\t1", "list item\tEntry 2", "label\t2"}));
}

// Views that scroll are a scroll pane for a reader on the bus, as the desktop's other toolkit tells them, with what
// scrolls inside: Orca walks a plain panel for the labels of the page as it presents a control there, asking over the
// bus of each view inside while its own keys wait, and went through every card of the settings page. One with a name
// stays a panel, as Orca says no scroll pane's name.
TEST_F(AccessibleViews, ViewsThatScrollAreAScrollPaneForAReaderOverTheBusUnlessTheyHaveAName) {
    const auto window = showView(column({},
        layers(scroll(column({}, label("Cards of the page"), button(label("Add"), [] {})))).accessibleName("Page"),
        scroll(label("Inside")).accessibleName("Named")));
    EXPECT_THAT(BusReader({"showing", "Page"}).allLines(),
        ElementsAre("scroll pane", "panel", "label\tCards of the page", "push button\tAdd"));
    EXPECT_EQ(BusReader({"describe", "Named"}).allLines().value(0).section(" | ", 0, 0), "panel");
}

// Qt's own scroll area and list are neither a scroll pane nor a list box for a reader on the bus, as its bridge knows
// neither role (ours are, above).
TEST(AccessibleControls, QtsOwnScrollAreaAndListAreNoScrollPaneAndNoListBox) {
    QProcess bare;
    bare.start((executablePath().parent() / "bare-scroll").text());
    const auto roleOf = [](const QString& name) {
        return BusReader({"describe", name}, "bare-scroll").allLines().value(0).section(" | ", 0, 0);
    };
    ASSERT_TRUE(eventually([&] { return !roleOf("Bare list").isEmpty(); }));
    EXPECT_EQ(roleOf("Bare scroll area"), "filler");
    EXPECT_EQ(roleOf("Bare list"), "list");
    bare.kill();
    bare.waitForFinished();
}

// A control that takes the focus below the fold comes into sight, whoever gives it: a reader that moves to it, as to a
// watched folder far down the settings page, or the page that gives its first control the focus, as the settings key
// does on the page scrolled to its end. Only Tab and the arrows brought it there, and the reader was left on a control
// that showed nowhere.
TEST_F(AccessibleViews, AControlThatAReaderOrItsPageGivesTheFocusComesIntoSight) {
    Observable<QString> typed;
    const View page = scroll(column({.spacing = 400}, button(label("Top"), [] {}).id("top"),
        textField(typed).accessibleName("Folder").id("field"), button(label("Bottom"), [] {}).id("bottom")));
    const auto window = showView(page, {300, 200});
    const auto isInSight = [&](const char* id) { return !findView(*window, id).visibleRegion().isEmpty(); };
    for (const char* id : {"bottom", "field", "top"}) {
        SCOPED_TRACE(id);
        Element& control = findView(*window, id);
        QWidget* focused = control.hostedControl() ? control.hostedControl() : &control;
        QAccessible::queryAccessibleInterface(focused)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
        processEvents();
        EXPECT_TRUE(focused->hasFocus());
        EXPECT_TRUE(isInSight(id));
    }

    static_cast<Scroller&>(page.element()).scrollTo(unbounded);
    findView(*window, "bottom").setFocus(Qt::TabFocusReason);
    processEvents();
    ASSERT_FALSE(isInSight("field"));
    page.element().focusFirstControl();
    processEvents();
    EXPECT_TRUE(isInSight("field"));
}

std::vector<QObject*> focused;

void hearFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && isToldToReaders(*event))
        focused.push_back(event->object());
    hear(event);
}

// A page that comes in place of the one with the focus takes it, and then its first control, as a page chosen from
// inside another or opened by its key does: the focus went to the nameless container of the two first, which Orca said
// as "panel." with every text of the page that came, and then the page again with its control.
TEST_F(AccessibleViews, APageThatComesInPlaceOfTheOneWithTheFocusTakesIt) {
    Observable<int> shown = 0;
    const auto window = showView(column({}, button(label("Elsewhere"), [] {}),
        switchOn([&] { return shown(); },
            [](int page) {
                return column({}, label("Text"), button(label(page == 0 ? "First" : "Second"), [] {}).id("control"))
                    .accessibleName(page == 0 ? "First page" : "Second page")
                    .id("page");
            })
            .id("workspace")));
    Element& workspace = findView(*window, "workspace");
    findView(*window, "control").setFocus(Qt::TabFocusReason);
    const QAccessible::UpdateHandler listening = QAccessible::installUpdateHandler(hearFocus);
    focused.clear();
    shown.set(1);
    processEvents();
    findView(*window, "page").focusFirstControl();
    processEvents();
    QAccessible::installUpdateHandler(listening);
    EXPECT_EQ(std::ranges::count(focused, &workspace), 0);
    EXPECT_EQ(QApplication::focusWidget(), &findView(*window, "control"));
    EXPECT_EQ(findView(*window, "page").accessibleName(), "Second page");
}

// A reader hears that a view came, and then what changes in it, but not the text or caret of one that is not shown:
// Orca took the focus silently from the caret of a field filled as its page was built, and never said the field's name
// when the focus came to it. A change of a name or state is told wherever it is, since a reader keeps those from when
// it last read them: a toggle changed on a page out of sight was heard unchanged once the page came back.
TEST(ChangesInSight, OnlyWhatAReaderKeepsAndTheFocusOfAViewNotShownAreToldToAReader) {
    QWidget page;
    auto* field = new QLineEdit(&page);
    QAccessibleTextCursorEvent caret(field, 2);
    QAccessibleTextInsertEvent typed(field, 0, "8");
    QAccessibleEvent renamed(field, QAccessible::NameChanged);
    QAccessibleEvent described(field, QAccessible::DescriptionChanged);
    QAccessibleStateChangeEvent toggled(field, [] {
        QAccessible::State checked;
        checked.checked = true;
        return checked;
    }());
    QAccessibleEvent created(field, QAccessible::ObjectCreated);
    QAccessibleEvent focused(field, QAccessible::Focus);
    for (const bool isShown : {false, true}) {
        SCOPED_TRACE(isShown);
        page.setVisible(isShown);
        EXPECT_EQ(isToldToReaders(caret), isShown);
        EXPECT_EQ(isToldToReaders(typed), isShown);
        for (const QAccessibleEvent* event :
            {&renamed, &described, static_cast<QAccessibleEvent*>(&toggled), &created, &focused})
            EXPECT_TRUE(isToldToReaders(*event)) << event->type();
    }
}

TEST_F(AccessibleViews, AHiddenViewIsNotThereForTheReader) {
    Observable<int> count = 0;
    const auto window = showView(row({}, label("Favorites"),
        label([&] { return QString::number(count()); }).visible([&] { return count() > 0; }).id("badge"))
                                     .id("row"));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&findView(*window, "row"));
    EXPECT_THAT(namesOf(shown, QAccessible::StaticText), ElementsAre("Favorites"));

    heard.clear();
    count.set(3);
    processEvents();
    EXPECT_THAT(namesOf(shown, QAccessible::StaticText), ElementsAre("Favorites", "3"));
    QAccessibleInterface* badge = QAccessible::queryAccessibleInterface(&findView(*window, "badge"));
    EXPECT_TRUE(std::ranges::any_of(
        heard, [&](const Heard& event) { return event.type == QAccessible::ObjectCreated && event.about == badge; }));
    count.set(0);
    processEvents();
    EXPECT_EQ(eventsOf(QAccessible::ObjectDestroyed), 1);

    window->setWindowTitle("Library");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->text(QAccessible::Name), "Library");
}

// A screen reader's review of a window asks a round of questions over the bus of each object in sight, and an icon, a
// divider, a spacer or an empty panel answers it nothing.
TEST_F(AccessibleViews, ANamelessPanelIsThereForTheReaderOnlyWhileSomethingShowsInside) {
    Observable<bool> hasNews = false;
    const auto window = showView(row({}, icon("heart.fill"), label("Favorites"), divider(Qt::gray), spacer(),
        column({}, label("3 new").visible([&] { return hasNews(); })).id("news"),
        icon("heart.fill").accessibleName("Rated")));
    window->setWindowTitle("Library");
    const auto inSight = [] { return BusReader({"showing", "Library"}).allLines(); };
    EXPECT_THAT(inSight(), ElementsAre("panel", "label\tFavorites", "panel\tRated"));

    heard.clear();
    hasNews.set(true);
    processEvents();
    QAccessibleInterface* news = QAccessible::queryAccessibleInterface(&findView(*window, "news"));
    EXPECT_TRUE(std::ranges::any_of(heard, [&](const Heard& event) {
        return event.type == QAccessible::ObjectCreated && event.about == news && event.couldBeFound;
    }));
    EXPECT_THAT(inSight(), ElementsAre("panel", "label\tFavorites", "panel", "label\t3 new", "panel\tRated"));

    heard.clear();
    hasNews.set(false);
    processEvents();
    EXPECT_TRUE(std::ranges::any_of(
        heard, [&](const Heard& event) { return event.type == QAccessible::ObjectDestroyed && event.about == news; }));
    EXPECT_THAT(inSight(), ElementsAre("panel", "label\tFavorites", "panel\tRated"));
}

TEST_F(AccessibleViews, ALazyColumnIsATableWithACellForEveryRowBuiltOrNot) {
    Observable<int> count = 100'000;
    const View rows = lazyColumn({.estimatedRowHeight = 40, .spacing = 0}, [&] {
        return LazyRows{count(),
            [](int index) { return row({}, label("Group " + QString::number(index)), label("2 copies")).height(40); }};
    });
    const auto window = showView(rows.id("groups"), {300, 100});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&findView(*window, "groups"));
    EXPECT_EQ(list->role(), QAccessible::Table);
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->tableInterface()->rowCount(), 100'000);
    EXPECT_EQ(list->tableInterface()->columnCount(), 1);
    EXPECT_EQ(list->childCount(), 100'000);

    // A row in sight is its own cell; one far away has a cell that stands for it.
    QAccessibleInterface* second = list->child(1);
    EXPECT_NE(second->object(), nullptr);
    EXPECT_EQ(second->role(), QAccessible::Cell);
    EXPECT_EQ(second->text(QAccessible::Name), "Group 1 2 copies");
    EXPECT_EQ(list->indexOfChild(second), 1);
    EXPECT_EQ(list->tableInterface()->cellAt(1, 0), second);
    ASSERT_NE(second->tableCellInterface(), nullptr);
    EXPECT_EQ(second->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(second->tableCellInterface()->table(), list);
    QAccessibleInterface* far = list->child(50'000);
    EXPECT_EQ(far->role(), QAccessible::Cell);
    EXPECT_EQ(far->text(QAccessible::Name), "Group 50000 2 copies");
    EXPECT_TRUE(far->state().offscreen);
    EXPECT_EQ(far->parent(), list);
    EXPECT_EQ(list->indexOfChild(far), 50'000);
    EXPECT_EQ(far->tableCellInterface()->rowIndex(), 50'000);

    heard.clear();
    static_cast<Scroller&>(rows.element()).scrollTo(40 * 50'000);
    processEvents();
    EXPECT_GE(eventsOf(QAccessible::ObjectCreated), 3);
    QAccessibleInterface* built = list->child(50'000);
    EXPECT_NE(built->object(), nullptr);
    EXPECT_EQ(list->indexOfChild(built), 50'000);
    EXPECT_FALSE(far->state().offscreen);
    EXPECT_EQ(list->indexOfChild(far), 50'000);

    // A change of the rows is told once, as of the whole table, since a reader knows a far row by its place; what
    // stands for a row that has gone is told so after that, while the reader can still find it.
    const QAccessible::Id farId = QAccessible::uniqueId(far);
    heard.clear();
    count.set(10);
    ASSERT_TRUE(eventually([&] { return QAccessible::accessibleInterface(farId) == nullptr; }));
    EXPECT_EQ(eventsOf(QAccessible::TableModelChanged), 1);
    const auto reset = std::ranges::find(heard, QAccessible::TableModelChanged, &Heard::type);
    EXPECT_TRUE(std::any_of(reset, heard.end(), [&](const Heard& event) {
        return event.type == QAccessible::ObjectDestroyed && event.about == far && event.couldBeFound;
    }));
    EXPECT_EQ(list->childCount(), 10);
}

} // namespace
} // namespace ravo
