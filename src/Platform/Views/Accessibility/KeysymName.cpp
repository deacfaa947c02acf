#include "Platform/Views/Accessibility/KeysymName.h"

// Apart from the rest of the reader's layer, as the window system's header defines names that Qt's events use.
#include <X11/Xlib.h>

namespace ravo {

std::optional<QString> keysymName(quint32 keysym) {
    const char* name = XKeysymToString(static_cast<KeySym>(keysym));
    return name ? std::optional(QString::fromLatin1(name)) : std::nullopt;
}

} // namespace ravo
