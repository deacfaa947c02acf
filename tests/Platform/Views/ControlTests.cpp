#include "Platform/Views/Views.h"
#include "support/views/ViewDriver.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>

namespace ravo {
namespace {

using testing::ElementsAre;

TEST(Button, ActsOnAFinishedClickOnKeysAndForScreenReadersButNotWhileDisabled) {
    Observable<bool> isEnabled = true;
    int presses = 0;
    const auto window = showView(button(label("Play", "play.fill"), [&] { ++presses; }).enabled(isEnabled).id("play"));
    Element& play = findView(*window, "play");
    click(play);
    drag(play, {5, 5}, {5, 200});
    rightClick(play);
    EXPECT_EQ(presses, 1);

    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&play);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Play");
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 3);

    // As a busy button is: it keeps the focus, where a reader reads it as disabled.
    isEnabled.set(false);
    click(play);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(play.hasFocus());
    EXPECT_TRUE(accessible->state().focused && accessible->state().disabled);
    isEnabled.set(true);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(presses, 4);
}

TEST(Button, ABusyButtonKeepsTheFocusAndTabGoesOnFromIt) {
    Observable<bool> isBusy = false;
    const auto window = showView(column({}, button(label("Write"), {}).disabled(isBusy).id("write"),
        button(label("Next"), {}).id("next"), button(label("Last"), {}).id("last")));
    pressKey(Qt::Key_Tab);
    isBusy.set(true);
    processEvents();
    EXPECT_TRUE(findView(*window, "write").hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(findView(*window, "next").hasFocus());
}

// A busy button that then hides, as a job's button does once the job's panel closes, hands the focus on as any that
// hides: kept on what is hidden, the focus was heard by no reader and Tab went nowhere from it.
TEST(Button, ABusyButtonThatHidesHandsTheFocusOn) {
    Observable<bool> isBusy = false;
    Observable<bool> isShown = true;
    const auto window = showView(column({}, button(label("First"), {}).id("first"),
        button(label("Write"), {}).disabled(isBusy).visible(isShown).id("write"),
        button(label("Next"), {}).id("next")));
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(findView(*window, "write").hasFocus());
    isBusy.set(true);
    processEvents();
    isShown.set(false);
    processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << QApplication::focusWidget()->objectName().toStdString();
}

TEST(Button, TakesBothHalvesOfADoubleClickButNotTheSecondHalfOfAnothers) {
    int presses = 0;
    Observable<std::vector<int>> items({1, 2, 3});
    const auto removeButton = [&](int item) {
        const auto remove = [&items, item] {
            std::erase(items.edit(), item);
            processEvents();
        };
        return button(label("Remove"), remove).id(QString::number(item));
    };
    const View counter = button(label("Count"), [&] { ++presses; });
    const auto window = showView(column({}, counter, forEach([&] { return items(); }, removeButton), spacer()));

    doubleClick(counter.element());
    EXPECT_EQ(presses, 2);
    doubleClick(findView(*window, "1"));
    EXPECT_EQ(items(), std::vector({2, 3}));
}

TEST(Button, SurvivesBeingDeletedWhileItsActionWaitsInADialog) {
    Observable<bool> isShown = true;
    QString result;
    const auto action = [&, answer = QString("done")] {
        QEventLoop dialog;
        QTimer::singleShot(0, [&] {
            isShown.set(false);
            processEvents();
            dialog.quit();
        });
        dialog.exec();
        result = answer;
    };
    const auto window = showView(when(isShown, [&] { return button(label("Open"), action).id("open"); }));
    click(findView(*window, "open"));
    EXPECT_EQ(result, "done");
    EXPECT_FALSE(hasView(*window, "open"));
}

TEST(Controls, ShowMarkupAndAmpersandsLiterally) {
    const QString literal = "<b>x</b>  R&B";
    const View plain = label(literal);
    const View selectable = selectableLabel(literal);
    const View opener = menuButton(label(literal), [&] { return Menu{{literal}}; }).tooltip(literal);
    const auto window = showView(column({}, plain, selectable, opener));
    for (const View& view : {plain, opener})
        EXPECT_EQ(view.element().width(), textWidth(literal, Fonts::body));
    EXPECT_EQ(selectable.element().findChild<QLabel*>()->textFormat(), Qt::PlainText);

    QTextDocument tooltip;
    tooltip.setHtml(opener.element().toolTip());
    EXPECT_EQ(tooltip.toPlainText(), literal);
    click(opener.element());
    EXPECT_EQ(QApplication::activePopupWidget()->actions().front()->text(), "<b>x</b>  R&&B");
}

// The open menu is the one that has the keyboard: a submenu that opened by itself would have it.
TEST(Controls, AMenuOpenedByAKeyOpensOnItsFirstItemThatCanBeChosenAndOneOpenedByAClickOnNone) {
    const View opener = menuButton(label("Style"), [] {
        return Menu{MenuItem::separator(), {.title = "Off", .isEnabled = false},
            {.title = "Neon", .submenu = {{.title = "Bright"}}}, {.title = "Wave"}};
    }).id("style");
    const auto window = showView(opener);
    const auto chosen = [] {
        processEvents();
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return QString("no menu");
        return menu->activeAction() ? menu->activeAction()->text() : QString();
    };
    click(opener.element());
    EXPECT_EQ(chosen(), "");
    pressKey(Qt::Key_Escape);
    opener.element().setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(chosen(), "Neon");
    pressKey(Qt::Key_Down);
    EXPECT_EQ(chosen(), "Wave");
    pressKey(Qt::Key_Escape);
}

TEST(Controls, AnUnknownSymbolFailsTheTestThatShowsIt) {
    EXPECT_NONFATAL_FAILURE(showView(icon("no.such.symbol")), "no.such.symbol");
}

TEST(Controls, TabFollowsReadingOrderAndScrollsTheFocusIntoSight) {
    Observable<bool> hasSecond = false;
    Observable<QString> typed;
    const auto named = [](const QString& name) { return button(label(name), {}).id(name); };
    const auto window = showView(scroll(column({.spacing = 400}, named("first"),
        when(hasSecond, [&] { return textField(typed).id("second"); }), named("off").enabled(false), named("third"))));
    hasSecond.set(true);
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    for (const char* id : {"first", "second", "third", "first"}) {
        pressKey(Qt::Key_Tab);
        EXPECT_TRUE(findView(*window, id).hasFocus()) << id;
        EXPECT_FALSE(findView(*window, id).visibleRegion().isEmpty()) << id;
    }
}

TEST(Controls, AControlGivenTheFocusBeforeItsWindowIsActiveShowsTheRingThatTabGives) {
    const auto buttons = [] { return column({}, button(label("First"), {}).id("first"), button(label("Second"), {})); };
    const auto tabbed = showView(buttons(), {200, 100});
    const QImage plain = screenshot(findView(*tabbed, "first"));
    pressKey(Qt::Key_Tab);
    ASSERT_TRUE(findView(*tabbed, "first").hasFocus());
    const QImage ringed = screenshot(findView(*tabbed, "first"));
    ASSERT_NE(ringed, plain);
    tabbed->close();

    // As a window that takes the keyboard as it shows does: the focus is given first, and the window becomes active
    // after.
    Surface opened(buttons());
    opened.resize(200, 100);
    opened.focusFirstControl();
    showWindow(opened);
    ASSERT_TRUE(findView(opened, "first").hasFocus());
    EXPECT_EQ(screenshot(findView(opened, "first")), ringed);
}

TEST(Controls, TabWalksALazyColumnAndGoesOnFromWhereAControlVanished) {
    Observable<int> pressed(-1);
    const auto build = [&](int index) {
        return button(label("Row"), [&pressed, index] { pressed.set(index); }).height(60);
    };
    // Reading `pressed` makes each press build the rows anew.
    const View rows = lazyColumn({.spacing = 20}, [&] { return LazyRows{30 + pressed(), build}; });
    const auto window = showView(column({}, button(label("Top"), [] {}), rows), {200, 200});

    for (int step = 0; step < 12; ++step)
        pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(pressed(), 10);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    EXPECT_LT(pressed(), 10) << "the first of the rows that exist comes next, not the top of the window";
}

TEST(Controls, AGroupIsOneStopForTabWhoseItemsTheArrowsWalk) {
    const auto item = [](const QString& name) {
        return row({}, label("Item " + name)).focusable().accessibleRole(QAccessible::ListItem).id(name);
    };
    const auto window = showView(column({}, button(label("Before"), {}).id("before"),
        column({}, viewsOf(QStringList{"a", "b", "c"}, item)).oneTabStop(), button(label("After"), {}).id("after")));
    const auto focused = [&] { return QApplication::focusWidget()->objectName(); };
    QStringList walked;
    for (const auto& [key, modifiers] :
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Down, {}},
            {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Up, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}},
            {Qt::Key_Tab, {}}, {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::ShiftModifier}}) {
        pressKey(key, modifiers);
        walked << focused();
    }
    EXPECT_EQ(walked, QStringList({"before", "a", "b", "c", "c", "b", "a", "c", "after", "a", "before"}));

    // A reader hears the item that has the focus as its role, by what it shows.
    findView(*window, "b").setFocus(Qt::TabFocusReason);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&findView(*window, "b"));
    EXPECT_EQ(accessible->role(), QAccessible::ListItem);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Item b");
    EXPECT_TRUE(accessible->state().focusable && accessible->state().focused);
}

