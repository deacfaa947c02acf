#pragma once

// Choosing the interface language. Both controls store the choice, then report it to the setter of `selection`.
// Main thread only.

#include "Platform/Views/View.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// For settings pages. Without a title of its own it is called "Language".
View RavoLanguagePicker(
    const TwoWay<RavoLanguage>& selection, bool showTitle, std::optional<Live<QString>> title = std::nullopt);

/// A capsule for headers.
View RavoLanguageMenuButton(const TwoWay<RavoLanguage>& selection);

Qt::LayoutDirection layoutDirection(RavoLanguage language);
View ravoContentLayoutDirection(const View& view, Live<RavoLanguage> language);
View ravoLocaleEnvironment(const View& view, Live<RavoLanguage> language);

} // namespace ravo
