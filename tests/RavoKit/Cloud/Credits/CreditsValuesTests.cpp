/*
 * Checks the parts of the credits code that need no gateway: the profile and its health, the
 * distribution channel, the token file and the judging of a sign-in callback. Each test feeds in
 * plain values, such as JSON, environment entries, files or a raw request, and compares the
 * result. The cases mark the exact points where a result changes and which source wins when
 * several disagree.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Cloud/Credits/SignInCallback.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using Profile = RavoCreditAccountProfile;

constexpr auto most = std::numeric_limits<std::int64_t>::max();

TEST(CreditsProfile, MissingKeysTakeDefaultsAndSumsSaturate) {
    EXPECT_EQ(decodeJson<Profile>("{}"), Profile{.portalUrl = RavoCreditsAccountManager::defaultPortalURL()});
    // The balance is available plus held, which would overflow by 5 here and stops at the maximum
    // instead. A negative credit unit becomes 1.
    const auto rich =
        decodeJson<Profile>(R"({"available_micros": 9223372036854775807, "held_micros": 5, "credit_unit_micros": -5})");
    EXPECT_EQ(rich.balanceMicros, most);
    EXPECT_EQ(rich.creditUnitMicros, 1);
    // One budget without its app makes the whole profile fail to decode.
    EXPECT_FALSE(tryDecodeJson<Profile>(R"({"app_budgets": [{}]})"));
}

TEST(CreditsProfile, ALiveBalanceRoundsAndPrefersDollars) {
    const Profile before{.heldMicros = 10, .availableMicros = 77};
    // Each case holds dollars, credits, the expected micros and whether that is low. 12.3456789
    // dollars round to 12,345,679 micros and the credits are ignored. NaN dollars give way to 5.5
    // credits at 1000 micros each, 5500. A balance is low below 2 dollars, and infinite dollars
    // without credits leave the 77 as it was.
    const std::tuple<std::optional<double>, std::optional<double>, std::int64_t, bool> cases[] = {
        {12.3456789, 1, 12'345'679, false}, {-3, {}, 0, true}, {NAN, 5.5, 5500, true}, {1.999999, {}, 1'999'999, true},
        {2, {}, 2'000'000, false}, {1e305, {}, most, false}, {INFINITY, {}, 77, false}};
    for (const auto& [dollars, credits, micros, isLow] : cases) {
        EXPECT_EQ(before.updatingBalance(dollars, credits).availableMicros, micros);
        EXPECT_EQ(before.updatingBalance(dollars, credits).lowBalance, isLow) << micros;
    }
}

TEST(CreditsProfile, HealthFollowsBalanceCapsAndWarnings) {
    using enum RavoCreditsHealthStatus;
    // Another app's exceeded budget does not matter, and app names match without regard to case.
    // Spending 8 of 10 reaches the warning ratio of 0.8, while 0.79 does not. A limit of 0 means
    // no limit, and a warning of any milder severity still counts as a warning.
    const std::pair<const char*, RavoCreditsHealthStatus> cases[] = {
        {R"("available_micros": 0)", critical},
        {R"("low_balance": true)", warning},
        {R"("app_budgets": [{"app": "Other", "exceeded": true}])", healthy},
        {R"("app_budgets": [{"app": "MINE", "exceeded": true}])", critical},
        {R"("current_app_budget": {"app": "x", "daily_limit_credits": 10, "spent_today_credits": 8})", warning},
        {R"("current_app_budget": {"app": "x", "daily_limit_credits": 0, "spent_today_credits": 8})", healthy},
        {R"("current_app_budget": {"app": "x", "monthly_ratio": 0.79})", healthy},
        {R"("budget_warnings": [{"kind": "k", "severity": "Critical", "message": ""}])", critical},
        {R"("budget_warnings": [{"kind": "k", "severity": "info", "message": ""}])", warning},
    };
    for (const auto& [members, health] : cases)
        EXPECT_EQ(
            decodeJson<Profile>(QByteArray(R"({"available_micros": 1, )") + members + '}').healthFor("Mine"), health)
            << members;
}

TEST(DistributionChannel, BundleThenEnvironmentThenInstallation) {
    using enum RavoDistributionChannel;
    const TemporaryFolder folder;
    const Bundle silent(folder.path());
    QProcessEnvironment environment;
    EXPECT_EQ(detectDistributionChannel(silent, environment, {}, true), directWeb);
    // The variable counts even when empty, but only together with the last argument. Either one
    // alone gives directWeb.
    environment.insert("APP_SANDBOX_CONTAINER_ID", "");
    EXPECT_EQ(detectDistributionChannel(silent, environment), directWeb);
    EXPECT_EQ(detectDistributionChannel(silent, environment, {}, true), appStore);
    // The named channel is trimmed, matched without regard to case, and beats the two signs above.
    environment.insert("RAVO_DISTRIBUTION_CHANNEL", " Android\n");
    EXPECT_EQ(detectDistributionChannel(silent, environment, {}, true), googlePlay);
    // The bundle's own entry beats the environment.
    folder.write("Info.json", R"({"RavoDistributionChannel": "web"})");
    EXPECT_EQ(detectDistributionChannel(Bundle(folder.path()), environment), directWeb);
    EXPECT_FALSE(parseDistributionChannel(""));
}

TEST(TokenFile, IsPrivateMirroredAndKeepsOtherEntries) {
    const FilePath legacy = applicationSupportDirectory() / "com.rankWise.rankWise";
    const AccountTokenFile file({}, {});
    ASSERT_TRUE(file.save("https://a", " one\n"));
    ASSERT_TRUE(file.save("https://b", "two"));
    // Both folders hold the same entries, since each save writes to both and keeps the other
    // gateway's token.
    for (const FilePath& folder : {makerDirectory(), legacy}) {
        EXPECT_EQ(Json::parse(readFile(folder / "account.json")),
            Json(Json::Object{{"account-token https://a", "one"}, {"account-token https://b", "two"}}));
        EXPECT_EQ(runTool("stat", {"-c%a", folder.text(), (folder / "account.json").text()}), "700\n600\n");
        // A single entry shows that saving leaves no temporary file behind.
        EXPECT_EQ(listDirectory(folder).size(), 1u);
    }

    // With the first copy gone, the token comes from the mirror. Clearing one entry must still
    // keep the other.
    removeFile(makerDirectory() / "account.json");
    EXPECT_EQ(file.token("https://a"), "one");
    EXPECT_TRUE(file.clear("https://a"));
    EXPECT_EQ(file.token("https://b"), "two");

    const TemporaryFolder own;
    // The named folder replaces the default ones and holds no token yet.
    qputenv("RANKWISE_ACCOUNT_DIR", own.path().bytes());
    EXPECT_FALSE(AccountTokenFile({}, {}).token("https://b"));
    // The blank value takes precedence over the other variable and leads back to the default
    // folders.
    qputenv("QUENLO_ACCOUNT_DIR", " ");
    EXPECT_EQ(AccountTokenFile({}, {}).token("https://b"), "two");
}

TEST(SignInCallback, OnlyTheRightStateEndsTheWaitWithACodeOrThePortalsWords) {
    struct Case {
        const char* target;
        const char* page;
        // With neither a code nor a failure, the wait goes on.
        std::optional<QString> code, failure;
    };
    // The last of two codes wins and is decoded and trimmed, and an empty error is ignored. An
    // error with the wrong state is ignored too, but a code with the wrong state ends the wait,
    // and "st" is not "St". The portal's words are escaped in the page and plain in the failure.
    const Case cases[] = {
        {"/any?code=old&code=%20a%2Bb%20&state=St&error=", "", "a+b"},
        {"/favicon.ico?code=a&state=St", "204 No Content"},
        {"/?code=%20&state=St", "Missing authorization code"},
        {"/?error=forged&state=no", "Missing authorization code"},
        {"x:y", "Invalid request"},
        {"/?code=a&state=st", "Security state mismatch", {}, "OAuth state mismatch during loopback sign-in."},
        {"/?error=no&error_description=%3Cb%3E%22%26&state=St", ">&lt;b&gt;&quot;&amp;</p>", {}, "<b>\"&"},
    };
    for (const Case& c : cases) {
        // The header ends in a byte that is not valid UTF-8, which must not spoil the request
        // line.
        const auto callback =
            judgeSignInCallback(QByteArray("GET ") + c.target + " HTTP/1.1\r\nX: \xff", "St", RavoLanguage::en);
        EXPECT_THAT(callback.response.toStdString(), testing::HasSubstr(c.page));
        EXPECT_EQ(callback.code, c.code) << c.target;
        EXPECT_EQ(callback.failure, c.failure) << c.target;
    }
    EXPECT_EQ(judgeSignInCallback("GET\r\n", "St", RavoLanguage::en).response, "");

    const QByteArray page = signInSuccessResponse(RavoLanguage::tr);
    // The length must count bytes, as Turkish letters take more than one in UTF-8.
    EXPECT_TRUE(
        page.contains("Content-Length: " + QByteArray::number(page.size() - page.indexOf("<!doctype")) + "\r\n"));
}

} // namespace
} // namespace ravo
