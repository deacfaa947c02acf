#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Base/Notification.h"

namespace ravo {

/// Asks the app to show its studio window, or to make it anew.
Notification<>& ravoReopenStudioWindow();

/// Launching and reopening, for an app with one main window. Main thread only.
class RavoAppActivationDelegate {
public:
    explicit RavoAppActivationDelegate(Clock& clock = Clock::system()) : m_activation(clock) {}
    virtual ~RavoAppActivationDelegate() = default;

    virtual void applicationDidFinishLaunching();
    /// For when the user starts the app while it is running.
    virtual bool applicationShouldHandleReopen(bool hasVisibleWindows);

    /// Restores and activates the first window that is no panel.
    static void bringStudioWindowToFront();

private:
    Timer m_activation;
};

} // namespace ravo
