// Qt's own single-line field holding the text it is given, named "Bare field", and nothing else: the smallest program
// in which a screen reader's question for the word at the end of the text is never answered (Qt 6.4).

#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLineEdit field(argc > 1 ? QString::fromUtf8(argv[1]) : QString());
    field.setAccessibleName("Bare field");
    field.show();
    return QApplication::exec();
}
