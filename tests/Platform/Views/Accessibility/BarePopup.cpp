// Qt's own field and a menu over it that opens on its first item, "One", and nothing else: the smallest program in
// which a screen reader hears the item but never the menu, which Qt's bridge leaves out of the application's children
// and tells of as no window (Qt 6.4).

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle("Bare popup");
    field.show();
    field.setFocus();
    QMenu menu(&field);
    menu.addAction("One");
    menu.addAction("Two");
    QTimer::singleShot(300, &field, [&] {
        menu.popup(field.mapToGlobal(QPoint(0, 0)));
        menu.setActiveAction(menu.actions().first());
    });
    return QApplication::exec();
}
