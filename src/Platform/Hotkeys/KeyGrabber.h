#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;
struct xcb_connection_t;

namespace ravo {

/// A key by its place on the keyboard, as a KEY_ code of Linux, with the modifiers that are held.
struct KeyCombination {
    int key = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
};

/// Hears key combinations whichever window has the focus, over a connection of its own to the X server.
/// Without a server every grab fails. Main thread only.
class KeyGrabber {
public:
    /// `pressed` is called from the event loop with the identifier of the grab.
    explicit KeyGrabber(std::function<void(std::uint32_t)> pressed);
    ~KeyGrabber();

    /// False if the combination is taken, by another program or by this grabber.
    bool grab(std::uint32_t identifier, KeyCombination combination);
    void release(std::uint32_t identifier);

private:
    struct Grab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
        friend bool operator==(Grab, Grab) = default;
    };

    void readEvents();
    std::optional<std::uint32_t> identifierOf(Grab grab) const;
    void ungrab(Grab grab);

    std::function<void(std::uint32_t)> m_pressed;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::uint32_t m_root = 0;
    std::uint32_t m_lastReleaseTime = 0;
    std::map<std::uint32_t, Grab> m_grabs;
};

/// Whether this is an X session, in which every program may see and drive the windows of the others. Any thread.
bool canReachAllWindows();

} // namespace ravo
