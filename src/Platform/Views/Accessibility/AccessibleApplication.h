#pragma once

#include <QAccessibleObject>

class QWidget;

namespace ravo {

/// The program as a screen reader sees it: its windows and, after them, the menus that show. Main thread only.
class AccessibleApplication final : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

/// Tells a screen reader that a menu has opened, as the window it is on the desktop, before its item is chosen: the
/// reader then says the menu and that item. Main thread only.
void tellMenuOpened(QWidget& menu);

} // namespace ravo
