#pragma once

#include "RavoKit/Utilities/RavoAppVersion.h"
#include "RavoKit/Utilities/RavoLogEntry.h"

#include <mutex>

namespace ravo {

/// A program's log: JSON lines in a file that is rotated by size, mirrored to the system log, with secrets masked.
/// Logging never throws. Any thread.
class RavoAppLogger {
public:
    using VersionProvider = std::function<RavoAppVersion()>;

    static constexpr std::int64_t defaultMaxFileBytes = 2 << 20;
    static constexpr int defaultMaxRotatedFiles = 5;

    /// Touches no file. Without a directory, the log lies in the app's folder inside the maker's.
    explicit RavoAppLogger(QString appName, const std::optional<FilePath>& directory = std::nullopt,
        std::int64_t maxFileBytes = defaultMaxFileBytes, int maxRotatedFiles = defaultMaxRotatedFiles,
        VersionProvider versionProvider = {});

    /// The process's one logger of that name. Only the first call's provider counts.
    static RavoAppLogger& shared(const QString& appName, VersionProvider versionProvider = {});

    static QString redactSecrets(QString text);

    void log(RavoLogLevel level, const QString& category, const QString& message);
    void debug(const QString& message, const QString& category) { log(RavoLogLevel::debug, category, message); }
    void info(const QString& message, const QString& category) { log(RavoLogLevel::info, category, message); }
    void warn(const QString& message, const QString& category) { log(RavoLogLevel::warn, category, message); }
    void error(const QString& message, const QString& category) { log(RavoLogLevel::error, category, message); }

    /// From the current file only, newest first.
    std::vector<RavoLogEntry> recentEntries(std::size_t limit, RavoLogLevel minimumLevel = RavoLogLevel::debug) const;
    /// The same entries, oldest first.
    QString exportPlainText(std::size_t limit, RavoLogLevel minimumLevel = RavoLogLevel::debug) const;
    void revealInFinder() const;
    void clear();

    const QString& appName() const { return m_appName; }
    FilePath logDirectoryURL() const { return m_file.parent(); }
    const FilePath& currentLogFileURL() const { return m_file; }
    std::int64_t maxFileBytes() const { return m_maxFileBytes; }
    int maxRotatedFiles() const { return m_maxRotatedFiles; }

private:
    /// Number 0 is the current file.
    FilePath rotatedFile(int number) const;
    void rotateIfNeededLocked();

    const QString m_appName;
    const FilePath m_file;
    const std::int64_t m_maxFileBytes;
    const int m_maxRotatedFiles;
    const VersionProvider m_versionProvider;
    mutable std::mutex m_mutex;
};

} // namespace ravo
