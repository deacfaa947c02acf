/*
 * Shares the live state of the suite's apps through small JSON files, one status file or tile for
 * each app, which every new publication overwrites. Publishers write first and then, if asked to,
 * broadcast that something changed; the broadcast carries no data, so observers read the files
 * again. Readers say how old a record may be and get nothing for one that is older, which covers
 * apps that quit without clearing up. The dock hover messages are apart from this: they travel in
 * the broadcast alone and leave no file.
 */
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"

#include "Platform/Desktop/Broadcast.h"

namespace ravo {
namespace {

using enum RavoSuiteApp;

// Tiles have a folder of their own because readLiveTiles takes in each JSON file it finds there;
// status files must stay out of it.
constexpr auto tilesFolder = "LiveTiles";
// The apps that have a status file. clearStatus does nothing for others, so an app that gains a
// status must be added here too.
constexpr RavoSuiteApp statusOwners[] = {
    ravoHeadroom, ravoSensors, ravoReaper, ravoFader, ravoMusic, ravoZone, ravoAgenda};

// Writer, reader and clearStatus all get the name from here, relative to the suite folder.
FilePath statusFile(RavoSuiteApp app) {
    return FilePath(lowerCaseName(app) + "-live.json");
}

FilePath tileFile(RavoSuiteApp app) {
    return FilePath(tilesFolder) / (lowerCaseName(app) + ".json");
}

void notify(bool notifyPeers) {
    if (notifyPeers)
        postBroadcast(RavoSuiteTelemetryBus::telemetryUpdatedNotification);
}

// The shared path of all status publications. Callers normalize the status beforehand if its type
// calls for it.
template <typename Status>
void publish(const SuiteFolder& folder, RavoSuiteApp app, const Status& status, bool notifyPeers) {
    try {
        folder.write(statusFile(app), encodeJson(status));
    } catch (const JsonError&) {
        // A number that JSON cannot carry leaves the last status in place.
    }
    // Comes after the write, so that a peer that reads on hearing the broadcast finds the new
    // file.
    notify(notifyPeers);
}

// Gives nothing for a record that can't be read or is too old, without telling the two apart. An
// old file is left where it is.
template <typename Record>
std::optional<Record> readFresh(const SuiteFolder& folder, const FilePath& name, Date now, Seconds maxAge) {
    const auto record = folder.read<Record>(name);
    return record && isFresh(*record, now, maxAge) ? record : std::nullopt;
}

// Counts as a hit if the dragged frame's centre lies in the target, or else if enough of the frame
// covers it. The second test catches a large frame that only reaches over the edge.
bool isDroppedOn(const QRectF& dragged, const std::optional<QRectF>& target) {
    constexpr double enoughOverlap = 0.22;
    // Both frames must be more than 1 wide and high. This also keeps the division below from
    // having a zero area.
    if (!target || !(std::min({dragged.width(), dragged.height(), target->width(), target->height()}) > 1))
        return false;
    const QPointF centre = dragged.center();
    // Left and top edges belong to the target, right and bottom edges don't, so a centre on the
    // border between two adjoining targets lies in only one of them.
    if (centre.x() >= target->left() && centre.x() < target->right() && centre.y() >= target->top()
        && centre.y() < target->bottom())
        return true;
    const QRectF overlap = dragged & *target;
    // The share is taken of the dragged frame, not of the target. A 100 by 50 frame that overlaps
    // by 40 by 30 gives 1200 / 5000 = 0.24, a hit; an overlap of 36 by 30 gives 0.216, a miss.
    // Frames that don't touch give 0.
    return overlap.width() * overlap.height() / (dragged.width() * dragged.height()) >= enoughOverlap;
}

} // namespace

const RavoSuiteTelemetryBus& RavoSuiteTelemetryBus::shared() {
    static const RavoSuiteTelemetryBus bus;
    return bus;
}

void RavoSuiteTelemetryBus::publishHeadroomStatus(const RavoHeadroomLiveStatus& status, bool notifyPeers) const {
    publish(m_folder, ravoHeadroom, status.normalized(), notifyPeers);
}

// Sends no broadcast, so observers of telemetry updates don't hear of it; readers have to look for
// themselves. The same holds for publishReaperStatus.
void RavoSuiteTelemetryBus::publishSensorsStatus(const RavoSensorsLiveStatus& status) const {
    publish(m_folder, ravoSensors, status, false);
}

void RavoSuiteTelemetryBus::publishReaperStatus(const RavoReaperLiveStatus& status) const {
    publish(m_folder, ravoReaper, status, false);
}

void RavoSuiteTelemetryBus::publishFaderStatus(const RavoFaderLiveStatus& status, bool notifyPeers) const {
    publish(m_folder, ravoFader, status.normalized(), notifyPeers);
}

void RavoSuiteTelemetryBus::publishMusicStatus(const RavoMusicLiveStatus& status, bool notifyPeers) const {
    publish(m_folder, ravoMusic, status.normalized(), notifyPeers);
}

void RavoSuiteTelemetryBus::publishZoneStatus(const RavoZoneLiveStatus& status, bool notifyPeers) const {
    publish(m_folder, ravoZone, status.normalized(), notifyPeers);
}

void RavoSuiteTelemetryBus::publishAgendaStatus(const RavoAgendaLiveStatus& status, bool notifyPeers) const {
    publish(m_folder, ravoAgenda, status.normalized(), notifyPeers);
}

// Returns the record as it was stored; normalizing is done when publishing, not here.
std::optional<RavoHeadroomLiveStatus> RavoSuiteTelemetryBus::readHeadroomStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoHeadroomLiveStatus>(m_folder, statusFile(ravoHeadroom), now, maxAge);
}

