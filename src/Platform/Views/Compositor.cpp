/*
 * Asks the X server whether the compositor selection of the default screen has an owner; on other
 * platforms the answer is yes without asking. The selection's name must first be turned into an
 * atom, so this waits for two replies, and a failure of either counts as no compositor.
 */
#include "Platform/Views/Compositor.h"

#include "Platform/Base/Allocated.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace ravo {
namespace {

// With DISPLAY set to ":0.1" this is 1, so the selection asked for ends in S1.
int defaultScreen() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return screen;
}

} // namespace

bool hasCompositor() {
    if (QGuiApplication::platformName() != "xcb")
        return true;
    // An X11 compositor announces itself by owning this selection.
    const std::string name = "_NET_WM_CM_S" + std::to_string(defaultScreen());
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atomRequest = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    const auto atom = owned(xcb_intern_atom_reply(connection, atomRequest, nullptr));
    if (!atom)
        return false;
    const auto ownerRequest = xcb_get_selection_owner(connection, atom->atom);
    const auto selection = owned(xcb_get_selection_owner_reply(connection, ownerRequest, nullptr));
    return selection && selection->owner != XCB_NONE;
}

} // namespace ravo
