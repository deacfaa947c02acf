/*
 * Saves a window's geometry shortly after it was moved or resized, and reads it back as four
 * numbers under the window's name. The event filter only triggers the debouncer, which calls
 * save() once things are quiet.
 */
#include "Platform/Views/FrameAutosave.h"

#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>

namespace ravo {

FrameAutosave::FrameAutosave(QWidget& window, QString name)
    : m_window(window), m_name(std::move(name)), m_save(Clock::system(), Seconds(0.3), [this] { save(); }) {
    window.installEventFilter(this);
}

std::optional<QRect> FrameAutosave::savedFrame() const {
    // X11 coordinates have 16 bits, so anything larger is damage.
    const auto numbers = fromJson<std::vector<std::int16_t>>(UserDefaults::standard().value(m_name));
    // Without exactly four numbers there is no frame, and the caller has to choose one.
    if (!numbers || numbers->size() != 4)
        return std::nullopt;
    return QRect(numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3));
}

bool FrameAutosave::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        m_save.trigger();
    // The window must still get the event itself.
    return false;
}

// The window's state is read when the delay ends. A maximized or full-screen window leaves the
// last ordinary frame stored.
void FrameAutosave::save() const {
    // A run without a display has a small make-believe screen, which must not decide where the window opens next.
    if (m_window.isMaximized() || m_window.isFullScreen() || QGuiApplication::platformName() == "offscreen")
        return;
    const QRect frame = m_window.geometry();
    UserDefaults::standard().set(m_name, Json::Array{frame.x(), frame.y(), frame.width(), frame.height()});
}

// One screen must show the whole part: 60 pixels on each of two screens do not make 100.
bool isReachableOnScreen(const QRect& frame, QSize visiblePart) {
    return std::ranges::any_of(QGuiApplication::screens(), [&](const QScreen* screen) {
        const QRect visible = screen->availableGeometry().intersected(frame);
        return visible.width() >= visiblePart.width() && visible.height() >= visiblePart.height();
    });
}

} // namespace ravo
