#pragma once

class QAccessibleInterface;

namespace ravo {

/// Tells a screen reader that a table's rows have all changed at once, however many came, went or moved: in Qt's own
/// form, and on the accessibility bus. Main thread only.
void tellTableReset(QAccessibleInterface* table);

} // namespace ravo
