#pragma once

// The controls with which an app offers more or less of its interface. Their owner keeps the state. Main thread only.

#include "Platform/Views/View.h"
#include "RavoKit/Localization/RavoLanguage.h"
#include "RavoKit/Utilities/RavoExperienceMode.h"

namespace ravo {

/// No modes means Easy and Pro. The setter also hears of a click on the mode that is already selected.
View RavoExperienceModeSwitcher(const TwoWay<RavoExperienceMode>& selection, std::vector<RavoExperienceMode> modes,
    const QColor& accent, const Live<RavoLanguage>& language = RavoLanguage::current);

/// The badge shows only while collapsed, and only if it is not empty.
View RavoSidebarToolsDisclosureHeader(
    Live<QString> title, Live<bool> isExpanded, Live<QString> badge, const QColor& tint, Action onToggle);

} // namespace ravo
