/*
 * Turns the different ways an app can be named into one enum value. A name is reduced to
 * lower-case letters, marks and digits, then looked up among the former names and after them among
 * the raw values. The running program is identified by its bundle's texts, tried in turn, and
 * failing those by its executable's name.
 */
#include "RavoKit/Utilities/RavoAppIdentity.h"

#include "Platform/Base/Bundle.h"

#include <QRegularExpression>

namespace ravo {
namespace {

using enum RavoAppIdentity;

// Raw values must consist of lower-case letters and digits, since names are cut down to that form
// before the lookup: one with a hyphen would not be found. ravoScout has no row of its own, being
// the same value as wayScout.
constexpr EnumName<RavoAppIdentity> identities[] = {{ravoWorkbench, "ravoworkbench"}, {haulwisePlus, "haulwiseplus"},
    {pixWipe, "pixwipe"}, {clutterFree, "clutterfree"}, {massRetitle, "massretitle"}, {stashBay, "stashbay"},
    {ravoIgnition, "ravoignition"}, {ravoScrapbook, "ravoscrapbook"}, {ravoScratch, "ravoscratch"},
    {ravoMemoMax, "ravomemomax"}, {ravoLookup, "ravolookup"}, {ravoPipeline, "ravopipeline"},
    {ravoPodium, "ravopodium"}, {ravoSwitcher, "ravoswitcher"}, {ravoFlyout, "ravoflyout"},
    {ravoTopDeck, "ravotopdeck"}, {ravoZone, "ravozone"}, {ravoAgenda, "ravoagenda"}, {ravoVigil, "ravovigil"},
    {ravoDials, "ravodials"}, {ravoGadgets, "ravogadgets"}, {ravoPatcher, "ravopatcher"},
    {ravoArchiver, "ravoarchiver"}, {ravoSavant, "ravosavant"}, {ravoPostbox, "ravopostbox"}, {ravoGrid, "ravogrid"},
    {ravoNavigator, "ravonavigator"}, {ravoConcierge, "ravoconcierge"}, {ravoOptical, "ravooptical"},
    {ravoRaster, "ravoraster"}, {ravoReplica, "ravoreplica"}, {ravoPaperwork, "ravopaperwork"},
    {ravoStickers, "ravostickers"}, {ravoHeadlines, "ravoheadlines"}, {ravoTray, "ravotray"},
    {ravoLightbox, "ravolightbox"}, {ravoSnapper, "ravosnapper"}, {ravoLens, "ravolens"}, {ravoAtelier, "ravoatelier"},
    {ravoTrimmer, "ravotrimmer"}, {ravoCinema, "ravocinema"}, {ravoTranscoder, "ravotranscoder"},
    {ravoFolio, "ravofolio"}, {ravoBacklog, "ravobacklog"}, {ravoFader, "ravofader"}, {ravoMusic, "ravomusic"},
    {ravoScribe, "ravoscribe"}, {ravoSplicer, "ravosplicer"}, {ravoEasel, "ravoeasel"},
    {ravoBlueprint, "ravoblueprint"}, {ravoDarkroom, "ravodarkroom"}, {ravoArcadeForge, "ravoarcadeforge"},
    {ravoBroadcast, "ravobroadcast"}, {ravoSweep, "ravosweep"}, {ravoHeadroom, "ravoheadroom"},
    {ravoSensors, "ravosensors"}, {ravoReaper, "ravoreaper"}, {ravoCharger, "ravocharger"},
    {ravoScreens, "ravoscreens"}, {ravoPeripherals, "ravoperipherals"}, {wayScout, "wayscout"},
    {ravoWayScout, "ravowayscout"}, {ravoAnywhere, "ravoanywhere"}, {ravoTether, "ravotether"},
    {ravoShuttle, "ravoshuttle"}, {ravoTraffic, "ravotraffic"}, {ravoResolver, "ravoresolver"},
    {ravoInterceptor, "ravointerceptor"}, {ravoCloak, "ravocloak"}, {ravoFetcher, "ravofetcher"},
    {ravoSwarm, "ravoswarm"}, {ravoRequester, "ravorequester"}, {ravoConsole, "ravoconsole"},
    {ravoSchema, "ravoschema"}, {ravoWebhost, "ravowebhost"}, {ravoStrongbox, "ravostrongbox"},
    {ravoHarbor, "ravoharbor"}, {ravoStorage, "ravostorage"}, {ravoRevisions, "ravorevisions"},
    {ravoBarrier, "ravobarrier"}, {ravoHypervisor, "ravohypervisor"}, {ravoHandset, "ravohandset"},
    {ravoSalvage, "ravosalvage"}, {ravoVitals, "ravovitals"}, {ravoTunnel, "ravotunnel"},
    {ravoSafekeep, "ravosafekeep"}, {ravoSentinel, "ravosentinel"}, {ravoPurge, "ravopurge"},
    {ravoDialsMobile, "ravodialsmobile"}, {ravoDialsSetTop, "ravodialssettop"}, {ravoDialsPC, "ravodialspc"},
    {ravoCompatLayer, "ravocompatlayer"}, {ravoAppraiser, "ravoappraiser"}};

// These are in the reduced form too and must match whole: "PixPeek & Wipe" is found as
// "pixpeekwipe", while "ravomemomax" is not caught by "ravomemo".
constexpr EnumName<RavoAppIdentity> legacyNames[] = {
    {wayScout, "ravoscout"},
    {pixWipe, "pixpeekandwipe"},
    {pixWipe, "pixpeekwipe"},
    {haulwisePlus, "haulwise"},
    {ravoMemoMax, "ravomemo"},
};

} // namespace

// The argument's value is ignored; its type alone picks the table.
std::span<const EnumName<RavoAppIdentity>> enumTable(RavoAppIdentity) {
    return identities;
}

std::optional<RavoAppIdentity> resolveAppIdentity(const QString& name) {
    static const QRegularExpression notAlphanumeric(R"([^\p{L}\p{M}\p{N}])");
    // Takes the last part between dots that is not empty, so "com.example.Ravo-Grid" gives
    // "Ravo-Grid" and then "ravogrid".
    const QString cleaned = name.section(u'.', -1, -1, QString::SectionSkipEmpty).toLower().remove(notAlphanumeric);
    // No former name is also a raw value at present. One that stood in both tables would resolve
    // to the app given here.
    for (const auto& legacy : legacyNames) {
        if (cleaned == legacy.rawValue)
            return legacy.value;
    }
    // An empty name matches no row in either table.
    return fromRawValue<RavoAppIdentity>(cleaned);
}

std::optional<RavoAppIdentity> currentAppIdentity() {
    // The first key that yields an app wins. A missing text is looked up as an empty name, so the
    // next key gets its turn.
    for (const char* key : {"CFBundleIdentifier", "CFBundleDisplayName", "CFBundleName"}) {
        if (const auto identity = resolveAppIdentity(Bundle::main().infoText(key).value_or("")))
            return identity;
    }
    return resolveAppIdentity(executablePath().fileName().text());
}

} // namespace ravo