std::optional<RavoSensorsLiveStatus> RavoSuiteTelemetryBus::readSensorsStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoSensorsLiveStatus>(m_folder, statusFile(ravoSensors), now, maxAge);
}

std::optional<RavoReaperLiveStatus> RavoSuiteTelemetryBus::readReaperStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoReaperLiveStatus>(m_folder, statusFile(ravoReaper), now, maxAge);
}

std::optional<RavoFaderLiveStatus> RavoSuiteTelemetryBus::readFaderStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoFaderLiveStatus>(m_folder, statusFile(ravoFader), now, maxAge);
}

std::optional<RavoMusicLiveStatus> RavoSuiteTelemetryBus::readMusicStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoMusicLiveStatus>(m_folder, statusFile(ravoMusic), now, maxAge);
}

std::optional<RavoZoneLiveStatus> RavoSuiteTelemetryBus::readZoneStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoZoneLiveStatus>(m_folder, statusFile(ravoZone), now, maxAge);
}

std::optional<RavoAgendaLiveStatus> RavoSuiteTelemetryBus::readAgendaStatus(Date now, Seconds maxAge) const {
    return readFresh<RavoAgendaLiveStatus>(m_folder, statusFile(ravoAgenda), now, maxAge);
}

void RavoSuiteTelemetryBus::clearStatus(RavoSuiteApp app) const {
    // The check keeps an app without a status from having a file of that name removed.
    if (std::ranges::count(statusOwners, app) > 0)
        removeFile(m_folder.path() / statusFile(app));
}

// The tile's own app field chooses the file, so an app has one tile at a time and a new one
// replaces it.
void RavoSuiteTelemetryBus::publishLiveTile(const RavoLiveActivityTile& tile, bool notifyPeers) const {
    m_folder.write(tileFile(tile.app), encodeJson(tile.normalized()));
    notify(notifyPeers);
}

void RavoSuiteTelemetryBus::clearLiveTile(RavoSuiteApp app) const {
    removeFile(m_folder.path() / tileFile(app));
}

std::vector<RavoLiveActivityTile> RavoSuiteTelemetryBus::readLiveTiles(Date now, Seconds maxAge) const {
    std::vector<RavoLiveActivityTile> tiles;
    // Goes by the files present and not by a list of apps, so a new app's tile shows up without a
    // change here. Tiles that are old or unreadable are skipped.
    for (const FilePath& name : visibleFileNames(m_folder.path() / tilesFolder, "json")) {
        if (const auto tile = readFresh<RavoLiveActivityTile>(m_folder, FilePath(tilesFolder) / name, now, maxAge))
            tiles.push_back(*tile);
    }
    // Highest priority first, and the newest first among equals: (2, time 100), (5, time 50), (2,
    // time 200) come out as 5, then 2 at 200, then 2 at 100. Full ties keep the order of the file
    // listing.
    std::ranges::stable_sort(
        tiles, std::greater(), [](const auto& tile) { return std::pair(tile.priority, unixTime(tile.timestamp)); });
    return tiles;
}

RavoVirtualMemorySummary RavoSuiteTelemetryBus::readVirtualMemorySummary(Date now) const {
    constexpr Seconds maxAge{18};
    // A status of at most this age is preferred; failing that, the mounted disks are looked up
    // directly. The memory statistics are read anew in both cases.
    if (const auto status = readHeadroomStatus(now, maxAge))
        return RavoVirtualMemorySummary::from(readMemoryStatistics(), *status);
    return RavoVirtualMemorySummary::from(readMemoryStatistics(), detectMountedRavoHeadroomSparseDisks());
}

Subscription RavoSuiteTelemetryBus::observeTelemetryUpdates(std::function<void()> handler) const {
    return observeBroadcast(
        telemetryUpdatedNotification, [handler = std::move(handler)](const QString&) { handler(); });
}

Subscription RavoSuiteTelemetryBus::observeZoneDockHover(
    std::function<void(const std::optional<QString>&)> handler) const {
    return observeBroadcast(zoneDockHoverNotification, [handler = std::move(handler)](const QString& target) {
        // Passes on only the two known names. Any other text, "none" included, reaches the handler
        // as no target.
        handler(target == "mini" || target == "studio" ? std::optional(target) : std::nullopt);
    });
}

void RavoSuiteTelemetryBus::postZoneDockHoverTarget(const std::optional<QString>& target) const {
    // A broadcast carries text, so the lack of a target needs a word of its own, which must differ
    // from the two names that observeZoneDockHover accepts.
    postBroadcast(zoneDockHoverNotification, target.value_or("none"));
}

// The mini target is tested first and wins if the frame hits both. A target that is absent is
// never hit.
std::optional<QString> RavoSuiteTelemetryBus::detectDockDropTarget(
    const QRectF& draggedFrame, const std::optional<QRectF>& miniTarget, const std::optional<QRectF>& studioTarget) {
    if (isDroppedOn(draggedFrame, miniTarget))
        return "mini";
    if (isDroppedOn(draggedFrame, studioTarget))
        return "studio";
    return std::nullopt;
}

} // namespace ravo
