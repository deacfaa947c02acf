#pragma once

#include "Platform/Base/Date.h"
#include "Platform/Base/UserDefaults.h"

namespace ravo {

/// Remembers which one-time permission prompts an app has shown. Any thread.
class RavoPermissionPromptLedger {
public:
    RavoPermissionPromptLedger(QString storageKey, UserDefaults& defaults)
        : m_storageKey(std::move(storageKey)), m_defaults(defaults) {}

    bool hasPrompted(const QString& prompt) const { return entries().contains(prompt); }
    void markPrompted(const QString& prompt, Date moment);
    /// True once for each prompt, however many threads ask.
    bool claimOneTimePrompt(const QString& prompt, Date moment);
    void reset(const QString& prompt);
    void resetAll();

private:
    /// Unix times by prompt.
    using Entries = std::map<QString, double>;

    Entries entries() const;
    void edit(const std::function<void(Entries&)>& change);

    const QString m_storageKey;
    UserDefaults& m_defaults;
    std::mutex m_mutex;
};

} // namespace ravo
