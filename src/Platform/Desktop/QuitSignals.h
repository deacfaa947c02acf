#pragma once

#include "Platform/Base/File.h"

#include <functional>
#include <memory>

// Quitting on the signals that end a process. Main thread only.

class QSocketNotifier;

namespace ravo {

/// Turns SIGTERM, SIGINT and SIGHUP into a call from the main event loop. There is one, made first thing in main():
/// a signal that comes before the loop runs then waits for it.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    /// Needs the application object, which must outlive the result.
    [[nodiscard]] std::unique_ptr<QSocketNotifier> listen(std::function<void()> quit) const;

private:
    Descriptor m_event;
};

} // namespace ravo
