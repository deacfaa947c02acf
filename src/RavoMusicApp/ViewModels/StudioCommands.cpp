// What other programs ask of the view model, and what it tells them.

#include "Platform/AudioFile/AudioDecoder.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Suite/RavoSuiteCommandEnvelope.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

#include <cerrno>
#include <system_error>

namespace ravo {
namespace {

/// Why the player cannot take a file, as the engine says it when it cannot play a track: by opening it as the engine
/// does. Empty if it can take it after all.
QString whyUnplayable(const FilePath& path) {
    // The decoder is built only for the exception its constructor may throw; the object itself is
    // not used.
    try {
        const AudioDecoder decoder(path);
    } catch (const std::exception& error) {
        return errorDescription(error);
    }
    // A file that the decoder opens can still be refused for its extension.
    return hasSupportedExtension(path) ? QString() : formatText("Unsupported file type “.{}”", path.extension());
}

} // namespace

void MusicStudioViewModel::handleURLCommand(const MusicURLCommand& command) {
    using Kind = MusicURLCommand::Kind;
    logger.info("Handling URL command: " + command.description(), "url");
    // The playback cases return from here, so only those that break reach onOpenStudioRequested()
    // below.
    switch (command.kind) {
    case Kind::play:
        return play();
    case Kind::pause:
        return pause();
    case Kind::toggle:
        return togglePlayPause();
    case Kind::next:
        return playNext(true);
    case Kind::prev:
        return playPrevious();
    case Kind::eq:
    case Kind::dac:
        setSelectedDestination(MusicSidebarDestination::dacAndEQ);
        break;
    case Kind::open:
        openExternalAudioURLs({expandingTilde(command.path)}, true);
        break;
    case Kind::studio:
        break;
    }
    onOpenStudioRequested();
}

void MusicStudioViewModel::openExternalAudioURLs(const std::vector<FilePath>& files, bool playFirst) {
    std::vector<FilePath> paths;
    std::ranges::transform(files, std::back_inserter(paths), absolutePath);
    const auto open = [this, paths, playFirst](const TrackList& inspected) {
        // The inspected tracks join the library first, because the lookup below finds only what
        // the catalog holds; a path still absent from it counts as unopened.
        addToLibrary(inspected, TrackCatalog::End::Front);
        TrackList opened;
        std::vector<FilePath> unopened;
        for (const FilePath& path : paths) {
            if (const TrackPtr track = m_catalog().atPath(path))
                opened.append(track);
            else
                unopened.push_back(path);
        }
        // A single opened track plays with the whole library as its context, while several play
        // among themselves. Three paths of which one is found also give the whole library, since
        // only opened tracks count.
        if (playFirst && !opened.isEmpty())
            playTrack(opened.first(), opened.size() == 1 ? tracks() : opened);
        if (!unopened.empty())
            reportUnopened(unopened);
    };
    inspectUnknownFiles(paths, open);
}

// Finding the reason means opening each file, so it runs as a task over a copy of the paths, and
// the reasons are reported when it is done. A file that turns out playable is left out; if all do,
// nothing is logged or shown.
void MusicStudioViewModel::reportUnopened(const std::vector<FilePath>& paths) {
    const auto explain = [paths] {
        std::vector<Unplayable> reasons;
        for (const FilePath& path : paths) {
            if (QString reason = whyUnplayable(path); !reason.isEmpty())
                reasons.push_back({path.text(), std::move(reason)});
        }
        return reasons;
    };
    m_readingJobs.add(
        Task::run(explain, [this](const std::vector<Unplayable>& reasons) { reportUnplayable(reasons, "library"); }));
}

// No file is looked at here: every url gets the system's text for ENOENT as its reason.
void MusicStudioViewModel::reportUnreachable(const QStringList& urls) {
    std::vector<Unplayable> failures;
    for (const QString& url : urls)
        failures.push_back({url, QString::fromStdString(std::generic_category().message(ENOENT))});
    reportUnplayable(failures, "library");
}

void MusicStudioViewModel::reportUnplayable(const std::vector<Unplayable>& failures, const QString& category) {
    // Every failure is logged, while the notice tells of one.
    for (const Unplayable& failure : failures)
        logUnplayable(failure, category);
    if (failures.empty())
        return;
    // A queue's files may share their words: the notice names the file, the first when there are several.
    const auto& [path, reason] = failures.front();
    // Skipping empty sections lets a path that ends in a slash still give a name: "/music/a/"
    // gives "a".
    const QString name = path.section('/', -1, -1, QString::SectionSkipEmpty);
    showToast(ravoFormat("Playback error: “{}”: {}", "Oynatma hatası: “{}”: {}", name, reason), true);
}

void MusicStudioViewModel::logUnplayable(const Unplayable& failure, const QString& category) {
    logger.error(formatText("Playback error: “{}”: {}", failure.path, failure.reason), category);
}

void MusicStudioViewModel::handleSuiteCommand(const RavoSuiteCommandEnvelope& envelope) {
    using Kind = RavoSuiteCommandKind;
    logger.info(
        formatText("Received suite command {} from {}", rawValue(envelope.kind), rawValue(envelope.sourceApp)), "ipc");
    switch (envelope.kind) {
    case Kind::musicTogglePlayPause:
        return togglePlayPause();
    case Kind::musicNextTrack:
        return playNext(true);
    case Kind::musicPreviousTrack:
        return playPrevious();
    case Kind::musicSetVolume:
        // Clamping would turn infinity into 1 and let NaN through, so values that are not finite
        // are dropped first. A volume of 1.7 becomes 1.
        if (const auto volume = parseDouble(envelope.payload.value_or(QString())); volume && std::isfinite(*volume))
            setVolume(static_cast<float>(std::clamp(*volume, 0.0, 1.0)));
        return;
    // Other kinds have been logged above and have no further effect.
    default:
        return;
    }
}

// Gathers the report anew on each call, even if m_suiteLink then finds that none is due; force
// passes the interval by.
void MusicStudioViewModel::publishLiveTile(bool force) {
    const auto device = activeOutputDevice();
    m_suiteLink.publish(
        {currentTrack(), playbackState() == PlaybackState::playing, clockState.currentTime(), clockState.duration(),
            config().volume, tracks().size(), device ? std::optional(device->name) : std::nullopt},
        force);
}

} // namespace ravo
