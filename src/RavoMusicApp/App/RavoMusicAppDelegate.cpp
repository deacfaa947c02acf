/*
 * Ties the player's view model to its studio window, mini bar and menu bar item, and decides which
 * of them is up. The surfaces and the view model report through callbacks set in the constructor,
 * and these lead back to a few methods here. One rule runs through them: without a system tray,
 * the player must not be left with neither a studio nor a mini bar. Commands from URLs and from
 * the rest of the suite go on to the view model.
 */
#include "RavoMusicApp/App/RavoMusicAppDelegate.h"

#include "Platform/Audio/PipeWireSink.h"
#include "Platform/Views/FileDialogs.h"
#include "RavoKit/Suite/RavoSuiteCommandBus.h"
#include "RavoMusicApp/App/MainMenu.h"

#include <QCoreApplication>

namespace ravo {
namespace {

/// Without a tray, a player with no window could not be reached again.
bool hasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace

// The view model is made first, as each surface takes a reference to it. The members' order in the
// class decides this, not the order written here.
RavoMusicAppDelegate::RavoMusicAppDelegate()
    : m_viewModel(chooseFiles, std::make_unique<PipeWireSink>()),
      m_studio(m_viewModel, [this] { return buildMainMenu(*this); }),
      m_miniBar(
          m_viewModel, [this] { bringUpStudio(); }, [this] { keepAWindow(); }),
      m_menuBar(
          m_viewModel, [this] { bringUpStudio(); }, [this] { enterDesktopMiniBarMode(); }, quit) {
    m_viewModel.logger.info(formatText("RavoMusic {} launched (Linux {})", RavoAppVersion::current().detailedDisplay(),
                                QSysInfo::kernelVersion()),
        "lifecycle");

    m_studio.onDismissed = [this] { scheduleMiniBarAfterStudioDismissal(); };
    m_studio.onRestored = [this] { m_miniBar.hide(); };
    m_viewModel.onHideDockIconChanged = [this](bool) { applyDockPolicy(); };
    m_viewModel.onOpenStudioRequested = [this] { bringUpStudio(); };
    m_viewModel.onToggleMiniBarRequested = [this] { enterDesktopMiniBarMode(); };
    m_suiteCommandObserver = RavoSuiteCommandBus::shared().startListening(RavoSuiteApp::ravoMusic,
        [this](const RavoSuiteCommandEnvelope& envelope) { m_viewModel.handleSuiteCommand(envelope); });

    // The callback above reports only changes, so the starting value has to be applied once by
    // hand, before the window shows.
    applyDockPolicy();
    // Starting without a window needs a tray, whatever the setting says.
    if (m_viewModel.config().startInMenuBarOnly && hasTray())
        m_viewModel.setStudioWindowVisible(false);
    else
        m_studio.show(!qEnvironmentVariableIsSet("QUENLO_START_IN_BACKGROUND"));
}

RavoMusicAppDelegate::~RavoMusicAppDelegate() {
    // The subscription ends first, so that no suite command reaches the view model once it has
    // prepared for termination. The surfaces are destroyed after this body, and before the view
    // model they refer to.
    m_suiteCommandObserver.reset();
    m_viewModel.prepareForTermination();
}

void RavoMusicAppDelegate::open(const QStringList& urls) {
    std::vector<FilePath> files;
    QStringList elsewhere;
    for (const QString& url : urls) {
        if (url.startsWith("ravomusic:", Qt::CaseInsensitive)) {
            // A command runs at once, before any files of the same call are opened. One that
            // cannot be parsed is dropped and not reported as unreachable.
            if (const auto command = MusicURLCommand::parse(url))
                m_viewModel.handleURLCommand(*command);
        } else if (const auto file = FilePath::fromUrl(url.toUtf8())) {
            files.push_back(*file);
        } else {
            elsewhere.append(url);
        }
    }
    // Commands alone do not bring up the studio; a command that needs it asks through the view
    // model.
    if (files.empty() && elsewhere.isEmpty())
        return;
    if (!files.empty())
        m_viewModel.openExternalAudioURLs(files, true);
    m_viewModel.reportUnreachable(elsewhere);
    bringUpStudio();
}

void RavoMusicAppDelegate::enterDesktopMiniBarMode() {
    // The mini bar comes up before the studio goes, so one of the two is there throughout.
    m_miniBar.show();
    m_studio.minimize();
}

void RavoMusicAppDelegate::quit() {
    // Unlike quit(), this also ends the loop of an open file dialog, and no window can refuse it.
    QCoreApplication::exit(0);
}

void RavoMusicAppDelegate::scheduleMiniBarAfterStudioDismissal() {
    // The zero delay puts the decision off to the event loop, so it goes by the studio's state
    // after the dismissal: one that is back on screen by then brings up no mini bar.
    m_afterDismissal.start(Seconds(0), [this] {
        // This overrides the setting: with the studio closed and no tray, the mini bar shows even
        // if it is not wanted on minimizing.
        const bool isLastWayIn = !m_studio.isOpen() && !hasTray();
        if (!m_studio.isOnScreen() && (m_viewModel.config().showMiniBarOnMinimize || isLastWayIn))
            m_miniBar.show();
    });
}

// Runs when the mini bar is closed by its user. A studio that is still open, if only minimized, is
// enough to come back to.
void RavoMusicAppDelegate::keepAWindow() {
    if (!m_studio.isOpen() && !hasTray())
        bringUpStudio();
}

void RavoMusicAppDelegate::applyDockPolicy() {
    // Without a tray the studio keeps its taskbar entry, even if the setting would hide it.
    m_studio.setSkipsTaskbar(m_viewModel.config().hideDockIcon && hasTray());
}

} // namespace ravo
