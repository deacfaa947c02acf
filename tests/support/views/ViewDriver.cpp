/*
 * Turns points in views and key presses into Qt input events for a window, and runs the event loop
 * around them so that the next step sees their effect. Pointer input passes through locate(),
 * which scrolls to a Spot and maps it, and then sendMouse() or turnWheel(). Keys go to the window
 * that keyboardWindow() picks, so one has to be active first, as showWindow() sees to. The menu
 * functions work on the popup that is open at the time.
 */
#include "support/views/ViewDriver.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace ravo {
namespace {

struct WindowPoint {
    QWindow* window;
    QPoint position;
};

WindowPoint locate(const Spot& spot) {
    processEvents();
    // A point outside the view, such as the end of a drag beyond its edge, is not scrolled to. The
    // mapping comes after the scrolling, which can move the view within its window.
    if (spot.view.rect().contains(spot.position))
        scrollIntoSight(spot.view, QRect(spot.position, QSize(1, 1)));
    return {spot.view.window()->windowHandle(), spot.view.mapTo(spot.view.window(), spot.position)};
}

void sendMouse(QTest::MouseAction action, const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
    const WindowPoint point = locate(spot);
    // A click brings its window forward, also where there is no window manager to do so.
    if (button != Qt::NoButton && !QApplication::activePopupWidget() && !point.window->isActive()) {
        point.window->requestActivate();
        processEvents();
    }
    QTest::mouseEvent(action, point.window, button, keys, point.position);
    processEvents();
}

QWindow* keyboardWindow() {
    processEvents();
    // An open popup comes first, because it takes the keys while the window below it can still
    // count as active.
    const QWidget* window =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    if (!window)
        throw std::runtime_error("No window has the keyboard");
    return window->windowHandle();
}

QMenu& openMenu() {
    processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        throw std::runtime_error("No menu is open");
    return *menu;
}

QString titleOf(const QAction& action) {
    // Qt shows "&&" as one ampersand, so "Rock && Pop" is compared as "Rock & Pop". A single &
    // that marks a shortcut stays in the title.
    return action.text().replace("&&", "&");
}

} // namespace

void showWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    // Without a display, a window that is shown a second time is never told that it is active again.
    if (window.windowHandle()->isActive())
        QApplication::setActiveWindow(&window);
    if (!eventually([&] { return window.windowHandle()->isExposed() && window.isActiveWindow(); }))
        throw std::runtime_error("The window did not come up");
    processEvents();
}

std::unique_ptr<Surface> showView(const View& view, QSize size) {
    auto window = std::make_unique<Surface>(view);
    window->resize(size);
    showWindow(*window);
    return window;
}

void hover(const Spot& spot) {
    sendMouse(QTest::MouseMove, spot, Qt::NoButton);
}

void click(const Spot& spot, Qt::KeyboardModifiers modifiers) {
    sendMouse(QTest::MouseClick, spot, Qt::LeftButton, modifiers);
}

void doubleClick(const Spot& spot) {
    sendMouse(QTest::MouseDClick, spot, Qt::LeftButton);
}

void rightClick(const Spot& spot) {
    sendMouse(QTest::MouseClick, spot, Qt::RightButton);
}

void pressMouse(const Spot& spot) {
    sendMouse(QTest::MousePress, spot, Qt::LeftButton);
}

void releaseMouse(const Spot& spot) {
    sendMouse(QTest::MouseRelease, spot, Qt::LeftButton);
}

void drag(Element& view, QPoint from, QPoint to) {
    pressMouse({view, from});
    // The stop halfway gives the view a move between the ends: from (0, 0) to (100, 40) it is at
    // (50, 20). Each step maps its point anew, so the points stay relative to the view even if it
    // scrolls.
    hover({view, (from + to) / 2});
    hover({view, to});
    releaseMouse({view, to});
}

void turnWheel(const Spot& spot, int notches) {
    const WindowPoint point = locate(spot);
    // A notch is 120 units of angle, so 2 notches give 240 and -1 gives -120.
    QWheelEvent event(point.position, point.window->mapToGlobal(point.position), {},
        {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only a spontaneous event travels up from the view under the pointer.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // This calls notify() directly because sendEvent() would clear the spontaneous mark again.
    qApp->notify(point.window, &event);
    processEvents();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyboardWindow(), key, modifiers);
    processEvents();
}

void typeText(const QString& text) {
    // Going by code points keeps a character outside the 16-bit range in one key event. Qt's key
    // codes for letters are those of the capitals, so "a" is sent as Key_A with the text "a". The
    // window is looked up for each character, as a key may open or close a popup.
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == U'\n' ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, keyboardWindow(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    processEvents();
}

void replaceText(Element& input, const QString& text) {
    click(input);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text in place, so it is deleted instead.
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    typeText(text);
}

QStringList menuTitles() {
    QStringList titles;
    for (const QAction* action : openMenu().actions())
        titles << (action->isSeparator() ? "-" : (action->isChecked() ? "✓ " : "") + titleOf(*action));
    return titles;
}

void chooseMenuItem(const QString& title) {
    QMenu& menu = openMenu();
    for (QAction* action : menu.actions()) {
        // The title is given without the "✓ " that menuTitles() adds. A disabled item counts as
        // missing and ends in the exception.
        if (titleOf(*action) == title && action->isEnabled()) {
            menu.setActiveAction(action);
            // The owner is noted before the key, since the action may destroy the menu, and the
            // QPointer turns null if the owner goes too.
            const QPointer<QWidget> owner = menu.parentWidget();
            pressKey(Qt::Key_Return);
            if (owner && !QApplication::activeWindow())
                owner->activateWindow();
            return processEvents();
        }
    }
    throw std::runtime_error("No such menu item: " + title.toStdString());
}

QImage screenshot(QWidget& widget) {
    processEvents();
    // Through the window, so that what lies behind the widget is in the picture.
    return widget.window()->grab({widget.mapTo(widget.window(), QPoint()), widget.size()}).toImage();
}

void keepScreenshot(QWidget& widget, const QString& name) {
    if (const QString folder = qEnvironmentVariable("RAVO_SCREENSHOTS"); !folder.isEmpty())
        screenshot(widget).save(folder + u'/' + name + ".png");
}

ScriptedFileDialogs::ScriptedFileDialogs(std::vector<FilePath> files) : answer(std::move(files)) {
    // The chooser holds this, so the object must stay in place until its destructor puts the
    // former chooser back. The answer is read at each request, so a test can change it between
    // dialogs.
    m_replaced = replaceFileChooser([this](const FileRequest& request) {
        requests.push_back(request);
        return answer;
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    replaceFileChooser(m_replaced);
}

bool isViewWarning(const QMessageLogContext& context) {
    return QByteArrayView(context.category) == "ravo.views";
}

} // namespace ravo
