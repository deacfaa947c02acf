/*
 * Links grabbed key combinations to actions through an identifier, which the grabber hands back to
 * runAction() when the keys are pressed.
 */
#include "RavoKit/SystemAccess/RavoGlobalHotkeyManager.h"

namespace ravo {

// The callback uses this object's map. The grabber is declared after the map, so it is destroyed
// before it.
RavoGlobalHotkeyManager::RavoGlobalHotkeyManager() : m_grabber([this](std::uint32_t id) { runAction(id); }) {}

std::optional<std::uint32_t> RavoGlobalHotkeyManager::registerHotkey(
    const RavoHotkeyDescriptor& descriptor, std::function<void()> action) {
    // A refused registration uses up its number too.
    const std::uint32_t id = m_nextID++;
    const auto combination = descriptor.combination();
    if (!combination || !m_grabber.grab(id, *combination))
        return std::nullopt;
    m_handlers.emplace(id, std::move(action));
    return id;
}

void RavoGlobalHotkeyManager::unregister(std::uint32_t id) {
    m_grabber.release(id);
    m_handlers.erase(id);
}

void RavoGlobalHotkeyManager::unregisterAll() {
    // Starts from the beginning each time, since unregister() erases the entry that an iterator
    // would stand on.
    while (!m_handlers.empty())
        unregister(m_handlers.begin()->first);
}

void RavoGlobalHotkeyManager::runAction(std::uint32_t id) const {
    if (!m_handlers.contains(id))
        return;
    // A copy, since the action may unregister itself.
    const std::function<void()> action = m_handlers.at(id);
    action();
}

} // namespace ravo
