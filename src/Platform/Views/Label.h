#pragma once

#include "Platform/Views/View.h"

// Plain text and symbols in the inherited font and colour. Main thread only.

namespace ravo {

/// Wraps unless `lines` limits it.
View label(Live<QString> text);
View icon(Live<QString> symbol);
/// A symbol before a title.
View label(Live<QString> title, Live<QString> symbol);

} // namespace ravo
