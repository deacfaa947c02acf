/*
 * Tests the model catalog from its JSON form up to the store that a user interface reads. The
 * document tests cover decoding, lookup and derived values. The fixture's tests then run a
 * registry against a local server, a temporary folder and a manual clock: it takes its document
 * from memory, the cache or the shipped copy, asks the server again when the lifetime is over, and
 * keeps a record of that on disk. The last test adds models found on local servers.
 */
#include "ChatFixture.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/UserDefaults.h"
#include "RavoKit/Cloud/AI/RavoAIModelCatalogStore.h"

namespace ravo {
namespace {

using Registry = RavoAIModelRegistry;
using Document = RavoAIModelCatalogDocument;
using enum RavoAICatalogOrigin;

// Starts from the shipped document because one without models is refused. The encoding is
// indented, as the cached file is later compared with it byte for byte.
QByteArray catalog(const QString& version, int ttlSeconds = 60) {
    Document document = Registry::loadBundledFallback();
    document.catalogVersion = version;
    document.ttlSeconds = ttlSeconds;
    return encodeJson(document, {.pretty = true});
}

TEST(CatalogDocument, ShipsTheModelsOfTheQuickPicks) {
    const Document shipped = Registry::loadBundledFallback();
    for (const char* id :
        {"quenlo/quenlo-auto", "openai/gpt-5-mini", "openai/gpt-5", "google/gemini-2.5-flash", "google/gemini-2.5-pro",
            "anthropic/claude-sonnet-4-5", "ollama/qwen3:8b", "ollama/llama3.2", "ollama/gemma3:12b"}) {
        ASSERT_TRUE(shipped.model(id)) << id;
        EXPECT_TRUE(shipped.provider(shipped.model(id)->providerId)) << id;
    }
    // Even a bundle without files yields a document, recognisable by this version.
    const TemporaryFolder empty;
    EXPECT_EQ(Registry::loadBundledFallback(Bundle(empty.path())).catalogVersion, "fallback");
}

TEST(CatalogDocument, IsRejectedForOneBadModel) {
    const QByteArray good = encodeJson(Registry::loadBundledFallback());
    // Each edit replaces all occurrences of its text. Those ending in "old": push the original
    // value behind an unknown key, so the JSON stays well formed and just the new value is judged.
    // Unknown keys and a null price are accepted; a missing key, a 0 for a boolean, a fraction for
    // a whole number or a list for the strengths is not.
    const std::tuple<const char*, const char*, bool> edits[] = {{R"("tags":)", R"("tagz":)", false},
        {R"("webSearch":false)", R"("webSearch":0)", false}, {"40960", "2.5", false},
        {R"("tags":)", R"("pricing":{"currency":"USD"},"tags":)", false},
        {R"("tags":)", R"("pricing":{"currency":"USD","inputPer1M":null,"freeTierAvailable":true},"new":1,"tags":)",
            true},
        {R"("strengths":)", R"("strengths":"fast","old":)", false},
        {R"("strengths":)", R"("strengths":[],"old":)", false},
        {R"("strengths":)", R"("strengths":{"tr":[],"en":[]},"old":)", true}};
    for (const auto& [from, to, isAccepted] : edits)
        EXPECT_EQ(tryDecodeJson<Document>(QByteArray(good).replace(from, to)).has_value(), isAccepted) << to;
}

TEST(CatalogSyncRecord, KnowsOnlyItsOwnOrigins) {
    // The origin must match in spelling and case, and the source address may not be missing. The
    // ETag may be absent or null, which mean the same.
    const std::pair<const char*, bool> records[] = {{R"({"sourceUrl":"u","origin":"localCache"})", true},
        {R"({"sourceUrl":"u","origin":"LocalCache"})", false}, {R"({"sourceUrl":"u","origin":"cache"})", false},
        {R"({"sourceUrl":"u","origin":2})", false}, {R"({"etag":"e","origin":"remote"})", false}};
    for (const auto& [text, isAccepted] : records)
        EXPECT_EQ(tryDecodeJson<RavoAIModelSyncMeta>(text).has_value(), isAccepted) << text;
    EXPECT_EQ(decodeJson<RavoAIModelSyncMeta>(R"({"etag":null,"sourceUrl":"u","origin":"bundled"})"),
        (RavoAIModelSyncMeta{.sourceUrl = "u", .origin = bundled}));
}

TEST(CatalogDocument, LooksUpAndFilters) {
    const Document document{.providers = {{.id = "p"}},
        .models = {{.id = "a", .providerId = "p", .aliases = {"B"}, .recommendedFor = {"chat"}},
            {.id = "b",
                .providerId = "q",
                .apiModelId = "api",
                .deployment = "local",
                .capabilities = {.vision = true}}}};
    // Lookup trims, ignores case and takes the first match in order, so the alias "B" of the first
    // model wins over the id "b" of the second.
    EXPECT_EQ(document.model(" b\n"), &document.models[0]);
    EXPECT_EQ(document.model("API"), &document.models[1]);
    EXPECT_FALSE(document.model(" "));
    EXPECT_TRUE(document.provider("P"));
    // Unlike a model's, a provider's id isn't trimmed.
    EXPECT_FALSE(document.provider(" p"));

    // Provider and deployment are compared without regard to case, but a recommendation must match
    // exactly, so "Chat" finds nothing. An empty filter lets both models through.
    const std::pair<RavoAIModelFilter, QString> filters[] = {{{}, "ab"}, {{.providerId = "P"}, "a"},
        {{.deployment = "LOCAL"}, "b"}, {{.recommendedFor = "chat"}, "a"}, {{.recommendedFor = "Chat"}, ""},
        {{.requiringToolCalling = true}, ""}, {{.requiringVision = true}, "b"}};
    for (const auto& [filter, expected] : filters) {
        QString ids;
        for (const auto& model : document.modelsMatching(filter))
            ids += model.id;
        EXPECT_EQ(ids, expected);
    }
}

TEST(CatalogDocument, DerivesFitPriceAndWording) {
    RavoAIModelSpec model{.deployment = "Local"};
    // Without local specs the model counts as a cloud one, whatever its deployment says.
    EXPECT_EQ(model.ramFit(64), RavoAIRamFit::cloud);
    model.localSpecs = RavoAILocalModelSpecs();
    EXPECT_EQ(model.ramFit(12), RavoAIRamFit::comfortable);
    EXPECT_EQ(model.ramFit(8), RavoAIRamFit::tight);
    EXPECT_EQ(model.ramFit(7.9), RavoAIRamFit::exceeds);
    model.localSpecs->minRamGb = 16;
    // The limit for a comfortable fit rises with the minimum: 12 was enough for the default specs,
    // but with a minimum of 16 even 23 is tight.
    EXPECT_EQ(model.ramFit(23), RavoAIRamFit::tight);

    // A price for cached input doesn't matter here, and a free tier alone doesn't make a priced
    // model free.
    EXPECT_TRUE((RavoAIModelPricing{.outputPer1M = 0, .cachedInputPer1M = 1}.isFree()));
    EXPECT_FALSE((RavoAIModelPricing{.inputPer1M = 0.5, .freeTierAvailable = true}.isFree()));
    EXPECT_EQ((RavoAILocalizedText{"", "en"}.resolved(RavoLanguage::tr)), "en");
    EXPECT_EQ((RavoAILocalizedText{"tr", "en"}.resolved(RavoLanguage::tr)), "tr");
    EXPECT_EQ((RavoAILocalizedText{"tr", "en"}.resolved(RavoLanguage::de)), "en");
}

// The order is the argument, the environment variable, the stored setting, then the default. A
// blank one is passed over, and the chosen one is trimmed but keeps its trailing slash.
TEST(CatalogAddress, ComesFromTheFirstSettingThatIsNotBlank) {
    qputenv("QUENLO_AI_MODELS_URL", " ");
    EXPECT_EQ(Registry::resolvedCatalogURL(" "), Registry::defaultCatalogURL());
    UserDefaults::standard().set(Registry::catalogURLDefaultsKey, " stored/\n");
    EXPECT_EQ(Registry::resolvedCatalogURL(), "stored/");
    qputenv("QUENLO_AI_MODELS_URL", "variable");
    EXPECT_EQ(Registry::resolvedCatalogURL(), "variable");
    EXPECT_EQ(Registry::resolvedCatalogURL("own"), "own");
    // Both settings belong to the whole process and would otherwise reach later tests.
    qunsetenv("QUENLO_AI_MODELS_URL");
    UserDefaults::standard().remove(Registry::catalogURLDefaultsKey);
}

struct ModelRegistry : testing::Test {
    static constexpr auto endpoint = "GET /models.json";

