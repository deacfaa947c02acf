#include "RavoKit/SystemAccess/RavoPermissionCenter.h"

#include "Platform/Desktop/Openers.h"
#include "Platform/Hotkeys/KeyGrabber.h"
#include "RavoKit/SystemAccess/NormalizedPath.h"

namespace ravo {
namespace {

using enum RavoSystemPermissionKind;

constexpr PermissionKindRow permissionKinds[] = {
    {accessibility, "accessibility", "Privacy_Accessibility"},
    {screenRecording, "screenRecording", "Privacy_ScreenCapture"},
    {systemAudio, "systemAudio", "Privacy_AudioCapture"},
    {fullDiskAccess, "fullDiskAccess", "Privacy_AllFiles"},
    {filesAndFolders, "filesAndFolders", "Privacy_FilesAndFolders"},
    {automation, "automation", "Privacy_Automation"},
    {camera, "camera", "Privacy_Camera"},
    {microphone, "microphone", "Privacy_Microphone"},
    {localNetwork, "localNetwork", "Privacy_LocalNetwork"},
};

bool canOpen(const FilePath& path) try {
    File::openForReading(path);
    return true;
} catch (const FileError&) {
    return false;
}

} // namespace

std::span<const PermissionKindRow> enumTable(RavoSystemPermissionKind) {
    return permissionKinds;
}

QString settingsURL(RavoSystemPermissionKind kind) {
    return QString("x-apple.systempreferences:com.apple.preference.security?") + rowOf(kind).settingsAnchor;
}

QString RavoCodeSignatureStatus::requirementSummary() const {
    if (kind == Kind::notSigned)
        return "unsigned";
    return kind == Kind::unknown ? "unknown" : requirement;
}

namespace RavoPermissionCenter {

bool isAccessibilityGranted() {
    return canReachAllWindows();
}

bool isScreenRecordingGranted() {
    return canReachAllWindows();
}

bool isFullDiskAccessGranted(const FilePath& homeDirectory, bool includeSystemTCCProbe) {
    if (includeSystemTCCProbe && canOpen("/Library/Application Support/com.apple.TCC/TCC.db"))
        return true;
    // A trailing slash lets only a folder open.
    constexpr const char* probes[] = {
        "Library/Safari/Bookmarks.plist", "Library/Messages/chat.db", "Library/Mail/", ".Trash/"};
    const FilePath home = normalizedPath(homeDirectory);
    return std::ranges::any_of(probes, [&](const char* probe) { return canOpen(home / probe); });
}

RavoCodeSignatureStatus codeSignatureStatus(const FilePath&) {
    return {};
}

RavoCodeSignatureStatus classifyCodeRequirement(const QString& requirement) {
    using Kind = RavoCodeSignatureStatus::Kind;
    constexpr std::pair<const char*, Kind> markers[] = {{"certificate root", Kind::stableCertificate},
        {"certificate leaf", Kind::stableCertificate}, {"anchor apple", Kind::stableCertificate},
        {"cdhash", Kind::adHocCDHash}};
    for (const auto& [marker, kind] : markers) {
        if (requirement.contains(marker, Qt::CaseInsensitive))
            return {kind, requirement.trimmed()};
    }
    return {};
}

void openSystemSettings(RavoSystemPermissionKind kind) {
    openUrl(settingsURL(kind));
}

} // namespace RavoPermissionCenter
} // namespace ravo
