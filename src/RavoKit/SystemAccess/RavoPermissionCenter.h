#pragma once

// What this process is allowed to do. Nothing here fails or prompts. Any thread.

#include "Platform/Base/EnumNames.h"
#include "Platform/Base/FilePath.h"
#include "RavoKit/Localization/RavoText.h"

namespace ravo {

enum class RavoSystemPermissionKind {
    accessibility,
    screenRecording,
    systemAudio,
    fullDiskAccess,
    filesAndFolders,
    automation,
    camera,
    microphone,
    localNetwork
};

struct PermissionKindRow {
    RavoSystemPermissionKind value;
    const char* rawValue;
    const char* settingsAnchor;
    LocalizedText withoutSettingsPage;
};
std::span<const PermissionKindRow> enumTable(RavoSystemPermissionKind);

/// The macOS pane that grants it, for the suite's records. Nothing here opens it.
QString settingsURL(RavoSystemPermissionKind kind);

struct RavoCodeSignatureStatus {
    enum class Kind { stableCertificate, adHocCDHash, notSigned, unknown };

    Kind kind = Kind::unknown;
    /// For the first two kinds.
    QString requirement;

    bool isStableForTCC() const { return kind == Kind::stableCertificate; }
    QString requirementSummary() const;

    friend bool operator==(const RavoCodeSignatureStatus&, const RavoCodeSignatureStatus&) = default;
};

namespace RavoPermissionCenter {

// There is nobody to ask for these two: an X session grants both, and a Wayland session neither.
bool isAccessibilityGranted();
bool isScreenRecordingGranted();

/// Whether any of the places that need full disk access can be opened. Nothing is read.
bool isFullDiskAccessGranted(const FilePath& homeDirectory, bool includeSystemTCCProbe);

/// Always unknown: programs carry no signature on Linux.
RavoCodeSignatureStatus codeSignatureStatus(const FilePath& program);
RavoCodeSignatureStatus classifyCodeRequirement(const QString& requirement);

/// Opens nothing, since no Linux desktop has a page that grants these, and returns what to tell the user instead.
QString openSystemSettings(RavoSystemPermissionKind kind, RavoLanguage language = RavoLanguage::current());

} // namespace RavoPermissionCenter
} // namespace ravo
