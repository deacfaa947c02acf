/*
 * Reaches the X11 window manager over Qt's own XCB connection, by reading properties and by
 * sending client messages to the root window. The public functions first check that there is a
 * connection, because the helpers above them use it unchecked. Changes are requests: nothing here
 * waits to see whether the window manager carries them out.
 */
#include "Platform/Views/WindowManager.h"

#include "Platform/Base/Allocated.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <span>
#include <string>

namespace ravo {
namespace {

// In _NET_WM_DESKTOP this value stands for all desktops at once, where other values are a
// desktop's index.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// A null name makes XCB read the DISPLAY variable, so ":0.1" gives screen 1. If that cannot be
// parsed, the screen stays 0. The host string belongs to the caller, hence the free.
int defaultScreen() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return screen;
}

// Waits for a round trip to the server. The false lets the server create an atom it does not know
// yet, so "none" comes back only when the request gets no reply.
xcb_atom_t atom(std::string_view name) {
    const auto request = xcb_intern_atom(connection(), false, std::uint16_t(name.size()), name.data());
    const auto reply = owned(xcb_intern_atom_reply(connection(), request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The message names the window it is about but is sent to the root, where the substructure masks
// let the window manager pick it up. A value that the caller leaves out is sent as zero.
void ask(WId window, std::string_view request, std::array<std::uint32_t, 2> values) {
    xcb_client_message_event_t message{XCB_CLIENT_MESSAGE, 32, 0, xcb_window_t(window), atom(request)};
    std::ranges::copy(values, message.data.data32);
    xcb_send_event(connection(), false, rootWindow(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

} // namespace

bool hasCompositor() {
    if (!connection())
        return true;
    // An X11 compositor announces itself by owning this selection.
    const auto request = xcb_get_selection_owner(connection(), atom("_NET_WM_CM_S" + std::to_string(defaultScreen())));
    const auto selection = owned(xcb_get_selection_owner_reply(connection(), request, nullptr));
    return selection && selection->owner != XCB_NONE;
}

// The bool becomes the action of _NET_WM_STATE: 1 adds the state and 0 removes it.
void setSkipsTaskbar(const QWidget& window, bool skips) {
    if (connection())
        ask(window.winId(), "_NET_WM_STATE", {skips, atom("_NET_WM_STATE_SKIP_TASKBAR")});
}

void showOnAllDesktops(const QWidget& window) {
    if (connection())
        ask(window.winId(), "_NET_WM_DESKTOP", {allDesktops});
}

void switchToDesktopOf(const QWidget& window) {
    if (!connection() || !window.isVisible())
        return;
    const auto request = xcb_get_property(
        connection(), false, xcb_window_t(window.winId()), atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = owned(xcb_get_property_reply(connection(), request, nullptr));
    // A window that lacks the property is answered with format 0, so there is no desktop to switch
    // to.
    if (!reply || reply->format != 32 || reply->value_len != 1)
        return;
    if (const auto desktop = *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())); desktop != allDesktops)
        ask(rootWindow(), "_NET_CURRENT_DESKTOP", {desktop});
}

void setOtherProgramsHidden(bool areHidden) {
    constexpr std::uint32_t iconicState = 3;
    constexpr std::uint32_t maximumWindows = 4096;
    if (!connection())
        return;
    const auto request = xcb_get_property(
        connection(), false, rootWindow(), atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, maximumWindows);
    const auto list = owned(xcb_get_property_reply(connection(), request, nullptr));
    if (!list)
        return;
    for (const xcb_window_t window :
        std::span(static_cast<xcb_window_t*>(xcb_get_property_value(list.get())), list->value_len)) {
        // Qt knows the ids of this process's own widgets, so these windows are left as they are.
        if (QWidget::find(window))
            continue;
        if (areHidden)
            ask(window, "WM_CHANGE_STATE", {iconicState});
        else
            xcb_map_window(connection(), window);
    }
    // Mapping a window is only queued, unlike ask(), which flushes by itself.
    xcb_flush(connection());
}

} // namespace ravo
