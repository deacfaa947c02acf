/*
 * Tests the values around a chat request without sending one: the configuration, the wording of
 * errors, and the reading of error bodies, balances, whole replies and streams. Most cases are
 * tables of input and expected result. For streams, piecesOf feeds a reader the same bytes in
 * chunks of different sizes, and the pieces must come out alike.
 */
#include "ChatFixture.h"
#include "RavoKit/Cloud/AI/ChatStreamReader.h"
#include "RavoKit/Cloud/Credits/PortalWording.h"

namespace ravo {
namespace {

using Failure = RavoAIClientError;

TEST(AIConfig, FillsInDefaultsWhenMadeButNotWhenRead) {
    qputenv("QUENLO_API_URL", "https://gateway.invalid/");
    const RavoAIConfig config{RavoAIProvider::quenloCredits};
    // Cleared before the checks, so the address must have been taken when the configuration was
    // made. The trailing slash of the variable isn't doubled in the result.
    qunsetenv("QUENLO_API_URL");
    EXPECT_EQ(toJson(config),
        json(
            R"({"provider":"quenloCredits","endpointURL":"https://gateway.invalid/v1/ai/chat/completions","model":"quenlo-auto"})"));
    EXPECT_EQ(decodeJson<RavoAIConfig>(encodeJson(config)), config);
    // A missing model or a provider in the wrong case is refused, while the empty strings of a
    // complete record would be no reason to fill anything in.
    EXPECT_FALSE(tryDecodeJson<RavoAIConfig>(R"({"provider":"openAI","endpointURL":""})"));
    EXPECT_FALSE(tryDecodeJson<RavoAIConfig>(R"({"provider":"openai","endpointURL":"","model":""})"));
}

TEST(AIClientError, NamesThePortalExceptInTheStore) {
    const QString host = portalHost();
    // Gives three texts per language, English at 0 to 2 and Turkish at 3 to 5, hence the count of
    // 6. The blank message and app name leave no trace in the wording, and " daily " is trimmed to
    // "(daily)".
    const auto texts = [] {
        QStringList all;
        for (const auto language : {RavoLanguage::en, RavoLanguage::tr})
            all << displayName(RavoAIProvider::quenloCredits, language)
                << Failure::insufficientCredits("\n").localizedDescription(language)
                << Failure::appBudgetExceeded(" ", " daily ").localizedDescription(language);
        return all;
    };
    EXPECT_EQ(texts().filter(host).size(), 6);
    EXPECT_TRUE(texts()[1].endsWith("local Ollama."));
    EXPECT_EQ(texts()[2],
        "This app reached its Quenlo credit spending limit. Increase or remove the limit from the Credits menu or "
            + host + "/en/usage, or switch to your own API key / local Ollama. (daily)");
    EXPECT_TRUE(texts()[5].startsWith("Bu uygulama için"));

    setDistributionChannelOverride(RavoDistributionChannel::appStore);
    EXPECT_EQ(texts().filter(host).size(), 0);
    // The override outlives the test, so it is taken back for those that follow.
    setDistributionChannelOverride(std::nullopt);
}

TEST(ChatReply, ReadsErrors) {
    // With 402, the budget code is found in any case, even in plain text; other bodies mean too
    // few credits. Elsewhere the outer message wins over the inner one, and an empty message is
    // passed over for the error's type, ahead of the code. Plain text is trimmed and cut to 300
    // characters, and invalid UTF-8 leaves an empty message.
    const std::tuple<int, QByteArray, Failure> cases[] = {
        {402, R"({"error":{"code":"APP_BUDGET_EXCEEDED","app":"X","message":"Y"}})",
            Failure::appBudgetExceeded("X", "Y")},
        {402, "oh: App_Budget_Exceeded", Failure::appBudgetExceeded({}, {})},
        {402, R"({"message":"low"})", Failure::insufficientCredits("low")},
        {401, R"({"message":"outer","error":{"message":"inner"}})", Failure::httpError(401, "outer")},
        {429, R"({"message":"","error":{"type":"rate"},"code":"c"})", Failure::httpError(429, "rate")},
        {500, ' ' + QByteArray(1000, 'x'), Failure::httpError(500, QString(300, u'x'))},
        {500, "\xff", Failure::httpError(500, "")},
    };
    for (const auto& [status, body, expected] : cases)
        EXPECT_EQ(parseHTTPError(status, body), expected) << body.constData();
}

TEST(ChatReply, PrefersTheBalanceInTheBodyValueByValue) {
    const HttpResponse head{.headers = {{"x-quenlo-available-usd", "9"}, {"X-Quenlo-Credits-Available", " 12.5 "}}};
    // Each value is chosen by itself: 250 micros are 0.00025 and beat the header's 9, while the
    // credits, absent from the body, come from the header. Below, "inf" is no usable amount, so
    // the header's 9 returns.
    EXPECT_EQ(extractBillingBalance(head, json(R"({"quenlo_billing":{"available_micros":250}})")),
        (BillingBalance{0.00025, 12.5}));
    EXPECT_EQ(
        extractBillingBalance(head, json(R"({"quenlo_billing":{"available_usd":"inf","credits_available":"3"}})")),
        (BillingBalance{9, 3}));
}

TEST(ChatReply, FindsTheTextInEachDialect) {
    // Empty content is still an answer and stops the search, but an empty list of parts doesn't.
    // Parts are joined with a line break, the text is trimmed, and one malformed choice spoils the
    // reply even beside a good one.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {R"({"choices":[{"message":{"content":""}}],"response":"no"})", ""},
        {R"({"choices":[{"message":{"content":[{"text":"a"},{},{"text":"b"}]}}]})", "a\nb"},
        {R"({"choices":[{"message":{"content":[]}}],"message":{"content":" c "}})", "c"},
        {R"({"choices":[],"response":"d"})", "d"},
        {R"({"choices":[{"message":{"content":"e"}},1]})", std::nullopt},
    };
    for (const auto& [reply, text] : cases)
        EXPECT_EQ(extractNonStreamingContent(json(reply)), text) << reply;
}

QStringList piecesOf(RavoAIProvider provider, const QByteArray& body, qsizetype chunkSize) {
    ChatStreamReader reader(provider);
    reader.begin({.status = 200});
    QStringList pieces;
    // Runs until the reader says it has ended, closing it once the bytes are used up. For 23 bytes
    // in chunks of 7, it appends at 0, 7, 14 and 21 and closes at 28. An end marker stops it
    // earlier.
    for (qsizetype at = 0; !reader.hasEnded(); at += chunkSize) {
        at < body.size() ? reader.append(body.mid(at, chunkSize)) : reader.close();
        while (const auto piece = reader.nextPiece())
            pieces << *piece;
    }
    return pieces;
}

TEST(ChatStreamReader, GivesTheSamePiecesHoweverTheBytesAreCut) {
    // Mixes the three kinds of line ending, and data with and without its prefix. The bare [DONE]
    // and the junk are skipped; only the prefixed marker ends the stream, so "late" is dropped.
    // Empty delta content gives no piece and doesn't fall back to the message beside it. Unlike in
    // a whole reply, leading spaces stay and parts are joined without a line break.
    const QByteArray events = ": comment\r\nevent: x\r\n"
                              "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\"}}],\"error\":null}\r\n\r\n"
                              "data:{\"choices\":[{\"delta\":{\"content\":\"Gü\"}}]}\r[DONE]\ndata: junk\n"
                              "data: {\"choices\":[{\"delta\":{\"content\":\"\"},\"message\":{\"content\":\"no\"}}]}\n"
                              "{\"choices\":[{\"delta\":{\"content\":[{\"text\":\" 🎵\"},{\"text\":\"!\"}]}}]}\n"
                              "data: {\"choices\":[{\"text\":\"t\"}]}\n"
                              "data: [DONE]\ndata: {\"choices\":[{\"text\":\"late\"}]}\n";
    const QByteArray lines =
        "{\"message\":{\"content\":\"ş\"}}\n\n{\"response\":\"b\",\"done\":true}\n{\"response\":\"late\"}";
    // A chunk of 1 cuts through the bytes of "ü" and between \r and \n.
    for (const qsizetype size : {1, 2, 7, 4096}) {
        EXPECT_EQ(piecesOf(RavoAIProvider::openAI, events, size), (QStringList{"Gü", " 🎵!", "t"}));
        EXPECT_EQ(piecesOf(RavoAIProvider::ollamaLocal, lines, size), (QStringList{"ş", "b"}));
        // The only line has no line break, so its piece can come no earlier than the close.
        EXPECT_EQ(piecesOf(RavoAIProvider::ollamaLocal, R"({"response":"unbroken"})", size), QStringList{"unbroken"});
    }
}

} // namespace
} // namespace ravo
