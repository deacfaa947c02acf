#include "RavoKit/Design/RavoExperienceModeSwitcher.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {
namespace {

using namespace std::chrono_literals;
using namespace RavoGlassTokens;

constexpr QColor ultraTint = rgb(255, 122, 69);
constexpr LocalizedText twoModesHint = text("Switch between Easy (clean) and Pro (full studio) modes · Ctrl+Shift+E",
    "Kolay (sade) ve Pro (tam stüdyo) modları arasında geç · Ctrl+Shift+E");
constexpr LocalizedText threeModesHint = text("Switch between Easy, Pro, and Ultra Studio modes · Ctrl+Shift+E",
    "Kolay, Pro ve Ultra Stüdyo modları arasında geç · Ctrl+Shift+E");

View segment(RavoExperienceMode mode, const TwoWay<RavoExperienceMode>& selection, const QColor& tint, bool isCompact,
    const Live<RavoLanguage>& language) {
    const Live<bool> isSelected = [=] { return selection.get() == mode; };
    const Live<double> highlight = eased(either(isSelected, 0.38, 0.0), 180ms);
    const double titleSize = isCompact ? 10.5 : 11.5;
    const View face =
        row({.spacing = isCompact ? 3.5 : 5}, icon(symbolName(mode)).font(isCompact ? 9.5 : 10, Weight::Semibold),
            label([=] { return title(mode, language()); })
                .font(either(isSelected, Font(titleSize, Weight::Bold), Font(titleSize, Weight::Medium)))
                .shrinksTo(0.85));
    return checkableButton(face, isSelected, [=] { selection.set(mode); })
        .color(either(isSelected, white(), textSecondary))
        .fillWidth(Align::Center)
        .padding(0, 6)
        .background([=] { return faded(tint, highlight()); }, 7)
        .id(rawValue(mode));
}

} // namespace

View RavoExperienceModeSwitcher(const TwoWay<RavoExperienceMode>& selection, std::vector<RavoExperienceMode> modes,
    const QColor& accent, const Live<RavoLanguage>& language) {
    if (modes.empty())
        modes.assign(twoTier.begin(), twoTier.end());
    const bool isCompact = modes.size() > 2;
    const auto segments = viewsOf(modes, [&](RavoExperienceMode mode) {
        return segment(mode, selection, mode == RavoExperienceMode::ultra ? ultraTint : accent, isCompact, language);
    });
    return row({.spacing = 3}, segments).padding(3).background(white(0.07), 9).border(borderSubtle).tooltip([=] {
        return (isCompact ? threeModesHint : twoModesHint)(language());
    });
}

View RavoSidebarToolsDisclosureHeader(
    Live<QString> title, Live<bool> isExpanded, Live<QString> badge, const QColor& tint, Action onToggle) {
    const View face =
        row({.spacing = 6}, icon(either(isExpanded, "chevron.down", "chevron.right")).font(9, Weight::Bold).width(12),
            label(std::move(title)).lines(1), spacer(),
            label(badge).color(textMuted).padding(5.5, 1.5).background(white(0.07), capsule).visible([=] {
                return !isExpanded() && !badge().isEmpty();
            }));
    return button(face, std::move(onToggle)).font(Font::mono(9.5, Weight::Bold)).color(tint).padding(10, 4);
}

} // namespace ravo
