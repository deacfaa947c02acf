#pragma once

// How much of its interface an app shows. Any thread.

#include "Platform/Base/EnumNames.h"
#include "RavoKit/Localization/RavoText.h"

#include <array>

namespace ravo {

enum class RavoExperienceMode { easy, pro, ultra };

inline constexpr std::array twoTier{RavoExperienceMode::easy, RavoExperienceMode::pro};
inline constexpr std::array threeTier{RavoExperienceMode::easy, RavoExperienceMode::pro, RavoExperienceMode::ultra};

struct RavoExperienceModeRow {
    RavoExperienceMode value;
    const char* rawValue;
    LocalizedText title;
    const char* symbolName;
};

std::span<const RavoExperienceModeRow> enumTable(RavoExperienceMode);

QString title(RavoExperienceMode mode, RavoLanguage language = RavoLanguage::current());
QString symbolName(RavoExperienceMode mode);

constexpr bool isEasy(RavoExperienceMode mode) {
    return mode == RavoExperienceMode::easy;
}

constexpr bool isAtLeastPro(RavoExperienceMode mode) {
    return !isEasy(mode);
}

constexpr bool isUltra(RavoExperienceMode mode) {
    return mode == RavoExperienceMode::ultra;
}

/// The offered mode after this one, wrapping round. None offered means Easy and Pro.
RavoExperienceMode next(RavoExperienceMode mode, std::span<const RavoExperienceMode> offered);
/// The nearest offered mode.
RavoExperienceMode clamped(RavoExperienceMode mode, std::span<const RavoExperienceMode> offered);

} // namespace ravo
