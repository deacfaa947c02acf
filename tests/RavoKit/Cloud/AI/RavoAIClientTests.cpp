/*
 * Runs the AI client against a loopback server and a manual clock, and compares what the caller is
 * told with what went over the wire. Whole replies pass through complete(), which folds the result
 * and the error's description into one string. Streams write into events, and so does the balance
 * handler, so that one list shows how pieces, balances and endings follow each other. Replies held
 * open by a gate or by silence show when the client lets go of a connection.
 */
#include "RavoKit/Cloud/AI/RavoAIClient.h"

#include "ChatFixture.h"

namespace ravo {
namespace {

struct AIClient : ChatFixture {
    const QString missingKey = errorDescription(RavoAIClientError::missingAPIKey());
    /// Pieces, balances and endings, in the order in which they were reported.
    QStringList events;
    // A missing amount is written as -1, so "$2.5 -1" stands for a balance in dollars that came
    // without credits.
    RavoAIClient client{HttpClient(clock), account,
        [this](auto usd, auto credits) { events << formatText("${} {}", usd.value_or(-1), credits.value_or(-1)); }};

    /// The reply, or the error's description.
    QString complete(const RavoAIConfig& config, const QString& key = {}) {
        Awaited<QString> reply;
        const auto call = client.complete("", "hi", config, key, reply.done(), reply.failed());
        return reply.error().isEmpty() ? reply.result() : reply.error();
    }
    // The caller must keep the returned subscription for as long as events are expected, because
    // dropping it hangs up.
    Subscription stream(const RavoAIConfig& config, const QString& key = "key") {
        events.clear();
        return client.completeStreaming("", "hi", config, key,
            {[this](const QString& piece) { events << piece; }, [this] { events << "done"; },
                [this](const std::exception& error) { events << errorDescription(error); }});
    }
    void expectEvents(const QStringList& expected) {
        // Waits for the count only. The comparison below then covers the whole list, so a surplus
        // event that has already arrived fails the test too.
        EXPECT_TRUE(eventually([&] { return events.size() >= expected.size(); }));
        EXPECT_EQ(events, expected);
    }
    void expectHangUp() {
        EXPECT_TRUE(eventually([&] { return server.openRequests() == 0; }));
    }

    // Ollama sends one JSON object per line. The others send server-sent events, each a "data:"
    // line closed by a blank one.
    static QByteArray line(RavoAIProvider provider, const QByteArray& text) {
        return provider == ollamaLocal ? R"({"message":{"content":")" + text + "\"}}\n"
                                       : R"(data: {"choices":[{"delta":{"content":")" + text + "\"}}]}\n\n";
    }
};

TEST_F(AIClient, SpeaksEachProvidersDialect) {
    // Ollama gets no key even when one is given, a key is trimmed before use, and a blank key
    // makes the credits provider fall back on the account's saved token.
    const std::tuple<RavoAIProvider, QString, QByteArray> cases[] = {{ollamaLocal, "key", ""},
        {openAI, " key\n", "Bearer key"}, {quenloCredits, "key", "Bearer key"},
        {quenloCredits, " ", "Bearer saved-token"}};
    server.on(chat, Reply::json(R"({"choices":[{"message":{"content":" hello "}}]})"));
    for (const auto& [provider, key, authorization] : cases) {
        EXPECT_EQ(complete(config(provider), key), "hello");
        EXPECT_EQ(lastRequest().header("Authorization"), authorization);
        EXPECT_EQ(lastRequest().header("X-Quenlo-App").endsWith(" Linux"), provider == quenloCredits);
        Json::Object body{
            {"model", "m"}, {"messages", json(R"([{"role":"system","content":""},{"role":"user","content":"hi"}])")}};
        // Ollama streams unless told otherwise, so a whole reply has to be asked for explicitly.
        if (provider == ollamaLocal)
            body["stream"] = false;
        EXPECT_EQ(json(lastRequest().body), Json(body));
    }
}

