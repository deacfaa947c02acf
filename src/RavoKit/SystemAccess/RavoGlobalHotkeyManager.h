#pragma once

#include "RavoKit/SystemAccess/RavoHotkeyDescriptor.h"

namespace ravo {

/// Runs actions for key combinations while any app is in front. Its hotkeys end with it. Main thread only.
class RavoGlobalHotkeyManager {
public:
    RavoGlobalHotkeyManager();

    /// The registration's identifier, or none if the system refuses. Identifiers are never used twice.
    std::optional<std::uint32_t> registerHotkey(const RavoHotkeyDescriptor& descriptor, std::function<void()> action);
    void unregister(std::uint32_t id);
    void unregisterAll();

private:
    void runAction(std::uint32_t id) const;

    std::uint32_t m_nextID = 1;
    std::map<std::uint32_t, std::function<void()>> m_handlers;
    KeyGrabber m_grabber;
};

} // namespace ravo
