#include "Platform/Views/Accessibility/TableSelection.h"

#include "Platform/Views/Accessibility/BusRoles.h"
#include "Platform/Views/CellView.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

namespace ravo {
namespace {

const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString selectionInterface = QStringLiteral("org.a11y.atspi.Selection");

QString pathOf(QAccessibleInterface* object) {
    return object ? accessiblePath + u'/' + QString::number(QAccessible::uniqueId(object))
                  : QStringLiteral("/org/a11y/atspi/null");
}

/// The accessible object at the path, if there is one.
QAccessibleInterface* objectAt(const QString& path) {
    if (!path.startsWith(accessiblePath + u'/'))
        return nullptr;
    bool isNumber = false;
    const uint id = path.mid(accessiblePath.size() + 1).toUInt(&isNumber);
    QAccessibleInterface* object = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

/// Whether the object is a painted list's table.
bool isPaintedTable(QAccessibleInterface& object) {
    return object.tableInterface() && dynamic_cast<CellView*>(object.object());
}

/// The interfaces that Qt's bridge names for a table, and the selection.
QStringList interfacesOf(QAccessibleInterface& table) {
    QStringList names{QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("org.a11y.atspi.Component")};
    if (table.actionInterface())
        names << QStringLiteral("org.a11y.atspi.Action");
    names << QStringLiteral("org.a11y.atspi.Table") << selectionInterface;
    return names;
}

/// The cells of the selected rows, row by row, as the table's children: the cells a reader finds selected.
class SelectedCells {
public:
    explicit SelectedCells(QAccessibleTableInterface& table)
        : m_table(table), m_rows(table.selectedRows()), m_columns(std::max(table.columnCount(), 1)) {}

    int count() const { return static_cast<int>(m_rows.size()) * m_columns; }
    QAccessibleInterface* at(int index) const {
        return index >= 0 && index < count() ? m_table.cellAt(m_rows[index / m_columns], index % m_columns) : nullptr;
    }

private:
    QAccessibleTableInterface& m_table;
    QList<int> m_rows;
    int m_columns;
};

/// Stands before the bridge's own object for every accessible object on the bus: it answers what a reader asks of a
/// painted list's selection and of a list box's role, and hands every other question to the bridge as it came.
class SelectionOnBus final : public QDBusVirtualObject {
public:
    explicit SelectionOnBus(QDBusVirtualObject* bridge) : m_bridge(bridge) {}

    QString introspect(const QString& path) const override { return m_bridge ? m_bridge->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (QAccessibleInterface* object = objectAt(message.path())) {
            if (const std::optional<QVariant> role = busRoleAnswer(*object, message))
                return connection.send(message.createReply(*role));
            if (isPaintedTable(*object) && answer(*object, message, connection))
                return true;
        }
        return m_bridge && m_bridge->handleMessage(message, connection);
    }

private:
    static bool answer(QAccessibleInterface& table, const QDBusMessage& message, const QDBusConnection& connection) {
        const QString& member = message.member();
        const QVariantList arguments = message.arguments();
        const auto reply = [&](const QVariant& value) { return connection.send(message.createReply(value)); };
        if (message.interface() == u"org.a11y.atspi.Accessible" && member == u"GetInterfaces")
            return reply(interfacesOf(table));
        const bool asksSelection = !arguments.isEmpty() && arguments.first().toString() == selectionInterface;
        if (message.interface() == u"org.freedesktop.DBus.Properties" && asksSelection) {
            const int count = SelectedCells(*table.tableInterface()).count();
            if (member == u"Get" && arguments.value(1).toString() == u"NSelectedChildren")
                return reply(QVariant::fromValue(QDBusVariant(count)));
            if (member == u"GetAll")
                return reply(QVariantMap{{QStringLiteral("NSelectedChildren"), count}});
            return false;
        }
        if (message.interface() != selectionInterface)
            return false;
        QAccessibleTableInterface& cells = *table.tableInterface();
        const int child = arguments.value(0).toInt();
        const int columns = std::max(cells.columnCount(), 1);
        if (member == u"GetSelectedChild") {
            QDBusArgument reference;
            reference.beginStructure();
            reference << connection.baseService() << QDBusObjectPath(pathOf(SelectedCells(cells).at(child)));
            reference.endStructure();
            return reply(QVariant::fromValue(reference));
        }
        if (member == u"IsChildSelected")
            return reply(child >= 0 && cells.isRowSelected(child / columns));
        // As a click on the row does.
        if (member == u"SelectChild")
            return reply(child >= 0 && cells.selectRow(child / columns));
        // A click selects one row, and nothing takes the selection away but another.
        if (member == u"DeselectSelectedChild" || member == u"DeselectChild" || member == u"SelectAll"
            || member == u"ClearSelection")
            return reply(false);
        return false;
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

/// Stands before the bridge's object once the bridge has put it on the bus, which it does after it has turned
/// accessibility on, and again should it put it there anew.
void standBeforeBridge() {
    QDBusConnection bus(QStringLiteral("a11y"));
    auto* bridge =
        bus.isConnected() ? qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(accessiblePath)) : nullptr;
    if (!bridge || dynamic_cast<SelectionOnBus*>(bridge))
        return;
    bus.unregisterObject(accessiblePath, QDBusConnection::UnregisterTree);
    auto* ours = new SelectionOnBus(bridge);
    ours->setParent(bridge);
    if (!bus.registerVirtualObject(accessiblePath, ours, QDBusConnection::SubPath)) {
        delete ours;
        bus.registerVirtualObject(accessiblePath, bridge, QDBusConnection::SubPath);
    }
}

class Activation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        // The bridge puts its object on the bus just after it has said so.
        QTimer::singleShot(0, [] { standBeforeBridge(); });
    }
};

} // namespace

void offerTableSelection() {
    static Activation activation;
    QAccessible::installActivationObserver(&activation);
    // Should the bridge be on already. Not by asking QAccessible::isActive(): that starts the bridge, and a program
    // whose windows no reader needs yet then shows itself to every reader at once, which waits for it where it cannot
    // answer (as a test waits for a reader).
    QTimer::singleShot(0, [] { standBeforeBridge(); });
}

} // namespace ravo
