/*
 * Holds the outcome of a health check as plain values that can be compared and coded as JSON: a
 * report with its status, score and counts, and the list of checks behind them. The numbers of
 * passed, warned and failed checks are counted from that list at each call, so they follow any
 * change to it. The overall status, score and summary are stored, and whoever changes the checks
 * must set them again.
 */
#pragma once

#include "Platform/Base/JsonCoding.h"

#include <algorithm>

// What the audio doctor found, as values. All texts are English. Any thread.

namespace ravo {

enum class MusicDoctorSeverity { pass, warning, fail };

// The parameter has no name because its type alone picks the overload. The rows are static, so the
// returned span stays valid after the call.
inline std::span<const EnumName<MusicDoctorSeverity>> enumTable(MusicDoctorSeverity) {
    static constexpr EnumName<MusicDoctorSeverity> rows[] = {
        {MusicDoctorSeverity::pass, "pass"},
        {MusicDoctorSeverity::warning, "warning"},
        {MusicDoctorSeverity::fail, "fail"},
    };
    return rows;
}

struct MusicDoctorCheck {
    QString id;
    QString title;
    MusicDoctorSeverity status = MusicDoctorSeverity::pass;
    QString detail;
    /// What the user can do about a warning or a failure.
    std::optional<QString> remediation;
    std::optional<QString> technicalDetails;

    bool operator==(const MusicDoctorCheck&) const = default;

    // Pairs each JSON name with its member. A new member needs an entry here as well, or it is
    // left out of the tuple.
    static constexpr auto jsonFields() {
        using Self = MusicDoctorCheck;
        return std::tuple{jsonField("id", &Self::id), jsonField("title", &Self::title),
            jsonField("status", &Self::status), jsonField("detail", &Self::detail),
            jsonField("remediation", &Self::remediation), jsonField("technicalDetails", &Self::technicalDetails)};
    }
};

struct MusicDoctorReport {
    /// The worst among the checks.
    MusicDoctorSeverity overallStatus = MusicDoctorSeverity::pass;
    /// From 0 to 100.
    int healthScore = 0;
    QString summary;
    std::int64_t dacCount = 0;
    std::int64_t trackCount = 0;
    std::int64_t losslessCount = 0;
    std::vector<MusicDoctorCheck> checks;
    Date checkedAt;

    int passedCount() const { return countOf(MusicDoctorSeverity::pass); }
    int warningCount() const { return countOf(MusicDoctorSeverity::warning); }
    int failedCount() const { return countOf(MusicDoctorSeverity::fail); }
    // The cast narrows the signed difference type that std::ranges::count returns.
    int countOf(MusicDoctorSeverity status) const {
        return static_cast<int>(std::ranges::count(checks, status, &MusicDoctorCheck::status));
    }

    bool operator==(const MusicDoctorReport&) const = default;

    static constexpr auto jsonFields() {
        using Self = MusicDoctorReport;
        return std::tuple{jsonField("overallStatus", &Self::overallStatus),
            jsonField("healthScore", &Self::healthScore), jsonField("summary", &Self::summary),
            jsonField("dacCount", &Self::dacCount), jsonField("trackCount", &Self::trackCount),
            jsonField("losslessCount", &Self::losslessCount), jsonField("checks", &Self::checks),
            jsonField("checkedAt", &Self::checkedAt)};
    }
};

} // namespace ravo
