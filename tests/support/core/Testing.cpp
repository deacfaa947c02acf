/*
 * Prints values in failure messages, turns the event loop while a test waits, and holds the
 * restorations that one case leaves for the next.
 */
#include "support/core/Testing.h"

#include "Platform/Base/Clock.h"

#include <QCoreApplication>

#include <map>
#include <thread>

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << testing::PrintToString(bytes.left(2000).toStdString());
}

namespace ravo {

void PrintTo(const FilePath& path, std::ostream* stream) {
    ::PrintTo(path.bytes(), stream);
}

void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.encoded().toStdString();
}

void processEvents() {
    // One event may post another, so a few turns follow the chain, but a bounded number cannot
    // hang on endless events. Deferred deletions are sent explicitly because processEvents leaves
    // them waiting.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool eventually(const std::function<bool()>& condition, Seconds limit) {
    const Seconds deadline = Clock::system().monotonic() + limit;
    for (processEvents(); !condition(); processEvents()) {
        if (Clock::system().monotonic() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

namespace {

std::map<QString, std::function<void()>>& restorations() {
    static std::map<QString, std::function<void()>> waiting;
    return waiting;
}

} // namespace

void restoreBeforeNextCase(const QString& name, std::function<void()> restore) {
    // Keeps the first request under a name, as a later one might capture an already changed state.
    restorations().try_emplace(name, std::move(restore));
}

void restoreWhatEarlierCasesChanged() {
    // Empties the map first, so that a restoration can register a new one.
    for (auto& [name, restore] : std::exchange(restorations(), {}))
        restore();
}

} // namespace ravo
