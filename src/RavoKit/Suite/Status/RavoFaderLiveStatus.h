/*
 * Describes the sound of each handled app and the master level as a record stored as JSON.
 * Normalizing the status also normalizes its channels, and the two counts are worked out from the
 * channels on demand, so they are not stored in the file.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the level controller. Any thread.

namespace ravo {

/// One app whose sound the level controller handles.
struct RavoFaderAudioAppItem {
    QString id;
    QString bundleID;
    QString appName;
    bool isPlayingAudio = false;
    bool isMuted = false;
    double volume = 0;
    float rmsLevel = 0;

    RavoFaderAudioAppItem normalized() const {
        auto record = *this;
        // App volume runs to 2, twice the top of masterVolume. Not-a-number is caught first
        // because `within` would turn it into 0; here it becomes 2.
        record.volume = std::isnan(volume) ? 2 : within(volume, 0, 2);
        // Has a floor but no ceiling, so a level above 1 is kept.
        record.rmsLevel = atLeast(rmsLevel, 0);
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoFaderAudioAppItem;
        return std::tuple{
            jsonField("id", &Self::id),
            jsonField("bundleID", &Self::bundleID),
            jsonField("appName", &Self::appName),
            jsonField("isPlayingAudio", &Self::isPlayingAudio),
            jsonField("isMuted", &Self::isMuted),
            jsonField("volume", &Self::volume),
            jsonField("rmsLevel", &Self::rmsLevel),
        };
    }
    friend bool operator==(const RavoFaderAudioAppItem&, const RavoFaderAudioAppItem&) = default;
};

/// The state of the per-app level controller.
struct RavoFaderLiveStatus {
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    double masterVolume = 0;
    QString outputDeviceName;
    std::vector<RavoFaderAudioAppItem> channels;

    // A muted app does not count even while it plays, whereas mutedCount takes muted apps whether
    // they play or not. One playing, one playing but muted and one idle but muted give 1 here and
    // 2 there.
    std::int64_t activePlayingCount() const {
        return std::ranges::count_if(channels, [](const auto& item) { return item.isPlayingAudio && !item.isMuted; });
    }
    std::int64_t mutedCount() const { return std::ranges::count_if(channels, &RavoFaderAudioAppItem::isMuted); }

    RavoFaderLiveStatus normalized() const {
        auto record = *this;
        // Not-a-number becomes full level, not the 0 that `within` alone would give.
        record.masterVolume = std::isnan(masterVolume) ? 1 : within(masterVolume, 0, 1);
        // Overwrites the copy's channels in place. The copy has as many elements as the source, so
        // there is room for each result, and order is kept.
        std::ranges::transform(channels, record.channels.begin(), &RavoFaderAudioAppItem::normalized);
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoFaderLiveStatus;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("masterVolume", &Self::masterVolume),
            jsonField("outputDeviceName", &Self::outputDeviceName),
            jsonField("channels", &Self::channels),
        };
    }
    friend bool operator==(const RavoFaderLiveStatus&, const RavoFaderLiveStatus&) = default;
};

} // namespace ravo
