#pragma once

#include "Platform/Base/WorkQueue.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"
#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"

#include <mutex>

namespace ravo {

/// Keeps the library and the settings on disk. Nothing here throws: a load falls back, and a failed save is logged
/// and leaves the old file. A file that was there but did not load is set aside, never written over. Any thread.
class MusicLibraryStore {
public:
    /// The player has no experience modes, and neither reads nor writes that setting.
    enum class ExperienceModeSetting { Stored, Ignored };

    using FailureHandler = std::function<void(const FilePath& file, const QString& reason)>;

    /// Called on the writer's thread. To be set before the first save.
    FailureHandler onSaveFailed = [](const FilePath&, const QString&) {};

    /// Touches no file.
    explicit MusicLibraryStore(FilePath baseDirectory = defaultDirectory(),
        ExperienceModeSetting experienceMode = ExperienceModeSetting::Stored);

    static FilePath defaultDirectory();
    const FilePath& baseDirectory() const { return m_baseDirectory; }
    const FilePath& libraryFileURL() const { return m_library.path; }
    const FilePath& configFileURL() const { return m_config.path; }
    FilePath demoTracksDirectoryURL() const { return m_baseDirectory / "DemoTracks"; }

    MusicLibrarySnapshot loadLibrary() const;
    MusicAppConfig loadConfig() const;

    // A newer value takes the place of one that is still waiting to be written.
    void saveLibraryAsync(MusicLibrarySnapshot snapshot);
    void saveConfigAsync(MusicAppConfig config);
    /// Returns once everything asked for so far has been written.
    void flush() { m_ioQueue.drain(); }
    /// Whether the latest attempt to write the library failed.
    bool failedToSaveLibrary() const { return m_library.failedToSave; }
    /// Whether a save asked for has yet to be written. One that failed has been told to `onSaveFailed` by then.
    bool isWriting() const { return m_unwrittenSaves > 0; }

    void saveLibrary(MusicLibrarySnapshot snapshot);
    void saveConfig(MusicAppConfig config);

private:
    using Encoder = std::function<void(const JsonWriter::Sink&)>;

    struct StoredFile {
        FilePath path;
        mutable std::atomic<bool> failedToLoad = false;
        std::atomic<bool> failedToSave = false;
        /// Guarded by m_mutex.
        Encoder waiting;

        template <typename Decode>
        auto load(Decode decode) const -> decltype(decode(QByteArray()));
        void write(const Encoder& encode, const FailureHandler& failed);
    };

    void save(StoredFile& file, Encoder encode);
    Json withKnownSettings(const Json& settings) const;

    const FilePath m_baseDirectory;
    const ExperienceModeSetting m_experienceMode;
    std::mutex m_mutex;
    std::atomic<int> m_unwrittenSaves = 0;
    StoredFile m_library;
    StoredFile m_config;
    /// Last, so that its jobs end before the rest is destroyed.
    WorkQueue m_ioQueue;
};

} // namespace ravo
