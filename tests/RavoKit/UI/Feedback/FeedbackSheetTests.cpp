/*
 * Runs the feedback sheet in a real window against a loopback server and a clock that moves only
 * by hand, then tests its state object without a window. The window tests set the server's reply
 * first, call compose to show the sheet and type the sample note, click, and wait with eventually
 * for the reply to show. The failure tests end in one shared check that an error leaves the typed
 * text alone. The last tests call the state directly, where clipboard contents and scripted file
 * dialogs stand for the user's choices.
 */
#include "RavoKit/UI/Feedback/RavoFeedbackSheet.h"
#include "RavoKit/UI/Feedback/RavoFeedbackSheetState.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"
#include "support/loopback/LoopbackServer.h"
#include "support/views/ViewDriver.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

namespace ravo {
namespace {

using testing::Contains;

constexpr auto route = "POST /api/v1/feedback";

class FeedbackSheet : public testing::Test {
protected:
    // Fills window, which is null until then, so view() and the error check work only after this
    // call. The sheet object ends with this function while its view lives on in the window.
    void compose(const QString& baseURL) {
        const RavoFeedbackSheet sheet{"RavoMusic", {"1.1.0", "110"}, RavoProductPalette::deepEmerald,
            RavoLanguage::current(), baseURL, {}, HttpClient(clock)};
        window = showView(sheet.view(), {560, 760});
        replaceText(view("email"), "ada@example.com");
        replaceText(view("message"), "The queue forgets its order.");
    }

    Element& view(const QString& id) { return findView(*window, id); }

    // A failed ASSERT in a helper leaves only the helper, not the test, so the tests call this as
    // their last step. The enabled send button shows that the user can try again without typing
    // anything anew.
    void expectErrorWithTextKept(const QString& part) {
        ASSERT_TRUE(eventually([&] { return hasView(*window, "error"); }));
        EXPECT_THAT(shownTexts(view("error")).join(u' ').toStdString(), testing::HasSubstr(part.toStdString()));
        EXPECT_EQ(typedText(view("email")), "ada@example.com");
        EXPECT_EQ(typedText(view("message")), "The queue forgets its order.");
        EXPECT_TRUE(view("send").isEnabled());
    }

