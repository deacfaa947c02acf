#pragma once

#include <QImage>
#include <QString>

// The system clipboard. Main thread only.

namespace ravo {

void copyToClipboard(const QString& text);
QString clipboardText();
/// A null image when the clipboard holds none.
QImage clipboardImage();

} // namespace ravo