// A log that rotates or is cleared takes away the item with the focus: the focus stays in the group, where the arrows
// and Tab go on from it, and never falls to the window.
TEST(Controls, TheFocusStaysInAGroupWhoseFocusedItemGoes) {
    Observable<QStringList> items = QStringList{"a", "b", "c"};
    const auto item = [](const QString& name) {
        return row({}, label("Item " + name)).focusable().accessibleRole(QAccessible::ListItem).id(name);
    };
    const auto window = showView(column({}, button(label("Before"), {}).id("before"),
        column({}, forEach([&] { return items(); }, item)).oneTabStop().id("group"),
        button(label("After"), {}).id("after")));
    const auto focused = [&] { return QApplication::focusWidget()->objectName(); };
    const QWidget& group = findView(*window, "group");
    for (const auto& [key, modifiers, reached] :
        std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, QString>>{{Qt::Key_Down, {}, "a"},
            {Qt::Key_End, {}, "c"}, {Qt::Key_Tab, {}, "after"}, {Qt::Key_Tab, Qt::ShiftModifier, "before"}}) {
        SCOPED_TRACE(reached.toStdString());
        findView(*window, "b").setFocus(Qt::TabFocusReason);
        items.set({"a", "c"});
        processEvents();
        EXPECT_TRUE(group.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &group)
            << focused().toStdString();
        pressKey(key, modifiers);
        EXPECT_EQ(focused(), reached);
        items.set({"a", "b", "c"});
        processEvents();
    }
}

