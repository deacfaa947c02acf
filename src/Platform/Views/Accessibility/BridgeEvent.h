#pragma once

#include <QString>
#include <QVariant>

class QAccessibleInterface;

namespace ravo {

/// Sends an event of the accessibility bus from the object, as Qt's bridge sends its own, on the bridge's connection:
/// for what the bridge leaves untold. Nothing without a reader's bus. Main thread only.
void sendBridgeEvent(QAccessibleInterface& source, const QString& interface, const QString& member,
    const QString& detail = {}, const QVariant& value = QString());

} // namespace ravo
