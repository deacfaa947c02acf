#pragma once

// Notifications between the processes of a session. Without a session bus nobody hears them.

#include "Platform/Base/Notification.h"

#include <QString>

namespace ravo {

/// Reaches every observer of `name`, in this process too. Any thread.
void postBroadcast(const QString& name, const QString& object = {});

/// Main thread only, which is also where the handler runs.
[[nodiscard]] Subscription observeBroadcast(const QString& name, std::function<void(const QString& object)> handler);

} // namespace ravo
