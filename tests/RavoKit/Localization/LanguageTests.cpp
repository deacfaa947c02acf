/*
 * Checks how a system language tag becomes one of the supported languages, how those languages are
 * named and ordered, and what a switch sets off. The first two tests only compare computed values.
 * The last one changes the shared current language, so a binding, an observer and the stored
 * preference can all be compared after the same switch.
 */
#include "Platform/Base/Observable.h"
#include "Platform/Base/UserDefaults.h"
#include "RavoKit/Localization/RavoText.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(RavoLanguage, MatchesSystemTags) {
    const std::pair<QString, QString> cases[] = {{" EN-us ", "en"}, {"zh-TW", "zh-Hant"}, {"zh-Hant-CN", "zh-Hant"},
        {"zh", "zh-Hans"}, {"pt-AO", "pt-BR"}, {"pt_pt", "pt-PT"}, {"nn-NO", "nb"}, {"nb_NO", "nb"}, {"iw-IL", "he"},
        {"in-ID", "id"}, {"sr-Latn", "none"}, {" ", "none"}};
    // Case, outer spaces and the separator do not matter: " EN-us " gives en and "pt_pt" gives
    // pt-PT. A tag without a match gives an empty optional, written here as "none".
    for (const auto& [tag, code] : cases) {
        const auto language = RavoLanguage::match(tag);
        EXPECT_EQ(language ? language->rawValue() : "none", code) << tag.toStdString();
    }
    EXPECT_EQ(RavoLanguage::resolve({"xx", "tr-TR", "de"}), RavoLanguage::tr);
    // A number is no language code, yet decoding does not throw; it falls back to the language of
    // the system.
    EXPECT_EQ(decodeJson<RavoLanguage>("42"), RavoLanguage::systemResolved());
}

TEST(RavoLanguage, NamesAndOrder) {
    EXPECT_EQ(RavoLanguage(RavoLanguage::de).displayName(), "Deutsch (German)");
    EXPECT_EQ(RavoLanguage(RavoLanguage::en).displayName(), "English");
    EXPECT_EQ(RavoLanguage(RavoLanguage::zhHant).shortCode(), "ZH-TW");
    EXPECT_EQ(RavoLanguage(RavoLanguage::zhHant).locale().script(), QLocale::TraditionalHanScript);
    EXPECT_EQ(RavoLanguage::sortedCases().at(4), RavoLanguage::zhHans);
}

TEST(RavoLanguage, ASwitchIsStoredAnnouncedAndFollowedByBindings) {
    QString shown;
    const Binding label([&] { shown = ravoFormat("{} tracks", "{} parça", 3); });
    std::vector<RavoLanguage> announced;
    const Subscription subscription =
        ravoLanguageDidChange().observe([&](auto language) { announced.push_back(language); });

    RavoLanguage::setCurrent(RavoLanguage::tr);
    processEvents();
    EXPECT_EQ(shown, "3 parça");
    EXPECT_EQ(UserDefaults::standard().value("com.quenlo.preferredLanguage"), Json("tr"));

    RavoLanguage::applyFollowSystem([] { RavoLanguage::setCurrent(RavoLanguage::de); });
    EXPECT_EQ(RavoLanguageSelection::current(), RavoLanguageSelection::system());
    // The en comes from applyFollowSystem itself, before its callback sets de, and the selection
    // still ends as system.
    EXPECT_THAT(announced, testing::ElementsAre(RavoLanguage::tr, RavoLanguage::en, RavoLanguage::de));
}

} // namespace
} // namespace ravo
