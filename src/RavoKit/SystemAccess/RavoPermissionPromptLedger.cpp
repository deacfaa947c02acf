#include "RavoKit/SystemAccess/RavoPermissionPromptLedger.h"

#include "Platform/Base/JsonCoding.h"

namespace ravo {

void RavoPermissionPromptLedger::markPrompted(const QString& prompt, Date moment) {
    edit([&](Entries& stored) { stored[prompt] = unixTime(moment); });
}

bool RavoPermissionPromptLedger::claimOneTimePrompt(const QString& prompt, Date moment) {
    bool isFirst = false;
    edit([&](Entries& stored) { isFirst = stored.try_emplace(prompt, unixTime(moment)).second; });
    return isFirst;
}

void RavoPermissionPromptLedger::reset(const QString& prompt) {
    edit([&](Entries& stored) { stored.erase(prompt); });
}

void RavoPermissionPromptLedger::resetAll() {
    const std::lock_guard lock(m_mutex);
    m_defaults.remove(m_storageKey);
}

RavoPermissionPromptLedger::Entries RavoPermissionPromptLedger::entries() const {
    return fromJson<Entries>(m_defaults.value(m_storageKey)).value_or(Entries());
}

void RavoPermissionPromptLedger::edit(const std::function<void(Entries&)>& change) {
    const std::lock_guard lock(m_mutex);
    Entries stored = entries();
    change(stored);
    m_defaults.set(m_storageKey, toJson(stored));
}

} // namespace ravo
