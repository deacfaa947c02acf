// Qt's own table of three rows, named "Bare table", whose model is reset at each line on its input, and nothing else:
// the smallest program in which a reset of a table's model tells a screen reader nothing, and a table offers a reader
// no selection, though its view has one (Qt 6.4).

#include <QApplication>
#include <QSocketNotifier>
#include <QStandardItemModel>
#include <QTableView>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStandardItemModel model(3, 1);
    for (int row = 0; row < 3; ++row)
        model.setItem(row, new QStandardItem(QString("Row %1").arg(row)));
    QTableView table;
    table.setModel(&model);
    table.setAccessibleName("Bare table");
    table.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) <= 0)
            QApplication::quit();
        model.clear();
    });
    return QApplication::exec();
}
