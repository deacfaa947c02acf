/*
 * Lists the commands and gives each a text form and an execution style through a table of rows.
 * The command bus asks for the style to choose between a tool and the target's interface, and
 * RavoSuiteCLIInvocation.cpp maps some of the kinds to tool arguments. A new kind needs a row in
 * the table here, and one there too if a tool is to carry it out.
 */
#pragma once

// What one app of the suite can ask of another. Between processes a kind is its raw value. Any thread.

#include "Platform/Base/EnumNames.h"

namespace ravo {

// clang-format off
enum class RavoSuiteCommandKind {
    // headroomFreezePID needs a targetPID of at least 2 for its tool; the target name is passed
    // along if there is one.
    headroomSmartOffload, headroomBalancedOffload, headroomThawAll, headroomFreezePID, headroomOpenDiskLab,
    headroomOpenAppFreezer, headroomToggleHUD,
    // reaperProcessTree prefers the pid and otherwise takes the target name, or the payload if
    // there is no name. A name that reads as 0 or 1 doesn't count.
    reaperAllFrozen, reaperOpenCrosshair, reaperToggleQuickHUD, reaperProcessTree, reaperInspectPID,
    reaperOpenAnalytics24h, reaperOpenStartup, reaperOpenPorts,
    sensorsToggleHUD, sensorsOpenMemoryDisk, sensorsOpenThermalsPower, sensorsStartThermalBenchmark,
    chargerToggleTopUp,
    scribeToggleDictation,
    cloakNewIdentity, cloakToggleConnection,
    interceptorToggleCapture,
    topDeckToggleExpanded,
    requesterImportRequest,
    cinemaOpenMediaURL,
    shuttleOpenSFTPHost,
    // The shield's payload says on or off; any other text, or none, means toggle.
    resolverToggleShield, resolverSwitchProfile,
    pipelineRunWorkflow,
    lookupQuickSearch,
    // Without a payload, the tool form of backlogSaveURL saves from the clipboard.
    backlogSaveURL,
    splicerOpenAudioFile,
    easelNewBoard,
    blueprintToggleRuler,
    musicTogglePlayPause, musicNextTrack, musicPreviousTrack, musicSetVolume,
    tetherConnectDevice,
    faderToggleAppMute, faderMuteAllActive, faderUnmuteAll,
    savantAskPrompt, savantIndexFolder, savantToggleQuickBar,
    postboxCompose, postboxSyncNow, postboxOpenUnread,
    // schemaRunQuery, like gridRunSQL, needs both a path and a statement, given as JSON, as
    // "path::statement", or as target name and payload.
    schemaOpenConnection, schemaRunQuery, schemaOpenSQLiteFile,
    // webhostToggleTLS without a payload applies to all sites, so a sender that means one site
    // must name it.
    webhostStartAll, webhostStopAll, webhostOpenSite, webhostParkFolder, webhostToggleTLS,
    strongboxLockVault, strongboxUnlockVault, strongboxQuickSearch, strongboxCopyTOTP, strongboxInjectEnv,
    harborRefresh, harborStartAll, harborStopAll, harborOpenLogs, harborPruneDangling,
    revisionsOpenRepo, revisionsRefresh, revisionsOpenWorktrees, revisionsGenerateAICommit,
    storageRefreshDrives, storageEjectAllExternal, storageInspectLocks, storageOpenFlasher, storageOpenBenchmark,
    gridOpenFile, gridRunSQL, gridOpenDemo,
    barrierToggleLockdown, barrierSetMode, barrierSwitchProfile, barrierBlockProcess, barrierOpenAudit,
    barrierSimulateAlert,
    // hypervisorCreateSnapshot passes the target name and then the payload; with only one of them,
    // that one is passed alone.
    hypervisorRefresh, hypervisorStartMachine, hypervisorStopMachine, hypervisorCreateSnapshot, hypervisorLaunchBurner,
    darkroomOpenImage, darkroomQuickUpscale, darkroomRemoveBackground, darkroomOpenBatch,
    handsetScanDevices, handsetStartBackup, handsetExportMessages, handsetOpenFiles,
    // salvageScanSnapshots looks at "/" if there is no payload.
    salvageScanSnapshots, salvageStartCarve, salvageOpenRepair, salvageOpenDiskImage,
    tunnelConnect, tunnelDisconnect, tunnelToggle, tunnelSwitchTopology, tunnelNewTorIdentity, tunnelToggleKillSwitch,
    tunnelImportURI,
    navigatorOpenPath, navigatorRevealPath, navigatorOpenDualPane, navigatorOpenDiff, navigatorOpenBatchRename,
    navigatorToggleShelf,
    // safekeepRunPlan without a payload or target name runs all plans, the same as safekeepRunAll.
    safekeepRunAll, safekeepRunPlan, safekeepOpenTimeTravel, safekeepOpenVerify, safekeepBindVolume,
    zoneStartTaskSession, zoneOpenMiniHUD, zoneTogglePause, zoneStopSession, zoneAddFiveMinutes, zoneCompleteSession,
    zoneToggleHUD, zoneToggleShield, zoneToggleAmbient, zoneUndockFromAgenda, zoneSyncProjectRules,
    // agendaCompleteTask takes the task from the payload only; a target name doesn't replace it.
    agendaOpenQuickCapture, agendaOpenMiniCompanion, agendaDockZoneHUD, agendaSelectTask, agendaCompleteTask,
    agendaRefreshFromZone, agendaOpenToday,
    purgeScanApp, purgeScanOrphans, purgeInspectApp, purgeOpenOrphans, purgeOpenPackages,
    trayToggleHidden, trayToggleOverflow, trayOpenQuickSearch, traySwitchProfile, trayScanNow, trayPrivacyAudit,
    trayOpenStudio,
    appraiserScanMac, appraiserScanMobile, appraiserExportPDF, appraiserVerifyReport, appraiserDoctor, appraiserOpenLab,
    appraiserOpenStudio,
};
// clang-format on

enum class RavoSuiteCommandExecutionStyle {
    /// Needs no window: goes to the target's tool, or else to the target if it runs. Never starts it.
    headlessFeature,
    /// Shows a small panel: may start the target, but never brings it to the front.
    overlayOrMiniUI,
    /// Opens a window: may start the target and bring it to the front.
    openUI,
};

// Holds the text and the style beside the value, so that they can't drift apart in separate
// tables. The text is only pointed to and must outlive the row.
struct RavoSuiteCommandKindRow {
    RavoSuiteCommandKind value;
    const char* rawValue;
    RavoSuiteCommandExecutionStyle style;
};

// The parameter's type selects the overload, which lets generic enum code find the right table.
std::span<const RavoSuiteCommandKindRow> enumTable(RavoSuiteCommandKind);
std::span<const EnumName<RavoSuiteCommandExecutionStyle>> enumTable(RavoSuiteCommandExecutionStyle);

// Reads the style from the kind's row, so each kind in use must have one.
inline RavoSuiteCommandExecutionStyle executionStyle(RavoSuiteCommandKind kind) {
    return rowOf(kind).style;
}

// The bus branches on this in both send and execute; changing a kind's style therefore changes
// whether its target may be launched.
inline bool isHeadlessFeature(RavoSuiteCommandKind kind) {
    return executionStyle(kind) == RavoSuiteCommandExecutionStyle::headlessFeature;
}

} // namespace ravo
