/*
 * Turns a snapshot of the player into a live tile and a music status and hands both to the suite's
 * telemetry bus. publish() checks the interval on the caller's thread, then queues a job that
 * holds its own copy of the report. withdraw() closes that path for good: a later publish()
 * returns early, even a forced one.
 */
#include "RavoMusicApp/ViewModels/PlayerSuiteLink.h"

#include "Platform/Base/Text.h"
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"

#include <QCoreApplication>

namespace ravo {
namespace {

using Report = PlayerSuiteLink::Report;
using Tone = RavoLiveActivityTile::Tone;

constexpr Seconds publishInterval{2};

std::int32_t ownProcessID() {
    return static_cast<std::int32_t>(QCoreApplication::applicationPid());
}

RavoLiveActivityTile tileFor(const Report& report, Date now) {
    if (!report.track) {
        return {RavoSuiteApp::ravoMusic, now, ownProcessID(), "RavoMusic Ready", "RavoMusic Hazır",
            formatText("{} tracks", report.libraryTrackCount), report.outputName, std::nullopt, "music.note.list",
            Tone::neutral, 30};
    }
    using RavoByteFormatter::formatDuration;
    const AudioTrack& track = *report.track;
    // A duration of 0 gives a progress of 0 instead of a division by zero; 90 of 180 seconds give
    // 0.5.
    return {
        .app = RavoSuiteApp::ravoMusic,
        .timestamp = now,
        .senderPID = ownProcessID(),
        .titleEN = track.title,
        .titleTR = track.title,
        .primaryMetric = track.displayArtist(),
        .secondaryMetric = formatText(
            "{} · {}/{}", track.shortQualityPill(), formatDuration(report.elapsed), formatDuration(report.duration)),
        .progress = report.duration > 0 ? std::clamp(report.elapsed / report.duration, 0.0, 1.0) : 0,
        .symbolName = report.isPlaying ? "waveform" : "pause.circle.fill",
        .tone = report.isPlaying ? Tone::active : Tone::neutral,
        .priority = report.isPlaying ? 85 : 40,
    };
}

// Needs a track: publish() calls it only when the report has one.
RavoMusicLiveStatus statusFor(const Report& report, Date now) {
    const AudioTrack& track = *report.track;
    return {now, ownProcessID(), track.title, track.displayArtist(), track.displayAlbum(), track.shortQualityPill(),
        report.isPlaying, std::max(report.elapsed, 0.0), std::max(report.duration, 0.0), report.volume};
}

} // namespace

void PlayerSuiteLink::publish(const Report& report, bool force) {
    const bool isDue = !m_lastPublishTime || m_clock.monotonic() - *m_lastPublishTime >= publishInterval;
    if (m_isWithdrawn || !(force || isDue))
        return;
    // A forced publish restarts the interval too, so the next unforced one waits two seconds from
    // here.
    m_lastPublishTime = m_clock.monotonic();
    // The time is read as the job is queued, so the stamp tells when the report was made, not when
    // the job ran.
    m_telemetryQueue.add([report, force, now = m_clock.now()] {
        const RavoSuiteTelemetryBus& bus = RavoSuiteTelemetryBus::shared();
        // The status comes first, so that it is there when the tile's notification makes a peer look.
        if (report.track)
            bus.publishMusicStatus(statusFor(report, now), false);
        else
            bus.clearStatus(RavoSuiteApp::ravoMusic);
        bus.publishLiveTile(tileFor(report, now), force);
    });
}

void PlayerSuiteLink::withdraw() {
    m_isWithdrawn = true;
    // The flag keeps new jobs out and the queue is drained before the clearing, since a job that
    // ran later would write the tile again.
    m_telemetryQueue.drain();
    RavoSuiteTelemetryBus::shared().clearLiveTile(RavoSuiteApp::ravoMusic);
    RavoSuiteTelemetryBus::shared().clearStatus(RavoSuiteApp::ravoMusic);
}

} // namespace ravo
