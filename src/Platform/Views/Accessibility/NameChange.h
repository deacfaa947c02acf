#pragma once

class QAccessibleInterface;

namespace ravo {

/// Tells a screen reader the new name of the control that has the focus, which it then speaks. Main thread only.
void tellFocusRenamed(QAccessibleInterface* control);

} // namespace ravo
