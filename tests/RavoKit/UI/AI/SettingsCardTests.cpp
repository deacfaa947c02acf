/*
 * Drives the whole AI settings card in a window against a scripted server and checks what it
 * writes. Clicks and keys go in through the view, and the results come out in three places: the
 * shared config, the list of calls to the host, and the texts and controls on screen. Tests set up
 * server replies and card options first, then show the card and let pending work settle; a Gate
 * holds back a reply where the state in between matters.
 */
#include "Platform/Views/Pressable.h"
#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/UI/AI/RavoAIUnifiedSettingsCard.h"
#include "support/cloud/ScriptedCloud.h"
#include "support/core/Testing.h"
#include "support/views/ViewDriver.h"
#include <QApplication>

namespace ravo {
namespace {

using enum RavoAIProvider;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto ollamaEndpoint = "http://127.0.0.1:11434/api/chat";

struct SettingsCard : testing::Test, ScriptedCloud {
    // The card starts on the gateway with no endpoint or model named, which counts as the
    // automatic pick.
    Observable<RavoAIConfig> config{RavoAIConfig{.provider = quenloCredits}};
    // The test plays the host here: the card reports a key to save or clear, and this value
    // changes only when a test sets it.
    Observable<bool> hasKey;
    QStringList hostCalls;
    // The card takes the members above it, so they must be declared first. The window comes last
    // and is therefore destroyed before the card whose view it shows.
    RavoAIUnifiedSettingsCard card{config, hasKey, [this](const QString& key) { hostCalls << "save " + key; },
        [this] { hostCalls << "clear"; }, [this] { hostCalls << "connect"; }, RavoGlassTokens::accentViolet,
        std::nullopt, credits, catalog};
    const QString gatewayEndpoint = RavoCreditsAccountManager::resolvedGatewayURL() + "/v1/ai/chat/completions";
    std::unique_ptr<Surface> window;

