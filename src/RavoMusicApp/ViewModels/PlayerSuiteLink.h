#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Base/WorkQueue.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

/// Tells the suite's other apps what the player is doing. Main thread only; the files are written on another.
class PlayerSuiteLink {
public:
    struct Report {
        /// Null before the first track.
        TrackPtr track;
        bool isPlaying = false;
        double elapsed = 0;
        double duration = 0;
        double volume = 0;
        qsizetype libraryTrackCount = 0;
        std::optional<QString> outputName;
    };

    explicit PlayerSuiteLink(Clock& clock) : m_clock(clock) {}

    /// Unless forced, at most every two seconds and without notifying anyone.
    void publish(const Report& report, bool force);
    /// Removes the tile and the status for good.
    void withdraw();

private:
    Clock& m_clock;
    std::optional<Seconds> m_lastPublishTime;
    bool m_isWithdrawn = false;
    WorkQueue m_telemetryQueue;
};

} // namespace ravo
