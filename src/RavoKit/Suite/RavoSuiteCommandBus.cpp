/*
 * Moves commands between apps through one JSON file for each target, with a broadcast to say that
 * it is there. Senders first have the process id checked; headless kinds then go to a command-line
 * tool, or silently to a running target, and the other kinds go to the target's interface, which
 * may be launched. Receivers take the file out of its slot when the broadcast arrives, and once
 * shortly after they begin to listen. The file must be written before the broadcast or the launch,
 * because the receiver acts on what it finds there.
 */
#include "RavoKit/Suite/RavoSuiteCommandBus.h"

#include "Platform/Desktop/Broadcast.h"
#include "Platform/Desktop/OtherApps.h"
#include "RavoKit/Localization/RavoText.h"

namespace ravo {
namespace {

using Envelope = RavoSuiteCommandEnvelope;
using Result = RavoSuiteCommandResult;
using Transport = RavoSuiteCommandTransport;

constexpr auto commandsFolder = "Commands";
// How old a command may be when a listener picks it up. An older one is still removed from its
// slot, but not handed over.
constexpr Seconds commandLifetime{25};
// Wait before the one look that needs no broadcast. It finds a command that was written before
// this app listened, as happens when the sender launches it.
constexpr Seconds firstLookDelay{0.35};

// The path is relative to the suite folder. Each target has a single slot, so sender and receiver
// must both get the name from here.
FilePath commandFile(RavoSuiteApp app) {
    return FilePath(commandsFolder) / (lowerCaseName(app) + "-cmd.json");
}

/// Takes the file out of its slot before reading it, so that a command written meanwhile is not deleted unread.
std::optional<QByteArray> takeFile(const FilePath& file) {
    // The random name keeps two readers from claiming the same file name, and the same parent
    // folder keeps the rename within one file system.
    const FilePath claimed = file.parent() / (".claimed-" + uuidText(makeUuid()));
    std::optional<QByteArray> content;
    try {
        renameFile(file, claimed);
        content = tryReadFile(claimed);
        // A file that can't be read goes back to its slot, so a later look can try again.
        if (!content)
            renameFile(claimed, file);
    } catch (const FileError&) {
        // Nothing was waiting, or a newer command has taken the place of the unreadable one.
    }
    // Deletes the copy that was just read, or an unreadable one that couldn't be put back.
    removeFile(claimed);
    return content;
}

// Checks the target inside the envelope as well, since the file's name says nothing certain about
// its content. Peeking and consuming share this test and so agree on what is acceptable.
std::optional<Envelope> accepted(std::optional<Envelope> envelope, RavoSuiteApp app, Date now, Seconds maxAge) {
    return envelope && envelope->targetApp == app && envelope->timestamp.isWithin(maxAge, now) ? envelope
                                                                                               : std::nullopt;
}

// A command without a process id is valid; only a number below the limit is refused, so 1 and -5
// fail and 2 passes.
bool hasInvalidPID(const RavoSuiteCommand& command) {
    return command.targetPID && *command.targetPID < lowestTargetPID;
}

// Success here means that the command was handed over; the exit code stays 0 by default.
Result delivered(Transport::Road road, const QString& summary) {
    return {.succeeded = true, .transport = {road}, .summary = summary};
}

Result failed(
    int exitCode, const QString& detail, const QString& summary, Transport::Road road = Transport::unavailable) {
    return {.exitCode = exitCode, .standardError = detail, .transport = {road}, .summary = summary};
}

} // namespace

// The clock is held by reference and must outlive this bus and its copies, which listeners keep
// for themselves.
RavoSuiteCommandBus::RavoSuiteCommandBus(std::optional<FilePath> baseDirectory, Clock& clock)
    : m_folder(std::move(baseDirectory)), m_clock(clock) {}

const RavoSuiteCommandBus& RavoSuiteCommandBus::shared() {
    static const RavoSuiteCommandBus bus;
    return bus;
}

QString RavoSuiteCommandBus::notificationName(RavoSuiteApp app) {
    return "com.quenlo.suite.command." + lowerCaseName(app);
}

FilePath RavoSuiteCommandBus::commandsDirectory() const {
    return m_folder.path() / commandsFolder;
}

// Reports whether the write worked. Callers must not notify or launch the target after a false.
bool RavoSuiteCommandBus::enqueue(const Envelope& envelope) const {
    return m_folder.write(commandFile(envelope.targetApp), encodeJson(envelope));
}

// For a tool, true only means that the run was queued.
bool RavoSuiteCommandBus::send(const RavoSuiteCommand& command) const {
    if (hasInvalidPID(command))
        return false;
    if (!isHeadlessFeature(command.kind))
        return deliverToInterface(command).succeeded;

    const Envelope envelope = envelopeFor(command);
    const auto invocation = RavoSuiteCLIBridge::invocation(envelope);
    // The invocation is built here just to learn whether a tool can do the job. Its own target is
    // asked about, as the kind decides whose tool runs, not the command's addressee.
    if (!invocation || !isCLIAvailable(invocation->targetApp))
        return deliverSilently(envelope).succeeded;
    // The envelope is copied into the job, which can run after this method has returned.
    WorkQueue::shared().add([envelope] { RavoSuiteCLIBridge::runCLI(envelope); });
    return true;
}

Task RavoSuiteCommandBus::execute(const RavoSuiteCommand& command, std::function<void(const Result&)> done,
    const RavoSuiteToolOptions& toolOptions) const {
    // Sends a result that is already known through a task, so that the caller gets its callback
    // the same way on every path. It moves the callback out, so it can be used only once in a
    // call.
    const auto report = [&](const Result& result) { return Task::run([result] { return result; }, std::move(done)); };
    if (hasInvalidPID(command))
        return report(
            failed(2, "Invalid target PID.", ravoText("Invalid target process ID.", "Geçersiz hedef süreç kimliği.")));
    if (!isHeadlessFeature(command.kind))
        return report(deliverToInterface(command));

    const Envelope envelope = envelopeFor(command);
    // An empty result from runCLI leads to silent delivery, while a result that reports failure is
    // passed on as it is. The bus is copied because the callback may come after this object is
    // gone.
    return Task::run([envelope, toolOptions] { return RavoSuiteCLIBridge::runCLI(envelope, toolOptions); },
        [bus = *this, envelope, done = std::move(done)](
            const std::optional<Result>& result) { done(result ? *result : bus.deliverSilently(envelope)); });
}

std::optional<Envelope> RavoSuiteCommandBus::peekPendingCommand(RavoSuiteApp app, Date now, Seconds maxAge) const {
    return accepted(m_folder.read<Envelope>(commandFile(app)), app, now, maxAge);
}

std::optional<Envelope> RavoSuiteCommandBus::consumePendingCommand(RavoSuiteApp app, Date now, Seconds maxAge) const {
    // The file is taken before its content is judged, so a stale, misaddressed or malformed
    // command doesn't stay to be found again.
    const auto content = takeFile(m_folder.path() / commandFile(app));
    return accepted(tryDecodeJson<Envelope>(content.value_or("")), app, now, maxAge);
}

Subscription RavoSuiteCommandBus::startListening(RavoSuiteApp app, std::function<void(const Envelope&)> handler) const {
    // Broadcast and alarm share this function. Whichever comes first consumes the file and the
    // other finds nothing, so a command isn't handled twice.
    const auto look = [bus = *this, app, handler = std::move(handler)] {
        if (const auto envelope = bus.consumePendingCommand(app, bus.m_clock.now(), commandLifetime))
            handler(*envelope);
    };
    // Keeps the observer and the alarm together under one handle, so both last as long as the
    // subscription that the caller holds.
    return std::make_shared<std::pair<Subscription, Clock::Alarm>>(
        observeBroadcast(notificationName(app), [look](const QString&) { look(); }),
        m_clock.schedule(firstLookDelay, look));
}

Subscription RavoSuiteCommandBus::observeDataChanged(RavoSuiteApp app, std::function<void()> handler) const {
    return observeBroadcast(RavoSuiteCLIBridge::dataChangedNotificationName(app),
        [handler = std::move(handler)](const QString&) { handler(); });
}

Envelope RavoSuiteCommandBus::envelopeFor(const RavoSuiteCommand& command) const {
    // The order must follow the envelope's fields. Sender and target have the same type, so
    // swapping them would still compile.
    return {makeUuid(), m_clock.now(), command.from, command.to, command.kind, command.targetPID, command.targetName,
        command.payload};
}

bool RavoSuiteCommandBus::enqueueAndNotify(const Envelope& envelope) const {
    if (!enqueue(envelope))
        return false;
    postBroadcast(notificationName(envelope.targetApp));
    return true;
}

// A running target gets the file and a broadcast. One that isn't running is started only if the
// command allows it and the app is installed.
Result RavoSuiteCommandBus::deliverToInterface(const RavoSuiteCommand& command) const {
    const Envelope envelope = envelopeFor(command);
    const bool activates =
        command.bringToFront && executionStyle(command.kind) == RavoSuiteCommandExecutionStyle::openUI;
    const QString app = rawValue(command.to);
    const QString dispatched =
        ravoText(formatText("Dispatched {} to {}.", rawValue(command.kind), app), app + " uygulamasına iletildi.");

    if (isRunning(command.to)) {
        if (enqueueAndNotify(envelope)) {
            if (activates)
                launch(command.to);
            return delivered(Transport::liveDaemonSilentIPC, dispatched);
        }
    } else if (const auto entry = installedURL(command.to); command.launchIfNeeded && entry && enqueue(envelope)) {
        // No broadcast here, as the app isn't listening yet; it finds the waiting file with its
        // first look. The condition writes the file last, so none is left for an app that won't be
        // launched.
        openApplication(*entry, activates ? Activation::Front : Activation::Background);
        return delivered(Transport::guiLaunch, dispatched);
    }
    return failed(
        1, app + " is not installed or unavailable.", ravoFormat("{} is not installed.", "{} kurulu değil.", app));
}

Result RavoSuiteCommandBus::deliverSilently(const Envelope& envelope) const {
    const QString app = rawValue(envelope.targetApp);
    // Tested before writing, so that no command is left in the slot of an app that isn't there to
    // take it. 127 is also the shell's code for a command not found.
    if (!isRunning(envelope.targetApp)) {
        return failed(127, formatText("{0} CLI is unavailable and {0} is not running.", app),
            ravoFormat("{} CLI not found and app is not running in background.",
                "{} CLI bulunamadı ve arka planda çalışmıyor.", app));
    }
    if (!enqueueAndNotify(envelope)) {
        return failed(1, "Failed to enqueue silent IPC command.",
            ravoFormat("Failed to send command to {}.", "{} uygulamasına komut gönderilemedi.", app),
            Transport::liveDaemonSilentIPC);
    }
    return delivered(Transport::liveDaemonSilentIPC,
        ravoText(formatText("Sent {} silently to running {}.", rawValue(envelope.kind), app),
            app + " arka plan işlemine sessizce iletildi."));
}

} // namespace ravo
