/*
 * Judges one request to the sign-in listener and writes the HTML pages for the browser.
 * judgeSignInCallback cuts the target out of the request line, parses it as a URL and looks at its
 * query items. The result carries a code, a failure or neither, and in the last case the caller
 * keeps waiting. A code comes without a response, because the page depends on what happens to that
 * code next; signInSuccessResponse and signInFailureResponse supply it later. Nothing is shared
 * between calls, and all pages go through one template.
 */
#include "RavoKit/Cloud/Credits/SignInCallback.h"

#include <QUrl>

namespace ravo {
namespace {

struct Page {
    const char* status;
    const char* accent;
    LocalizedText title;
    LocalizedText message;
};

constexpr auto badRequest = "400 Bad Request";
constexpr auto red = "#ff647c";

// Has no message of its own; it is shown with the reason that came in the request.
constexpr Page declinedPage{badRequest, red, text("Connection declined", "Bağlantı reddedildi")};
constexpr Page wrongStatePage{badRequest, red, text("Connection verification failed", "Bağlantı doğrulanamadı"),
    text("Security state mismatch. Please close this tab and try again.",
        "Güvenlik durumu uyuşmadı. Bu sekmeyi kapatıp yeniden deneyebilirsiniz.")};
constexpr Page missingCodePage{badRequest, "#ffb84d", text("Missing authorization code", "Yetkilendirme kodu eksik"),
    text(
        "You can close this tab and try connecting again.", "Bu sekmeyi kapatıp yeniden bağlanmayı deneyebilirsiniz.")};
constexpr Page invalidRequestPage{badRequest, red, text("Invalid request", "Geçersiz istek"),
    text("You can close this tab and try again.", "Bu sekmeyi kapatıp yeniden deneyebilirsiniz.")};
constexpr Page successPage{"200 OK", "#3ee6a8", text("✓ Quenlo Account Connected", "✓ Quenlo Hesabı Bağlandı"),
    text("Your shared credits are ready across all Quenlo apps. You can close this browser tab.",
        "Ortak kredileriniz tüm Quenlo uygulamalarında kullanıma hazır. Bu tarayıcı sekmesini kapatabilirsiniz.")};
constexpr Page failurePage{badRequest, red,
    text("Connection code expired or invalid", "Bağlantı kodu geçersiz veya süresi doldu"),
    text("Please return to your Quenlo app and click Connect again.",
        "Lütfen Quenlo uygulamanıza dönüp yeniden Bağlan düğmesine tıklayın.")};

// Placeholder 0 is the title, used twice, 1 the accent colour and 2 the message. Styles sit in
// attributes, free of braces, which formatText uses for its placeholders. The last piece needs the
// html delimiter because it contains a closing parenthesis followed by a quote, which would end a
// plain raw string.
constexpr auto pageTemplate = R"(<!doctype html>
<html lang="en">
<head><meta charset="utf-8"><title>{0}</title></head>
<body style="font-family:-apple-system,BlinkMacSystemFont,system-ui,sans-serif;background:#0d0e1a;color:#f8fafc;)"
                              R"(padding:48px;text-align:center;line-height:1.5">
<div style="max-width:460px;margin:0 auto;padding:28px;border-radius:16px;background:rgba(255,255,255,0.06);)"
                              R"html(border:1px solid rgba(255,255,255,0.14)">
<h2 style="color:{1};margin:0 0 12px 0">{0}</h2>
<p style="color:rgba(255,255,255,0.78);margin:0">{2}</p>
</div>
</body>
</html>)html";

QByteArray response(const Page& page, RavoLanguage language, const std::optional<QString>& ownMessage = {}) {
    const QString message = ownMessage ? *ownMessage : page.message(language);
    // Title and message are escaped, since a message may come from the request. The body is
    // encoded before the head is written, because Content-Length counts bytes, not characters: the
    // check mark of the success page alone takes three.
    const QByteArray body =
        formatText(pageTemplate, page.title(language).toHtmlEscaped(), page.accent, message.toHtmlEscaped()).toUtf8();
    const QString head = formatText(
        "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
        page.status, body.size());
    return head.toUtf8() + body;
}

std::optional<QString> requestTarget(const QByteArray& request) {
    const qsizetype lineEnd = request.indexOf("\r\n");
    // "GET /callback?code=abc HTTP/1.1" gives "/callback?code=abc". A line that isn't UTF-8 or has
    // fewer than two words gives none.
    const QString line = decodeUtf8(lineEnd < 0 ? request : request.first(lineEnd)).value_or("");
    return nonEmpty(line.split(u' ', Qt::SkipEmptyParts).value(1));
}

/// Of two items with one name, the last counts.
std::map<QString, QString> queryItems(const QUrl& url) {
    std::map<QString, QString> items;
    // Splits the encoded query and decodes afterwards, so an escaped ampersand stays inside its
    // value: "code=a%26b" yields "a&b". Only the first equals sign separates, and items without
    // one are dropped.
    for (const QByteArray& item : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        if (const qsizetype equals = item.indexOf('='); equals >= 0)
            items[QUrl::fromPercentEncoding(item.first(equals))] = QUrl::fromPercentEncoding(item.sliced(equals + 1));
    }
    return items;
}

} // namespace

SignInCallback judgeSignInCallback(QByteArray request, const QString& expectedState, RavoLanguage language) {
    request.truncate(maximumCallbackBytes);
    const auto target = requestTarget(request);
    if (!target)
        return {};
    // The target is only a path and query, so a fixed origin in front makes it a full URL.
    const QUrl url("http://127.0.0.1" + *target);
    if (!url.isValid())
        return {response(invalidRequestPage, language)};
    // Browsers ask for the icon on their own. The request gets an empty reply and doesn't touch
    // the sign-in.
    if (url.path() == "/favicon.ico" || url.path() == "/robots.txt")
        return {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"};

    auto items = queryItems(url);
    // The check for an empty expected state matters: a missing state item reads as an empty string
    // and would otherwise match it.
    const bool isFromPortal = !expectedState.isEmpty() && items["state"].trimmed() == expectedState;
    // Without the state anyone could end the sign-in and put words in the portal's mouth.
    if (isFromPortal && !items["error"].isEmpty()) {
        // Prefers the readable description to the bare error code. The page shows it escaped,
        // while the failure carries it as it came.
        const QString reason = items[items.contains("error_description") ? "error_description" : "error"];
        return {.response = response(declinedPage, language, reason), .failure = reason};
    }
    const auto code = nonEmpty(items["code"].trimmed());
    // Without a code there is no failure either, so a stray request gets this page and the wait
    // goes on.
    if (!code)
        return {response(missingCodePage, language)};
    if (!isFromPortal) {
        return {.response = response(wrongStatePage, language),
            .failure = ravoText("OAuth state mismatch during loopback sign-in.",
                "Geri çağrı güvenlik doğrulaması başarısız oldu.", language)};
    }
    return {.code = code};
}

QByteArray signInSuccessResponse(RavoLanguage language) {
    return response(successPage, language);
}

QByteArray signInFailureResponse(RavoLanguage language) {
    return response(failurePage, language);
}

} // namespace ravo
