// Qt's own main window, whose button "Add" opens Qt's own folder dialog: with a path typed so that its completions
// show, Return closes the dialog over them, and the dialog goes once the window system has given the main window the
// keyboard back, as it goes after the window system's answer only when that is slow. The smallest program in which a
// screen reader then hears neither the window nor the button, nor any key, as Qt 6.4 activates no window while a
// popup is open and none once it has gone.

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare dialog");
    auto* buttons = new QWidget;
    auto* layout = new QVBoxLayout(buttons);
    auto* add = new QPushButton("Add");
    layout->addWidget(add);
    layout->addWidget(new QPushButton("Next"));
    QObject::connect(add, &QPushButton::clicked, [&window] {
        QFileDialog dialog(&window, "Bare folders");
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        dialog.exec();
        while (QGuiApplication::focusWindow() != window.windowHandle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    window.setCentralWidget(buttons);
    window.show();
    window.activateWindow();
    add->setFocus();
    return QApplication::exec();
}
