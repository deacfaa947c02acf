/*
 * Writes language packs into a temporary folder and checks which text the store picks for an
 * English phrase. Each test writes its packs before the first lookup that needs them, since a
 * catalog that was read once stays in use. The lookups cover damaged packs, templates with
 * operands, several folders, related languages and a custom pack.
 */
#include "Platform/Base/Files.h"
#include "RavoKit/Localization/RavoLocalizationStore.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

struct LocalizationStore : testing::Test {
    TemporaryFolder folder;
    RavoLocalizationStore store{{folder.path()}};

    QString lookUp(const QString& en, RavoLanguage language = RavoLanguage::de) {
        return store.resolve({}, en, "", language);
    }
};

TEST_F(LocalizationStore, PrefersTheCompressedPackUnlessItIsDamaged) {
    folder.write("de.json", R"({"Scanned 42 files":"plain"})");
    folder.write("de.json.lzfse", readFile(sourceFile("tests/fuzz/base/corpus/FuzzLzfse/de.json.lzfse")));
    EXPECT_EQ(lookUp("Scanned 42 files"), "42 Dateien gescannt");

    // The pack on disk is now damaged, but the loaded catalog goes on answering until
    // reloadCatalogs; only then does the plain file take over.
    folder.write("de.json.lzfse", "bvx2");
    EXPECT_EQ(lookUp("Scanned 42 files"), "42 Dateien gescannt");
    store.reloadCatalogs();
    EXPECT_EQ(lookUp("Scanned 42 files"), "plain");
}

TEST_F(LocalizationStore, AppliesTheMostSpecificTemplateInOnePass) {
    folder.write("de.json", R"({"templates":{"Moved {0}":"A {0}","Moved {0} to {1}":"B {1} {0} {2}","{0} left":"C {0}",
        "{0}{1} ok":"adjacent","{0}: {1}":"no edge"}})");
    // "Moved {1} to y" fits two templates and the longer one wins. Its operands are "{1}" and "y",
    // giving "B y {1} {2}": an inserted "{1}" is not filled again, and "{2}" has no operand.
    // "Moved " has an empty operand and stays English, as do phrases whose templates have adjacent
    // placeholders or no fixed text at either end.
    const std::pair<QString, QString> cases[] = {{"Moved x", "A x"}, {"Moved {1} to y", "B y {1} {2}"},
        {"3 left", "C 3"}, {"Moved ", "Moved "}, {"ab ok", "ab ok"}, {"a: b", "a: b"}};
    for (const auto& [english, german] : cases)
        EXPECT_EQ(lookUp(english), german);
}

TEST_F(LocalizationStore, MergesFoldersAndFallsBackOnARelative) {
    folder.write("pt-BR.json", R"({"Play":"Tocar","Stop":"Parar","Next":"Próxima","menu.quit":"Sair"})");
    folder.write("later/pt-BR.json", R"({"strings":{"Play":"Reproduzir","Stop":""}})");
    folder.write("pt-PT.json", R"({"Next":"Seguinte"})");
    store.registerSearchDirectory(folder / "later");

    EXPECT_EQ(lookUp("Play", RavoLanguage::ptPT), "Reproduzir");
    // The later folder wins key by key, but its empty "Stop" does not hide "Parar". European
    // Portuguese borrows from the Brazilian pack only what its own lacks.
    EXPECT_EQ(lookUp("Stop", RavoLanguage::ptPT), "Parar");
    EXPECT_EQ(lookUp("Next", RavoLanguage::ptPT), "Seguinte");
    EXPECT_EQ(store.resolve("menu.quit", "Quit", "", RavoLanguage::ptBR), "Sair");
    EXPECT_EQ(lookUp("Play", RavoLanguage::es), "Play");
    EXPECT_EQ(lookUp("Play", RavoLanguage::tr), "Play");
}

TEST_F(LocalizationStore, OverridesWinEverywhereAndSurviveAFailedLoad) {
    store.loadJSONPack(folder.write("mine.json", R"({"Play":"Go"})"));
    // An array is no pack, so loading throws and the earlier "Go" stays in force.
    EXPECT_THROW(store.loadJSONPack(folder.write("bad.json", "[]")), JsonError);
    EXPECT_EQ(lookUp("Play", RavoLanguage::en), "Go");
    store.clearCustomPack();
    EXPECT_EQ(lookUp("Play", RavoLanguage::en), "Play");
}

} // namespace
} // namespace ravo
