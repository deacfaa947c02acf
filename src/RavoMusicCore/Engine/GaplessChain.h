#pragma once

#include "Platform/Audio/PlayerNode.h"
#include "Platform/Base/Task.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

struct OpenTrack {
    TrackPtr track;
    std::shared_ptr<AudioDecoder> file;
};

/// The track that follows the current one without a gap: first being opened, then armed, which is to say queued in
/// the player. Main thread only.
class GaplessChain {
public:
    GaplessChain(PlayerNode& player, WorkQueue& fileOpener) : m_player(player), m_fileOpener(fileOpener) {}

    std::optional<Uuid> armedTrackID() const;

    /// Does nothing while there is a successor. Gives up quietly if the file cannot be opened or joined to `format`.
    void arm(const TrackPtr& track, const AudioFormat& format);
    /// Withdraws a successor other than `track`, which may be null, unless it has already begun to sound.
    void keepOnly(const TrackPtr& track);
    /// Hands the armed successor over when the track before it has ended.
    std::optional<OpenTrack> takeArmed();

    void cancelOpening() { m_opening.cancel(); }
    /// For when the player has been emptied.
    void clear();

private:
    PlayerNode& m_player;
    WorkQueue& m_fileOpener;
    /// Meaningful while it is being opened or armed.
    TrackPtr m_track;
    Task m_opening;
    std::shared_ptr<AudioDecoder> m_armedFile;
};

} // namespace ravo
