// Keeping the view model's library in step with the disk, and adding to it.

#include "Platform/Base/Files.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Services/DemoTrackSynthesizer.h"
#include "RavoMusicCore/Services/MusicLibraryScanner.h"

namespace ravo {
namespace {

// Rescans the watched folders, takes in files from outside the library and creates the demo track.
// A rescan waits until the library is loaded and open renames have been looked for again. From
// startRescan to endRescan, m_rescan holds its folders, the paths changed meanwhile and, at the
// end, the result. That result is applied only while no tag job runs, and is merged with the live
// catalog before it replaces it.
constexpr Seconds progressInterval{0.12};

/// The scanner's latest word, left for the main thread to pick up.
using ScanProgress = std::atomic<std::shared_ptr<const QString>>;

} // namespace

void MusicStudioViewModel::rescanLibrary(bool silentIfEmpty) {
    const auto rescan = [this, silentIfEmpty] {
        // Tested when the action runs, not when the rescan is asked for: of several rescans that
        // waited for the same load, the first starts and the others find it in progress.
        if (!isScanning())
            startRescan(silentIfEmpty);
    };
    whenLoaded([this, rescan] { afterMissedRenames(rescan); });
}

void MusicStudioViewModel::startRescan(bool silentIfEmpty) {
    // Keeps its own copy of the folders, so that applyRescanIfReady can tell whether the settings
    // changed during the scan.
    m_rescan = Rescan{silentIfEmpty, config().watchedFolders};
    m_isScanning.set(true);
    m_scanStatusText.set(ravoText("Scanning audio library…", "Müzik kütüphanesi taranıyor…"));

    // Owned by both the timer and the job, as either may end first. The job swaps in whole
    // strings, so the timer cannot read a half-written one.
    const auto progress = std::make_shared<ScanProgress>();
    m_scanProgressTimer.startRepeating(progressInterval, [this, progress] {
        // Null until the scanner's first report, which leaves the opening text in place.
        if (const auto status = progress->load())
            m_scanStatusText.set(*status);
    });
    // The job builds a table of its own: sharing ours would make the next edit copy it on the main thread.
    const auto scan = [folders = m_rescan->folders, known = tracks(), progress](const std::stop_token& stop) {
        const auto report = [&](int count, const QString& name) {
            *progress = std::make_shared<const QString>(formatText("{} · {}", count, name));
        };
        return TrackCatalog(MusicLibraryScanner().scan(folders, TrackCatalog(known).byPath(), report, stop));
    };
    const auto done = [this](TrackCatalog scanned) {
        // Kept rather than installed at once: while tags are being processed applyRescanIfReady
        // does nothing, and it has to be called again afterwards.
        m_rescan->result = std::move(scanned);
        applyRescanIfReady();
    };
    m_readingJobs.add(Task::run(scan, done, [this](const std::exception& error) {
        endRescan();
        reportError(error);
    }));
}

// Needs a rescan in progress, since it dereferences m_rescan. Emptying that also ends the
// collecting in noteChanged; the caller gets the folders, paths and result.
MusicStudioViewModel::Rescan MusicStudioViewModel::endRescan() {
    m_scanProgressTimer.stop();
    m_isScanning.set(false);
    m_scanStatusText.set({});
    return *std::exchange(m_rescan, std::nullopt);
}

void MusicStudioViewModel::applyRescanIfReady() {
    // A file that a running job has renamed looks to the scan like one track gone and another come.
    if (!m_rescan || !m_rescan->result || isProcessingTags())
        return;
    Rescan rescan = endRescan();
    // A result for other folders is out of date. rescanLibrary starts nothing while a scan runs,
    // so a request made when the folders changed was passed over and the new scan has to begin
    // here.
    if (rescan.folders != config().watchedFolders) {
        startRescan(false);
        return;
    }
    // Has to come before installCatalog, which replaces the live catalog that holds the edits made
    // during the scan.
    rescan.result->adopt(m_catalog(), rescan.changedPaths);
    installCatalog(std::move(*rescan.result));
    scheduleLibrarySave(Save::Now);

    const qsizetype count = tracks().size();
    logger.info(formatText("Scanned {} audio tracks across {} folder(s)", count, rescan.folders.size()), "library");
    if (count > 0 || !rescan.silentIfEmpty)
        showToast(ravoFormat("Library updated: {} tracks ({} Hi-Res)", "Kütüphane güncellendi: {} parça ({} Hi-Res)",
            count, hiResTrackCount()));
}

// Returns true only if a folder was new, so that callers rescan only then. Each standardized path
// is compared with those already taken in this call too, so a folder given twice is added once. An
// empty choice changes nothing.
bool MusicStudioViewModel::watchFolders(const std::vector<FilePath>& folders) {
    std::vector<FilePath> watched = config().watchedFolders;
    for (const FilePath& folder : folders) {
        if (std::ranges::count(watched, folder.standardized()) == 0)
            watched.push_back(folder.standardized());
    }
    if (watched == config().watchedFolders)
        return false;
    changeConfig(Save::Now, [&](MusicAppConfig& settings) { settings.watchedFolders = watched; });
    return true;
}

void MusicStudioViewModel::addWatchedFolderViaPanel() {
    const QString message = ravoText("Choose music folders to scan", "Taranacak müzik klasörlerini seçin");
    if (watchFolders(m_chooseFiles({FileRequest::Kind::OpenFolders, message})))
        rescanLibrary();
}

void MusicStudioViewModel::removeWatchedFolder(const FilePath& folder) {
    changeConfig(Save::Now, [folder](MusicAppConfig& settings) { std::erase(settings.watchedFolders, folder); });
    rescanLibrary();
}

void MusicStudioViewModel::importAudioFilesViaPanel() {
    openExternalAudioURLs(
        m_chooseFiles({.kind = FileRequest::Kind::OpenFiles, .extensions = supportedExtensions()}), true);
}

// Hands done the tracks for those paths that the catalog lacks, which may be none. Unsupported,
// missing and uninspectable files drop out without a message; an exception is reported and done is
// not called.
void MusicStudioViewModel::inspectUnknownFiles(
    const std::vector<FilePath>& paths, const std::function<void(TrackList)>& done) {
    whenLoaded([this, paths, done] {
        std::vector<FilePath> unknown;
        std::ranges::copy_if(
            paths, std::back_inserter(unknown), [this](const FilePath& path) { return !m_catalog().atPath(path); });
        const auto inspect = [unknown](const std::stop_token& stop) {
            TrackList inspected;
            for (const FilePath& path : unknown) {
                if (!stop.stop_requested() && hasSupportedExtension(path) && isRegularFile(path))
                    inspected.append(MusicLibraryScanner().inspectTrack(path));
            }
            inspected.removeAll(nullptr);
            return inspected;
        };
        m_readingJobs.add(Task::run(inspect, done, [this](const std::exception& error) { reportError(error); }));
    });
}

void MusicStudioViewModel::generateAndPlaySampleHiResTrack() {
    if (isGeneratingDemo())
        return;
    m_isGeneratingDemo.set(true);
    const auto generate = [folder = m_store->demoTracksDirectoryURL()] {
        return MusicLibraryScanner().inspectTrack(DemoTrackSynthesizer::generateSampleHiResWAV(folder));
    };
    // The file may be ready before the library is, and playDemoTrack has to look for an earlier
    // record in the loaded catalog.
    const auto done = [this](
                          const TrackPtr& generated) { whenLoaded([this, generated] { playDemoTrack(generated); }); };
    m_readingJobs.add(Task::run(generate, done, [this](const std::exception& error) {
        m_isGeneratingDemo.set(false);
        showToast(ravoFormat("Could not synthesize demo track: {}", "Demo parça üretilemedi: {}", error.what()), true);
    }));
}

void MusicStudioViewModel::playDemoTrack(const TrackPtr& generated) {
    m_isGeneratingDemo.set(false);
    watchFolders({m_store->demoTracksDirectoryURL()});
    if (!generated)
        return;

    AudioTrack demo = *generated;
    // A demo made before at this path hands its id, date, play count, favorite mark and rating to
    // the new record. The old one is removed before the new one is added, so that the catalog does
    // not hold two records with one id.
    if (const TrackPtr earlier = m_catalog().atPath(demo.url)) {
        std::tie(demo.id, demo.dateAdded, demo.playCount, demo.isFavorite, demo.rating) =
            std::tie(earlier->id, earlier->dateAdded, earlier->playCount, earlier->isFavorite, earlier->rating);
        editTracks({{earlier->id, nullptr}});
    }
    addToLibrary({makeTrack(std::move(demo))}, TrackCatalog::End::Front);
    // The demo was added at the front, so it is the first track here.
    playTrack(tracks().first(), tracks());
    showToast(ravoText("Generated 96 kHz / 24-bit Lossless WAV + Synced Lyrics!",
        "96 kHz / 24-bit Kayıpsız WAV + Senkron Şarkı Sözü oluşturuldu!"));
}

} // namespace ravo
