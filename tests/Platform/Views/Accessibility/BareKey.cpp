// Qt's own field, which quits as the window system hands it a key, and nothing else: the smallest program in which,
// with a screen reader listening, the key that Qt's bridge holds for the reader as the program quits is never freed,
// which a leak checker reports as the program ends (Qt 6.4).

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

/// Quits in the turn after the one in which a key comes from the window system: in between, Qt hands the key to its
/// bridge, which holds it until the reader answers.
class QuitOnKey final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_KEY_PRESS)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QuitOnKey quitOnKey;
    application.installNativeEventFilter(&quitOnKey);
    QLineEdit field;
    field.setWindowTitle("Bare key");
    field.show();
    field.setFocus();
    return QApplication::exec();
}
