// Qt's own field and a menu over it that is deleted as it hides, as menus are, and nothing else: the smallest program
// in which, with a screen reader listening for keys, the menu closed by Down and Escape leaves the key event that Qt's
// bridge held for it unfreed, which a leak checker reports as the program ends three seconds later (Qt 6.4).

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle("Bare menu");
    field.show();
    field.setFocus();
    QTimer::singleShot(300, &field, [&] {
        auto* menu = new QMenu(&field);
        menu->addAction("One");
        menu->addAction("Two");
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        QObject::connect(menu, &QObject::destroyed, [] { QTimer::singleShot(3000, qApp, &QApplication::quit); });
        menu->popup(field.mapToGlobal(QPoint(0, 0)));
    });
    return QApplication::exec();
}
