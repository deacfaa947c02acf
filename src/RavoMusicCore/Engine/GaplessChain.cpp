/*
 * Prepares the next track by opening its file on m_fileOpener and scheduling it in the player,
 * then hands track and file over together through takeArmed(). Whenever m_armedFile is set,
 * m_track is set too, and armedTrackID() relies on that.
 */
#include "RavoMusicCore/Engine/GaplessChain.h"

#include "Platform/AudioFile/AudioDecoder.h"

namespace ravo {

std::optional<Uuid> GaplessChain::armedTrackID() const {
    return m_armedFile ? std::optional(m_track->id) : std::nullopt;
}

void GaplessChain::arm(const TrackPtr& track, const AudioFormat& format) {
    if (m_armedFile || m_opening.isRunning())
        return;
    // Set before the file is open, so that keepOnly() can already recognise the successor.
    m_track = track;
    m_opening = Task::run([url = track->url] { return std::make_shared<AudioDecoder>(url); },
        [this, format](std::shared_ptr<AudioDecoder> file) {
            if (file->format().sampleRate != format.sampleRate || file->format().channelCount != format.channelCount)
                return;
            m_player.schedule(file);
            m_armedFile = std::move(file);
        },
        // The error is reported when the track's turn comes and it is played in the usual way.
        [](const std::exception&) {}, m_fileOpener);
}

// If the player does not give the file back, it stays armed for takeArmed() to hand over.
void GaplessChain::keepOnly(const TrackPtr& track) {
    if (track && m_track && track->id == m_track->id)
        m_track = track; // Its tags may have been edited.
    else if (!m_armedFile || m_player.withdrawLast())
        clear();
}

std::optional<OpenTrack> GaplessChain::takeArmed() {
    if (!m_armedFile)
        return std::nullopt;
    return OpenTrack{std::exchange(m_track, nullptr), std::exchange(m_armedFile, nullptr)};
}

void GaplessChain::clear() {
    cancelOpening();
    m_track.reset();
    m_armedFile.reset();
}

} // namespace ravo
