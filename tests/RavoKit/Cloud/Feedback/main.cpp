/*
 * Runs the tests while a QGuiApplication exists, which the clipboard needs.
 */
#include "support/core/TestProcess.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    ravo::TestProcess process(argc, argv);
    const QGuiApplication application(argc, argv);
    return process.runTests();
}