    // Returns without waiting, so that a test can look at the card while replies are still held
    // back.
    void show() { window = showView(scroll(card.view().padding(12)), {480, 1320}); }
    void showSettled() {
        show();
        settle();
    }
    Element& view(const QString& id) { return findView(*window, id); }
    bool has(const QString& id) { return hasView(*window, id); }
    void press(const QString& id) { click(view(id)); }
    bool isChosen(const QString& id) { return dynamic_cast<Pressable&>(view(id)).isChecked().value(); }
    QStringList texts() { return shownTexts(*window); }
    QStringList listedIds() {
        QStringList ids;
        // Only rows that have been built are counted, which in a long list are those in sight.
        for (const Element* row : view("modelList").items())
            ids << row->objectName();
        return ids;
    }
    /// Presses Tab until the focus is in the view, at most as often as the card has controls.
    bool tabTo(const QString& id) {
        for (int step = 0; step < 40; ++step) {
            pressKey(Qt::Key_Tab);
            // The focus may be on a child or on the view itself, and isAncestorOf does not count a
            // widget as its own ancestor.
            if (view(id).isAncestorOf(QApplication::focusWidget()) || &view(id) == QApplication::focusWidget())
                return true;
        }
        return false;
    }
    void expectConfig(RavoAIProvider provider, const QString& endpoint, const QString& model) {
        EXPECT_EQ(encodeJson(config()), encodeJson(RavoAIConfig{provider, endpoint, model}));
    }
    void look(const QString& name) {
        // English comes last and stays set, and the English texts expected after a screenshot rely
        // on that.
        for (const RavoLanguage language : {RavoLanguage::tr, RavoLanguage::en}) {
            RavoLanguage::setCurrent(language);
            keepScreenshot(view("aiSettings"), "card-" + name + u'-' + language.rawValue());
        }
    }
};

TEST_F(SettingsCard, EachQuickPickWritesProviderEndpointAndModel) {
    // With both local servers failing nothing is installed, so the local pick falls back to a
    // recommended model marked Offline.
    server.on("GET /ollama/api/tags", Reply::text("", 500));
    server.on("GET /lmstudio/models", Reply::text("", 500));
    showSettled();
    EXPECT_THAT(shownTexts(view("pickAuto")), Contains("✓ Selected"));
    EXPECT_THAT(shownTexts(view("pickLocal")), IsSupersetOf({"Offline", "Qwen3 8B"}));
    press("pickFast");
    expectConfig(quenloCredits, gatewayEndpoint, "openai/gpt-5-mini");
    EXPECT_THAT(texts(), IsSupersetOf({"Active: GPT-5 mini", "Recommended"}));
    press("pickLocal");
    expectConfig(ollamaLocal, ollamaEndpoint, "qwen3:8b");
    // The provider in force before a pick matters. From the gateway the fast pick stayed on the
    // gateway; from Ollama this one goes straight to the maker's own address, under the provider
    // openAI with a different endpoint.
    press("pickCapable");
    expectConfig(openAI, "https://api.anthropic.com/v1/chat/completions", "claude-sonnet-4-5");
    press("pickAuto");
    expectConfig(quenloCredits, gatewayEndpoint, "quenlo-auto");
}

TEST_F(SettingsCard, EachKindOfRowWritesProviderEndpointAndModel) {
    showSettled();
    EXPECT_THAT(shownTexts(view("pickLocal")), IsSupersetOf({"Ready Locally", "home-made:7b (Ollama)"}));
    press("allModels");
    look("browser");
    // The order of these picks matters. Gemini follows a gateway model and so goes through the
    // gateway with its maker in the model id; gpt-5-mini follows LM Studio, which uses the
    // provider openAI, and so goes directly to OpenAI with the bare id.
    const std::pair<QString, RavoAIConfig> picks[] = {
        {"quenlo/quenlo-agent-pro", {quenloCredits, gatewayEndpoint, "quenlo-agent-pro"}},
        {"google/gemini-2.5-pro", {quenloCredits, gatewayEndpoint, "google/gemini-2.5-pro"}},
        {"ollama/home-made:7b", {ollamaLocal, ollamaEndpoint, "home-made:7b"}},
        {"ollama/llama3.2", {ollamaLocal, ollamaEndpoint, "llama3.2"}},
        {"lmstudio/tiny-chat", {openAI, "http://127.0.0.1:1234/v1/chat/completions", "tiny-chat"}},
        {"openai/gpt-5-mini", {openAI, "https://api.openai.com/v1/chat/completions", "gpt-5-mini"}}};
    for (const auto& [id, expected] : picks) {
        // Searching for the part after the first slash brings the row into sight, since rows out
        // of sight may not exist.
        replaceText(view("modelSearch"), id.section(u'/', 1));
        EXPECT_FALSE(isChosen(id));
        press(id);
        expectConfig(expected.provider, expected.endpointURL, expected.model);
        EXPECT_TRUE(isChosen(id));
    }
}

TEST_F(SettingsCard, AModelCanBeFoundAndPickedWithTheKeyboard) {
    showSettled();
    press("allModels");
    replaceText(view("modelSearch"), "gemini 2.5 pro");
    ASSERT_TRUE(tabTo("category.cloud"));
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(tabTo("google/gemini-2.5-pro"));
    pressKey(Qt::Key_Space);
    // Picking a model must leave the filter chip as it was.
    EXPECT_TRUE(isChosen("category.cloud"));
    expectConfig(quenloCredits, gatewayEndpoint, "google/gemini-2.5-pro");
}

TEST_F(SettingsCard, SearchAndChipsFilterTogetherAndOutlastFoldingAndTheLanguage) {
    showSettled();
    press("allModels");
    press("category.installed");
    EXPECT_THAT(listedIds(), ElementsAre("ollama/home-made:7b", "lmstudio/tiny-chat", "ollama/llama3.2"));
    look("installed");
    // The text fits the name of the server, not that of the model, and the leading space must not
    // matter.
    replaceText(view("modelSearch"), " LM studio");
    EXPECT_THAT(listedIds(), ElementsAre("lmstudio/tiny-chat"));
    press("category.cloud");
    // The search still holds, and its one match is local, so the cloud chip leaves nothing. The 13
    // counts the whole list, not the filtered one.
    EXPECT_THAT(texts(), IsSupersetOf({"No models match this filter.", "Browse & search all models (13 models)"}));
    look("empty");

    // Folding and unfolding takes the browser away and brings it back, and the language change
    // follows, so the search and the chip must be kept outside the views.
    press("allModels");
    press("allModels");
    RavoLanguage::setCurrent(RavoLanguage::tr);
    EXPECT_EQ(typedText(view("modelSearch")), " LM studio");
    EXPECT_TRUE(isChosen("category.cloud"));
    // Only the search goes; the cloud chip stays chosen, and the gateway's router passes it.
    press("clearSearch");
    EXPECT_THAT(shownTexts(view("quenlo/quenlo-auto")),
        IsSupersetOf({"Quenlo Auto (Akıllı Maliyet Yönlendirici)", "Önerilen", "Akıllı · Ekonomik"}));
}

TEST_F(SettingsCard, UpdatingFetchesTheCatalogAndALongListBuildsOnlyWhatIsInSight) {
    showSettled();
    press("allModels");
    press("advanced");
    RavoAIModelCatalogDocument large{.catalogVersion = "<b>2</b>", .ttlSeconds = 3600};
    for (int index = 0; index < 2000; ++index)
        large.models.push_back({.id = formatText("x/{}", index), .apiModelId = QString::number(index)});
    Gate slow;
    // Holding the catalog back keeps the update running long enough to see the disabled button and
    // the busy mark.
    server.on("GET /catalog", Reply::json(encodeJson(large)).heldUntil(slow));
    server.on("GET /lmstudio/models", Reply::text("", 500));
    press("updateModels");
    EXPECT_FALSE(view("updateModels").isEnabled());
    EXPECT_TRUE(has("busy"));
    slow.open();
    settle();
    // The 2005 are the 2000 from the new catalog, the gateway's three and the two found on Ollama,
    // as LM Studio now fails. The version is shown with its tags as plain text.
    EXPECT_THAT(texts(), Contains("<b>2</b> · 2005 models · 2 local installed"));
    EXPECT_LT(listedIds().size(), 8);
    EXPECT_EQ(view("modelList").height(), 260);
    // The new catalog has none of the candidates for these two picks, so they vanish and the
    // remaining two move up side by side.
    EXPECT_FALSE(has("pickFast") || has("pickCapable"));
    EXPECT_EQ(view("pickLocal").mapTo(window.get(), QPoint()).y(), view("pickAuto").mapTo(window.get(), QPoint()).y());
}

TEST_F(SettingsCard, ProviderTilesResetWhatWasTypedAndChooseTheBrowsersChip) {
    showSettled();
    for (const char* id : {"allModels", "ownKey", "advanced"})
        press(id);
    EXPECT_THAT(
        texts(), IsSupersetOf<QString>({portalHost(), "Sign in to Quenlo above — no separate API key needed."}));
    // Typing writes to the config at once and unchanged, with the leading space and even an
    // endpoint that is no address.
    replaceText(view("modelId"), " mine");
    replaceText(view("endpoint"), "nowhere");
    expectConfig(quenloCredits, "nowhere", " mine");
    look("providers");

    // Each tile puts the default endpoint and model in place of the typed ones and moves the
    // browser to the matching chip. Only openAI asks for a key.
    for (const auto& [provider, chip] : {std::pair{quenloCredits, "category.quenlo"},
             {ollamaLocal, "category.installed"}, {openAI, "category.cloud"}}) {
        press(rawValue(provider));
        expectConfig(provider, defaultEndpoint(provider), defaultModel(provider));
        EXPECT_EQ(typedText(view("modelId")), defaultModel(provider));
        EXPECT_TRUE(isChosen(chip));
        EXPECT_EQ(has("apiKey"), provider == openAI);
    }
}

TEST_F(SettingsCard, TheKeyGoesToTheHostAndSurvivesStoreUpdatesWhileItIsTyped) {
    Gate slow;
    connect(healthyAccount());
    // This reply arrives between the two halves of the key. If the update rebuilt the field, the
    // text or the focus would be lost and the second half would go astray.
    server.on("GET /v1/me", Reply::json(encodeJson(overBudgetAccount())).heldUntil(slow));
    show();
    press("ownKey");
    press("openAI");
    replaceText(view("apiKey"), "  ");
    EXPECT_FALSE(view("saveKey").isEnabled() || has("clearKey"));
    typeText("sk-");
    slow.open();
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"42.5 cr", "Ready Locally"}));
    typeText("secret \n");
    // Neither typing nor the line break hands the key over; only the button does, and it trims the
    // outer space.
    EXPECT_THAT(hostCalls, ElementsAre());

    press("saveKey");
    EXPECT_EQ(typedText(view("apiKey")), "");
    EXPECT_THAT(texts(), Contains("API key saved."));
    hasKey.set(true);
    look("key");
    press("clearKey");
    press("connectRavoSavant");
    EXPECT_THAT(hostCalls, ElementsAre("save sk-secret", "clear", "connect"));
    // The key still shows as saved because hasKey has not been changed: the card trusts the host's
    // value, not its own request.
    EXPECT_THAT(texts(), IsSupersetOf({"API key removed.", "Saved securely"}));
    press("openAI");
    EXPECT_THAT(texts(), Not(Contains("API key removed.")));
}

