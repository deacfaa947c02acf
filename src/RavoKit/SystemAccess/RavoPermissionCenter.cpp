/*
 * Answers questions about permissions that are named after those of macOS. One table gives each
 * kind its stored name, its settings anchor and an explanation in two languages, and settingsURL()
 * and openSystemSettings() both look up their row there, so a new kind needs a row. The granted
 * checks ask the window system or try to open files, while signatures are judged from the
 * requirement's text alone.
 */
#include "RavoKit/SystemAccess/RavoPermissionCenter.h"

#include "Platform/Hotkeys/KeyGrabber.h"
#include "RavoKit/SystemAccess/NormalizedPath.h"

namespace ravo {
namespace {

using enum RavoSystemPermissionKind;

// Shared by the rows of fullDiskAccess and filesAndFolders, which have the same answer here.
constexpr LocalizedText filePermissions =
    text("Linux has no settings page for this: the files' own permissions decide which of them a program may open.",
        "Linux'ta bunun için bir ayar sayfası yok: bir programın hangi dosyaları açabileceğini dosyaların kendi "
        "izinleri belirler.");

// No Linux desktop has a page that grants a program any of these: each row says what decides instead.
constexpr PermissionKindRow permissionKinds[] = {
    {accessibility, "accessibility", "Privacy_Accessibility",
        text("Linux has no settings page for this: an X11 session lets every program control other windows, and a "
             "Wayland session lets none.",
            "Linux'ta bunun için bir ayar sayfası yok: X11 oturumu her programın diğer pencereleri denetlemesine izin "
            "verir, Wayland oturumu hiçbirine.")},
    {screenRecording, "screenRecording", "Privacy_ScreenCapture",
        text("Linux has no settings page for this: an X11 session lets every program see the screen, and under "
             "Wayland the desktop asks each time.",
            "Linux'ta bunun için bir ayar sayfası yok: X11 oturumu her programın ekranı görmesine izin verir, "
            "Wayland'de ise masaüstü her seferinde sorar.")},
    {systemAudio, "systemAudio", "Privacy_AudioCapture",
        text("Linux has no settings page for this: PipeWire lets each of your programs record what plays.",
            "Linux'ta bunun için bir ayar sayfası yok: PipeWire, programlarınızın her birinin çalan sesi "
            "kaydetmesine izin verir.")},
    {fullDiskAccess, "fullDiskAccess", "Privacy_AllFiles", filePermissions},
    {filesAndFolders, "filesAndFolders", "Privacy_FilesAndFolders", filePermissions},
    {automation, "automation", "Privacy_Automation",
        text("Linux has no settings page for this: your programs may control one another over the session bus.",
            "Linux'ta bunun için bir ayar sayfası yok: programlarınız oturum veri yolu üzerinden birbirini "
            "denetleyebilir.")},
    {camera, "camera", "Privacy_Camera",
        text("Linux has no settings page for this: the permissions of the camera's device file decide who may use it.",
            "Linux'ta bunun için bir ayar sayfası yok: kamerayı kimin kullanabileceğini aygıt dosyasının izinleri "
            "belirler.")},
    {microphone, "microphone", "Privacy_Microphone",
        text("Linux has no settings page for this: PipeWire lets each of your programs use the microphone.",
            "Linux'ta bunun için bir ayar sayfası yok: PipeWire, programlarınızın her birinin mikrofonu "
            "kullanmasına izin verir.")},
    {localNetwork, "localNetwork", "Privacy_LocalNetwork",
        text("Linux has no settings page for this: every program may reach the local network.",
            "Linux'ta bunun için bir ayar sayfası yok: her program yerel ağa erişebilir.")},
};

// Opening is the whole test, and the file is dropped at once. A missing file gives false just as a
// forbidden one does, so only true proves anything.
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

// Joins the fixed start to the kind's anchor, so the text for camera ends in "?Privacy_Camera".
QString settingsURL(RavoSystemPermissionKind kind) {
    return QString("x-apple.systempreferences:com.apple.preference.security?") + rowOf(kind).settingsAnchor;
}

// The first two kinds show their requirement. The others have none to show, so they get a fixed
// word, which is not translated.
QString RavoCodeSignatureStatus::requirementSummary() const {
    if (kind == Kind::notSigned)
        return "unsigned";
    return kind == Kind::unknown ? "unknown" : requirement;
}

namespace RavoPermissionCenter {

bool isAccessibilityGranted() {
    return canReachAllWindows();
}

// The same test as for accessibility, because an X11 program that can reach other windows can also
// read what they show.
bool isScreenRecordingGranted() {
    return canReachAllWindows();
}

bool isFullDiskAccessGranted(const FilePath& homeDirectory, bool includeSystemTCCProbe) {
    // This place does not depend on the home folder, so a caller who passes another home can leave
    // it out.
    if (includeSystemTCCProbe && canOpen("/Library/Application Support/com.apple.TCC/TCC.db"))
        return true;
    // A trailing slash lets only a folder open.
    constexpr const char* probes[] = {
        "Library/Safari/Bookmarks.plist", "Library/Messages/chat.db", "Library/Mail/", ".Trash/"};
    // Expands "~", which opening a file would take literally.
    const FilePath home = normalizedPath(homeDirectory);
    // One success is enough and ends the search. A home folder that has none of these places gives
    // false, whatever its permissions are.
    return std::ranges::any_of(probes, [&](const char* probe) { return canOpen(home / probe); });
}

RavoCodeSignatureStatus codeSignatureStatus(const FilePath&) {
    return {};
}

// Looks for known phrases in the requirement, ignoring case. A text with "certificate leaf" is
// stableCertificate and one with only "cdhash" is adHocCDHash. The latter is tied to the hash of
// one build, so isStableForTCC() is false for it.
RavoCodeSignatureStatus classifyCodeRequirement(const QString& requirement) {
    using Kind = RavoCodeSignatureStatus::Kind;
    // The order decides when several phrases occur: a text with both a certificate and a cdhash
    // counts as stable.
    constexpr std::pair<const char*, Kind> markers[] = {{"certificate root", Kind::stableCertificate},
        {"certificate leaf", Kind::stableCertificate}, {"anchor apple", Kind::stableCertificate},
        {"cdhash", Kind::adHocCDHash}};
    for (const auto& [marker, kind] : markers) {
        if (requirement.contains(marker, Qt::CaseInsensitive))
            return {kind, requirement.trimmed()};
    }
    // An empty or unfamiliar text gives unknown, and its requirement is left empty rather than
    // passed on.
    return {};
}

// The result is the row's explanation in the given language, for the caller to show.
QString openSystemSettings(RavoSystemPermissionKind kind, RavoLanguage language) {
    return rowOf(kind).withoutSettingsPage(language);
}

} // namespace RavoPermissionCenter
} // namespace ravo
