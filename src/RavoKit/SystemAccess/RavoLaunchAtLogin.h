#pragma once

/// The running app's own autostart entry. Any thread.
namespace ravo::RavoLaunchAtLogin {

/// False too if the user switched the entry off in the desktop's settings.
bool isEnabled();
/// Whether it worked.
bool setEnabled(bool isEnabled);

} // namespace ravo::RavoLaunchAtLogin
