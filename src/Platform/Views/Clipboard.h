#pragma once

#include <QString>

// The system clipboard. Main thread only.

namespace ravo {

void copyToClipboard(const QString& text);
QString clipboardText();

} // namespace ravo
