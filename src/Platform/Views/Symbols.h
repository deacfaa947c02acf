#pragma once

#include "Platform/Views/Font.h"

#include <QPixmap>
#include <QStringList>

// Symbols by name, as listed in resources/icons/symbols.txt. Main thread only.

namespace ravo {

QStringList symbolNames();

/// The symbol in one colour, for a display of the given scale. An unknown name is logged and shows a question mark.
QPixmap symbolPixmap(const QString& name, const Font& font, const QColor& color, double scale);

} // namespace ravo
