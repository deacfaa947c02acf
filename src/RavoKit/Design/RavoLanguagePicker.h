#pragma once

// Choosing the interface language. Each control stores the choice, then reports it to the setter of `selection`.
// Main thread only.

#include "Platform/Views/Menu.h"
#include "Platform/Views/View.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// The system's language, a separator and then every language, with the present choice checked.
Menu languageMenu(const TwoWay<RavoLanguage>& selection);

/// For settings pages. Without a title of its own it is called "Language".
View RavoLanguagePicker(
    const TwoWay<RavoLanguage>& selection, bool showTitle, std::optional<Live<QString>> title = std::nullopt);

/// A capsule for headers.
View RavoLanguageMenuButton(const TwoWay<RavoLanguage>& selection);

Qt::LayoutDirection layoutDirection(RavoLanguage language);

// Have a view and all inside it follow a language.
View ravoContentLayoutDirection(const View& view, Live<RavoLanguage> language);
View ravoLocaleEnvironment(const View& view, Live<RavoLanguage> language);

} // namespace ravo
