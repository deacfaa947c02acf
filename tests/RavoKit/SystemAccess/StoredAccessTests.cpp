/*
 * Checks secrets, hotkeys, folder bookmarks, permission rules, prompt records and autostart as
 * they behave on Linux. The bookmark and prompt stores both keep their JSON in
 * UserDefaults::standard(), each under the key given to it, and the tests read or overwrite it
 * there. Bookmarks and autostart use real files below the home directory, while the rules for
 * guarded folders run on made-up paths.
 */
#include "Platform/Base/Bundle.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Desktop/Openers.h"
#include "RavoKit/SystemAccess/ProtectedFolders.h"
#include "RavoKit/SystemAccess/RavoGlobalHotkeyManager.h"
#include "RavoKit/SystemAccess/RavoKeychainStore.h"
#include "RavoKit/SystemAccess/RavoLaunchAtLogin.h"
#include "RavoKit/SystemAccess/RavoPermissionCenter.h"
#include "RavoKit/SystemAccess/RavoPermissionPromptLedger.h"
#include "RavoKit/SystemAccess/RavoSecurityBookmarkStore.h"
#include "support/core/Testing.h"
#include "support/loopback/RecordingBrowser.h"

namespace ravo {
namespace {

using namespace RavoPermissionCenter;
using testing::ElementsAre;

// Entries in /proc/self/fd are links to what this process has open, so a match means that a
// descriptor for the folder is still held.
bool isHeldOpen(const FilePath& path) {
    return std::ranges::any_of(
        listDirectory("/proc/self/fd"), [&](const FilePath& link) { return isSameFile(link, path); });
}

// Saving a secret throws, while the other calls report the missing service through an empty or
// false result.
TEST(WithoutADesktop, ServicesFailCleanly) {
    EXPECT_THROW(RavoKeychainStore::save("secret", "service", "account"), KeyringError);
    EXPECT_FALSE(RavoKeychainStore::load("service", "account"));
    EXPECT_FALSE(RavoKeychainStore::exists("service", "account"));
    EXPECT_FALSE(RavoGlobalHotkeyManager().registerHotkey({49, 768}, [] {}));
    EXPECT_FALSE(isAccessibilityGranted());
}

TEST(RavoSecurityBookmarkStore, FindsARenamedFolderAndHoldsItDuringAccess) {
    const FilePath music = homeDirectory() / "Music";
    const FilePath renamed = homeDirectory() / "Tunes";
    createDirectories(music);
    RavoSecurityBookmarkStore store("bookmarks", UserDefaults::standard());
    store.saveBookmark(music);
    EXPECT_THROW(store.saveBookmark(renamed), FileError);
    EXPECT_TRUE(store.hasBookmark("~/./Music/"));

    renameFile(music, renamed);
    // The bookmark leads to the folder itself, so asking for the old path gives back the new one.
    EXPECT_EQ(store.startAccessing("~/Music"), renamed);
    EXPECT_TRUE(isHeldOpen(renamed));
    // Starting access has also saved the folder under its new path, and the old path stays for
    // callers who know only that.
    EXPECT_THAT(store.savedPaths(), ElementsAre(music, renamed));

    // Removal by the old path ends the access begun through it but leaves the entry for the new
    // path, which is the one found next.
    store.removeBookmark("~/Music");
    EXPECT_FALSE(isHeldOpen(renamed));
    EXPECT_THAT(store.startAccessingAllSavedBookmarks(), ElementsAre(renamed));
    store.stopAccessingAll();
    EXPECT_FALSE(isHeldOpen(renamed));

    // The number 1 is not a usable bookmark, so the entry is passed over and no exception leaves
    // savedPaths.
    UserDefaults::standard().set("bookmarks", Json::Object{{"/a", 1}});
    EXPECT_TRUE(store.savedPaths().empty());
}

TEST(RavoPermissionCenter, SkipsGuardedFoldersOnlyWhenTheWalkComesFromAbove) {
    // Each row holds a folder, the root of the walk and the answer. /h/Library is skipped from /h
    // but not when it is the root itself, and Library/Mail is skipped even from there, because it
    // is guarded in its own right.
    const std::tuple<FilePath, FilePath, bool> walks[] = {{"/h/Desktop", "/", true}, {"/h/.Trash", "/h", true},
        {"/h/Library", "/h", true}, {"/h/Music", "/h", false}, {"/h/Documents", "/h/Documents/a", false},
        {"/h/Library", "/h/Library", false}, {"/h/Library/Mail", "/h/Library", true},
        {"/h/Library/Fonts", "/h/Library", false}, {"/x/A.PhotosLibrary", "/x", true}};
    for (const auto& [folder, root, isSkipped] : walks) {
        EXPECT_EQ(shouldSkipSubdirectoryToAvoidTCCPrompts(folder, root, false, "/h/"), isSkipped) << folder.c_str();
        EXPECT_FALSE(shouldSkipSubdirectoryToAvoidTCCPrompts(folder, root, true, "/h"));
    }
    EXPECT_EQ(classifyProtectedFolder("/h/Downloads/a.TVLibrary/b", "/h"), RavoProtectedFolderCategory::mediaLibrary);
    EXPECT_EQ(classifyProtectedFolder("/h/Library/Safari/x", "/h"), RavoProtectedFolderCategory::libraryAppData);
    // Names are compared whole: Desktops only begins like Desktop.
    EXPECT_FALSE(classifyProtectedFolder("/h/Desktops", "/h"));
}

TEST(RavoPermissionCenter, ClassifiesRequirementsAndProbesTheDisk) {
    // An anchor makes the requirement stable even beside a cdhash, and letter case does not
    // matter.
    EXPECT_TRUE(classifyCodeRequirement("cdhash and Anchor Apple").isStableForTCC());
    EXPECT_EQ(classifyCodeRequirement(" CDHash x\n").requirementSummary(), "CDHash x");
    EXPECT_EQ(classifyCodeRequirement(" ").requirementSummary(), "unknown");
    EXPECT_EQ(settingsURL(*fromRawValue<RavoSystemPermissionKind>("screenRecording")),
        "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture");
    EXPECT_FALSE(fromRawValue<RavoSystemPermissionKind>("ScreenRecording"));

    const TemporaryFolder home;
    // A plain file in the place of .Trash must not count as proof of access, whereas the real
    // Library/Mail folder made below does.
    home.write(".Trash", "a file, not a folder");
    EXPECT_FALSE(isFullDiskAccessGranted(home.path(), true));
    createDirectories(home / "Library/Mail");
    EXPECT_TRUE(isFullDiskAccessGranted(home.path(), false));
}

TEST(RavoPermissionCenter, OpensNoSettingsPageAndSaysWhyInBothLanguages) {
    const RecordingBrowser opener;
    for (const PermissionKindRow& row : enumTable(RavoSystemPermissionKind())) {
        const QString english = openSystemSettings(row.value, RavoLanguage::en);
        const QString turkish = openSystemSettings(row.value, RavoLanguage::tr);
        EXPECT_THAT(english.toStdString(), testing::StartsWith("Linux has no settings page for this: "))
            << row.rawValue;
        EXPECT_THAT(turkish.toStdString(), testing::StartsWith("Linux'ta bunun için bir ayar sayfası yok: "));
    }
    // What the opener got before this mark arrives, it got from the calls above.
    ASSERT_TRUE(openUrl("mark:"));
    ASSERT_TRUE(eventually([&] { return !opener.opened().empty(); }));
    EXPECT_THAT(opener.opened(), ElementsAre("mark:"));
}

TEST(RavoPermissionPromptLedger, AllowsEachPromptOnceUntilItIsReset) {
    RavoPermissionPromptLedger ledger("prompts", UserDefaults::standard());
    EXPECT_TRUE(ledger.claimOneTimePrompt("camera", dateFromUnixTime(5)));
    EXPECT_FALSE(ledger.claimOneTimePrompt("camera", dateFromUnixTime(6)));
    // The refused claim at 6 must leave the date of the first one.
    EXPECT_EQ(UserDefaults::standard().value("prompts").encoded(), R"({"camera":5})");
    ledger.reset("camera");
    EXPECT_FALSE(ledger.hasPrompted("camera"));
}

TEST(RavoLaunchAtLogin, WritesAndRemovesAnAutostartEntry) {
    const FilePath entry = homeDirectory() / ".config/autostart/com.quenlo.ravomusic.desktop";
    EXPECT_TRUE(RavoLaunchAtLogin::setEnabled(true));
    EXPECT_TRUE(RavoLaunchAtLogin::isEnabled());
    EXPECT_TRUE(readFile(entry).contains("Exec=\"" + executablePath().bytes()));
    // A desktop entry with Hidden=true counts as absent, so isEnabled has to read the file and not
    // just find it. Switching off then still removes it.
    File::openForAppending(entry).write("Hidden=true\n");
    EXPECT_FALSE(RavoLaunchAtLogin::isEnabled());
    EXPECT_TRUE(RavoLaunchAtLogin::setEnabled(false));
    EXPECT_FALSE(fileExists(entry));
}

} // namespace
} // namespace ravo
