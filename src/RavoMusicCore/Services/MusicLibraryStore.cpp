/*
 * Loads and saves the library and the configuration as two JSON files in one folder. A save leaves
 * an encoder in the file's `waiting` slot and queues a job that takes it out and writes it, so
 * saves in quick succession end in one write of the newest state. Loading and writing are linked
 * by `failedToLoad`: a file that could not be loaded is moved aside before anything takes its
 * place.
 */
#include "RavoMusicCore/Services/MusicLibraryStore.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Utilities/RavoAppLogger.h"

#include <QScopeGuard>

namespace ravo {

template <typename Decode>
auto MusicLibraryStore::StoredFile::load(Decode decode) const -> decltype(decode(QByteArray())) {
    try {
        auto value = decode(readFile(path));
        failedToLoad = false;
        return value;
    } catch (const FileError& error) {
        // A file that does not exist yet is no failure: the caller gets a default value and there
        // is nothing to keep.
        failedToLoad = error.code() != ENOENT;
    } catch (const std::exception&) {
        failedToLoad = true;
    }
    return {};
}

void MusicLibraryStore::StoredFile::write(const Encoder& encode, const FailureHandler& failed) {
    RavoAppLogger& logger = RavoAppLogger::shared("RavoMusic");
    try {
        createDirectories(path.parent());
        if (failedToLoad && fileExists(path)) {
            const QString stamp = formatIso8601(currentDate()).remove(u'-').remove(u':');
            const FilePath kept = path.appending(".damaged-" + stamp.toLatin1());
            // If this throws, the flag stays set and the replacement below is skipped, so the
            // unloaded file is still there for the next attempt.
            renameFile(path, kept);
            logger.warn("Kept a file that could not be loaded as " + kept.text(), "library");
        }
        failedToLoad = false;
        replaceFile(path, [&](File& file) { encode([&](QByteArrayView piece) { file.write(piece); }); });
        failedToSave = false;
    } catch (const Error& error) {
        failedToSave = true;
        logger.error(formatText("Could not save {}: {}", path.fileName().text(), error.what()), "library");
        failed(path, errorDescription(error));
    }
}

MusicLibraryStore::MusicLibraryStore(FilePath baseDirectory, ExperienceModeSetting experienceMode)
    : m_baseDirectory(std::move(baseDirectory)),
      m_experienceMode(experienceMode),
      m_library{m_baseDirectory / "library.json"},
      m_config{m_baseDirectory / "config.json"} {}

FilePath MusicLibraryStore::defaultDirectory() {
    return makerDirectory() / "RavoMusic";
}

MusicLibrarySnapshot MusicLibraryStore::loadLibrary() const {
    return m_library.load(MusicLibrarySnapshot::decode);
}

MusicAppConfig MusicLibraryStore::loadConfig() const {
    return m_config.load([this](const QByteArray& text) {
        // Filtered before the typed decoding, so that an ignored setting has no effect whatever
        // its value.
        return decodeJson<MusicAppConfig>(withKnownSettings(decodeJson<Json::Object>(text)).encoded());
    });
}

void MusicLibraryStore::saveLibraryAsync(MusicLibrarySnapshot snapshot) {
    // The encoder runs later on the queue, so it owns the snapshot.
    save(m_library, [snapshot = std::move(snapshot)](const JsonWriter::Sink& sink) {
        JsonWriter writer(sink, {.escapedSlashes = true});
        writeJson(writer, snapshot);
        writer.finish();
    });
}

void MusicLibraryStore::saveConfigAsync(MusicAppConfig config) {
    save(m_config, [this, config = std::move(config)](const JsonWriter::Sink& sink) {
        sink(withKnownSettings(toJson(config)).encoded({.pretty = true, .escapedSlashes = true}));
    });
}

void MusicLibraryStore::saveLibrary(MusicLibrarySnapshot snapshot) {
    saveLibraryAsync(std::move(snapshot));
    flush();
}

void MusicLibraryStore::saveConfig(MusicAppConfig config) {
    saveConfigAsync(std::move(config));
    flush();
}

void MusicLibraryStore::save(StoredFile& file, Encoder encode) {
    const auto exchangeWaiting = [this, &file](Encoder next) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(file.waiting, std::move(next));
    };
    // An encoder still in the slot means that its job has not started. That job will pick up the
    // new one instead, so no second is queued.
    const bool isJobQueued = exchangeWaiting(std::move(encode)) != nullptr;
    if (isJobQueued)
        return;
    ++m_unwrittenSaves;
    m_ioQueue.add([this, &file, exchangeWaiting] {
        // Counts down even if the write or the failure handler throws.
        const auto written = qScopeGuard([this] { --m_unwrittenSaves; });
        file.write(exchangeWaiting(nullptr), onSaveFailed);
    });
}

Json MusicLibraryStore::withKnownSettings(const Json& settings) const {
    // `settings` must be a JSON object; both callers pass one.
    Json::Object known = *settings.object();
    if (m_experienceMode == ExperienceModeSetting::Ignored)
        known.erase("experienceMode");
    return known;
}

} // namespace ravo
