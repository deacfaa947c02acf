/*
 * Builds the language submenu from the entries of languageMenu each time its items are asked for,
 * so the tick follows the current language.
 */
#include "RavoKit/UI/Menu/RavoMenuElement.h"

#include "RavoKit/Design/RavoLanguagePicker.h"

namespace ravo {

RavoMenuElement RavoMenuElement::languageSubmenu(
    Live<RavoLanguage> current, std::function<void(RavoLanguage)> onSelect) {
    const auto items = [current, onSelect] {
        std::vector<RavoMenuElement> rows;
        for (const MenuItem& entry : languageMenu({current, onSelect})) {
            // An element has no checked state, so the tick goes into the title.
            const QString title = entry.isChecked == true ? "✓ " + entry.title : entry.title;
            rows.push_back(entry.isSeparator ? divider() : RavoMenuElement{title, entry.action});
        }
        return rows;
    };
    return submenu([current] { return ravoText("Language", "Dil", current()); }, items);
}

} // namespace ravo
