/*
 * Drives the credits pill and the wallet that opens from it against a scripted server, a recording
 * browser and a clock moved by hand. A test sets the account the server will report, opens the
 * wallet, presses its controls, and then reads the texts, the requests sent or the pages opened.
 * Pages reach the browser, and some replies reach the wallet, on their own time, so those checks
 * wait; settle serves where the work can be run to its end. The open sections and typed texts are
 * followed across refreshes, refusals and closing.
 */
#include "Platform/Views/Clipboard.h"
#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/UI/Credits/CreditsViewParts.h"
#include "RavoKit/UI/Credits/RavoCreditsHeaderPill.h"
#include "support/cloud/ScriptedCloud.h"
#include "support/core/Testing.h"
#include "support/loopback/RecordingBrowser.h"
#include "support/views/ViewDriver.h"

#include <QScreen>
#include <QUrlQuery>

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto saveRoute = "PUT /v1/app-budgets";

// The window is declared last and so goes first, while the account and the browser it uses still
// exist.
struct Wallet : testing::Test, ScriptedCloud {
    RecordingBrowser browser;
    std::unique_ptr<Surface> window;

    void showPill(std::optional<RavoLanguage> language = {}) {
        // The window is low on purpose: the wallet is a popup in a window of its own and needs no
        // room here.
        window = showView(RavoCreditsHeaderPill(credits, accentCyan, language).anchor(Align::Top), {400, 60});
        settle();
    }
    void open() {
        showPill();
        press("creditsPill");
    }
    Element& view(const QString& id) { return findView(*window, id); }
    bool has(const QString& id) { return hasView(*window, id); }
    void press(const QString& id) { click(view(id)); }
    // Reads the wallet only, which must therefore be open; the pill's own texts are left out.
    QStringList texts() { return shownTexts(view("wallet")); }
    bool comesToShow(const QString& wanted) {
        return eventually([&] { return shownTexts(*window).contains(wanted); });
    }
    void look(const QString& name) {
        // Leaves the language at English, whatever it was before, because English comes last.
        for (const RavoLanguage language : {RavoLanguage::tr, RavoLanguage::en}) {
            RavoLanguage::setCurrent(language);
            keepScreenshot(*view("wallet").window(), "wallet-" + name + u'-' + language.rawValue());
        }
    }
    // The pages are the rest of the JSON object, without its closing brace, which is added here.
    // The interval of 3 seconds is how far a test must move the clock before the token is asked
    // for.
    void startDeviceSignIn(const QByteArray& pages) {
        server.on("POST /v1/device/code",
            Reply::json(
                R"({"device_code": "d", "user_code": "ab-12", "expires_in": 90, "interval": 3,)" + pages + '}'));
        press("deviceSignIn");
        ASSERT_TRUE(comesToShow("ab-12"));
    }
    void saveCaps(const QString& daily, const QString& monthly) {
        replaceText(view("dailyCap"), daily);
        replaceText(view("monthlyCap"), monthly);
        press("saveCaps");
    }
};

TEST_F(Wallet, ThePillShowsEachStateOfTheAccount) {
    // Refreshes first, so that an account changed just before the call has reached the pill. The
    // warning mark is expected exactly where the border is not the plain one.
    const auto expectPill = [&](const QString& title, const QColor& dot, const QColor& border, const QString& tooltip) {
        credits.refresh();
        settle();
        EXPECT_THAT(shownTexts(*window), ElementsAre(title));
        EXPECT_EQ(view("health").attributes().box.fill.color(), dot);
        EXPECT_EQ(view("creditsPill").attributes().box.border, border);
        EXPECT_EQ(has("warningMark"), border != borderSubtle);
        EXPECT_EQ(view("creditsPill").attributes().tooltip, tooltip);
    };
    showPill();
    expectPill("Credits", textMuted, borderSubtle, "Connect your " + portalHost() + " shared credits wallet");
    connect(healthyAccount());
    expectPill("1,234 cr", success, borderSubtle, "1,234 cr · deniz@example.com");
    account = lowAccount();
    expectPill("42.5 cr", warning, faded(warning, 0.55), "42.5 cr · deniz@example.com — Your balance is low.");
    // A negative balance is shown as 0 but still coloured as danger, and without an email the
    // portal's host takes its place in the tooltip.
    account = {.availableMicros = -5};
    expectPill("0 cr", danger, faded(danger, 0.65), "0 cr · " + portalHost());
}

