#include "RavoKit/Design/RavoLanguagePicker.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {
namespace {

constexpr LocalizedText languageTitle = text("Language", "Dil");

QString systemEntryTitle(RavoLanguage language) {
    return ravoText("System Language", "Sistem Dili", language) + " (" + RavoLanguage::systemResolved().nativeName()
        + u')';
}

} // namespace

Menu languageMenu(const TwoWay<RavoLanguage>& selection) {
    const bool followsSystem = RavoLanguage::isFollowingSystem();
    const auto followSystem = [selection] {
        RavoLanguage::applyFollowSystem([&] { selection.set(RavoLanguage::systemResolved()); });
    };
    Menu menu{{systemEntryTitle(selection.get()), followSystem, followsSystem}, MenuItem::separator()};
    for (const RavoLanguage language : RavoLanguage::sortedCases()) {
        const auto choose = [selection, language] {
            RavoLanguage::setCurrent(language);
            selection.set(language);
        };
        menu.push_back({language.displayName(), choose, !followsSystem && language == selection.get()});
    }
    return menu;
}

View RavoLanguagePicker(const TwoWay<RavoLanguage>& selection, bool showTitle, std::optional<Live<QString>> title) {
    const Live<QString> name = title.value_or([selection] { return languageTitle(selection.get()); });
    const auto shown = [selection] {
        return RavoLanguage::isFollowingSystem() ? systemEntryTitle(selection.get()) : selection.get().displayName();
    };
    const View picker =
        popUpButton(shown, [selection] { return languageMenu(selection); }).accessibleName(name).id("languagePicker");
    return showTitle ? row({}, label(name), picker) : picker.minWidth(190).maxWidth(260);
}

View RavoLanguageMenuButton(const TwoWay<RavoLanguage>& selection) {
    const View face = row({.spacing = 4}, icon("globe"), label([selection] { return selection.get().shortCode(); }));
    return menuButton(face, [selection] { return languageMenu(selection); })
        .font(11, Weight::Semibold)
        .color(RavoGlassTokens::textPrimary)
        .idealWidth()
        .padding(8, 4)
        .background(RavoGlassTokens::surface2, capsule)
        .border(RavoGlassTokens::borderSubtle)
        .tooltip([selection] { return languageTitle(selection.get()); })
        .id("languageMenu");
}

Qt::LayoutDirection layoutDirection(RavoLanguage language) {
    return language.isRTL() ? Qt::RightToLeft : Qt::LeftToRight;
}

View ravoContentLayoutDirection(const View& view, Live<RavoLanguage> language) {
    return view.direction([language] { return layoutDirection(language()); });
}

View ravoLocaleEnvironment(const View& view, Live<RavoLanguage> language) {
    view.element().track([element = &view.element(), language] { element->setLocale(language().locale()); });
    return view;
}

} // namespace ravo
