#pragma once

#include <QStringList>

// The running player as a screen reader sees it over the accessibility bus. Main thread only.

namespace ravo::ScreenReader {

/// The names of a list's rows in sight; none while it is not there.
QStringList rows(const QString& list);
/// Presses the row that shows the text in one of its cells, as activating it in a screen reader does.
void pressRow(const QString& list, const QString& cellText);
/// Sets a field's text as a dictation tool does.
void setText(const QString& field, const QString& text);
/// Moves the focus to the control of that name in sight, as a screen reader does.
void focus(const QString& control);
/// What a screen reader learns of each object in sight with the name, one a line: "slider | Its tooltip |
/// focusable focused | 85 0 100 5", with its value, minimum, maximum and step if it has a value.
QStringList describe(const QString& name);

} // namespace ravo::ScreenReader