TEST_F(AIClient, SendsNothingWithoutAnAddressOrAKey) {
    EXPECT_EQ(complete({ollamaLocal, "file:///etc/passwd"}), "Invalid AI endpoint URL.");
    EXPECT_EQ(complete(config(openAI), " "), missingKey);
    account.clearLocalToken();
    // With the saved token cleared, an empty key has nothing to fall back on. The stream reports
    // this through its error handler and doesn't add "done".
    const auto call = stream(config(quenloCredits), "");
    expectEvents({missingKey});
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AIClient, KeepsTheSavedTokenFromOtherServers) {
    LoopbackServer other;
    other.on(chat, Reply::json(R"({"response":"hello"})"));
    // The provider alone doesn't release the saved token: the address must match as well. Here it
    // belongs to another server, so the client acts as if there were no key.
    const RavoAIConfig elsewhere{quenloCredits, other.url("/chat")};
    EXPECT_EQ(complete(elsewhere), missingKey);
    auto call = stream(elsewhere, "");
    expectEvents({missingKey});

    const QString refusal = "The server redirected the request to an unsafe address.";
    // Following this redirect would take a request made with the saved token to the other server.
    server.on(chat, Reply::redirect(other.url("/chat")));
    EXPECT_EQ(complete(config(quenloCredits)), refusal);
    call = stream(config(quenloCredits), "");
    expectEvents({refusal});
    EXPECT_TRUE(other.requests().empty());

    // A key passed in by the caller may go to any server, so the same configuration now succeeds.
    EXPECT_EQ(complete(elsewhere, "own key"), "hello");
}

TEST_F(AIClient, PassesOnOnlyTheGatewaysBalanceEvenWithoutAText) {
    server.on(chat, Reply::text("no json").header("X-Quenlo-Available-Usd", "2.5"));
    // This reply carries the same balance header, but the provider isn't the gateway. The single
    // event expected below comes from the second call.
    EXPECT_EQ(complete(config(openAI), "key"), "Provider returned an empty response.");
    EXPECT_EQ(complete(config(quenloCredits)), "Provider returned an empty response.");
    EXPECT_EQ(events, QStringList{"$2.5 -1"});

    const auto& store = RavoCreditsAccountStore::shared();
    EXPECT_FALSE(store.profile());
    // Without a balance handler of its own, the client reports to the shared store, which was
    // still empty until now. $2.5 becomes 2.5 × 1,000,000 = 2,500,000 micros.
    client = RavoAIClient(HttpClient(clock), account);
    complete(config(quenloCredits));
    EXPECT_EQ(store.profile().value().availableMicros, 2'500'000);
}

TEST_F(AIClient, WaitsNinetySecondsForAWholeReplyUnlessCancelled) {
    server.on(chat, Reply::silence());
    for (const auto provider : allCases<RavoAIProvider>()) {
        Awaited<QString> reply;
        auto call = client.complete("", "hi", config(provider), "key", reply.done(), reply.failed());
        // The request must have reached the server before the alarm is read and the call
        // cancelled, or the hang-up would prove nothing.
        ASSERT_TRUE(eventually([&] { return server.openRequests() == 1; }));
        EXPECT_EQ(clock.nextAlarm(), Seconds(90));
        // Cancelling a whole reply reports an error, whereas dropping a stream reports nothing.
        call.cancel();
        EXPECT_EQ(reply.error(), "The request was cancelled.");
        expectHangUp();
    }
}

TEST_F(AIClient, StreamsPiecesBeforeTheBodyEnds) {
    for (const auto provider : allCases<RavoAIProvider>()) {
        Gate gate;
        const QByteArray second = line(provider, "ğ");
        // The letter takes two bytes in UTF-8, and the cut falls between them. A client that
        // decoded each chunk by itself would deliver two broken halves.
        const qsizetype insideCharacter = second.indexOf("ğ") + 1;
        server.on(chat,
            Reply::stream()
                .chunk(line(provider, "a") + second.left(insideCharacter))
                .pauseUntil(gate)
                .chunk(second.mid(insideCharacter)));
        const auto call = stream(config(provider));
        expectEvents({"a"});
        gate.open();
        // The body ends without any closing marker, and a plain end like this still counts as
        // complete.
        expectEvents({"a", "ğ", "done"});
        EXPECT_EQ(json(lastRequest().body)["stream"], Json(true));
        EXPECT_EQ(lastRequest().header("Accept") == "text/event-stream", provider != ollamaLocal);
    }
}

