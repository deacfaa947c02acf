/*
 * Checks three parts of the feedback feature: the web address that opens the feedback page, the
 * reading of a screenshot from the clipboard, and the upload itself. The upload tests submit a
 * prepared note through an HTTP client to a loopback server, then compare the receipt or error
 * text, and where it matters the recorded request. Timeouts run on a manual clock, so no test
 * waits for one in real time.
 */
#include "Platform/Base/UserDefaults.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackUpload.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"
#include "support/loopback/Awaited.h"
#include "support/loopback/LoopbackServer.h"
#include "support/loopback/RecordingBrowser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace ravo {
namespace {

using namespace RavoFeedbackService;

constexpr auto route = "POST /api/v1/feedback";

// Each step adds a source that outranks those before it: stored default, then environment, then
// argument. A blank argument counts as none, and surrounding whitespace and trailing slashes are
// removed, both of them in "//".
TEST(FeedbackPage, BaseComesFromTheCallerThenTheEnvironmentThenTheDefaults) {
    EXPECT_EQ(resolvedBaseURL(" "), defaultBaseURL());
    UserDefaults::standard().set(baseURLDefaultsKey, "https://stored.invalid/");
    EXPECT_EQ(resolvedBaseURL(), "https://stored.invalid");
    qputenv("QUENLO_FEEDBACK_BASE_URL", "https://variable.invalid//");
    EXPECT_EQ(resolvedBaseURL(), "https://variable.invalid");
    EXPECT_EQ(resolvedBaseURL(" https://given.invalid/\n"), "https://given.invalid");
}

TEST(FeedbackPage, OpensPrefilledInTheUsersLanguage) {
    const QString os = currentOSDescription().replace(" ", "%20");
    // The name "!" has no character that can go into a slug, so the app parameter is left out, as
    // is the version when it is empty.
    EXPECT_EQ(webFeedbackURL("!", {}, RavoFeedbackKind::bug, RavoLanguage::ptBR, "https://a.invalid"),
        "https://a.invalid/pt-BR/feedback?type=bug&source=desktop_app&os=" + os);
    EXPECT_FALSE(webFeedbackURL("App", {}, RavoFeedbackKind::bug, RavoLanguage::en, "file:///tmp"));

    const RecordingBrowser browser;
    openInBrowser("Photo Lab 2", {"1.1.0", "110"}, RavoFeedbackKind::newApp, RavoLanguage::tr, "https://a.invalid");
    ASSERT_TRUE(eventually([&] { return !browser.opened().isEmpty(); }));
    EXPECT_EQ(browser.opened()[0],
        "https://a.invalid/tr/geri-bildirim?type=new_app&source=desktop_app&os=" + os + "&app=photolab2&version=1.1.0");
}

TEST(FeedbackPage, NamesTheAppByItsDisplayNameThenItsNameThenTheProgram) {
    const TemporaryFolder folder;
    // Whitespace is trimmed before a name is judged empty. A number where a string belongs is
    // passed over too, and the program's file name then wins over the "fallback" argument.
    const std::pair<const char*, QString> cases[] = {
        {R"({"CFBundleDisplayName": " Photo Lab Pro", "CFBundleName": "Photo Lab"})", "Photo Lab Pro"},
        {R"({"CFBundleDisplayName": " \n", "CFBundleName": " Photo Lab\t"})", "Photo Lab"},
        {R"({"CFBundleDisplayName": 7, "CFBundleName": " "})", executablePath().fileName().text()},
    };
    for (const auto& [info, name] : cases) {
        folder.write("Info.json", info);
        EXPECT_EQ(resolvedCurrentAppName(Bundle(folder.path()), "fallback"), name) << info;
    }
}

TEST(FeedbackScreenshot, APngIsTakenAsItIsAndOtherImagesAreConverted) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("no picture");
    EXPECT_FALSE(readScreenshotFromPasteboard());

    auto content = std::make_unique<QMimeData>();
    // These bytes are no valid PNG, so getting them back unchanged proves that nothing was decoded
    // and encoded again.
    content->setData("image/png", "exact bytes");
    // The clipboard takes ownership of the data, hence the release.
    clipboard.setMimeData(content.release());
    EXPECT_EQ(readScreenshotFromPasteboard().value().data, "exact bytes");

    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    clipboard.setImage(image);
    EXPECT_EQ(QImage::fromData(readScreenshotFromPasteboard().value().data, "PNG"), image);
}

// Member order matters: note asks server for its address while it is being built, and upload comes
// last so that it is destroyed before the outcome and clock it was started with.
struct FeedbackUpload : testing::Test {
    ManualClock clock;
    LoopbackServer server;
    RavoFeedbackNote note{.appName = "Photo Lab",
        .version = {"1.1.0", "110"},
        .kind = RavoFeedbackKind::bug,
        .email = " a@b.c\n",
        .subject = " hi ",
        .message = " Çok yavaş.\n",
        .language = RavoLanguage::tr,
        .baseURL = server.url()};
    Awaited<RavoFeedbackReceipt> outcome;
    Upload upload;

