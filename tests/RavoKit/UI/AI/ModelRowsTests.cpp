/*
 * Checks how catalog models and models found on local servers merge into one list of rows, how a
 * picked row becomes a provider, an endpoint and a model id, and which chips describe a row. The
 * helpers make both kinds of model and pass them through the catalog builder. Its rows feed the
 * quick picks and the lookup of the active name, while the endpoint and chip cases use rows made
 * by hand.
 */
#include "RavoKit/UI/AI/ModelChips.h"
#include "RavoKit/UI/AI/ModelChoice.h"
#include "RavoKit/UI/AI/RavoUnifiedCatalogBuilder.h"
#include "support/core/Testing.h"

#include <span>

namespace ravo {
namespace {

using Row = RavoUnifiedModelRowItem;
using testing::ElementsAre;

// The id is provider/name in the case given, so an expected id tells which of two entries that
// differ only in case was kept.
RavoAIModelSpec spec(const QString& provider, const QString& name, const QString& deployment, std::int64_t order = 0) {
    return {.id = provider + u'/' + name,
        .providerId = provider,
        .apiModelId = name,
        .displayName = name,
        .deployment = deployment,
        .sortOrder = order};
}

// A match ties the found model to a catalog entry; without one it is known only by its provider
// and name. The size of 5000 turns up again in the row.
RavoAIDiscoveredLocalModel found(
    const QString& provider, const QString& name, const std::optional<RavoAIModelSpec>& match = {}) {
    return {provider + u'/' + name, provider, name, name, 5000, match};
}

ModelRows rowsOf(const std::vector<RavoAIModelSpec>& models, const DiscoveredLocalModels& discovered = {}) {
    return RavoUnifiedCatalogBuilder::buildRows({.models = models}, discovered, RavoLanguage::en, 16);
}

/// Those after the gateway's own three, with a star if installed.
QStringList idsOf(const ModelRows& rows) {
    QStringList ids;
    // The builder puts the gateway's three rows first even if the catalog has none of them, so
    // there is always something to skip.
    for (const Row& row : std::span(rows).subspan(3))
        ids << row.id + (row.isInstalledLocally ? "*" : "");
    return ids;
}

TEST(ModelRows, TheGatewaysOwnModelsComeFirstAndTakeTheirFactsFromTheCatalog) {
    auto router = spec("Quenlo", "QUENLO-AUTO", "cloud");
    auto agent = spec("quenlo", "quenlo-agent-pro", "cloud");
    // Both entries get a price, but only the agent's row may show it; the router's row stays
    // without one.
    router.pricing = agent.pricing = RavoAIModelPricing{.inputPer1M = 3};
    agent.contextWindow = 9;
    const ModelRows rows = rowsOf({router, agent});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "quenlo/quenlo-auto");
    EXPECT_FALSE(rows[0].pricing);
    // An entry in the catalog replaces the built-in facts even where it says less: the agent loses
    // its tools because its entry names none. The third model has no entry and keeps 128,000 and
    // its tools.
    EXPECT_TRUE(rows[1].pricing && rows[1].contextWindow == 9 && !rows[1].supportsTools);
    EXPECT_TRUE(rows[2].contextWindow == 128'000 && rows[2].supportsTools && !rows[2].supportsReasoning);
    EXPECT_TRUE(rows[1].matches(RavoAIModelFilterCategory::cloud, " VISION "));
}

TEST(ModelRows, EachModelAppearsOnceInItsBand) {
    const auto matched = spec("ollama", "matched", "Local", 2);
    auto tagged = spec("ollama", "tagged", "local", 1);
    tagged.localSpecs = RavoAILocalModelSpecs{.minRamGb = 12, .ollamaTag = "Tag:8b"};
    // Names that differ only in case make one row: alpha and ALPHA, or own, Own and OWN. Installed
    // models come first, then cloud models by name regardless of case, then local ones not
    // installed. An order of INT64_MAX must put its row last and not overflow.
    const ModelRows rows =
        rowsOf({spec("x", "last", "cloud", INT64_MAX), spec("ollama", "absent", "local"), spec("x", "gamma", "cloud"),
                   spec("x", "Beta", "cloud"), spec("x", "alpha", "cloud"), spec("X", "ALPHA", "cloud"), matched,
                   tagged, spec("ollama", "OWN", "local")},
            {found("ollama", "own"), found("ollama", "matched:latest", matched), found("ollama", "Own"),
                found("ollama", "tag:8b")});
    EXPECT_THAT(idsOf(rows),
        ElementsAre("ollama/own*", "ollama/tag:8b*", "ollama/tagged*", "ollama/matched*", "x/alpha", "x/Beta",
            "x/gamma", "ollama/absent", "x/last"));
    EXPECT_EQ(rows[3].ollamaTag, "own");
    EXPECT_EQ(rows[4].sortPriority, 13);
    // The entry counts as installed because its tag, Tag:8b, equals the found tag:8b but for case,
    // and it takes the size from there.
    EXPECT_EQ(rows[5].localSizeBytes, 5000);
    EXPECT_EQ(rows[5].ramFit, RavoAIRamFit::tight);
}

TEST(ModelRows, AModelIsReadyOnlyWhereAPickLeadsToTheServerThatHasIt) {
    const auto cloud = spec("openai", "gpt-5", "cloud");
    auto ofOllama = spec("ollama", "llama", "local");
    ofOllama.localSpecs = RavoAILocalModelSpecs{.ollamaTag = "llama"};
    // Both found models match a catalog entry of another provider. They get rows of their own, and
    // the entries stay unstarred, since picking one of those would lead to a server other than the
    // one that has the model.
    const ModelRows rows =
        rowsOf({cloud, ofOllama}, {found("ollama", "gpt-5", cloud), found("lmstudio", "llama", ofOllama)});
    EXPECT_THAT(idsOf(rows), ElementsAre("ollama/gpt-5*", "lmstudio/llama*", "openai/gpt-5", "ollama/llama"));
}

TEST(ModelChoice, EndpointsComeFromTheCatalogOnlyWhereItSpeaksTheRightFormat) {
    const RavoAIModelCatalogDocument catalog{
        .providers = {
            {.id = "fit", .apiFormat = "openai-compatible", .defaultBaseUrl = "https://a.invalid/", .chatPath = "/c"},
            {.id = "odd", .apiFormat = "own", .defaultBaseUrl = "http://b.invalid", .chatPath = "/d"}}};
    const QString usual = defaultEndpoint(RavoAIProvider::openAI);
    // The slashes of base and path join into one, and FIT finds fit. A cloud provider with a
    // foreign format falls back to the usual endpoint, but a local one keeps its catalog address,
    // and an unknown local one gets port 1234.
    const std::tuple<const char*, bool, QString> cases[] = {{"FIT", false, "https://a.invalid/c"},
        {"odd", false, usual}, {"unknown", false, usual}, {"odd", true, "http://b.invalid/d"},
        {"unknown", true, "http://127.0.0.1:1234/v1/chat/completions"}};
    for (const auto& [provider, isLocal, endpoint] : cases) {
        const Row row{.id = "p/m", .apiModelId = "m", .providerId = provider, .isLocal = isLocal};
        EXPECT_EQ(configSelecting(row, RavoAIProvider::ollamaLocal, catalog),
            (RavoAIConfig{RavoAIProvider::openAI, endpoint, "m"}))
            << provider;
    }
    // For Ollama the tag is what the server is asked for, so it wins over the API id, and a saved
    // model is compared with it without regard to case or outer space.
    const Row tagged{.apiModelId = "m", .providerId = "Ollama", .isLocal = true, .ollamaTag = "m:8b"};
    EXPECT_EQ(configSelecting(tagged, RavoAIProvider::openAI, catalog).model, "m:8b");
    EXPECT_TRUE(isRowSelected(tagged, {.model = " M:8B\n"}));
}

TEST(ModelChoice, AnEarlierCandidateWinsWhateverTheOrderOfTheRows) {
    // The sort orders put gemini before GPT-5 and gemma3 before llama3.2, so picking the first
    // suitable row would give the wrong answers below.
    const ModelRows rows = rowsOf({spec("google", "gemini-2.5-pro", "cloud", 1), spec("OpenAI", "GPT-5", "cloud", 2),
        spec("ollama", "gemma3:12b", "local", 1), spec("ollama", "llama3.2", "local", 2)});
    EXPECT_EQ(quickPickRow(QuickPick::capable, rows).value().id, "OpenAI/GPT-5");
    EXPECT_EQ(quickPickRow(QuickPick::local, rows).value().id, "ollama/llama3.2");
    EXPECT_FALSE(quickPickRow(QuickPick::fast, rows));
    EXPECT_EQ(activeModelName(rows, {.model = " gpt-5 "}), "GPT-5");
    EXPECT_EQ(activeModelName(rows, {.model = " other "}), " other ");
    EXPECT_EQ(activeModelName(rows, {.model = ""}), "Quenlo Auto");
}

TEST(ModelChips, TellPriceMemoryAndAbilities) {
    const auto priced = [](std::optional<double> input, std::optional<double> output = 2) {
        return Row{.pricing = RavoAIModelPricing{.inputPer1M = input, .outputPer1M = output}};
    };
    // The upper bounds are inclusive: 0.35 is still Very Economical and 0.36 is not. Memory is
    // rounded up, 2.5 to 3, and 1e300 stops at the largest 64-bit integer. The file size is shown
    // only when no memory need is known: 500 << 20 bytes make 500 MB.
    const std::pair<Row, const char*> cases[] = {{priced(0, {}), "Free"}, {priced({}), "Very Economical"},
        {priced(0.35), "Very Economical"}, {priced(0.36), "Economical"}, {priced(1.25), "Economical"},
        {priced(4), "Standard"}, {priced(4.01), "Premium"}, {{.supportsVision = true}, "Credits / API|Vision"},
        {{.isManagedAutoRouter = true, .supportsVision = true, .supportsReasoning = true},
            "Smart · Economical|Vision & Deep Thinking"},
        {{.isLocal = true, .minRamGb = 2.5, .localSizeBytes = 1}, "Free · Local|3+ GB RAM"},
        {{.isLocal = true, .minRamGb = 1e300}, "Free · Local|9223372036854775807+ GB RAM"},
        {{.isLocal = true, .minRamGb = 0, .localSizeBytes = 500 << 20, .supportsReasoning = true},
            "Free · Local|500 MB|Deep Thinking"}};
    for (const auto& [row, expected] : cases) {
        QStringList titles;
        for (const ModelChip& chip : modelChips(row, RavoLanguage::en))
            titles << chip.title;
        EXPECT_EQ(titles.join(u'|'), expected);
    }
    // The price chip comes first, so index 1 is the memory chip.
    EXPECT_EQ(modelChips({.minRamGb = 64, .ramFit = RavoAIRamFit::exceeds}, {})[1].tone, ModelChip::Tone::bad);
}

} // namespace
} // namespace ravo
