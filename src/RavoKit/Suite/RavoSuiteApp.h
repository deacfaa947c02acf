#pragma once

// The apps that take part in commands and live status. Between processes an app is its raw value, the product name.
// Nothing is cached. Any thread.

#include "Platform/Base/EnumNames.h"
#include "Platform/Base/FilePath.h"

#include <QStringList>

namespace ravo {

// clang-format off
enum class RavoSuiteApp {
    ravoReaper, ravoHeadroom, ravoSensors, ravoTraffic, ravoSweep, ravoVigil, ravoZone, ravoAgenda, ravoRequester,
    ravoShuttle, ravoSwarm, ravoFetcher, ravoLens, ravoCharger, ravoTopDeck, ravoDials, ravoScribe, ravoCinema,
    ravoInterceptor, ravoConsole, ravoCloak, ravoResolver, ravoPipeline, ravoLookup, ravoBacklog, ravoSplicer,
    ravoEasel, ravoBlueprint, ravoMusic, ravoTether, ravoFader, ravoSavant, ravoPostbox, ravoSchema, ravoWebhost,
    ravoStrongbox, ravoHarbor, ravoRevisions, ravoStorage, ravoGrid, ravoBarrier, ravoHypervisor, ravoDarkroom,
    ravoHandset, ravoSalvage, ravoVitals, ravoTunnel, ravoNavigator, ravoSafekeep, ravoConcierge, ravoPatcher,
    ravoPurge, ravoTray, ravoAppraiser,
};
// clang-format on

struct RavoSuiteAppRow {
    RavoSuiteApp value;
    const char* rawValue;
    const char* symbolName;
    /// Separated by spaces, for an app whose tool does not have the usual names.
    const char* toolNames = nullptr;
};

std::span<const RavoSuiteAppRow> enumTable(RavoSuiteApp);

/// What file and notification names are made of.
QString lowerCaseName(RavoSuiteApp app);
QString bundleIdentifier(RavoSuiteApp app);
QString symbolName(RavoSuiteApp app);

/// The app's desktop entry.
std::optional<FilePath> installedURL(RavoSuiteApp app);
bool isInstalled(RavoSuiteApp app);
bool isRunning(RavoSuiteApp app);
/// Brings the app to the front if it runs, and otherwise starts it. False if it is not installed either.
bool launch(RavoSuiteApp app);

/// The names that the app's command-line tool may have, in the order of search.
QStringList cliBinaryNames(RavoSuiteApp app);
std::optional<FilePath> cliExecutableURL(RavoSuiteApp app, const std::vector<FilePath>& extraSearchDirectories = {});
bool isCLIAvailable(RavoSuiteApp app);

} // namespace ravo
