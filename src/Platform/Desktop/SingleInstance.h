#pragma once

#include "Platform/Base/File.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace ravo {

/// Keeps an app to one process, and lets later launches hand it the URLs they were given. Main thread only.
class SingleInstance {
public:
    enum class Outcome {
        Claimed,
        HandedOver,
        /// Another process holds the lock, but cannot be reached on this session's bus.
        Unreachable
    };

    /// The app owns `identifier` on the session bus, and a lock on the folder that holds its data.
    SingleInstance(QString identifier, FilePath dataDirectory);
    ~SingleInstance();

    Outcome claimOrHandOver(const QStringList& urls);

    /// Called for each later launch. No URLs mean that the user just wants to see the app.
    std::function<void(const QStringList& urls)> onLaunch;

private:
    class Receiver;

    bool takeLock();
    bool handOver(const QStringList& urls) const;

    const QString m_identifier;
    const QString m_objectPath;
    const FilePath m_dataDirectory;
    std::optional<File> m_lock;
    std::unique_ptr<Receiver> m_receiver;
};

} // namespace ravo
