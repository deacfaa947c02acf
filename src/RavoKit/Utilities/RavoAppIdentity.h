#pragma once

// The catalogue of the suite's apps. Stored or sent, an app is its raw value. Any thread.

#include "Platform/Base/EnumNames.h"

namespace ravo {

// clang-format off
enum class RavoAppIdentity {
    ravoWorkbench, haulwisePlus, pixWipe, clutterFree, massRetitle, stashBay, ravoIgnition, ravoScrapbook, ravoScratch,
    ravoMemoMax, ravoLookup, ravoPipeline, ravoPodium, ravoSwitcher, ravoFlyout, ravoTopDeck, ravoZone, ravoAgenda,
    ravoVigil, ravoDials, ravoGadgets, ravoPatcher, ravoArchiver, ravoSavant, ravoPostbox, ravoGrid, ravoNavigator,
    ravoConcierge, ravoOptical, ravoRaster, ravoReplica, ravoPaperwork, ravoStickers, ravoHeadlines, ravoTray,
    ravoLightbox, ravoSnapper, ravoLens, ravoAtelier, ravoTrimmer, ravoCinema, ravoTranscoder, ravoFolio, ravoBacklog,
    ravoFader, ravoMusic, ravoScribe, ravoSplicer, ravoEasel, ravoBlueprint, ravoDarkroom, ravoArcadeForge,
    ravoBroadcast, ravoSweep, ravoHeadroom, ravoSensors, ravoReaper, ravoCharger, ravoScreens, ravoPeripherals,
    wayScout, ravoWayScout, ravoAnywhere, ravoTether, ravoShuttle, ravoTraffic, ravoResolver, ravoInterceptor,
    ravoCloak, ravoFetcher, ravoSwarm, ravoRequester, ravoConsole, ravoSchema, ravoWebhost, ravoStrongbox, ravoHarbor,
    ravoStorage, ravoRevisions, ravoBarrier, ravoHypervisor, ravoHandset, ravoSalvage, ravoVitals, ravoTunnel,
    ravoSafekeep, ravoSentinel, ravoPurge, ravoDialsMobile, ravoDialsSetTop, ravoDialsPC, ravoCompatLayer,
    ravoAppraiser,
    ravoScout = wayScout
};
// clang-format on

std::span<const EnumName<RavoAppIdentity>> enumTable(RavoAppIdentity);

/// The app meant by a bundle identifier, a display name, a process name or a former product name.
std::optional<RavoAppIdentity> resolveAppIdentity(const QString& name);

/// The running program's identity, if it is one of the suite's.
std::optional<RavoAppIdentity> currentAppIdentity();

} // namespace ravo
