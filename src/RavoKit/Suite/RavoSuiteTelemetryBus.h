#pragma once

#include "Platform/Base/Notification.h"
#include "RavoKit/Suite/RavoLiveActivityTile.h"
#include "RavoKit/Suite/RavoVirtualMemorySummary.h"
#include "RavoKit/Suite/Status/RavoAgendaLiveStatus.h"
#include "RavoKit/Suite/Status/RavoFaderLiveStatus.h"
#include "RavoKit/Suite/Status/RavoHeadroomLiveStatus.h"
#include "RavoKit/Suite/Status/RavoMusicLiveStatus.h"
#include "RavoKit/Suite/Status/RavoReaperLiveStatus.h"
#include "RavoKit/Suite/Status/RavoSensorsLiveStatus.h"
#include "RavoKit/Suite/Status/RavoZoneLiveStatus.h"
#include "RavoKit/Suite/SuiteFolder.h"

namespace ravo {

/// Publishes and reads the status files and tiles by which the suite's apps see each other. No operation reports a
/// failure: what is missing, damaged or stale reads as absent. Immutable; any thread, and it waits for the disk.
class RavoSuiteTelemetryBus {
public:
    static constexpr auto telemetryUpdatedNotification = "com.quenlo.suite.telemetryUpdated";
    static constexpr auto zoneDockHoverNotification = "com.quenlo.suite.zoneDockHover";

    explicit RavoSuiteTelemetryBus(std::optional<FilePath> baseDirectory = {}) : m_folder(std::move(baseDirectory)) {}

    static const RavoSuiteTelemetryBus& shared();
    static bool isPIDAlive(std::int32_t pid) { return isProcessAlive(pid); }

    const FilePath& baseDirectory() const { return m_folder.path(); }

    void publishHeadroomStatus(const RavoHeadroomLiveStatus& status, bool notifyPeers) const;
    void publishSensorsStatus(const RavoSensorsLiveStatus& status) const;
    void publishReaperStatus(const RavoReaperLiveStatus& status) const;
    void publishFaderStatus(const RavoFaderLiveStatus& status, bool notifyPeers) const;
    void publishMusicStatus(const RavoMusicLiveStatus& status, bool notifyPeers) const;
    void publishZoneStatus(const RavoZoneLiveStatus& status, bool notifyPeers) const;
    void publishAgendaStatus(const RavoAgendaLiveStatus& status, bool notifyPeers) const;

    std::optional<RavoHeadroomLiveStatus> readHeadroomStatus(Date now, Seconds maxAge) const;
    std::optional<RavoSensorsLiveStatus> readSensorsStatus(Date now, Seconds maxAge) const;
    std::optional<RavoReaperLiveStatus> readReaperStatus(Date now, Seconds maxAge) const;
    std::optional<RavoFaderLiveStatus> readFaderStatus(Date now, Seconds maxAge) const;
    std::optional<RavoMusicLiveStatus> readMusicStatus(Date now, Seconds maxAge) const;
    std::optional<RavoZoneLiveStatus> readZoneStatus(Date now, Seconds maxAge) const;
    std::optional<RavoAgendaLiveStatus> readAgendaStatus(Date now, Seconds maxAge) const;

    void clearStatus(RavoSuiteApp app) const;

    void publishLiveTile(const RavoLiveActivityTile& tile, bool notifyPeers) const;
    void clearLiveTile(RavoSuiteApp app) const;
    /// By priority, then the newest first.
    std::vector<RavoLiveActivityTile> readLiveTiles(Date now, Seconds maxAge) const;

    RavoVirtualMemorySummary readVirtualMemorySummary(Date now) const;

    // Observing belongs to the main thread, where the handlers run too.
    [[nodiscard]] Subscription observeTelemetryUpdates(std::function<void()> handler) const;
    /// The target is "mini", "studio" or none.
    [[nodiscard]] Subscription observeZoneDockHover(std::function<void(const std::optional<QString>&)> handler) const;
    void postZoneDockHoverTarget(const std::optional<QString>& target) const;

    /// Which of the planner's windows the timer's dragged panel would dock in.
    static std::optional<QString> detectDockDropTarget(
        const QRectF& draggedFrame, const std::optional<QRectF>& miniTarget, const std::optional<QRectF>& studioTarget);

private:
    SuiteFolder m_folder;
};

} // namespace ravo
