/*
 * Turns a stored key code and its modifier bits into the key and modifiers that KeyGrabber takes.
 * The table works by position, so inserting or dropping an entry would shift every key after it
 * and change what stored hotkeys mean.
 */
#include "RavoKit/SystemAccess/RavoHotkeyDescriptor.h"

#include <linux/input-event-codes.h>

namespace ravo {
namespace {

/// Indexed by the stored key code, eight to a line. Modifier keys and unused codes are 0.
// clang-format off
constexpr int keys[] = {
    KEY_A, KEY_S, KEY_D, KEY_F, KEY_H, KEY_G, KEY_Z, KEY_X,
    KEY_C, KEY_V, KEY_102ND, KEY_B, KEY_Q, KEY_W, KEY_E, KEY_R,
    KEY_Y, KEY_T, KEY_1, KEY_2, KEY_3, KEY_4, KEY_6, KEY_5,
    KEY_EQUAL, KEY_9, KEY_7, KEY_MINUS, KEY_8, KEY_0, KEY_RIGHTBRACE, KEY_O,
    KEY_U, KEY_LEFTBRACE, KEY_I, KEY_P, KEY_ENTER, KEY_L, KEY_J, KEY_APOSTROPHE,
    KEY_K, KEY_SEMICOLON, KEY_BACKSLASH, KEY_COMMA, KEY_SLASH, KEY_N, KEY_M, KEY_DOT,
    KEY_TAB, KEY_SPACE, KEY_GRAVE, KEY_BACKSPACE, 0, KEY_ESC, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    KEY_F17, KEY_KPDOT, 0, KEY_KPASTERISK, 0, KEY_KPPLUS, 0, KEY_NUMLOCK,
    KEY_VOLUMEUP, KEY_VOLUMEDOWN, KEY_MUTE, KEY_KPSLASH, KEY_KPENTER, 0, KEY_KPMINUS, KEY_F18,
    KEY_F19, KEY_KPEQUAL, KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4, KEY_KP5,
    KEY_KP6, KEY_KP7, KEY_F20, KEY_KP8, KEY_KP9, KEY_YEN, KEY_RO, KEY_KPCOMMA,
    KEY_F5, KEY_F6, KEY_F7, KEY_F3, KEY_F8, KEY_F9, 0, KEY_F11,
    0, KEY_F13, KEY_F16, KEY_F14, 0, KEY_F10, KEY_COMPOSE, KEY_F12,
    0, KEY_F15, KEY_INSERT, KEY_HOME, KEY_PAGEUP, KEY_DELETE, KEY_F4, KEY_END,
    KEY_F2, KEY_PAGEDOWN, KEY_F1, KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_UP,
};
// clang-format on

} // namespace

std::optional<KeyCombination> RavoHotkeyDescriptor::combination() const {
    // The range test must come first, since stored codes can be any number. The table has 127
    // entries: code 0 is KEY_A, 54 is a modifier or unused and gives none, and 127 is past the
    // end.
    if (keyCode >= std::size(keys) || keys[keyCode] == 0)
        return std::nullopt;
    // Bits other than the four flags are ignored. A value of 768 is 256 + 512, so it holds command
    // and shift.
    const auto holds = [this](std::uint32_t flag) { return (carbonModifiers & flag) != 0; };
    return KeyCombination{keys[keyCode], holds(commandFlag), holds(shiftFlag), holds(optionFlag), holds(controlFlag)};
}

} // namespace ravo
