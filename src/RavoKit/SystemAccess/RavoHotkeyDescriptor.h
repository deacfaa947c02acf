#pragma once

#include "Platform/Base/JsonCoding.h"
#include "Platform/Hotkeys/KeyGrabber.h"

// Key combinations in the form that the suite stores. Any thread.

namespace ravo {

/// A key combination in the form in which the suite stores one on every platform.
struct RavoHotkeyDescriptor {
    static constexpr std::uint32_t commandFlag = 256;
    static constexpr std::uint32_t shiftFlag = 512;
    static constexpr std::uint32_t optionFlag = 2048;
    static constexpr std::uint32_t controlFlag = 4096;
    static constexpr std::uint32_t cmdShiftFlag = commandFlag | shiftFlag;
    static constexpr std::uint32_t cmdOptionFlag = commandFlag | optionFlag;

    std::uint32_t keyCode = 0;
    std::uint32_t carbonModifiers = 0;

    /// Command is Ctrl here, Option is Alt, and Control is Super. None for a key that we do not know.
    std::optional<KeyCombination> combination() const;

    friend auto operator<=>(const RavoHotkeyDescriptor&, const RavoHotkeyDescriptor&) = default;

    static constexpr auto jsonFields() {
        return std::tuple{jsonField("keyCode", &RavoHotkeyDescriptor::keyCode),
            jsonField("carbonModifiers", &RavoHotkeyDescriptor::carbonModifiers)};
    }
};

} // namespace ravo
