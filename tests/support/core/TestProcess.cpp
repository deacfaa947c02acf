#include "support/core/TestProcess.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/WorkQueue.h"
#include "RavoKit/Localization/RavoLanguage.h"
#include "support/core/Testing.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ravo {
namespace {

/// Runs before any constant is made, since one that holds a visible text would open the user defaults.
[[gnu::constructor(101)]] void hideRealHome() {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        unsetenv(name);
    if (!std::getenv("RAVO_PRIVATE_DESKTOP"))
        setenv("HOME", "/dev/null", 1);
}

/// Lets cases that run in one process start as each would in a process of its own: in an empty home folder (on a
/// private desktop too, whose services keep their files elsewhere) and on the desktop as it was made.
class CleanSlate : public testing::EmptyTestEventListener {
public:
    explicit CleanSlate(FilePath home) : m_home(std::move(home)) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        if (!RavoLanguage::isFollowingSystem())
            RavoLanguage::setFollowSystem();
        restoreWhatEarlierCasesChanged();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        WorkQueue::shared().drain();
        std::error_code ignored;
        std::filesystem::remove_all(m_home.c_str(), ignored);
        createDirectories(m_home);
    }

    const FilePath m_home;
};

/// An error that nobody handled must not go by as a line of output.
void failOnUnhandledError(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg && message.startsWith("Unhandled error"))
        ADD_FAILURE() << message.toStdString();
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

TestProcess::TestProcess(int& argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name : {"LANGUAGE", "http_proxy", "https_proxy", "all_proxy"})
        qunsetenv(name);

    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP")) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"})
            qunsetenv(name);
        createDirectories(m_folder / "home");
        createDirectories(m_folder / "run", 0700);
        qputenv("HOME", (m_folder / "home").bytes());
        qputenv("XDG_RUNTIME_DIR", (m_folder / "run").bytes());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (m_folder / "run/no-bus").bytes());
    }
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    qInstallMessageHandler(failOnUnhandledError);
}

int TestProcess::runTests() {
    testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<CleanSlate>(FilePath(qgetenv("HOME"))).release());
    return RUN_ALL_TESTS();
}

} // namespace ravo
