/*
 * Exercises the parts that need a real desktop session: the keyring and global hotkeys, with one
 * check of the screen recording permission. Outside tools act as the other party: secret-tool
 * reads what was saved, dbus-send locks the keyring, and xdotool presses keys while a foreign
 * window has the focus.
 */
#include "RavoKit/SystemAccess/RavoGlobalHotkeyManager.h"
#include "RavoKit/SystemAccess/RavoKeychainStore.h"
#include "RavoKit/SystemAccess/RavoPermissionCenter.h"
#include "support/core/Testing.h"

#include <QProcess>

// libsecret keeps a few bytes for good after a search that finds a locked item.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the name it asks for
    return "leak:g_malloc0\n";
}

namespace ravo {
namespace {

TEST(RavoKeychainStore, KeepsOneSecretForEachAccount) {
    using namespace RavoKeychainStore;
    save("first", "gateway", "ada");
    save("şifre", "gateway", "ada");
    save("other", "gateway", "bob");
    EXPECT_EQ(load("gateway", "ada"), "şifre");
    // Another program finds the secret by its service and account attributes, so these names are
    // part of the stored form.
    EXPECT_EQ(runTool("secret-tool", {"lookup", "service", "gateway", "account", "ada"}), "şifre");

    remove("gateway", "ada");
    EXPECT_FALSE(exists("gateway", "ada"));
    EXPECT_FALSE(load("gateway", "ada"));
    EXPECT_EQ(load("gateway", "bob"), "other");
}

TEST(RavoKeychainStore, SeesAnItemInALockedKeyring) {
    RavoKeychainStore::save("secret", "gateway", "ada");
    // The item must still be reported while its keyring is locked and the secret itself cannot be
    // read.
    runTool("dbus-send",
        {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
            "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"});
    EXPECT_TRUE(RavoKeychainStore::exists("gateway", "ada"));
}

TEST(RavoGlobalHotkeyManager, FiresOverAnotherWindowWithOrWithoutNumLock) {
    QProcess window;
    window.start("xmessage", {"-title", "other", "text"});
    runTool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "other", "windowactivate", "--sync"});

    // The command flag stands for Ctrl here: the keys pressed below are ctrl+shift+space.
    const RavoHotkeyDescriptor space{49, RavoHotkeyDescriptor::cmdShiftFlag};
    RavoGlobalHotkeyManager manager;
    QString heard;
    EXPECT_EQ(manager.registerHotkey(space, [&] { heard += "space "; }), 1);
    EXPECT_FALSE(manager.registerHotkey(space, [] {}));
    // A second manager cannot take the combination either while the first one holds it.
    EXPECT_FALSE(RavoGlobalHotkeyManager().registerHotkey(space, [] {}));
    // The number is 3 and not 2, so numbers need not follow one another after a refusal.
    EXPECT_EQ(manager.registerHotkey({40, RavoHotkeyDescriptor::cmdOptionFlag}, [&] { heard += "k "; }), 3);

    // X11 reports Num Lock as a modifier of its own, so the same keys are pressed before and after
    // it is switched.
    runTool("xdotool", {"key", "ctrl+shift+space", "Num_Lock", "ctrl+shift+space"});
    EXPECT_TRUE(eventually([&] { return heard == "space space "; }));
    manager.unregister(1);
    // The removed combination is pressed first; if it still fired, a third "space" would stand
    // before the "k".
    runTool("xdotool", {"key", "ctrl+shift+space", "ctrl+alt+k"});
    EXPECT_TRUE(eventually([&] { return heard == "space space k "; }));
    EXPECT_TRUE(RavoPermissionCenter::isScreenRecordingGranted());

    window.kill();
    window.waitForFinished();
}

} // namespace
} // namespace ravo
