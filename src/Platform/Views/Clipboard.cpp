/*
 * Carries plain text to and from the clipboard of the running Qt application, which must already
 * exist.
 */
#include "Platform/Views/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ravo {

void copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace ravo
