#include "Platform/Views/Accessibility/ChangesInSight.h"
#include "Platform/Views/Element.h"
#include "Platform/Views/Views.h"
#include "support/views/ViewDriver.h"

#include <QAccessible>

namespace ravo {
namespace {

bool isToldShown(QWidget& view, bool isShown) {
    QAccessibleEvent event(&view, isShown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    return isToldToReaders(event);
}

bool isToldToggled(QWidget& view) {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(&view, checked);
    return isToldToReaders(event);
}

// A view that shows or hides on a window that the user has minimised, or closed and opened again, is told to a reader
// as it comes and goes, as on a window in sight: the reader still reads a minimised window, and Qt tells it nothing
// more of the views inside as the window comes back. A toggle that turned while its page was hidden is told as well,
// since the reader keeps its state from when the page last showed.
TEST(ChangesInSight, AViewThatComesOrGoesOnAWindowMinimisedOrOpenedAgainIsToldAsItDoes) {
    struct Case {
        const char* name;
        void (*away)(QWidget&);
        void (*back)(QWidget&);
    };
    for (const auto& [name, away, back] : {
             Case{"minimised", [](QWidget& window) { window.showMinimized(); },
                 [](QWidget& window) { window.showNormal(); }},
             Case{"closed", [](QWidget& window) { window.hide(); }, [](QWidget& window) { showWindow(window); }},
         }) {
        SCOPED_TRACE(name);
        Element window;
        window.resize(200, 100);
        auto* page = new Element(&window);
        auto* toggle = new Element(page);
        auto* badge = new Element(page);
        badge->hide();
        showWindow(window);

        away(window);
        processEvents();
        if (window.isVisible()) {
            badge->show();
            EXPECT_TRUE(isToldShown(*badge, true));
            badge->hide();
            EXPECT_TRUE(isToldShown(*badge, false));
        }
        page->hide();
        EXPECT_TRUE(isToldToggled(*toggle));
        page->show();

        back(window);
        processEvents();
        badge->show();
        EXPECT_TRUE(isToldShown(*badge, true));
        badge->hide();
        EXPECT_TRUE(isToldShown(*badge, false));
    }
}

// Qt's own label tells its new name as its text is set: one that a view frames on a page being built is known to no
// reader yet, as the log's entries were when Orca was told each of their names before it heard the page.
TEST(ChangesInSight, TheNameOfQtsOwnControlIsToldOnceTheViewThatFramesItHasShown) {
    Surface page(selectableLabel("Scanned 0 audio tracks").id("message"));
    const auto* message = page.findChild<Element*>("message");
    QWidget* control = message ? message->hostedControl() : nullptr;
    ASSERT_NE(control, nullptr);
    QAccessibleEvent renamed(control, QAccessible::NameChanged);
    EXPECT_FALSE(isToldToReaders(renamed));
    page.resize(300, 100);
    showWindow(page);
    EXPECT_TRUE(isToldToReaders(renamed));
}

} // namespace
} // namespace ravo
