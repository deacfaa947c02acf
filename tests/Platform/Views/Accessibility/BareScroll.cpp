// Qt's own scroll area, named "Bare scroll area", around a heading, and its own list of two rows, named "Bare list",
// and nothing else: the smallest program in which a screen reader finds neither a scroll pane nor a list box, the roles
// that the desktop's other toolkit gives them, which Qt's bridge does not know (Qt 6.4).

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare scroll");
    QScrollArea area;
    area.setAccessibleName("Bare scroll area");
    area.setWidget(new QLabel("Heading of a card"));
    QListWidget list;
    list.setAccessibleName("Bare list");
    list.addItems({"Entry 1", "Entry 2"});
    QVBoxLayout layout(&window);
    layout.addWidget(&area);
    layout.addWidget(&list);
    window.show();
    return QApplication::exec();
}
