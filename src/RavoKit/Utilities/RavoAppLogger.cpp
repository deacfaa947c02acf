/*
 * Writes each entry to the system log and as one JSON line to a file, and reads the file back for
 * display and export. Secrets are masked once, as the entry is built, so both outputs get the
 * masked message. One mutex per logger guards appending, rotating, reading and clearing, so that a
 * reader does not meet a half-done rotation.
 */
#include "RavoKit/Utilities/RavoAppLogger.h"

#include "Platform/Base/SystemLog.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Desktop/Openers.h"
#include "RavoKit/Utilities/JsonLines.h"

#include <QRegularExpression>

namespace ravo {
namespace {

// "Ravo Grid" becomes "ravo-grid", for the file name and the system log's prefix.
QString slugOf(const QString& appName) {
    return appName.toLower().replace(u' ', u'-');
}

// Relies on the levels being declared in rising severity, as the filter in recentEntries does.
SystemLogType systemLogType(RavoLogLevel level) {
    if (level >= RavoLogLevel::warn)
        return SystemLogType::Error;
    return level == RavoLogLevel::info ? SystemLogType::Info : SystemLogType::Debug;
}

} // namespace

// Limits that are too small are raised, to 4096 bytes and one rotated file. The path is built from
// m_appName, since the parameter has been moved from by then; m_appName must therefore stay
// declared before m_file.
RavoAppLogger::RavoAppLogger(QString appName, const std::optional<FilePath>& directory, std::int64_t maxFileBytes,
    int maxRotatedFiles, VersionProvider versionProvider)
    : m_appName(std::move(appName)),
      m_file(directory.value_or(makerDirectory() / m_appName / "logs") / (slugOf(m_appName) + ".log")),
      m_maxFileBytes(std::max<std::int64_t>(maxFileBytes, 4096)),
      m_maxRotatedFiles(std::max(maxRotatedFiles, 1)),
      m_versionProvider(std::move(versionProvider)) {}

RavoAppLogger& RavoAppLogger::shared(const QString& appName, VersionProvider versionProvider) {
    static std::mutex mutex;
    static std::map<QString, RavoAppLogger> loggers;
    const std::lock_guard lock(mutex);
    // Built in place, because a logger holds a mutex and cannot be moved. A map's nodes stay put,
    // so references handed out earlier survive later insertions.
    return loggers
        .try_emplace(
            appName, appName, std::nullopt, defaultMaxFileBytes, defaultMaxRotatedFiles, std::move(versionProvider))
        .first->second;
}

QString RavoAppLogger::redactSecrets(QString text) {
    const auto pattern = [](const char* source) {
        return QRegularExpression(source, QRegularExpression::UseUnicodePropertiesOption);
    };
    // The order matters. In "token: Bearer abcdefgh" the first rule masks the credential and the
    // last then masks the word "Bearer"; were the last to run first, it would take that word away
    // and leave "abcdefgh" standing. Where a rule has \1, the label before the secret is kept.
    static const std::pair<QRegularExpression, QString> rules[] = {
        {pattern(R"((?i)(bearer\s+)[A-Za-z0-9._\-]{8,})"), R"(\1[REDACTED])"},
        {pattern(R"(\bsk-[A-Za-z0-9_\-]{10,}\b)"), "[REDACTED_KEY]"},
        {pattern(R"(\bAIza[0-9A-Za-z\-_]{16,}\b)"), "[REDACTED_KEY]"},
        {pattern(R"((?i)((?:api[_-]?key|token|secret|password)\s*[=:]\s*)[^\s,;"']+)"), R"(\1[REDACTED])"},
    };
    // No pattern matches in a text that holds half a surrogate pair, which would let its secrets through.
    if (!text.isValidUtf16())
        text = QString::fromUtf8(text.toUtf8());
    for (const auto& [secret, mask] : rules)
        text.replace(secret, mask);
    return text;
}

void RavoAppLogger::log(RavoLogLevel level, const QString& category, const QString& message) {
    // Asked for before the mutex is taken, so a provider may itself read this log without a
    // deadlock.
    const RavoAppVersion version = m_versionProvider ? m_versionProvider() : RavoAppVersion::current();
    const RavoLogEntry entry{uuidText(makeUuid()), formatIso8601WithMilliseconds(currentDate()), level, category,
        redactSecrets(message), version.shortVersion, version.buildNumber};
    writeSystemLog(
        systemLogType(level), formatText("com.quenlo.{}:runtime [{}] {}", slugOf(m_appName), category, entry.message));

    const std::lock_guard lock(m_mutex);
    try {
        // Done for each entry, so that logging recovers if the folder is deleted while the program
        // runs.
        createDirectories(logDirectoryURL());
        // Checked before the append, so a file may pass the limit by its last entry.
        rotateIfNeededLocked();
        File::openForAppending(m_file).write(encodeJson(entry, {.escapedSlashes = true}) + '\n');
    } catch (const Error& failure) {
        // Goes to stderr, as logging the failure here would lead back into the same failing write.
        std::fputs(fmt::format("[RavoAppLogger:{}] write failed: {}\n", m_appName, failure.what()).c_str(), stderr);
    }
}

std::vector<RavoLogEntry> RavoAppLogger::recentEntries(std::size_t limit, RavoLogLevel minimumLevel) const {
    const auto isSevereEnough = [=](const RavoLogEntry& entry) { return entry.level >= minimumLevel; };
    const std::lock_guard lock(m_mutex);
    return readJsonLinesNewestFirst<RavoLogEntry>(m_file, isSevereEnough, limit);
}

QString RavoAppLogger::exportPlainText(std::size_t limit, RavoLogLevel minimumLevel) const {
    QStringList lines;
    // Takes no lock itself: recentEntries does, and the mutex is not recursive. Entries come
    // newest first, so prepending each puts the oldest on top.
    for (const RavoLogEntry& entry : recentEntries(limit, minimumLevel)) {
        lines.prepend(formatText("[{}] [{}] [v{}#{}] [{}] {}", entry.timestamp, logLevelLabel(entry.level),
            entry.version, entry.build, entry.category, entry.message));
    }
    return lines.join(u'\n');
}

void RavoAppLogger::revealInFinder() const {
    try {
        createDirectories(logDirectoryURL());
    } catch (const FileError&) {
        // The file manager will say that the folder is not there.
    }
    if (fileExists(m_file))
        revealInFileManager(m_file);
    else
        openFile(logDirectoryURL());
}

void RavoAppLogger::clear() {
    const std::lock_guard lock(m_mutex);
    // Number 0 is included, so the current file goes along with the rotated ones.
    for (int number = 0; number <= m_maxRotatedFiles; ++number)
        removeFile(rotatedFile(number));
}

FilePath RavoAppLogger::rotatedFile(int number) const {
    return number == 0 ? m_file : m_file.appending('.' + QByteArray::number(number));
}

// The caller must hold m_mutex.
void RavoAppLogger::rotateIfNeededLocked() {
    const auto status = fileStatus(m_file);
    if (!status || status->size < m_maxFileBytes)
        return;
    removeFile(rotatedFile(m_maxRotatedFiles));
    // Runs from the oldest down, so that no file is overwritten before it has moved on: with a
    // limit of 5, ".4" becomes ".5" and last the current file becomes ".1". Renaming a number that
    // does not exist yet fails harmlessly.
    for (int number = m_maxRotatedFiles; number > 0; --number)
        std::rename(rotatedFile(number - 1).c_str(), rotatedFile(number).c_str());
}

} // namespace ravo