    // The detail passed in is itself the separator, so cutting at the first bar leaves the fixed
    // words that come before the detail. The test can then match an error whose detail depends on
    // the system.
    const QString networkFailure = errorDescription(RavoFeedbackError::networkFailure("|")).section(u'|', 0, 0);
    // Members are destroyed from last to first, so the window goes before the folder, the server
    // and the clock that its HTTP client was built on.
    ManualClock clock;
    LoopbackServer server;
    TemporaryFolder folder;
    std::unique_ptr<Surface> window;
};

TEST_F(FeedbackSheet, SendsWhatWasTypedAndKeepsTheSenderForAnotherNote) {
    server.on(route, Reply::json(R"({"reference_code": "R-7"})"));
    compose(server.url());
    // The sheet's own picture serves as the image to paste. Two pastes less one removal leave one
    // attachment, which the receipt counts as "📷 1".
    QGuiApplication::clipboard()->setImage(screenshot(*window));
    click(view("paste"));
    click(view("paste"));
    keepScreenshot(*window, "feedback-composer");
    click(*findViews(*window, "remove").front());
    click(view("send"));
    ASSERT_TRUE(eventually([&] { return hasView(*window, "another"); }));
    keepScreenshot(*window, "feedback-receipt");
    EXPECT_THAT(shownTexts(*window), testing::IsSupersetOf({"Reference: R-7", "📷 1"}));
    // The line breaks on both sides show that the message travels as typed on lines of its own,
    // neither quoted nor joined to another field.
    EXPECT_TRUE(server.requests().at(0).body.contains("\r\nThe queue forgets its order.\r\n"));

    click(view("another"));
    EXPECT_EQ(typedText(view("email")), "ada@example.com");
    EXPECT_EQ(typedText(view("message")), "");
    // A new note keeps the sender but starts without attachments: no remove button means that no
    // screenshot was carried over.
    EXPECT_FALSE(hasView(*window, "remove"));
}

TEST_F(FeedbackSheet, ShowsAServerError) {
    server.on(route, Reply::json(R"({"error": "Mailbox full", "message": "Mailbox full"})", 500));
    compose(server.url());
    click(view("send"));
    expectErrorWithTextKept("Mailbox full");
}

TEST_F(FeedbackSheet, ShowsATimeOut) {
    server.on(route, Reply::silence());
    compose(server.url());
    click(view("send"));
    // The request must have reached the server before the clock jumps. It also holds the sheet in
    // its sending state, so the next two checks cannot come too early or too late.
    ASSERT_TRUE(eventually([&] { return server.openRequests() == 1; }));
    EXPECT_THAT(shownTexts(*window), Contains("Sending…"));
    EXPECT_FALSE(view("send").isEnabled());
    // No real time passes here. The request's limit has to lie within these 26 seconds of the
    // manual clock for the error to appear.
    clock.advance(Seconds(26));
    expectErrorWithTextKept("timed out");
}

TEST_F(FeedbackSheet, ShowsThatThereIsNoConnection) {
    compose(LoopbackServer::unreachableUrl());
    click(view("send"));
    expectErrorWithTextKept(networkFailure);
}

TEST_F(FeedbackSheet, AnUploadOutlivesItsSheetAndThenLetsGo) {
    auto state = std::make_shared<RavoFeedbackSheetState>();
    state->email.set("ada@example.com");
    state->message.set("The queue forgets its order.");
    RavoFeedbackNote note;
    note.baseURL = server.url();
    state->submitFeedback(note, HttpClient(clock));
    // The exchange empties the test's only strong pointer, and the temporary that it returns ends
    // with this statement. From here on, only the upload can keep the state alive.
    const std::weak_ptr watched = std::exchange(state, {});
    EXPECT_TRUE(eventually([&] { return watched.expired(); }));
    // Expiry alone would also be seen if the state had died at once with the upload unsent. The
    // one request shows that the note still went out.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(FeedbackSheet, PastingHintsInTheSheetsLanguageAndRefusesInTheInterfaceLanguage) {
    const auto state = std::make_shared<RavoFeedbackSheetState>();
    // The clipboard takes ownership of the mime data, hence the release. The bytes are no real
    // PNG: the state goes by the format name and the size and does not decode them.
    const auto paste = [&](const QByteArray& png) {
        auto content = std::make_unique<QMimeData>();
        content->setData("image/png", png);
        QGuiApplication::clipboard()->setMimeData(content.release());
        state->pasteFromClipboard(RavoLanguage::tr);
    };
    // An old error is put in place to show that a paste without a picture clears it and leaves
    // only a hint, in the language passed to the call.
    state->errorMessage.set("earlier");
    QGuiApplication::clipboard()->setText("no picture");
    state->pasteFromClipboard(RavoLanguage::tr);
    EXPECT_EQ(state->errorMessage(), std::nullopt);
    EXPECT_EQ(state->statusHint(),
        "Panoda görsel bulunamadı. Önce ekran görüntüsü alıp ardından Panodan Yapıştır'a tıklayın.");

    // One byte over the limit is refused, while the loop below pastes exactly the limit and is
    // accepted, so the limit itself is allowed.
    paste(QByteArray(RavoFeedbackService::maxScreenshotBytes + 1, 'x'));
    EXPECT_EQ(state->errorMessage(), "Each screenshot must be smaller than 5 MB.");
    EXPECT_THAT(state->screenshots(), testing::IsEmpty());
    for (int count = 0; count < RavoFeedbackService::maxScreenshots; ++count)
        paste(QByteArray(RavoFeedbackService::maxScreenshotBytes, 'x'));
    EXPECT_EQ(state->errorMessage(), std::nullopt);
    EXPECT_EQ(state->statusHint(), "Panodaki ekran görüntüsü eklendi.");
    // With five held, even a tiny sixth is refused. The error is in the interface language, and
    // the hint from the last accepted paste stays as it was.
    paste("one too many");
    EXPECT_EQ(state->screenshots().size(), 5U);
    EXPECT_EQ(state->errorMessage(), "You can attach up to 5 screenshots.");
    EXPECT_EQ(state->statusHint(), "Panodaki ekran görüntüsü eklendi.");
}

TEST_F(FeedbackSheet, RefusesAnOversizedFileUnreadAndStopsAtFive) {
    // Sparse, and far too large to read.
    const FilePath huge = folder.write("huge.png", "");
    // This is 1 TiB. The cast has to come before the shift, since an int is too narrow to be
    // shifted by 40.
    ASSERT_TRUE(QFile::resize(huge.text(), qint64(1) << 40));
    const FilePath largest = folder.write("a.JPG", QByteArray(RavoFeedbackService::maxScreenshotBytes, 'x'));
    // Of the four picks only the last is kept: the others are too large, empty or missing. The
    // refused ones do not stop the rest, and the size error is still there at the end. The
    // upper-case JPG ending must give the JPEG type all the same.
    ScriptedFileDialogs dialogs({huge, folder.write("empty.png", ""), folder / FilePath("gone.png"), largest});
    const auto state = std::make_shared<RavoFeedbackSheetState>();
    state->pickScreenshotsFromDisk();
    EXPECT_EQ(state->errorMessage(), "Each screenshot must be smaller than 5 MB.");
    ASSERT_EQ(state->screenshots().size(), 1U);
    EXPECT_EQ(state->screenshots()[0].mimeType, "image/jpeg");

    // One screenshot is already held, so of these five picks four fit and the fifth is refused.
    // The same path five times counts as five, as duplicates are not merged.
    dialogs.answer.assign(5, folder.write("b.webp", "x"));
    state->pickScreenshotsFromDisk();
    EXPECT_EQ(state->screenshots().size(), 5U);
    EXPECT_EQ(state->errorMessage(), errorDescription(RavoFeedbackError::tooManyScreenshots(5)));
}

} // namespace
} // namespace ravo