TEST_F(Wallet, ALiveBalanceMovesThePillAndTurkishChangesTextsAndNumbersAtOnce) {
    connect(healthyAccount());
    open();
    // A balance pushed in dollars moves pill and wallet without a request: 45.67 dollars are 4,567
    // credits.
    credits.applyLiveBillingBalance(45.67, {});
    EXPECT_EQ(shownTexts(*window).first(), "4,567 cr");
    EXPECT_THAT(texts(), IsSupersetOf({"4,567 cr", "≈ $45.67", "12.5 / 50 cr (25%)", "1,480 cr · No cap"}));
    // Only the daily spending has a cap; the other line says No cap and gets no bar.
    EXPECT_EQ(findViews(*window, "usageBar").size(), 1u);

    RavoLanguage::setCurrent(RavoLanguage::tr);
    EXPECT_EQ(shownTexts(*window).first(), "4.567 kr");
    EXPECT_THAT(texts(), IsSupersetOf({"Quenlo Kredisi", "≈ $45.67", "Player Harcaması", "12,5 / 50 kr (25%)"}));
    press("topUp");
    // The portal page follows the language as well: /kredi in Turkish, and a path under /en below.
    EXPECT_TRUE(eventually([&] { return browser.opened() == QStringList{"https://portal.invalid/kredi"}; }));

    window.reset();
    // The current language is still Turkish, but the one given to the pill wins for the texts and
    // the links.
    showPill(RavoLanguage::en);
    press("creditsPill");
    EXPECT_THAT(texts(), IsSupersetOf({"Quenlo Credits", "Player Spending", "App Spending Caps", "Switch Account"}));
    press("usagePage");
    EXPECT_TRUE(eventually([&] { return browser.opened().contains("https://portal.invalid/en/usage"); }));
}

TEST_F(Wallet, ASecondClickClosesItAndOnlyAStaleAccountIsFetchedAgain) {
    connect(healthyAccount());
    open();
    EXPECT_TRUE(has("wallet"));
    press("creditsPill");
    EXPECT_FALSE(has("wallet"));
    EXPECT_FALSE(credits.isRefreshing());
    // The one request came from showing the pill; opening the wallet on a fresh account adds none.
    EXPECT_EQ(server.requests("GET /v1/me").size(), 1u);

    Gate slow;
    server.on("GET /v1/me", Reply::json(encodeJson(lowAccount())).heldUntil(slow));
    // Now the account is old enough for opening the wallet to fetch it, and the held reply keeps
    // the busy state in view.
    clock.advance(staleAccountAge);
    press("creditsPill");
    EXPECT_TRUE(has("busy"));
    EXPECT_FALSE(view("refreshIcon").isEnabled() || view("refresh").isEnabled());
    look("refreshing");
    slow.open();
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"42.5 cr", "· Held: 3", "Near Cap", "Your balance is low."}));

    press("signOut");
    EXPECT_TRUE(has("browserSignIn"));
    EXPECT_FALSE(credits.manager().savedToken());
}

TEST_F(Wallet, OpeningItFindsThatAnotherAppHasSignedOut) {
    // A second wallet is older than the pill, and the balance that it builds at sign-in is younger.
    const View other = RavoCreditsWalletPopover(credits, accentCyan);
    window = showView(row({.align = Align::Top}, other, RavoCreditsHeaderPill(credits, accentCyan)));
    connect(lowAccount());
    credits.refresh();
    settle();
    EXPECT_TRUE(has("balance"));

    // Removes the token behind the store's back, as another app would. Opening the wallet has to
    // notice, and the second wallet follows because both share the same store.
    credits.manager().clearLocalToken();
    press("creditsPill");
    EXPECT_FALSE(has("balance"));
    EXPECT_EQ(findViews(*window, "browserSignIn").size(), 2u);
}

TEST_F(Wallet, ItScrollsRatherThanLeaveTheScreenOrCoverThePill) {
    connect(overBudgetAccount());
    // The list of warnings exists because the over-budget account brings one. The text is added
    // before opening, so that the account fetched there already has it.
    account.budgetWarnings->push_back({.message = QString("A long warning. ").repeated(60)});
    open();
    // Unfolds the sections to make the wallet too tall for the screen; the last field must still
    // take text.
    for (const char* id : {"editCaps", "switchAccount", "otherSignIns", "enterConnectionCode"})
        press(id);
    replaceText(view("connectionCode"), "last");
    EXPECT_EQ(typedText(view("connectionCode")), "last");
    look("tall");

    const QRect frame = view("wallet").window()->geometry();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame));
    // The middle of the pill stays uncovered, so a second click can still reach it and close the
    // wallet.
    EXPECT_FALSE(frame.contains(view("creditsPill").mapToGlobal(view("creditsPill").rect().center())));
}