// A control that hides with the focus hands it to its container, as one that turns disabled does, and Tab goes on from
// there: Qt handed it on as by Tab from a control already out of the order, which began anew at the top of the window.
TEST(Controls, TheFocusOfAControlThatHidesGoesToItsContainer) {
    Observable<bool> isShown = true;
    const auto window = showView(column({}, button(label("Top"), {}).id("top"),
        column({}, button(label("Before"), {}).id("before"),
            button(label("Hiding"), {}).id("hiding").visible([&] { return isShown(); }),
            button(label("After"), {}).id("after"))
            .id("group")));
    findView(*window, "hiding").setFocus(Qt::TabFocusReason);
    isShown.set(false);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &findView(*window, "group"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "before");
}

/// A radio button named by the value that it chooses.
View choiceOf(Observable<int>& chosen, int value) {
    return checkableButton(
        label(QString::number(value)), [&chosen, value] { return chosen() == value; },
        [&chosen, value] { chosen.set(value); })
        .id(QString::number(value));
}

/// Presses each key in turn, and expects the choice that it reaches to be chosen and to have the focus.
void expectArrowsToReach(
    const QWidget& window, const Observable<int>& chosen, const std::vector<std::pair<Qt::Key, int>>& steps) {
    for (const auto& [key, reached] : steps) {
        pressKey(key);
        EXPECT_EQ(chosen(), reached) << QKeySequence(key).toString().toStdString();
        EXPECT_TRUE(findView(window, QString::number(reached)).hasFocus()) << reached;
    }
}

