/*
 * Carries one snapshot of the timer between memory and JSON. jsonFields() pairs each key with its
 * member, and readJson() decodes through that list and then passes the result through
 * normalized(), so a decoded record has no negative counts and a total of at least 1. A record
 * filled in by code is not repaired unless the caller asks for normalized(), which is why
 * progress() guards its own division.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the concentration timer. Any thread.

namespace ravo {

/// The state of the concentration timer. Missing keys take their defaults, and reading normalizes.
struct RavoZoneLiveStatus {
    // The reader of this type throws JsonError for a text that contains a '.', so it is stricter
    // than a plain Date.
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    bool isRunning = false;
    bool isBreak = false;
    QString sessionModeRaw = "pomodoro25";
    // 1500 seconds are 25 minutes, and with an equal total a default record is a full session
    // whose progress() is 0.
    std::int64_t remainingSeconds = 1500;
    std::int64_t totalSeconds = 1500;
    QString currentIntention;
    std::optional<QString> activeTaskID;
    std::optional<QString> activeTaskTitle;
    std::optional<QString> activeProjectName;
    bool isShieldActive = false;
    std::int64_t lockedAppsCount = 0;
    std::int64_t blockedDomainsCount = 0;
    bool isStrictMode = false;
    bool isAmbientPlaying = false;
    std::int64_t focusScorePercent = 0;
    std::int64_t completedSessionsToday = 0;
    std::int64_t currentStreakDays = 0;
    double todayProductiveSeconds = 0;
    bool isDockedInsideRavoAgenda = false;

    // Rises from 0 to 1 as time runs out: 375 of 1500 seconds left give 1 - 0.25 = 0.75. A total
    // of 0 is taken as 1 to avoid dividing by zero, and more time left than the total would give a
    // negative share, which becomes 0.
    double progress() const { return within(1 - double(remainingSeconds) / double(atLeast(totalSeconds, 1)), 0, 1); }

    // Works on a copy and leaves this record as it is. Time left may still exceed the total
    // afterwards, since each field is bounded by itself.
    RavoZoneLiveStatus normalized() const {
        auto record = *this;
        record.remainingSeconds = atLeast(remainingSeconds, 0);
        record.totalSeconds = atLeast(totalSeconds, 1);
        record.lockedAppsCount = atLeast(lockedAppsCount, 0);
        record.blockedDomainsCount = atLeast(blockedDomainsCount, 0);
        record.focusScorePercent = within(focusScorePercent, 0, 100);
        record.completedSessionsToday = atLeast(completedSessionsToday, 0);
        record.currentStreakDays = atLeast(currentStreakDays, 0);
        record.todayProductiveSeconds = atLeast(todayProductiveSeconds, 0);
        return record;
    }

    // The strings are the stored format, so a member can be renamed freely but its key cannot. A
    // member without an entry here is neither read nor written, though operator== still compares
    // it.
    static constexpr auto jsonFields() {
        using Self = RavoZoneLiveStatus;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonDefaulted("isRunning", &Self::isRunning),
            jsonDefaulted("isBreak", &Self::isBreak),
            jsonDefaulted("sessionModeRaw", &Self::sessionModeRaw),
            jsonDefaulted("remainingSeconds", &Self::remainingSeconds),
            jsonDefaulted("totalSeconds", &Self::totalSeconds),
            jsonDefaulted("currentIntention", &Self::currentIntention),
            jsonField("activeTaskID", &Self::activeTaskID),
            jsonField("activeTaskTitle", &Self::activeTaskTitle),
            jsonField("activeProjectName", &Self::activeProjectName),
            jsonDefaulted("isShieldActive", &Self::isShieldActive),
            jsonDefaulted("lockedAppsCount", &Self::lockedAppsCount),
            jsonDefaulted("blockedDomainsCount", &Self::blockedDomainsCount),
            jsonDefaulted("isStrictMode", &Self::isStrictMode),
            jsonDefaulted("isAmbientPlaying", &Self::isAmbientPlaying),
            jsonDefaulted("focusScorePercent", &Self::focusScorePercent),
            jsonDefaulted("completedSessionsToday", &Self::completedSessionsToday),
            jsonDefaulted("currentStreakDays", &Self::currentStreakDays),
            jsonDefaulted("todayProductiveSeconds", &Self::todayProductiveSeconds),
            jsonDefaulted("isDockedInsideRavoAgenda", &Self::isDockedInsideRavoAgenda),
        };
    }
    static RavoZoneLiveStatus readJson(JsonValue value) {
        return readJsonFields<RavoZoneLiveStatus>(value).normalized();
    }
    // The timestamp counts too, so two snapshots of the same timer state taken at different
    // seconds are unequal.
    friend bool operator==(const RavoZoneLiveStatus&, const RavoZoneLiveStatus&) = default;
};

} // namespace ravo
