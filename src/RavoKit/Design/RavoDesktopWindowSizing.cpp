#include "RavoKit/Design/RavoDesktopWindowSizing.h"

#include <QScreen>
#include <QWidget>

namespace ravo {

QSize RavoDesktopWindowSizing::resolveMinimumSize(QSize preferredMinimum, QSize screenVisible) {
    return (screenVisible - QSize(24, 40)).expandedTo({880, 520}).boundedTo(preferredMinimum);
}

QSize ravoApplyDesktopMinimumSize(QWidget& window, QSize preferredMinimum) {
    const QSize visible = window.screen() ? window.screen()->availableSize() : QSize(1440, 900);
    window.setMinimumSize(RavoDesktopWindowSizing::resolveMinimumSize(preferredMinimum, visible));
    return window.minimumSize();
}

} // namespace ravo