// The arrows move through the radio buttons that follow one another as Tab reaches them, choosing as they go, and the
// group ends at the first other control; from right to left, Left goes on and Right back. One made after the rest, as a
// new playlist's row in the sidebar is, takes its place in that order, not the last, where Qt's own order put it.
TEST(Controls, TheArrowsMoveThroughAGroupOfRadioButtonsAsTabReachesThem) {
    Observable<int> chosen = 1;
    Observable<std::vector<int>> later;
    const auto choice = [&chosen](int value) { return choiceOf(chosen, value); };
    const auto window = showView(column({}, choice(1), forEach([&] { return later(); }, choice), choice(3),
        button(label("Other"), {}).id("other"), choice(4)));
    later.set({2});
    processEvents();
    findView(*window, "1").setFocus();
    expectArrowsToReach(*window, chosen,
        {{Qt::Key_Down, 2}, {Qt::Key_Right, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Left, 1},
            {Qt::Key_Up, 1}});
    window->setLayoutDirection(Qt::RightToLeft);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(chosen(), 2);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(chosen(), 1);
}

// Inside a view that holds the whole of a group, the arrows go on past the other controls between its choices, as
// through the sidebar's sections past a section's own button, and stop at the group's ends, before a choice outside it.
TEST(Controls, TheArrowsMoveThroughTheWholeOfAGroupPastTheControlsBetweenItsChoices) {
    Observable<int> chosen = 2;
    const auto choice = [&chosen](int value) { return choiceOf(chosen, value); };
    const auto window = showView(column({},
        column({}, column({}, choice(1), choice(2)), button(label("Add"), {}).id("add"), label("None yet"),
            column({}, choice(3)))
            .choiceGroup(),
        choice(4)));
    findView(*window, "2").setFocus();
    expectArrowsToReach(*window, chosen,
        {{Qt::Key_Down, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Left, 1}, {Qt::Key_Up, 1},
            {Qt::Key_Right, 2}});
}

TEST(Controls, ChoicesEditTheirValues) {
    Observable<bool> isOn = false;
    Observable<int> number = 98;
    Observable<char> letter = 'a';
    const auto letters = optionsOf<char>(letter, std::string("abc"), [](char value) { return QString(value); });
    const auto window = showView(column(
        {}, toggle("Gapless", isOn), stepper(number, 1, 99), segmentedPicker(letters), picker(letters).id("picker")));
    click(findText(*window, "Gapless"));
    EXPECT_TRUE(isOn());
    click(findView(*window, "plus"));
    click(findView(*window, "plus"));
    EXPECT_EQ(number(), 99);

    click(findText(*window, "b"));
    click(findView(*window, "picker"));
    EXPECT_THAT(menuTitles(), ElementsAre("a", "✓ b", "c"));
    chooseMenuItem("c");
    EXPECT_THAT(shownTexts(findView(*window, "picker")), ElementsAre("c"));
}

TEST(Slider, JumpsToAClickAndTakesDragsKeysAndTheWheel) {
    Observable<double> gain = 0.0;
    std::vector<double> commits;
    const View band = slider(
        gain, {.minimum = -12, .maximum = 12, .step = 0.5, .orientation = Qt::Vertical, .onCommit = [&](double value) {
                   commits.push_back(value);
               }});
    const auto window = showView(band.height(138));

    pressMouse({band.element(), {9, 40}});
    EXPECT_EQ(gain(), 6);
    hover({band.element(), {9, 200}});
    EXPECT_EQ(gain(), -12);
    EXPECT_THAT(commits, ElementsAre());
    releaseMouse({band.element(), {9, 200}});

    turnWheel(band.element(), 3);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Up);
    EXPECT_THAT(commits, ElementsAre(-12, -10.5, -11, 12, 12));
}

TEST(TextInput, EditsGoBothWaysAndAnEditorKeepsItsTextExact) {
    Observable<QString> secret;
    Observable<QString> lyrics = QString("no\u00a0break\n");
    int submits = 0;
    const auto window =
        showView(column({}, textField(secret, {.isSecure = true, .onSubmit = [&] { ++submits; }}).id("key"),
            textEditor(lyrics).id("lyrics")));
    replaceText(findView(*window, "key"), "hunter2\n");
    EXPECT_EQ(secret(), "hunter2");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(findView(*window, "key").focusProxy()->property("displayText").toString().count(u'h'), 0);
    secret.set({});
    EXPECT_EQ(typedText(findView(*window, "key")), "");

    click(findView(*window, "lyrics"));
    typeText("two\nthree");
    EXPECT_EQ(lyrics(), "no\u00a0break\ntwo\nthree");
}

} // namespace
} // namespace ravo
