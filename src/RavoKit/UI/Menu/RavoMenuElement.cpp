#include "RavoKit/UI/Menu/RavoMenuElement.h"

namespace ravo {

RavoMenuElement RavoMenuElement::languageSubmenu(
    Live<RavoLanguage> current, std::function<void(RavoLanguage)> onSelect) {
    const auto items = [current, onSelect] {
        const RavoLanguage shown = current();
        const RavoLanguage system = RavoLanguage::systemResolved();
        const bool followsSystem = RavoLanguage::isFollowingSystem();
        const auto checked = [](bool isChecked, const QString& title) { return isChecked ? "✓ " + title : title; };

        const QString systemTitle =
            ravoText("System Language", "Sistem Dili", shown) + " (" + system.nativeName() + ")";
        const auto followSystem = [=] { RavoLanguage::applyFollowSystem([&] { onSelect(system); }); };
        std::vector<RavoMenuElement> rows{{checked(followsSystem, systemTitle), followSystem}, divider()};
        for (const RavoLanguage language : RavoLanguage::sortedCases()) {
            const auto choose = [=] {
                RavoLanguage::setCurrent(language);
                onSelect(language);
            };
            rows.push_back({checked(!followsSystem && language == shown, language.displayName()), choose});
        }
        return rows;
    };
    return submenu([current] { return ravoText("Language", "Dil", current()); }, items);
}

} // namespace ravo
