#pragma once

#include "Platform/Views/View.h"

// Text that can be edited or selected, in the inherited font and colour and with no chrome of its own. Given a
// background, an input shows a focus ring. Main thread only.

namespace ravo {

struct FieldOptions {
    Live<QString> placeholder = {};
    /// Masks what is typed and keeps it from being copied.
    bool isSecure = false;
    Action onSubmit = {};
};

/// One line, as wide as it is offered. Every edit is written to `text` at once.
View textField(TwoWay<QString> text, FieldOptions options = {});
/// Many lines, scrolling within the room it is offered.
View textEditor(TwoWay<QString> text);
/// A wrapping label whose text can be selected and copied.
View selectableLabel(Live<QString> text);

} // namespace ravo