TEST_F(SettingsCard, AHostMayFixTheLanguageAndLeaveActionsOut) {
    // Set before the card is shown, because its view is built then. Without a callback the
    // matching button is left out.
    card.languageOverride = RavoLanguage::tr;
    card.onClearAPIKey = card.onConnectRavoSavant = nullptr;
    hasKey.set(true);
    showSettled();
    press("ownKey");
    press("openAI");
    EXPECT_THAT(texts(), IsSupersetOf({"Bağlı değil", "Tarayıcı Üzerinden Giriş Yap ↗", "Güvenle kayıtlı"}));
    EXPECT_FALSE(has("clearKey") || has("connectRavoSavant"));
}

TEST_F(SettingsCard, TheAccountSectionSignsInEditsCapsAndSignsOut) {
    showSettled();
    press("otherSignIns");
    press("enterConnectionCode");
    replaceText(view("connectionCode"), "bad");
    press("saveConnectionCode");
    settle();
    EXPECT_TRUE(has("accountError"));
    look("refused");
    replaceText(view("connectionCode"), "good");
    press("saveConnectionCode");
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"1,234 cr", "≈ $12.34", "deniz@example.com", "Player Spending"}));

    press("spendingLimits");
    press("editCaps");
    replaceText(view("dailyCap"), "9");
    // The next answer has no budget, so the summary and the button to clear caps go, while the cap
    // being typed must survive the refresh.
    account.currentAppBudget.reset();
    press("refresh");
    settle();
    EXPECT_FALSE(has("budgetSummary") || has("clearCaps"));
    EXPECT_EQ(typedText(view("dailyCap")), "9");

    press("signOut");
    EXPECT_THAT(texts(), Contains("Not connected"));
    EXPECT_FALSE(has("connectionCode") || has("spendingLimits"));
}