TEST_F(AIClient, EndsAtTheMarkerWithTheLatestBalance) {
    // The headers announce $4 and 1 credit, then the billing event raises the credits to 7 and
    // leaves the dollars alone, which gives "$4 7". The gate never opens, so "done" can only come
    // from the marker, and the client has to close the connection itself.
    server.on(chat,
        Reply::stream()
            .header("X-Quenlo-Available-Usd", "4")
            .header("X-Quenlo-Credits-Available", "1")
            .chunk(line(quenloCredits, "a") + "data: {\"quenlo_billing\":{\"credits_available\":7}}\ndata: [DONE]\n")
            .pauseUntil(Gate()));
    const auto call = stream(config(quenloCredits));
    expectEvents({"a", "$4 7", "done"});
    expectHangUp();
}

TEST_F(AIClient, HangsUpWhenDroppedEvenFromInsideAHandler) {
    for (const auto provider : allCases<RavoAIProvider>()) {
        server.on(chat,
            Reply::stream()
                .header("X-Quenlo-Available-Usd", "4")
                .chunk(line(provider, "a") + line(provider, "b"))
                .pauseUntil(Gate()));
        events.clear();
        // Declared before the handler, which drops the call through this variable while the client
        // is still delivering a piece.
        Subscription call;
        const auto stop = [&](const QString& piece) {
            events << piece;
            call.reset();
        };
        call = client.completeStreaming("", "", config(provider), "key", {stop, [] { FAIL(); }, [](auto&) { FAIL(); }});
        expectEvents({"a"});
        expectHangUp();
        // Checked again after the hang-up, to catch a piece or a balance delivered late.
        EXPECT_EQ(events, QStringList{"a"});
    }
}

TEST_F(AIClient, NeverCallsABrokenStreamComplete) {
    const Reply begun = Reply::stream().header("X-Quenlo-Available-Usd", "4").chunk(line(openAI, "a"));
    // The error arrives under status 200 and is followed by the marker. It still has to be the
    // last event: neither "done" nor the balance from the header may come after it.
    server.on(chat, begun.chunk("data: {\"error\":{\"message\":\"overloaded\"}}\n\ndata: [DONE]\n"));
    auto call = stream(config(quenloCredits));
    expectEvents({"a", "HTTP 200: overloaded"});

    // No line break follows the object, so the client must also read an unfinished last line when
    // the body ends.
    server.on(chat, Reply::stream().chunk(R"({"error":"out of memory"})"));
    call = stream(config(ollamaLocal));
    expectEvents({"HTTP 200: out of memory"});

    server.on(chat, begun.pauseUntil(Gate()));
    call = stream(config(quenloCredits));
    expectEvents({"a"});
    // A stream gets 180 seconds, twice the time allowed for a whole reply.
    EXPECT_EQ(clock.nextAlarm(), Seconds(180));
    clock.advance(Seconds(180));
    expectEvents({"a", "The request timed out."});
}

TEST_F(AIClient, ReadsOnlyTheStartOfAStreamedError) {
    // The client stops reading long before the end of this body, so what it holds is no valid JSON
    // and the raw text is shown instead. Its first 300 bytes are the 12 of {"message":" and 288
    // times x.
    const QByteArray body = R"({"message":")" + QByteArray(20000, 'x') + "\"}";
    server.onEach(chat,
        {Reply::json(R"({"error":"busy"})", 503),
            Reply::stream("application/json", 500).chunk(body).pauseUntil(Gate())});
    auto call = stream(config(openAI));
    expectEvents({"HTTP 503: busy"});
    call = stream(config(openAI));
    expectEvents({"HTTP 500: " + body.left(300)});

    // The error may be an object with a message or, as in "busy" above, a bare string. Streams and
    // whole replies describe it alike.
    server.on(chat, Reply::json(R"({"error":{"message":"bad key"}})", 401));
    call = stream(config(openAI));
    expectEvents({"HTTP 401: bad key"});
    EXPECT_EQ(complete(config(openAI), "key"), "HTTP 401: bad key");
}

} // namespace
} // namespace ravo
