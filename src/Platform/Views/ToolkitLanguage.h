#pragma once

#include "Platform/Views/Live.h"

#include <QLocale>

namespace ravo {

/// Keeps Qt's own texts, those of the file dialog and of a field's menu, in a language. They are English where Qt has
/// no translation. Call it once. Main thread only.
void setToolkitLanguage(Live<QLocale> locale);

} // namespace ravo