TEST_F(Wallet, WhatTheServerSaysIsShownLiterally) {
    connect(overBudgetAccount());
    account.email = "<i>" + QString(60, u'm') + "</i>@example.com";
    account.budgetWarnings->front().message = "<b>x</b>";
    open();
    EXPECT_THAT(texts(), IsSupersetOf({"<b>x</b>", "Cap Reached"}));
    EXPECT_THAT(texts(), Not(Contains("Near Cap")));
    // The width is that of the plain characters, tags included. Read as markup, the text would be
    // a bare x and narrower.
    EXPECT_EQ(findText(*window, "<b>x</b>").width(), textWidth("<b>x</b>", 11));
    // Qt may take a tooltip for rich text, so here the same message has to be escaped.
    EXPECT_TRUE(view("creditsPill").toolTip().contains("&lt;b&gt;x&lt;/b&gt;"));

    server.on("GET /v1/me", Reply::text("<b>down</b> for maintenance, please try again in a few minutes", 503));
    press("refreshIcon");
    settle();
    EXPECT_TRUE(shownTexts(view("accountError")).first().contains("<b>down</b>"));
    look("error");
}

TEST_F(Wallet, TheAppStoreChannelLinksToNoPortal) {
    // The override is shared by the whole process, hence the reset at the end; without it later
    // tests would run as the store channel.
    setDistributionChannelOverride(RavoDistributionChannel::appStore);
    open();
    EXPECT_FALSE(has("topUp") || has("usagePage"));
    // This account has a balance but no budget, which brings the note about the missing cap.
    // Adding credits is offered now, but still no usage page.
    connect({.availableMicros = 5000});
    press("refreshIcon");
    settle();
    EXPECT_THAT(shownTexts(view("topUp")), ElementsAre("Add Credits"));
    EXPECT_FALSE(has("usagePage"));
    EXPECT_THAT(texts(), Contains("No spending cap configured for " + credits.currentAppName() + " yet."));
    look("store");
    setDistributionChannelOverride(std::nullopt);
}

TEST_F(Wallet, SignsInThroughTheBrowser) {
    server.on("POST /v1/connect/token", Reply::json(R"({"access_token": "good"})"));
    open();
    press("browserSignIn");
    EXPECT_FALSE(view("browserSignIn").isEnabled());
    // Cancelling frees the button, and the second attempt below must work as if there had been no
    // first.
    press("cancelSignIn");
    EXPECT_FALSE(credits.isSigningIn() || has("cancelSignIn"));

    press("browserSignIn");
    ASSERT_TRUE(eventually([&] { return has("openSignInPage"); }));
    look("browser");
    const QString page = credits.pendingConnectURL().value();
    press("openSignInPage");
    // The page is opened once by the sign-in itself and once by the button.
    EXPECT_TRUE(eventually([&] { return browser.opened().count(page) == 2; }));

    // The test takes the browser's part: it calls the redirect address found in the page's query
    // and hands back the same state, by which the answer is tied to this attempt.
    const QUrlQuery query{QUrl(page)};
    const HttpCall callback = HttpClient().send(
        {.url = query.queryItemValue("redirect_uri") + "/?code=c&state=" + query.queryItemValue("state")},
        [](const auto&) {}, [](const auto&) {});
    EXPECT_TRUE(comesToShow("1,234 cr"));
    EXPECT_FALSE(has("browserSignIn"));
}

