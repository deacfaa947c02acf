/*
 * Exercises what opens above a page: an alert in a sheet, a popover and the system's file dialogs.
 * The sheet and the popover are tied to an Observable<bool> in both directions, as setting it
 * opens them and answering or Escape sets it back. The file dialogs block their caller, so the
 * answer is queued beforehand.
 */
#include "Platform/Views/Views.h"
#include "RavoKit/Design/RavoAlert.h"
#include "RavoKit/Localization/RavoLanguage.h"
#include "support/views/ViewDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

namespace ravo {
namespace {

using testing::ElementsAre;

class Sheet : public testing::Test {
protected:
    View alert() {
        return RavoAlert(isPresented, "New Playlist", textField(name), {"Cancel", [this] { log << "cancel"; }},
            {"Create", [this] { log << "create " + name(); }});
    }

    View page() {
        // The button toggles, so a click that got through an open sheet would close it, and the
        // test would notice.
        return button(label("New"), [this] { isPresented.set(!isPresented()); })
            .fill(Align::Top)
            .id("new")
            .sheet(isPresented, [this] { return alert(); });
    }

    Observable<bool> hasPage = true;
    Observable<bool> isPresented = false;
    Observable<QString> name;
    QStringList log;
    // Declared last because building the page reads the members above; it is also destroyed before
    // them.
    std::unique_ptr<Surface> window = showView(when(hasPage, [this] { return page(); }));
};

TEST_F(Sheet, KeepsThePointerAndTheKeyboardUntilItIsAnswered) {
    click(findView(*window, "new"));
    click({findView(*window, "new"), {20, 20}});
    // Three steps go round the field and the two buttons and end in the field again, so the text
    // typed next becomes the name and never reaches the page behind.
    for (int control = 0; control < 3; ++control)
        pressKey(Qt::Key_Tab);
    typeText("Jazz\n");
    EXPECT_THAT(shownTexts(*window), ElementsAre("New"));

    click(findView(*window, "new"));
    pressKey(Qt::Key_Escape);
    click(findView(*window, "new"));
    // One step from the field leads to Cancel, so Return presses that button, although Return in
    // the field confirms.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("create Jazz", "cancel", "cancel"));
    EXPECT_FALSE(isPresented());
}

TEST_F(Sheet, GoesWithItsOwnerOrItsWindow) {
    isPresented.set(true);
    ASSERT_TRUE(hasView(*window, "alert.confirm"));
    hasPage.set(false);
    EXPECT_THAT(shownTexts(*window), ElementsAre());

    // The flag stayed true while the page was away, so the sheet returns with its page.
    hasPage.set(true);
    EXPECT_TRUE(hasView(*window, "alert.confirm"));
    window.reset();
    // Lets deferred work run after the window went with its sheet still open; nothing may touch
    // either by then.
    processEvents();
}

TEST(Popover, OpensBelowItsViewFollowsItsContentAndClosesOnEscape) {
    Observable<bool> isPresented = false;
    Observable<bool> isTall = false;
    const auto content = [&] {
        return column({.spacing = 0}, box().size(120, 40), box().size(9, 9).visible(isTall)).id("wallet");
    };
    const View pill = button(label("Credits"), [&] { isPresented.set(true); }).popover(isPresented, content);
    const auto window = showView(pill);
    click(pill.element());
    // The popover is a window of its own, so its position is on the screen and is compared with
    // the pill's mapped to the screen.
    const QWidget* popover = findView(*window, "wallet").window();
    EXPECT_GT(popover->y(), pill.element().mapToGlobal(pill.element().rect().bottomLeft()).y());
    isTall.set(true);
    // The popover has exactly the size of its content: 40 + 9 = 49 once the second box shows.
    EXPECT_TRUE(eventually([&] { return popover->size() == QSize(120, 49); }));

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(isPresented());
    EXPECT_FALSE(hasView(*window, "wallet"));
}

TEST(FileDialogs, ANameTypedForSavingGetsTheExtensionAndCancellingGivesNothing) {
    const TemporaryFolder folder;
    const auto choose = [&](const std::function<void(QDialog&)>& answer) {
        // Must be queued before the call below, which returns only after the dialog is answered.
        // The timer fires inside the dialog's own event loop, and the cast throws if the modal
        // window is no file dialog.
        QTimer::singleShot(0, [&] { answer(dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget())); });
        return chooseFiles(
            {.kind = FileRequest::Kind::SaveFile, .extensions = {"m3u8"}, .suggestedName = (folder / "Mix").text()});
    };
    EXPECT_THAT(choose(&QDialog::accept), ElementsAre(folder / "Mix.m3u8"));
    EXPECT_THAT(choose(&QDialog::reject), ElementsAre());
}

TEST(FileDialogs, FollowTheLanguageWithoutMirroringTheApplication) {
    const auto cancelTitle = [](RavoLanguage language) {
        RavoLanguage::setCurrent(language);
        // The change of language is applied before the dialog is made, as the label is read from
        // it at once.
        Binding::runPending();
        return QFileDialog().labelText(QFileDialog::Reject).remove(u'&');
    };
    EXPECT_EQ(cancelTitle(RavoLanguage::tr), "İptal");
    EXPECT_NE(cancelTitle(RavoLanguage::ar), "Cancel");
    // Arabic is written from right to left, yet new widgets keep the application's direction.
    EXPECT_EQ(QWidget().layoutDirection(), Qt::LeftToRight);
    // Thai gives the English word, so the Arabic of the call before doesn't linger.
    EXPECT_EQ(cancelTitle(RavoLanguage::th), "Cancel");
}

} // namespace
} // namespace ravo
