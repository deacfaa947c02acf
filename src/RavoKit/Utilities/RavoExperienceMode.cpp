/*
 * Looks up what to show for a mode in one static table, and picks a mode out of those that an app
 * offers.
 */
#include "RavoKit/Utilities/RavoExperienceMode.h"

#include <algorithm>

namespace ravo {

using enum RavoExperienceMode;

std::span<const RavoExperienceModeRow> enumTable(RavoExperienceMode) {
    static constexpr RavoExperienceModeRow rows[] = {
        {easy, "easy", text("Easy", "Kolay"), "leaf.fill"},
        {pro, "pro", text("Pro", "Pro"), "sparkles"},
        {ultra, "ultra", text("Ultra", "Ultra"), "flame.fill"},
    };
    return rows;
}

QString title(RavoExperienceMode mode, RavoLanguage language) {
    return rowOf(mode).title(language);
}

QString symbolName(RavoExperienceMode mode) {
    return rowOf(mode).symbolName;
}

RavoExperienceMode next(RavoExperienceMode mode, std::span<const RavoExperienceMode> offered) {
    if (offered.empty())
        offered = twoTier;
    // A mode that is last or not offered leaves a distance of 1 or 0 to the end, and both go to
    // the front. With Easy and Pro offered, Pro gives Easy, and so does Ultra.
    const auto position = std::ranges::find(offered, mode);
    return offered.end() - position > 1 ? position[1] : offered.front();
}

RavoExperienceMode clamped(RavoExperienceMode mode, std::span<const RavoExperienceMode> offered) {
    if (std::ranges::count(offered, mode) > 0)
        return mode;
    // Only Ultra has a second choice; any other mode that is not offered becomes the first one
    // offered.
    if (mode == ultra && std::ranges::count(offered, pro) > 0)
        return pro;
    return offered.empty() ? easy : offered.front();
}

} // namespace ravo
