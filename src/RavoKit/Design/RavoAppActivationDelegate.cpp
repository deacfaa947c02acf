/*
 * Logs the launch and brings the main window forward, both shortly after launching and when the
 * app is started again. With no visible window, it posts a notification instead and leaves the
 * showing to whoever listens.
 */
#include "RavoKit/Design/RavoAppActivationDelegate.h"

#include "RavoKit/Utilities/RavoAppLogger.h"

#include <QApplication>
#include <QWidget>

namespace ravo {

Notification<>& ravoReopenStudioWindow() {
    static Notification<> notification;
    return notification;
}

void RavoAppActivationDelegate::applicationDidFinishLaunching() {
    const Bundle& bundle = Bundle::main();
    const QString name = bundle.infoText("CFBundleDisplayName")
                             .value_or(bundle.infoText("CFBundleName").value_or(QCoreApplication::applicationName()));
    const QString launched = " launched (Linux " + QSysInfo::kernelVersion() + u')';
    RavoAppLogger::shared(name).info(name + u' ' + RavoAppVersion::current().detailedDisplay() + launched, "lifecycle");
    m_activation.start(Seconds(0.1), bringStudioWindowToFront);
}

bool RavoAppActivationDelegate::applicationShouldHandleReopen(bool hasVisibleWindows) {
    if (hasVisibleWindows)
        bringStudioWindowToFront();
    else
        ravoReopenStudioWindow().post();
    return true;
}

void RavoAppActivationDelegate::bringStudioWindowToFront() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The exact type leaves out dialogs, tool windows and popups. A minimized window still
        // counts as visible in Qt, so it gets through and is restored.
        if (window->windowType() != Qt::Window || !window->isVisible())
            continue;
        // Clears just this flag, so a maximized window comes back maximized.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return;
    }
}

} // namespace ravo
