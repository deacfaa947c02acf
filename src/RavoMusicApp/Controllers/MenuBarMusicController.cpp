/*
 * Keeps a tray icon in step with the player and opens a small popover from it. The binding
 * m_rendering runs renderStatusItem(), which sets the icon and tooltip and refills the menu from
 * the view model. Clicks go through handleClick(), which closes an open popover before doing
 * anything else. Each opening builds a new popover, and the old one is given up for deletion as it
 * closes.
 */
#include "RavoMusicApp/Controllers/MenuBarMusicController.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/HeldKeys.h"
#include "Platform/Views/Draw.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicApp/Views/Playback/MenuBarMusicPopoverView.h"

namespace ravo {
namespace {

/// A tray does not tint its icons and may be light or dark, so the symbol brings its own ground.
QIcon statusIcon(bool isPlaying) {
    // Drawn at four times the size, 88 by 88 pixels for the 22 unit square, so that a tray which
    // wants a larger icon still has detail to scale from.
    constexpr double scale = 4;
    const QRectF square(0, 0, 22, 22);
    QPixmap pixmap((square.size() * scale).toSize());
    // With the ratio set, the painter works in the 22 unit square and not in pixels.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        drawBox(painter, square, {.fill = groundStops(playerPalette).middle, .radius = 5});
        const QColor color = isPlaying ? QColor::fromRgbF(0.28F, 0.90F, 0.76F) : white();
        drawSymbol(painter, square, isPlaying ? "waveform" : "music.note.list", Font(13.5, Weight::Semibold), color);
    }
    // Back at a ratio of 1, the icon counts as a plain one of 88 by 88 pixels. The painter has to
    // be gone by now, hence the block around it.
    pixmap.setDevicePixelRatio(1);
    return pixmap;
}

// Without a track it invites a click instead. The joiners go in last, over the whole text, so they
// cover titles and artists alike: "R&B" keeps its look but has a joiner behind the "&".
QString statusTooltip(const TrackPtr& track) {
    QString text = track ? formatText("{} — {} ({})", track->title, track->displayArtist(), track->compactSpecBadge())
                         : ravoText("Click to open Mini Player", "Mini Oynatıcıyı açmak için tıklayın");
    // Some trays read markup and some do not; an invisible joiner keeps a tag from being one in either.
    return "RavoMusic · " + text.replace("<", "<\u2060").replace("&", "&\u2060");
}

} // namespace

QString playPauseTitle(const MusicStudioViewModel& viewModel) {
    return viewModel.playbackState() == PlaybackState::playing ? ravoText("Pause", "Duraklat")
                                                               : ravoText("Play", "Oynat");
}

// m_rendering is the last member, so it is built after the icons, menu and tray item that
// renderStatusItem() uses, and is destroyed before them.
MenuBarMusicController::MenuBarMusicController(
    MusicStudioViewModel& viewModel, Action onOpenStudio, Action onOpenMiniBar, Action onQuit)
    : m_viewModel(viewModel),
      m_onOpenStudio(std::move(onOpenStudio)),
      m_onOpenMiniBar(std::move(onOpenMiniBar)),
      m_onQuit(std::move(onQuit)),
      m_playingIcon(statusIcon(true)),
      m_restingIcon(statusIcon(false)),
      m_rendering([this] { renderStatusItem(); }) {
    // The tray item does not own the menu. m_menu is declared before it and so outlives it.
    m_statusItem.setContextMenu(&m_menu);
    QObject::connect(&m_statusItem, &QSystemTrayIcon::activated,
        [this](QSystemTrayIcon::ActivationReason reason) { callGuarded([&] { handleClick(reason); }); });
    m_statusItem.show();
}

// The popover has no other owner, and its callbacks use this controller, so it goes while the
// members are still there. If it has already been deleted, the QPointer is null and this does
// nothing.
MenuBarMusicController::~MenuBarMusicController() {
    delete m_popover;
}

void MenuBarMusicController::renderStatusItem() {
    m_statusItem.setIcon(m_viewModel.playbackState() == PlaybackState::playing ? m_playingIcon : m_restingIcon);
    m_statusItem.setToolTip(statusTooltip(m_viewModel.currentTrack()));
    // The tray item points to this one menu, so it is emptied and refilled rather than replaced.
    // Without the clearing, each run would add the items again.
    m_menu.clear();
    appendMenuItems(m_menu, contextMenu());
}

Menu MenuBarMusicController::contextMenu() const {
    return {
        {playPauseTitle(m_viewModel), [this] { m_viewModel.togglePlayPause(); }},
        {ravoText("Next Track", "Sonraki Parça"), [this] { m_viewModel.playNext(true); }},
        {ravoText("Previous Track", "Önceki Parça"), [this] { m_viewModel.playPrevious(); }},
        MenuItem::separator(),
        {ravoText("Open RavoMusic Studio", "RavoMusic Stüdyoyu Aç"), m_onOpenStudio},
        {ravoText("Show Desktop Mini Bar", "Masaüstü Mini Barı Göster"), m_onOpenMiniBar},
        {.title = ravoText("Quit RavoMusic", "RavoMusic'ten Çık"),
            .action = m_onQuit,
            .shortcut = QKeySequence("Ctrl+Q")},
    };
}

void MenuBarMusicController::handleClick(QSystemTrayIcon::ActivationReason reason) {
    // Read before closing, which would make it false. It lets a left click on the icon close an
    // open popover without opening another at once.
    const bool wasOpen = m_popover && m_popover->isVisible();
    closePopover();
    if (reason == QSystemTrayIcon::MiddleClick)
        m_viewModel.togglePlayPause();
    else if (reason == QSystemTrayIcon::Trigger && !wasOpen)
        showPopover();
}

void MenuBarMusicController::showPopover() {
    const auto closingThen = [this](const Action& action) {
        // The action is copied into the closure, since the reference ends with this call while the
        // buttons live on with the popover.
        return [this, action] {
            closePopover();
            action();
        };
    };
    const View content =
        menuBarMusicPopoverView(m_viewModel, closingThen(m_onOpenStudio), closingThen(m_onOpenMiniBar), m_onQuit);
    m_popover = new Popover(content, [this] { m_viewModel.setPopoverVisible(false); });
    m_popover->setWindowTitle("RavoMusic Mini Player");
    m_popover->handle([popover = m_popover.data()](QEvent& event) {
        if (event.type() == QEvent::Close)
            deleteOnceKeysAreHandedBack(*popover);
        return false;
    });
    // Paired with the callback given to the popover above, which sets it back to false.
    m_viewModel.setPopoverVisible(true);

    // Not every tray tells where its icons are.
    const QRect icon = m_statusItem.geometry();
    // Where the icon's place is unknown, a single pixel at the mouse pointer stands in for it.
    m_popover->showAt(icon.isValid() ? icon : QRect(QCursor::pos(), QSize(1, 1)));
}

void MenuBarMusicController::closePopover() {
    if (m_popover)
        m_popover->close();
}

} // namespace ravo
