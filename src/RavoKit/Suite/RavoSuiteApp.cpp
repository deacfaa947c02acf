/*
 * Answers questions about the suite's apps from one table and from the names derived from it. The
 * lower-case product name forms the bundle identifier, by which the desktop finds, activates or
 * reports on an app, and also the usual names of its command-line tool. The search for that tool
 * builds on the installed desktop entry, so it looks the entry up again on each call.
 */
#include "RavoKit/Suite/RavoSuiteApp.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Desktop/OtherApps.h"
#include "RavoKit/System/RavoBinaryLocator.h"

namespace ravo {
namespace {

using enum RavoSuiteApp;

// The rows stand in the order of the enum, and a new app needs one here. Changing a product name
// also changes the bundle identifier and the tool and notification names made from it. Two rows
// list their own tool names, and the others leave them null.
constexpr RavoSuiteAppRow apps[] = {
    {ravoReaper, "RavoReaper", "xmark.octagon.fill"},
    {ravoHeadroom, "RavoHeadroom", "memorychip.fill"},
    {ravoSensors, "RavoSensors", "waveform.path.ecg"},
    {ravoTraffic, "RavoTraffic", "antenna.radiowaves.left.and.right"},
    {ravoSweep, "RavoSweep", "sparkles"},
    {ravoVigil, "RavoVigil", "cup.and.saucer.fill"},
    {ravoZone, "RavoZone", "timer"},
    {ravoAgenda, "RavoAgenda", "checklist.checked"},
    {ravoRequester, "RavoRequester", "paperplane.fill"},
    {ravoShuttle, "RavoShuttle", "arrow.left.arrow.right.circle.fill"},
    {ravoSwarm, "RavoSwarm", "arrow.down.circle.fill"},
    {ravoFetcher, "RavoFetcher", "arrow.down.to.line.circle.fill", "ravofetch ravofetcher-cli ravofetcher"},
    {ravoLens, "RavoLens", "camera.aperture"},
    {ravoCharger, "RavoCharger", "bolt.batteryblock.fill"},
    {ravoTopDeck, "RavoTopDeck", "rectangle.topthird.inset.filled"},
    {ravoDials, "RavoDials", "slider.horizontal.2.square.on.square"},
    {ravoScribe, "RavoScribe", "waveform.and.mic"},
    {ravoCinema, "RavoCinema", "play.rectangle.on.rectangle.fill"},
    {ravoInterceptor, "RavoInterceptor", "network.badge.shield.half.filled"},
    {ravoConsole, "RavoConsole", "terminal.fill"},
    {ravoCloak, "RavoCloak", "shield.lefthalf.filled"},
    {ravoResolver, "RavoResolver", "lock.shield.fill"},
    {ravoPipeline, "RavoPipeline", "point.3.connected.trianglepath.dotted"},
    {ravoLookup, "RavoLookup", "magnifyingglass.circle.fill"},
    {ravoBacklog, "RavoBacklog", "book.pages.fill"},
    {ravoSplicer, "RavoSplicer", "waveform.path"},
    {ravoEasel, "RavoEasel", "scribble.variable"},
    {ravoBlueprint, "RavoBlueprint", "ruler.fill"},
    {ravoMusic, "RavoMusic", "music.note.list"},
    {ravoTether, "RavoTether", "iphone.and.arrow.forward"},
    {ravoFader, "RavoFader", "slider.horizontal.3"},
    {ravoSavant, "RavoSavant", "brain.head.profile"},
    {ravoPostbox, "RavoPostbox", "envelope.badge.shield.half.filled.fill"},
    {ravoSchema, "RavoSchema", "cylinder.split.1x2.fill"},
    {ravoWebhost, "RavoWebhost", "server.rack"},
    {ravoStrongbox, "RavoStrongbox", "key.viewfinder"},
    {ravoHarbor, "RavoHarbor", "shippingbox.fill"},
    {ravoRevisions, "RavoRevisions", "arrow.triangle.branch"},
    {ravoStorage, "RavoStorage", "externaldrive.fill.badge.checkmark"},
    {ravoGrid, "RavoGrid", "tablecells.fill"},
    {ravoBarrier, "RavoBarrier", "checkerboard.shield"},
    {ravoHypervisor, "RavoHypervisor", "desktopcomputer.and.macbook", "ravohypervisor ravohypervisor-cli"},
    {ravoDarkroom, "RavoDarkroom", "camera.filters"},
    {ravoHandset, "RavoHandset", "iphone.gen3.radiowaves.left.and.right"},
    {ravoSalvage, "RavoSalvage", "externaldrive.badge.timemachine"},
    {ravoVitals, "RavoVitals", "stethoscope"},
    {ravoTunnel, "RavoTunnel", "checkmark.shield.fill"},
    {ravoNavigator, "RavoNavigator", "folder.fill.badge.gearshape"},
    {ravoSafekeep, "RavoSafekeep", "externaldrive.badge.checkmark"},
    {ravoConcierge, "RavoConcierge", "bubble.left.and.bubble.right.fill"},
    {ravoPatcher, "RavoPatcher", "arrow.down.app.fill"},
    {ravoPurge, "RavoPurge", "xmark.bin.fill"},
    {ravoTray, "RavoTray", "menubar.dock.rectangle"},
    {ravoAppraiser, "RavoAppraiser", "checkmark.shield.fill"},
};

/// The places in which an installed app keeps its own tools.
std::vector<FilePath> installedToolFolders(RavoSuiteApp app) {
    const auto entry = installedURL(app);
    // An empty command yields an empty string, which is not an absolute path and so ends in the
    // return below.
    const FilePath program(entry ? desktopEntryCommand(*entry).value(0) : QString());
    // A bare program name such as "ravolens" does not tell where the app is installed.
    if (!program.isAbsolute())
        return {};
    // For /opt/lens/bin/ravolens the prefix is /opt/lens, and the folders are /opt/lens/bin,
    // /opt/lens/libexec and /opt/lens/share/ravolens/bin.
    const FilePath prefix = program.parent().parent();
    return {program.parent(), prefix / "libexec", prefix / "share" / lowerCaseName(app) / "bin"};
}

} // namespace

// The argument's value is not used; its type picks the overload.
std::span<const RavoSuiteAppRow> enumTable(RavoSuiteApp) {
    return apps;
}

QString lowerCaseName(RavoSuiteApp app) {
    return rawValue(app).toLower();
}

// RavoLens gives "com.quenlo.ravolens", which has to equal the name of the app's desktop entry and
// the identifier it runs under.
QString bundleIdentifier(RavoSuiteApp app) {
    return "com.quenlo." + lowerCaseName(app);
}

QString symbolName(RavoSuiteApp app) {
    return rowOf(app).symbolName;
}

std::optional<FilePath> installedURL(RavoSuiteApp app) {
    return findDesktopEntry(bundleIdentifier(app));
}

bool isInstalled(RavoSuiteApp app) {
    return installedURL(app).has_value();
}

bool isRunning(RavoSuiteApp app) {
    return isApplicationRunning(bundleIdentifier(app));
}

bool launch(RavoSuiteApp app) {
    // Comes first so that a running app is brought forward instead of being started a second time.
    if (activateApplication(bundleIdentifier(app)))
        return true;
    const auto entry = installedURL(app);
    if (entry)
        openApplication(*entry, Activation::Front);
    // True means that an entry was found to open. It does not tell whether the app has finished
    // starting.
    return entry.has_value();
}

QStringList cliBinaryNames(RavoSuiteApp app) {
    // Listed names replace the usual pair altogether, and their order is the order of search:
    // "ravofetch" is tried before "ravofetcher-cli".
    if (const char* names = rowOf(app).toolNames)
        return QString(names).split(u' ');
    // Where both exist in one folder, the name with "-cli" wins over the plain one, which may also
    // be the name of the app's own program.
    return {lowerCaseName(app) + "-cli", lowerCaseName(app)};
}

std::optional<FilePath> cliExecutableURL(RavoSuiteApp app, const std::vector<FilePath>& extraSearchDirectories) {
    // The caller's folders come first, then those of the installed app, then the user's own. An
    // app without a desktop entry adds none of its own.
    std::vector<FilePath> folders = extraSearchDirectories;
    std::ranges::copy(installedToolFolders(app), std::back_inserter(folders));
    folders.push_back(homeDirectory() / ".local/bin");

    const QStringList names = cliBinaryNames(app);
    // The folder outranks the name: "ravolens" in the first folder is taken before "ravolens-cli"
    // in the second.
    for (const FilePath& folder : folders) {
        for (const QString& name : names) {
            if (isExecutableFile(folder / name))
                return folder / name;
        }
    }
    // Reached when none of the folders holds an executable under any of the names.
    for (const QString& name : names) {
        if (const auto tool = RavoBinaryLocator::locate(name))
            return tool;
    }
    return std::nullopt;
}

bool isCLIAvailable(RavoSuiteApp app) {
    // Searches without extra folders, so a tool that only a caller's own folder holds does not
    // count here.
    return cliExecutableURL(app).has_value();
}

} // namespace ravo