    // Submits the note as it stands and returns the outcome member itself, so the next call
    // overwrites what an earlier reference shows. Storing the new Upload replaces the previous
    // one.
    Awaited<RavoFeedbackReceipt>& send() {
        outcome = {};
        upload = submit(note, outcome.done(), outcome.failed(), HttpClient(clock));
        return outcome;
    }
};

TEST_F(FeedbackUpload, BodyIsExactToTheByte) {
    // A count of 0 and an empty message are taken from the reply as they are, although one
    // screenshot is sent.
    server.on(route, Reply::json(R"({"reference_code": "R-7", "attachments_count": 0, "message": ""})", 201));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    const QByteArray picture("\0\r\n\xff", 4);
    // The quote and line break would end the quoted file name or the header line, so they must be
    // dropped, leaving a.png.
    note.screenshots = {{.filename = "a\"\r\n.png", .mimeType = "image/png", .data = picture}};
    EXPECT_EQ(send().result(), (RavoFeedbackReceipt{"R-7", 0, ""}));

    const RecordedRequest request = server.requests().at(0);
    const QByteArray boundary = request.header("Content-Type").split('=').last();
    EXPECT_THAT(request.header("Content-Type").toStdString(),
        testing::MatchesRegex("multipart/form-data; boundary=RavoFeedback-[-0-9A-F]{36}"));
    EXPECT_EQ(request.header("User-Agent"), "Quenlo/Photo Lab RavoKit");
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"";
    const auto field = [&](const char* name, const QByteArray& value) {
        return opening + name + "\"\r\n\r\n" + value + "\r\n";
    };
    // Order counts as well as content. Email and message arrive trimmed, the subject " hi " gives
    // way to one made from the app name and a Turkish title, and the build number 110 is not sent.
    EXPECT_EQ(request.body,
        field("type", "bug") + field("program_slug", "photolab") + field("program_name", "Photo Lab")
            + field("email", "a@b.c") + field("subject", "Photo Lab — Hata Bildirimi") + field("message", "Çok yavaş.")
            + field("app_version", "1.1.0") + field("os_info", currentOSDescription().toUtf8()) + field("locale", "tr")
            + field("source", "desktop_app") + opening
            + "screenshots[]\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n" + picture + "\r\n--" + boundary
            + "--\r\n");
}

// The note starts with everything wrong and is mended one fault at a time, so each error shows
// which check comes next.
TEST_F(FeedbackUpload, ChecksInOrderAndSendsNothingUntilAllIsWell) {
    server.on(route, Reply::text(""));
    note.email = "a@.b";
    // Eleven characters as typed but nine once trimmed, one short of the minimum.
    note.message = " 123456789 ";
    note.screenshots.assign(6, {.data = QByteArray(maxScreenshotBytes + 1, 'x')});
    note.baseURL = "nowhere";
    EXPECT_EQ(send().error(), "Please enter a valid email address.");
    note.email = "a@b.c";
    EXPECT_EQ(send().error(), "Please write a bit more detail (at least 10 characters).");
    note.message = "1234567890";
    EXPECT_EQ(send().error(), "You can attach up to 5 screenshots.");
    note.screenshots.resize(1);
    EXPECT_EQ(send().error(), "Each screenshot must be smaller than 5 MB.");
    // Removing one byte leaves exactly maxScreenshotBytes, which is still accepted.
    note.screenshots[0].data.chop(1);
    EXPECT_EQ(send().error(), "Feedback server address could not be resolved.");
    note.baseURL = server.url();
    // With an empty reply body the receipt is filled in locally: a stock reference, the number of
    // screenshots sent and thanks in the note's language.
    EXPECT_EQ(send().result(), (RavoFeedbackReceipt{"RAVO-FB-OK", 1, "Teşekkürler! Geri bildiriminiz bize ulaştı."}));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(FeedbackUpload, EachFailureHasItsText) {
    server.onEach(
        route, {Reply::json(R"({"message": "Too many."})", 429), Reply::text("<html>", 500), Reply::silence()});
    EXPECT_EQ(send().error(), "Too many.");
    EXPECT_EQ(send().error(), "HTTP 500");

    send();
    // The request must have arrived before the clock moves, so that the 25 seconds count against a
    // request that is under way.
    ASSERT_TRUE(eventually([&] { return server.requests().size() == 3; }));
    clock.advance(Seconds(25));
    EXPECT_THAT(outcome.error().toStdString(), testing::HasSubstr("(The request timed out.). You can open"));

    note.baseURL = LoopbackServer::unreachableUrl();
    EXPECT_THAT(send().error().toStdString(), testing::StartsWith("Could not reach "));
}

} // namespace
} // namespace ravo
