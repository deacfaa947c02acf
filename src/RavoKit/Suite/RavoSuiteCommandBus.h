#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Base/Notification.h"
#include "Platform/Base/Task.h"
#include "RavoKit/Suite/RavoSuiteCLIBridge.h"
#include "RavoKit/Suite/SuiteFolder.h"

namespace ravo {

/// What a sender wants done.
struct RavoSuiteCommand {
    RavoSuiteCommandKind kind{};
    RavoSuiteApp from{};
    RavoSuiteApp to{};
    std::optional<std::int32_t> targetPID;
    std::optional<QString> targetName;
    std::optional<QString> payload;
    // Headless kinds heed neither of these.
    bool launchIfNeeded = false;
    bool bringToFront = false;
};

/// Carries commands between the suite's apps: one file for each target, and a notification. It never learns what
/// the target made of a command. Immutable; any thread, except where the main thread is named.
class RavoSuiteCommandBus {
public:
    explicit RavoSuiteCommandBus(std::optional<FilePath> baseDirectory = {}, Clock& clock = Clock::system());

    static const RavoSuiteCommandBus& shared();
    static QString notificationName(RavoSuiteApp app);

    FilePath commandsDirectory() const;

    /// Writes the command over any that still waits for its target, and tells nobody.
    bool enqueue(const RavoSuiteCommandEnvelope& envelope) const;
    /// Whether the command was handed over. A tool runs in the background, and its result is dropped.
    bool send(const RavoSuiteCommand& command) const;
    /// As `send`, but reports the road taken and what a tool said. Main thread.
    Task execute(const RavoSuiteCommand& command, std::function<void(const RavoSuiteCommandResult&)> done,
        const RavoSuiteToolOptions& toolOptions = {}) const;

    /// The waiting command, if it is fresh and addressed to the app.
    std::optional<RavoSuiteCommandEnvelope> peekPendingCommand(RavoSuiteApp app, Date now, Seconds maxAge) const;
    /// The same, but a file that could be read is gone afterwards, whatever it held.
    std::optional<RavoSuiteCommandEnvelope> consumePendingCommand(RavoSuiteApp app, Date now, Seconds maxAge) const;

    /// Hands over each command for the app, also one written shortly before. Main thread.
    [[nodiscard]] Subscription startListening(
        RavoSuiteApp app, std::function<void(const RavoSuiteCommandEnvelope&)> handler) const;
    /// Main thread.
    [[nodiscard]] Subscription observeDataChanged(RavoSuiteApp app, std::function<void()> handler) const;

private:
    RavoSuiteCommandEnvelope envelopeFor(const RavoSuiteCommand& command) const;
    bool enqueueAndNotify(const RavoSuiteCommandEnvelope& envelope) const;
    RavoSuiteCommandResult deliverToInterface(const RavoSuiteCommand& command) const;
    RavoSuiteCommandResult deliverSilently(const RavoSuiteCommandEnvelope& envelope) const;

    SuiteFolder m_folder;
    Clock& m_clock;
};

} // namespace ravo
