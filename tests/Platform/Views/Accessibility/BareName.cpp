// Qt's own check box, named "Bare check box", that at each line on its input is renamed "Bare renamed" and then
// checked, and nothing else: the smallest program in which a screen reader cannot speak a control's new name (Qt 6.4).

#include <QApplication>
#include <QCheckBox>
#include <QSocketNotifier>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCheckBox box("Bare check box");
    box.show();
    box.setFocus();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) <= 0)
            QApplication::quit();
        box.setAccessibleName("Bare renamed");
        box.setChecked(true);
    });
    return QApplication::exec();
}