TEST_F(Wallet, SignsInWithADeviceCodeAndOpensOnlyWebPages) {
    open();
    press("otherSignIns");
    // Neither a script nor a file address may be offered or opened, though the code itself can
    // still be copied.
    startDeviceSignIn(R"json("verification_uri": "javascript:go()", "verification_uri_complete": "file:///etc")json");
    EXPECT_FALSE(has("openVerificationPage") || has("openSignInPage") || view("deviceSignIn").isEnabled());
    press("copyCode");
    EXPECT_EQ(clipboardText(), "ab-12");
    press("cancelSignIn");

    const QString page = "https://portal.invalid/device";
    startDeviceSignIn(R"("verification_uri": "https://portal.invalid/device", "verification_uri_complete": "")");
    EXPECT_THAT(texts(), IsSupersetOf({"Copied", "Waiting for device approval in browser…"}));
    look("device");
    press("openVerificationPage");
    // One opening comes from starting the sign-in and one from the button. The exact list also
    // shows that the first attempt opened nothing.
    EXPECT_TRUE(eventually([&] { return browser.opened() == QStringList{page, page}; }));

    // Approval is given only now, and moving the clock by the interval of 3 seconds sets off the
    // next question to the server.
    server.on("POST /v1/device/token", Reply::json(R"({"access_token": "good"})"));
    clock.advance(Seconds(3));
    EXPECT_TRUE(comesToShow("1,234 cr"));
}

TEST_F(Wallet, ARefusedConnectionCodeStaysToBeCorrectedAndAGoodOneFoldsEverything) {
    connect(overBudgetAccount());
    open();
    for (const char* id : {"switchAccount", "otherSignIns", "enterConnectionCode"})
        press(id);
    replaceText(view("connectionCode"), "  ");
    EXPECT_FALSE(view("saveConnectionCode").isEnabled());
    // Added to the two spaces already there, which gives a code that the server refuses. The field
    // keeps it exactly as typed.
    typeText("goo");
    look("switching");
    press("saveConnectionCode");
    settle();
    EXPECT_TRUE(has("accountError"));
    EXPECT_EQ(typedText(view("connectionCode")), "  goo");
    look("refused");

    // The spaces around the good code are dropped before it is used.
    replaceText(view("connectionCode"), " good ");
    press("saveConnectionCode");
    settle();
    EXPECT_TRUE(has("balance"));
    EXPECT_FALSE(has("accountError") || has("browserSignIn"));
    // Success has folded the sections, so each has to be opened again to see that the old code is
    // gone.
    press("switchAccount");
    press("otherSignIns");
    press("enterConnectionCode");
    EXPECT_EQ(typedText(view("connectionCode")), "");
}

TEST_F(Wallet, SavesAndRemovesCaps) {
    connect(healthyAccount());
    open();
    press("editCaps");
    EXPECT_EQ(typedText(view("dailyCap")), "50");
    EXPECT_EQ(typedText(view("monthlyCap")), "");

    // Comma and point together are no number, so nothing at all is sent, not even the valid daily
    // cap. The count of one request below confirms it.
    saveCaps("25", "1,000.5");
    EXPECT_THAT(texts(), Contains("Enter valid non-negative numbers (or leave blank for unlimited)."));
    EXPECT_FALSE(credits.isSavingBudget());
    look("invalid");

    // A zero is sent as null, meaning no cap, and 1 000,5 as 1000.5. The summary then says 1,000,
    // because halves round to even, while the field keeps the text as typed.
    saveCaps("0", "1 000,5");
    ASSERT_TRUE(comesToShow("App limits updated."));
    ASSERT_EQ(server.requests(saveRoute).size(), 1u);
    EXPECT_EQ(Json::parse(server.requests(saveRoute)[0].body),
        Json::parse(R"({"app": "Player", "daily_limit_credits": null, "monthly_limit_credits": 1000.5})"));
    EXPECT_THAT(texts(), Contains("0 / 1,000 cr (0%)"));
    EXPECT_EQ(typedText(view("monthlyCap")), "1 000,5");

    press("clearCaps");
    ASSERT_TRUE(comesToShow("Caps removed."));
    EXPECT_EQ(server.requests("DELETE /v1/app-budgets/Player").size(), 1u);
    EXPECT_EQ(typedText(view("monthlyCap")), "");
    EXPECT_FALSE(has("clearCaps"));
    // The notice already on screen changes language too, so it cannot be stored as finished text.
    RavoLanguage::setCurrent(RavoLanguage::tr);
    EXPECT_THAT(texts(), Contains("Limitler kaldırıldı."));
}

TEST_F(Wallet, AFailedSaveKeepsTheFieldsAndASaveOutlivesThePopover) {
    Gate slow;
    server.on(saveRoute, Reply::text("Out of order", 500).heldUntil(slow));
    connect(healthyAccount());
    open();
    press("editCaps");
    saveCaps("7", "70");
    // Both buttons wait while a save is running, so a second change cannot overtake the first.
    EXPECT_FALSE(view("saveCaps").isEnabled() || view("clearCaps").isEnabled());
    look("saving");
    slow.open();
    settle();
    EXPECT_TRUE(has("accountError"));
    EXPECT_THAT(texts(), Not(Contains("App limits updated.")));
    EXPECT_EQ(typedText(view("dailyCap")), "7");

    // Closing and reopening the editor drops the failed entry and fills the field from the account
    // again.
    press("editCaps");
    press("editCaps");
    EXPECT_EQ(typedText(view("dailyCap")), "50");

    Gate late;
    server.on(saveRoute, Reply::json(R"({"app": "Player"})").heldUntil(late));
    press("saveCaps");
    // Escape closes the wallet with the save still running. The late reply must find nothing of
    // the closed view to touch and must leave no error behind.
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(has("wallet"));
    late.open();
    settle();
    EXPECT_EQ(credits.lastError(), std::nullopt);
}

} // namespace
} // namespace ravo
