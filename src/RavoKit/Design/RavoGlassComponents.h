#pragma once

// Cards, buttons and fields in the glass look. Main thread only.

#include "Platform/Views/Button.h"
#include "Platform/Views/Containers.h"

namespace ravo {

View RavoGlassCard(double padding, double cornerRadius, View content);

ButtonStyle RavoGlassButtonStyle(Live<bool> isActive = false);
ButtonStyle RavoPrimaryButtonStyle();
/// The emphasised button in a colour of its own.
ButtonStyle RavoTintedButtonStyle(QColor tint);

/// A title after a symbol, in the glass style.
View glassButton(Live<QString> title, Live<QString> symbol, Action action, Live<bool> isActive = false);
View primaryButton(Live<QString> title, Live<QString> symbol, Action action);

/// Dresses a text field or editor.
View ravoGlassInputField(
    const View& field, double cornerRadius = 8, double horizontalPadding = 10, double verticalPadding = 7);

template <typename... Views>
View RavoFlowLayout(int spacing, int lineSpacing, Views... children) {
    return flow({spacing, lineSpacing}, std::move(children)...);
}

} // namespace ravo