TEST_F(SettingsCard, ANarrowCardPutsBelowWhatWouldNotFitBeside) {
    RavoLanguage::setCurrent(RavoLanguage::tr);
    connect(overBudgetAccount());
    window = showView(scroll(card.view().padding(12)), {280, 1600});
    settle();
    for (const char* id : {"ownKey", "advanced"})
        press(id);
    // Places are taken relative to the window, so that views with different parents can be
    // compared.
    const auto frame = [&](const QString& id) {
        return QRect(view(id).mapTo(window.get(), QPoint()), view(id).size());
    };
    for (const char* id : {"balance", "topUp", "usagePage", "signOut", "pickFast", "ollamaLocal", "updateModels"})
        EXPECT_TRUE(frame("aiSettings").contains(frame(id))) << id;
    // The balance gets its ideal width and is not squeezed by what used to stand beside it.
    EXPECT_EQ(view("balance").width(), view("balance").idealSize().width());
    EXPECT_GT(frame("pickFast").top(), frame("pickAuto").bottom());
    look("narrow");
}

TEST_F(SettingsCard, TheCatalogWaitsForTheAccountAndIsLeftAloneOnceTheCardHasGone) {
    Gate slow;
    connect(healthyAccount());
    server.on("GET /v1/me", Reply::json(encodeJson(account)).heldUntil(slow));
    show();
    // The account's answer is still held, and the catalog must not start before it.
    EXPECT_FALSE(catalog.isSyncing());
    // Destroys the view while the answer is pending. Signing in still completes, but the sync that
    // would have followed must not run, so no local models are found.
    window.reset();
    slow.open();
    settle();
    EXPECT_TRUE(credits.isSignedIn());
    EXPECT_TRUE(catalog.discoveredLocalModels().empty());
}

} // namespace
} // namespace ravo
