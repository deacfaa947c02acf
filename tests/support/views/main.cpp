/*
 * Runs the view tests in one QApplication with the product's theme, and makes a view warning fail
 * the test during which it appears.
 */
#include "RavoKit/Design/RavoProductPalette.h"
#include "support/core/TestProcess.h"
#include "support/views/ViewDriver.h"

#include <QApplication>

namespace {

QtMessageHandler nextHandler = nullptr;

void failOnViewWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (ravo::isViewWarning(context))
        ADD_FAILURE() << message.toStdString();
    else if (!message.startsWith("This plugin does not support"))
        nextHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    ravo::TestProcess process(argc, argv);
    // Installed before the application exists, so that messages from its start pass through the
    // filter too.
    nextHandler = qInstallMessageHandler(failOnViewWarning);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ravo::ravoInstallTheme(ravo::RavoProductPalette::deepEmerald);
    return process.runTests();
}
