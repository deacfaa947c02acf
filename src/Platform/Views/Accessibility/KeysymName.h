#pragma once

#include <QString>

#include <optional>

namespace ravo {

/// The window system's name of a keysym, as "KP_8" or "Return", which a screen reader is told for a key that types no
/// text; none for a keysym without one. Any thread.
std::optional<QString> keysymName(quint32 keysym);

} // namespace ravo