    TemporaryFolder folder;
    ManualClock clock;
    LoopbackServer server;
    // Made by restarted(), which uses the folder, the clock and the server, so these have to stay
    // above it.
    Registry registry = restarted();

    // Stands for a new start of the application: what was in memory is gone, while the folder, the
    // clock and the server carry on.
    Registry restarted() { return Registry({folder / "AI", server.url("/models.json"), HttpClient(clock)}); }
    // Waits for the answer and tells whether it brought a new document. False covers a lifetime
    // not yet over, an unchanged document and a failure alike.
    bool sync(bool force = false) {
        Awaited<bool> updated;
        const auto call = registry.syncIfNeeded(force, [&](const auto&, bool isNew) { updated.done()(isNew); });
        return updated.result();
    }
    // The stray slashes and the /v1 that is already there must still lead to /api/tags and
    // /v1/models.
    LocalServerAddresses localServers() const { return {server.url("//"), server.url("/v1")}; }
};

TEST_F(ModelRegistry, FallsBackFromTheCacheToTheShippedCatalog) {
    folder.write("AI/models.json", catalog("cached"));
    // A cached document without a record gets one made up from the registry's address and the
    // document's version. Reading alone doesn't write it to disk.
    EXPECT_EQ(registry.loadCurrent().meta,
        (RavoAIModelSyncMeta{
            .sourceUrl = server.url("/models.json"), .catalogVersion = "cached", .origin = localCache}));
    EXPECT_FALSE(fileExists(registry.metaFileURL()));

    folder.write("AI/sync-meta.json", R"({"etag":"1","sourceUrl":"","origin":"remote"})");
    EXPECT_EQ(restarted().loadCurrent().meta.etag, "1");
    // Broken JSON and a document without models are equally unusable. The stored ETag must go with
    // them, or a 304 could confirm a document that the registry doesn't have.
    for (const QByteArray& unusable : {QByteArray("{"), encodeJson(Document())}) {
        folder.write("AI/models.json", unusable);
        const auto current = restarted().loadCurrent();
        EXPECT_EQ(current.document, Registry::loadBundledFallback());
        EXPECT_EQ(current.meta.origin, bundled);
        EXPECT_FALSE(current.meta.etag);
    }
}

TEST_F(ModelRegistry, RevalidatesOnceTheLifetimeIsOver) {
    server.onEach(endpoint,
        {Reply::json(catalog("1")).header("ETag", "\"a\""), Reply::text("", 304), Reply::json(catalog("2", 1000))});
    EXPECT_TRUE(sync());
    EXPECT_EQ(readFile(registry.modelsFileURL()), catalog("1"));
    RavoAIModelSyncMeta expected = registry.loadCurrent().meta;
    EXPECT_EQ(expected.origin, remote);

    registry = restarted();
    // The document asks for 60 seconds, but no request is sent before 300 have passed. The restart
    // above means that the time of the last check comes from disk.
    clock.advance(Seconds(299));
    EXPECT_FALSE(sync());
    EXPECT_EQ(server.requests().size(), 1u);
    clock.advance(Seconds(1));
    EXPECT_FALSE(sync());
    EXPECT_EQ(server.requests().at(1).header("If-None-Match"), "\"a\"");
    // A 304 changes nothing but the time of the check, and that is saved, as a registry started
    // afresh shows.
    expected.lastCheckedAt = formatIso8601(clock.now());
    EXPECT_EQ(restarted().loadCurrent().meta, expected);

    // Forcing skips the lifetime, which has just begun again, and sends no ETag, so the server has
    // to give the whole document.
    EXPECT_TRUE(sync(true));
    EXPECT_EQ(server.requests().at(2).header("If-None-Match"), "");
    EXPECT_EQ(registry.loadCurrent().meta.etag, "\"a\"");
    // A lifetime above the minimum is kept as given: after 999 of 1000 seconds there is still no
    // need to ask.
    clock.advance(Seconds(999));
    EXPECT_FALSE(sync());
}

TEST_F(ModelRegistry, ChangesNothingAfterABadAnswer) {
    const auto before = registry.loadCurrent();
    // An error status with a good body, an object without the required keys, a document without
    // models and a good body cut short are all refused.
    for (const Reply& reply : {Reply::json(catalog("1"), 500), Reply::json("{}"), Reply::json(encodeJson(Document())),
             Reply::stream().chunk(catalog("1")).cutOff()}) {
        server.on(endpoint, reply);
        EXPECT_FALSE(sync());
        EXPECT_EQ(registry.loadCurrent(), before);
    }
    // The clock never moved, so a failed attempt doesn't count as a check: the next call asks
    // again at once.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_FALSE(fileExists(folder / "AI"));
}

TEST_F(ModelRegistry, WritesNoRecordOfADocumentThatIsNotOnDisk) {
    // A directory in the place of the file makes writing the document fail, while the download
    // itself works.
    createDirectories(registry.modelsFileURL());
    server.onEach(endpoint, {Reply::json(catalog("1")).header("ETag", "a"), Reply::text("", 304)});
    EXPECT_TRUE(sync());
    clock.advance(Seconds(300));
    EXPECT_FALSE(sync());
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(registry.loadCurrent().document.catalogVersion, "1");
    // The document lives in memory only. A record on disk would describe one that the next start
    // can't find, and its ETag could then bring a 304 with nothing to show.
    EXPECT_FALSE(fileExists(registry.metaFileURL()));
}

TEST_F(ModelRegistry, FeedsTheStoreWithTheCatalogAndTheLocalModels) {
    server.on(endpoint, Reply::json(catalog("1")));
    server.on("GET /api/tags",
        Reply::json(R"({"models":[{"name":"qwen3:8b","size":5000000000},{"name":""},{"name":"own"}]})"));
    server.on("GET /v1/models", Reply::json(R"({"data":[{"id":"GPT-5","size":1},{"id":"own"}]})"));
    RavoAIModelCatalogStore store(registry, localServers());
    // Expects a refresh to be under way already, waits for its end and returns the local models,
    // with 0 standing for an unknown size.
    const auto settled = [&] {
        EXPECT_TRUE(store.isSyncing());
        EXPECT_TRUE(eventually([&] { return !store.isSyncing(); }));
        QStringList rows;
        for (const auto& model : store.discoveredLocalModels())
            rows << formatText("{}|{}|{}", model.id, model.displayName, model.sizeBytes.value_or(0));
        return rows;
    };

    store.refresh({});
    // Comes while the first refresh is running and joins it, even though it is forced; the single
    // catalog request counted below shows that.
    store.refresh({.force = true});
    // The nameless entry is dropped. A model known to the catalog gets its proper name, an unknown
    // one its own name with the server's. The second server's size is not taken over, so its rows
    // end in 0.
    const QStringList all{"ollama/qwen3:8b|Qwen3 8B|5000000000", "ollama/own|own (Ollama)|0", "lmstudio/GPT-5|GPT-5|0",
        "lmstudio/own|own (LM Studio)|0"};
    EXPECT_EQ(settled(), all);
    EXPECT_EQ(store.document().catalogVersion, "1");
    EXPECT_EQ(store.meta().origin, remote);
    EXPECT_EQ(server.requests(endpoint).size(), 1u);

    server.on("GET /api/tags", Reply::silence());
    // Without discovery the silent server isn't asked, and the models found before stay.
    store.refresh({.discoverLocal = false});
    EXPECT_EQ(settled(), all);
    store.refresh({});
    // The request has to be on its way before the clock moves, or the time wouldn't count towards
    // its timeout.
    ASSERT_TRUE(eventually([&] { return server.requests("GET /api/tags").size() == 2; }));
    clock.advance(Seconds(1.5));
    // Giving up on one server removes just its two models; those of the server that answered
    // remain.
    EXPECT_EQ(settled(), all.mid(2));
}

} // namespace
} // namespace ravo
