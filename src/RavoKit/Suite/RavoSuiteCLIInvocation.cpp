/*
 * Turns a command envelope into the arguments for a command-line tool. The envelope's kind selects
 * a row of a fixed table, its fields are boiled down to named operands, and the row's first form
 * with all its operands present is split into words and filled in. Splitting comes before filling,
 * so an operand with spaces or quotes stays one argument. Everything works on values and constant
 * tables, so calls don't affect each other.
 */
#include "RavoKit/Suite/RavoSuiteCLIInvocation.h"

#include "Platform/Base/Text.h"

#include <QRegularExpression>

namespace ravo::RavoSuiteCLIBridge {
namespace {

using enum RavoSuiteApp;
using enum RavoSuiteCommandKind;

// Joins a kind to the app whose tool handles it and to the argument patterns that tool accepts.
// Unused places in the array are null pointers, which the loop in invocation has to skip.
struct ToolRow {
    RavoSuiteCommandKind kind;
    RavoSuiteApp app;
    /// The first form whose operands are all there is used. "$a|b" is the operand a, or else b.
    std::array<const char*, 3> forms;
};

// Forms must run from the most operands to the fewest, because the first complete one wins. With
// pid 512 and no name, headroomFreezePID passes over its first form and gives "freeze 512 --json";
// in reverse order the name would never be passed on. Words are parted by exactly one space, since
// a double space would yield an empty argument.
constexpr ToolRow tools[] = {
    {headroomSmartOffload, ravoHeadroom, {"offload --mode gentle --json"}},
    {headroomBalancedOffload, ravoHeadroom, {"offload --mode balanced --json"}},
    {headroomThawAll, ravoHeadroom, {"thaw --all --json"}},
    {headroomFreezePID, ravoHeadroom, {"freeze $pid --json --name $name", "freeze $pid --json"}},
    {reaperAllFrozen, ravoReaper, {"kill-frozen --json"}},
    {reaperProcessTree, ravoReaper, {"kill-tree $pid|process --json"}},
    {chargerToggleTopUp, ravoCharger, {"topup $action --json"}},
    {cloakNewIdentity, ravoCloak, {"newnym --json"}},
    {resolverToggleShield, ravoResolver, {"shield $action --json"}},
    {resolverSwitchProfile, ravoResolver, {"profile $payload|name --json"}},
    {pipelineRunWorkflow, ravoPipeline, {"run $name|payload --json", "run --json"}},
    {lookupQuickSearch, ravoLookup, {"search $payload|name --limit 25 --json"}},
    {backlogSaveURL, ravoBacklog,
        {"save $payload --json --title $name", "save $payload --json", "save --clipboard --json"}},
    {savantAskPrompt, ravoSavant, {"ask $payload --json"}},
    {savantIndexFolder, ravoSavant, {"index $payload --json"}},
    {schemaRunQuery, ravoSchema, {"query $path $sql --json"}},
    {webhostParkFolder, ravoWebhost, {"park $payload"}},
    {webhostToggleTLS, ravoWebhost, {"secure $payload", "secure all"}},
    {harborRefresh, ravoHarbor, {"status --json"}},
    {harborStartAll, ravoHarbor, {"start-all --json"}},
    {harborStopAll, ravoHarbor, {"stop-all --json"}},
    {harborPruneDangling, ravoHarbor, {"prune --json"}},
    {revisionsRefresh, ravoRevisions, {"refresh $payload|name --json", "refresh --json"}},
    {revisionsGenerateAICommit, ravoRevisions, {"ai-commit $payload|name --json", "ai-commit --json"}},
    {storageRefreshDrives, ravoStorage, {"list --json"}},
    {storageEjectAllExternal, ravoStorage, {"eject-all --json"}},
    {gridRunSQL, ravoGrid, {"sql $path $sql --json"}},
    {barrierToggleLockdown, ravoBarrier, {"lockdown $action --json"}},
    {barrierSetMode, ravoBarrier, {"mode $payload|name --json"}},
    {barrierSwitchProfile, ravoBarrier, {"profile $payload|name --json"}},
    {barrierBlockProcess, ravoBarrier, {"block $name|payload --json"}},
    {hypervisorRefresh, ravoHypervisor, {"list --json"}},
    {hypervisorStartMachine, ravoHypervisor, {"start $name|payload --headless"}},
    {hypervisorStopMachine, ravoHypervisor, {"stop $name|payload"}},
    {hypervisorCreateSnapshot, ravoHypervisor, {"snapshot $name $payload", "snapshot $name|payload"}},
    {darkroomQuickUpscale, ravoDarkroom, {"upscale $payload|name --scale 2 --json"}},
    {darkroomRemoveBackground, ravoDarkroom, {"remove-bg $payload|name --json"}},
    {handsetScanDevices, ravoHandset, {"scan --json"}},
    {handsetStartBackup, ravoHandset, {"backup $payload|name --json", "backup --json"}},
    {handsetExportMessages, ravoHandset, {"export-messages $payload|name --json", "export-messages --json"}},
    {salvageScanSnapshots, ravoSalvage, {"snapshots $payload --json", "snapshots / --json"}},
    {tunnelSwitchTopology, ravoTunnel, {"mode $payload --json"}},
    {tunnelToggleKillSwitch, ravoTunnel, {"killswitch $action --json"}},
    {tunnelImportURI, ravoTunnel, {"import $payload --json"}},
    {safekeepRunAll, ravoSafekeep, {"run --all"}},
    {safekeepRunPlan, ravoSafekeep, {"run $payload|name", "run --all"}},
    {zoneToggleShield, ravoZone, {"shield $action --json"}},
    {zoneSyncProjectRules, ravoZone, {"sync-rules --json"}},
    {agendaCompleteTask, ravoAgenda, {"done $payload"}},
    {agendaRefreshFromZone, ravoAgenda, {"status --json"}},
    {purgeScanApp, ravoPurge, {"scan $payload|name --json"}},
    {purgeScanOrphans, ravoPurge, {"orphans --json"}},
    {traySwitchProfile, ravoTray, {"profile use $payload|name --json"}},
    {trayScanNow, ravoTray, {"status --json"}},
    {trayPrivacyAudit, ravoTray, {"privacy-audit --json"}},
    {appraiserScanMac, ravoAppraiser, {"scan-mac --json"}},
    {appraiserScanMobile, ravoAppraiser, {"scan-mobile --json"}},
    {appraiserExportPDF, ravoAppraiser, {"export-pdf --json --out $payload", "export-pdf --json"}},
    {appraiserVerifyReport, ravoAppraiser, {"verify-report $payload|name --json"}},
    {appraiserDoctor, ravoAppraiser, {"doctor --json"}},
};

/// By name. An empty text is an operand that is not there.
using Operands = QHash<QString, QString>;

// Case doesn't matter, and whatever is neither an on-word nor an off-word, an empty payload
// included, becomes "toggle". The operand "action" is therefore never empty, and forms that need
// only it are always complete.
QString normalizeToggleAction(const QString& value) {
    if (QStringList{"on", "enable", "enabled", "true", "1"}.contains(value.toLower()))
        return "on";
    return QStringList{"off", "disable", "disabled", "false", "0"}.contains(value.toLower()) ? "off" : "toggle";
}

// Finds a database path and a statement in one of three notations, and accepts a notation only if
// it gives both. If none does, both results are empty, which leaves the $path $sql forms
// incomplete.
std::pair<QString, QString> parsePathAndSQL(const QString& payload, const QString& name) {
    const Json json = Json::parse(payload.toUtf8()).value_or(Json());
    const auto member = [&](const char* key, const char* otherKey) {
        // The second key counts only if the first holds no text at all. A first key with an empty
        // text still wins, and makes this reading fail.
        return json[key].text().value_or(json[otherKey].text().value_or("")).trimmed();
    };
    // Ordered by precedence: a JSON object, then "path::statement", then the target name as path
    // with the payload as statement. Only the first "::" separates, so "a.db::SELECT x::int" gives
    // "a.db" and "SELECT x::int".
    const std::pair<QString, QString> readings[] = {
        {member("path", "file"), member("sql", "query")},
        {payload.section("::", 0, 0).trimmed(), payload.section("::", 1).trimmed()},
        {name, payload},
    };
    for (const auto& reading : readings) {
        if (!reading.first.isEmpty() && !reading.second.isEmpty())
            return reading;
    }
    return {};
}

/// A name that reads as 0 or 1 would get round the check of the process id.
QString processName(const QString& name) {
    // The anchors make the whole name count: "1", "+0" and "001" match and are dropped, while "10"
    // and "1a" are kept.
    static const QRegularExpression zeroOrOne(R"(\A\+?0*[01]\z)");
    return zeroOrOne.match(name).hasMatch() ? QString() : name;
}

// Reduces absent, blank and unusable fields alike to an empty text, so the later steps need only
// one test for a missing operand. Payload and name are trimmed here, before they are combined or
// compared.
Operands operandsOf(const RavoSuiteCommandEnvelope& envelope) {
    const QString payload = envelope.payload.value_or("").trimmed();
    const QString name = envelope.targetName.value_or("").trimmed();
    const std::int32_t pid = envelope.targetPID.value_or(0);
    const auto [path, sql] = parsePathAndSQL(payload, name);
    return {
        {"payload", payload},
        {"name", name},
        {"pid", pid >= lowestTargetPID ? formatText("{}", pid) : QString()},
        {"process", processName(name.isEmpty() ? payload : name)},
        {"action", normalizeToggleAction(payload)},
        {"path", path},
        {"sql", sql},
    };
}

// Tries the names from left to right after cutting off the "$". For "$pid|process" without a
// usable pid, the result is the process name; if both are empty, so is the result.
QString valueOf(const QString& placeholder, const Operands& operands) {
    for (const QString& name : placeholder.sliced(1).split(u'|')) {
        if (!operands[name].isEmpty())
            return operands[name];
    }
    return {};
}

// Only placeholders can be missing; literal words such as "--json" are passed over. filled relies
// on this check having succeeded, as it would otherwise put in empty arguments.
bool isComplete(const QStringList& form, const Operands& operands) {
    return std::ranges::none_of(
        form, [&](const QString& word) { return word.startsWith(u'$') && valueOf(word, operands).isEmpty(); });
}

// Works on its own copy of the words and visits each once, so a payload that itself reads "$name"
// is passed on literally and not expanded again.
std::optional<RavoSuiteCLIInvocation> filled(RavoSuiteApp app, QStringList form, const Operands& operands) {
    for (QString& word : form) {
        // Literal words skip the check below, since the forms' own options begin with a dash.
        if (!word.startsWith(u'$'))
            continue;
        word = valueOf(word, operands);
        // A leading dash would let the tool read the value as an option, and a null character
        // would end the argument early in a C string. Either gives up the whole invocation instead
        // of altering the value.
        if (word.startsWith(u'-') || word.contains(u'\0'))
            return std::nullopt;
    }
    return RavoSuiteCLIInvocation{app, form};
}

} // namespace

std::optional<RavoSuiteCLIInvocation> invocation(const RavoSuiteCommandEnvelope& envelope) {
    // Searches by kind alone and takes the first match, so a second row for the same kind would
    // have no effect.
    const auto* row = std::ranges::find(tools, envelope.kind, &ToolRow::kind);
    if (row == std::end(tools))
        return std::nullopt;
    const Operands operands = operandsOf(envelope);
    for (const char* form : row->forms) {
        // A null form would turn into a single empty word, which counts as complete, hence the
        // test of the pointer. The first complete form is also final: for backlogSaveURL a payload
        // of "-x" completes the second form and is refused there, and the clipboard form isn't
        // tried.
        if (const QStringList words = QString(form).split(u' '); form && isComplete(words, operands))
            return filled(row->app, words, operands);
    }
    return std::nullopt;
}

} // namespace ravo::RavoSuiteCLIBridge
