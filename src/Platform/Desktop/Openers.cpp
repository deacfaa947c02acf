/*
 * Hands URLs and files to the desktop's opener, and asks the file manager over D-Bus to select a
 * file.
 */
#include "Platform/Desktop/Openers.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/WorkQueue.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

namespace ravo {

bool openUrl(const QString& url) {
    // xdg-open would take a leading dash for an option.
    return !url.startsWith(u'-') && QProcess::startDetached("xdg-open", {url});
}

bool openFile(const FilePath& path) {
    return openUrl(absolutePath(path).url());
}

void revealInFileManager(const FilePath& path) {
    // The path is made absolute before it is queued; the worker then bears the wait of up to five
    // seconds.
    WorkQueue::shared().add([file = absolutePath(path)] {
        constexpr int timeoutMilliseconds = 5000;
        auto request = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
            "org.freedesktop.FileManager1", "ShowItems");
        request << QStringList{file.url()} << QString();
        if (QDBusConnection::sessionBus().call(request, QDBus::Block, timeoutMilliseconds).type()
            != QDBusMessage::ReplyMessage)
            openFile(file.parent());
    });
}

} // namespace ravo
