/*
 * Asks the X server for key combinations on its root window and turns the presses it reports into
 * calls with the caller's identifier. A grab enters m_grabs once the server has accepted it under
 * all four lock states. The socket notifier leads to readEvents, which looks each press up in
 * m_grabs and queues the callback on the event loop. The methods that wait for an answer from the
 * server call readEvents themselves, since the notifier may not fire for events already taken off
 * the socket.
 */
#include "Platform/Hotkeys/KeyGrabber.h"

#include "Platform/Base/Allocated.h"
#include "Platform/Base/MainThread.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

namespace ravo {
namespace {

// X keycodes are the kernel's codes plus 8, so KEY_A, 30, is grabbed as 38.
constexpr int keycodeOffset = 8;
constexpr std::uint16_t numLock = XCB_MOD_MASK_2;
/// The server counts the locks as modifiers, so a combination is grabbed under each of their states.
constexpr std::uint16_t lockStates[] = {0, XCB_MOD_MASK_LOCK, numLock, XCB_MOD_MASK_LOCK | numLock};

// Each flag multiplies its mask by 0 or 1, so control with alt gives 4 | 8 = 12.
std::uint16_t modifierMask(KeyCombination keys) {
    return keys.control * XCB_MOD_MASK_CONTROL | keys.shift * XCB_MOD_MASK_SHIFT | keys.alt * XCB_MOD_MASK_1
        | keys.super * XCB_MOD_MASK_4;
}

} // namespace

KeyGrabber::KeyGrabber(std::function<void(std::uint32_t)> pressed)
    : m_pressed(std::move(pressed)), m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {
    // xcb_connect returns an object even on failure. m_notifier then stays null, which no method
    // touches, because grab fails first and release finds no entry.
    if (xcb_connection_has_error(m_connection.get()))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection.get()), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

// Members go in reverse order, so the notifier is gone before xcb_disconnect closes its
// descriptor. The server drops the grabs with the connection.
KeyGrabber::~KeyGrabber() = default;

bool KeyGrabber::grab(std::uint32_t identifier, KeyCombination combination) {
    const Grab grab{std::uint8_t(combination.key + keycodeOffset), modifierMask(combination)};
    if (xcb_connection_has_error(m_connection.get()) || identifierOf(grab))
        return false;

    // Stops at the first refusal, when earlier lock states may already be grabbed. The ungrab
    // below covers all four, and releasing one that was never grabbed is no error.
    const bool isRefused = std::ranges::any_of(lockStates, [&](std::uint16_t locks) {
        const xcb_void_cookie_t request = xcb_grab_key_checked(m_connection.get(), false, m_root,
            grab.modifiers | locks, grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        return owned(xcb_request_check(m_connection.get(), request)) != nullptr;
    });
    if (isRefused)
        ungrab(grab);
    else
        m_grabs.emplace(identifier, grab);
    // Waiting for an answer may have taken events off the socket.
    readEvents();
    return !isRefused;
}

void KeyGrabber::release(std::uint32_t identifier) {
    // An unknown identifier extracts an empty node, so a second release does nothing.
    if (const auto entry = m_grabs.extract(identifier)) {
        ungrab(entry.mapped());
        readEvents();
    }
}

void KeyGrabber::ungrab(Grab grab) {
    for (const std::uint16_t locks : lockStates) {
        const xcb_void_cookie_t request =
            xcb_ungrab_key_checked(m_connection.get(), grab.keycode, m_root, grab.modifiers | locks);
        // Collected here, an error does not turn up later among the events.
        owned(xcb_request_check(m_connection.get(), request));
    }
}

std::optional<std::uint32_t> KeyGrabber::identifierOf(Grab grab) const {
    const auto found = std::ranges::find_if(m_grabs, [grab](const auto& entry) { return entry.second == grab; });
    return found == m_grabs.end() ? std::nullopt : std::optional(found->first);
}

void KeyGrabber::readEvents() {
    while (const auto event = owned(xcb_poll_for_event(m_connection.get()))) {
        const auto& key = *reinterpret_cast<const xcb_key_press_event_t*>(event.get());
        if (event->response_type == XCB_KEY_RELEASE)
            m_lastReleaseTime = key.time;
        // A held key repeats as a release and a press with one time stamp.
        if (event->response_type != XCB_KEY_PRESS || key.time == m_lastReleaseTime)
            continue;
        // Drops the locks and mouse buttons: control under Num Lock arrives as 4 | 16 = 20 and is
        // looked up as 4.
        const std::uint16_t held = key.state & modifierMask({0, true, true, true, true});
        if (const auto identifier = identifierOf({key.detail, held})) {
            // Queued with copies, so a callback may release grabs or destroy the grabber. Calls
            // still waiting are dropped along with m_notifier.
            const auto deliver = [pressed = m_pressed, identifier] { callGuarded([&] { pressed(*identifier); }); };
            QMetaObject::invokeMethod(m_notifier.get(), deliver, Qt::QueuedConnection);
        }
    }
    // A broken connection stays readable and would wake the event loop without end.
    if (xcb_connection_has_error(m_connection.get()))
        m_notifier->setEnabled(false);
}

bool canReachAllWindows() {
    // Under Wayland, an X server shows only the windows of other X programs.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return false;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    return !xcb_connection_has_error(connection.get());
}

} // namespace ravo
