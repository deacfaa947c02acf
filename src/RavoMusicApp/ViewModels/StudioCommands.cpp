// What other programs ask of the view model, and what it tells them.

#include "Platform/Base/UserFolders.h"
#include "RavoKit/Suite/RavoSuiteCommandEnvelope.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

void MusicStudioViewModel::handleURLCommand(const MusicURLCommand& command) {
    using Kind = MusicURLCommand::Kind;
    logger.info("Handling URL command: " + command.description(), "url");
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
        if (const auto volume = parseDouble(envelope.payload.value_or(QString())); volume && std::isfinite(*volume))
            setVolume(static_cast<float>(std::clamp(*volume, 0.0, 1.0)));
        return;
    default:
        return;
    }
}

void MusicStudioViewModel::publishLiveTile(bool force) {
    const auto device = activeOutputDevice();
    m_suiteLink.publish(
        {currentTrack(), playbackState() == PlaybackState::playing, clockState.currentTime(), clockState.duration(),
            config().volume, tracks().size(), device ? std::optional(device->name) : std::nullopt},
        force);
}

} // namespace ravo
