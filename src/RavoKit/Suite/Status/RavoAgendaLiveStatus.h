/*
 * Describes the planner's day and the places of its two windows as a record that is stored as
 * JSON. Window frames enter through `RavoScreenRect::from`, which rules out negative sizes, and
 * leave through `rect`. The record limits its numbers in `normalized`, which its own `readJson`
 * applies too, so a reader gets counts and minutes in range even if the file holds others.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

#include <QRectF>

// The live status file of the day planner. Any thread.

namespace ravo {

/// A frame on the screen.
struct RavoScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static RavoScreenRect from(const QRectF& rect) {
        // A negative or not-a-number size becomes 0 while the origin stays, so a rectangle of
        // width -50 collapses at its x and is not flipped.
        return {rect.x(), rect.y(), atLeast(rect.width(), 0), atLeast(rect.height(), 0)};
    }
    // Returns the fields as they stand; a frame read from a file has not passed through the limits
    // of `from`.
    QRectF rect() const { return {x, y, width, height}; }

    static constexpr auto jsonFields() {
        using Self = RavoScreenRect;
        return std::tuple{
            jsonField("x", &Self::x),
            jsonField("y", &Self::y),
            jsonField("width", &Self::width),
            jsonField("height", &Self::height),
        };
    }
    friend bool operator==(const RavoScreenRect&, const RavoScreenRect&) = default;
};

/// The state of the day planner. Missing keys take their defaults, and reading normalizes all but the frames.
struct RavoAgendaLiveStatus {
    // isFresh judges the record by this and senderPID, so a publisher has to set both.
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    std::int64_t openTodayCount = 0;
    std::int64_t completedTodayCount = 0;
    std::int64_t overdueCount = 0;
    std::int64_t inProgressCount = 0;
    std::int64_t plannedMinutesToday = 0;
    std::int64_t dailyCapacityMinutes = 360;
    std::optional<QString> nextBestTaskID;
    std::optional<QString> nextBestTaskTitle;
    std::int64_t nextBestTaskMinutes = 25;
    // Empty when there is no frame to report, which differs from a frame of size 0.
    std::optional<RavoScreenRect> miniPanelFrame;
    std::optional<RavoScreenRect> studioWindowFrame;
    bool isZoneDockedInside = false;

    RavoAgendaLiveStatus normalized() const {
        auto record = *this;
        record.openTodayCount = atLeast(openTodayCount, 0);
        record.completedTodayCount = atLeast(completedTodayCount, 0);
        record.overdueCount = atLeast(overdueCount, 0);
        record.inProgressCount = atLeast(inProgressCount, 0);
        record.plannedMinutesToday = atLeast(plannedMinutesToday, 0);
        // The floors of 30 and 5 minutes apply to given values; the defaults of 360 and 25 already
        // lie above them.
        record.dailyCapacityMinutes = atLeast(dailyCapacityMinutes, 30);
        record.nextBestTaskMinutes = atLeast(nextBestTaskMinutes, 5);
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoAgendaLiveStatus;
        // The keys are the file format that the apps share, so renaming one breaks the exchange
        // with apps that use the old key. The timestamp and the process number are not defaulted.
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonDefaulted("openTodayCount", &Self::openTodayCount),
            jsonDefaulted("completedTodayCount", &Self::completedTodayCount),
            jsonDefaulted("overdueCount", &Self::overdueCount),
            jsonDefaulted("inProgressCount", &Self::inProgressCount),
            jsonDefaulted("plannedMinutesToday", &Self::plannedMinutesToday),
            jsonDefaulted("dailyCapacityMinutes", &Self::dailyCapacityMinutes),
            jsonField("nextBestTaskID", &Self::nextBestTaskID),
            jsonField("nextBestTaskTitle", &Self::nextBestTaskTitle),
            jsonDefaulted("nextBestTaskMinutes", &Self::nextBestTaskMinutes),
            jsonField("miniPanelFrame", &Self::miniPanelFrame),
            jsonField("studioWindowFrame", &Self::studioWindowFrame),
            jsonDefaulted("isZoneDockedInside", &Self::isZoneDockedInside),
        };
    }
    // Defaults are filled in first and the limits applied after: a missing dailyCapacityMinutes
    // gives 360, a stored 10 gives 30.
    static RavoAgendaLiveStatus readJson(JsonValue value) {
        return readJsonFields<RavoAgendaLiveStatus>(value).normalized();
    }
    friend bool operator==(const RavoAgendaLiveStatus&, const RavoAgendaLiveStatus&) = default;
};

} // namespace ravo
