/*
 * Describes the current track and playback state as a record stored as JSON, with the played share
 * worked out from the two times on demand.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the music player. Any thread.

namespace ravo {

/// What the music player is playing.
struct RavoMusicLiveStatus {
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    QString title;
    QString artist;
    QString album;
    QString qualityBadge;
    bool isPlaying = false;
    double elapsedSeconds = 0;
    double durationSeconds = 0;
    double volume = 0;

    // A duration of 0 or not-a-number gives 0. 30 of 120 seconds give 0.25, and 130 of 120 give 1.
    // The limit is needed even after `normalized`, which does not hold the elapsed time to the
    // duration.
    double progress() const { return durationSeconds > 0 ? within(elapsedSeconds / durationSeconds, 0, 1) : 0; }

    RavoMusicLiveStatus normalized() const {
        auto record = *this;
        record.elapsedSeconds = atLeast(elapsedSeconds, 0);
        record.durationSeconds = atLeast(durationSeconds, 0);
        // Not-a-number becomes silence here, unlike the level controller's masterVolume, which
        // becomes 1.
        record.volume = within(volume, 0, 1);
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoMusicLiveStatus;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("title", &Self::title),
            jsonField("artist", &Self::artist),
            jsonField("album", &Self::album),
            jsonField("qualityBadge", &Self::qualityBadge),
            jsonField("isPlaying", &Self::isPlaying),
            jsonField("elapsedSeconds", &Self::elapsedSeconds),
            jsonField("durationSeconds", &Self::durationSeconds),
            jsonField("volume", &Self::volume),
        };
    }
    friend bool operator==(const RavoMusicLiveStatus&, const RavoMusicLiveStatus&) = default;
};

} // namespace ravo
