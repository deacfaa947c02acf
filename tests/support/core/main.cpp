/*
 * Sets up the environment before the application object reads it.
 */
#include "support/core/TestProcess.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    ravo::TestProcess process(argc, argv);
    const QCoreApplication application(argc, argv);
    return process.runTests();
}
