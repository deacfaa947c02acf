#pragma once

class QAccessibleEvent;

namespace ravo {

/// Whether a screen reader is told of the change: not of one to the value, text or caret of a view that is not shown,
/// such as a field filled while the page around it is being built. The reader asks for those as the view comes, and
/// Orca took the focus silently from a field's caret, moved as it was filled, once that field had the focus: the focus
/// then came to the place it was already at, and the field's name was never said. Nor that a view shows or hides with
/// the one around it, which is told of, nor a change to the name, description or state of one that has never shown,
/// or of one of Qt's own controls that it frames.
/// That the view takes the focus, and a change of the name, description or state of one that has shown, which a
/// reader keeps from when it last read them, are always told. Main thread only.
bool isToldToReaders(const QAccessibleEvent& event);

/// Has Qt tell screen readers only what `isToldToReaders` lets through. Main thread only, once, after the application
/// is made.
void tellReadersOnlyChangesInSight();

} // namespace ravo
