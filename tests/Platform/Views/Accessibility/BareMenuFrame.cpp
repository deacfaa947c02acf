// Qt's own main window with a field, whose F10 opens a menu on its first item, "One", and Escape closes it: the
// smallest program in which a screen reader, after the menu and its item, hears the window activate again under the
// menu, and again as it closes (Qt 6.4). A field or panel alone as the window shows nothing of it, as the bridge tells
// a reader that a window activated only of a frame.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

namespace {

class Field final : public QLineEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_F10) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        auto* menu = new QMenu(window());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction("One");
        menu->addAction("Two");
        menu->popup(mapToGlobal(QPoint(0, height())));
        menu->setActiveAction(menu->actions().first());
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare menu frame");
    auto* field = new Field;
    field->setAccessibleName("Bare field");
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    field->setFocus();
    return QApplication::exec();
}
