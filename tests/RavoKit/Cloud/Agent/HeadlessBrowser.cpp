/*
 * Starts Chromium as a child process and drives it with JSON messages, each ended by a null byte.
 * Everything goes through command(), which sends one message and blocks until its answer is in:
 * the constructor opens and attaches to a page, show() navigates it and evaluate() runs scripts in
 * it.
 */
#include "HeadlessBrowser.h"

#include "Platform/Base/Text.h"

namespace ravo {

HeadlessBrowser::HeadlessBrowser() {
    // The browser expects the pipe on descriptors 3 and 4. Its sandbox cannot start inside a container.
    m_process.start("sh",
        {"-c", R"(exec chromium "$@" 3<&0 4>&1 0</dev/null 1>&2)", "sh", "--headless", "--remote-debugging-pipe",
            "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--password-store=basic", "--no-proxy-server",
            "--disable-background-networking", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
            "--user-data-dir=" + m_profile.path().text(), "about:blank"});
    // No session exists yet, so these two commands address the browser itself. Once m_session is
    // set, command() addresses the page.
    const Json target = command("Target.createTarget", {{"url", "about:blank"}});
    m_session =
        command("Target.attachToTarget", {{"targetId", target["targetId"]}, {"flatten", true}})["sessionId"].text();
}

HeadlessBrowser::~HeadlessBrowser() {
    // The browser quits when its pipe closes. Waiting lets it end before the server and the
    // profile folder are destroyed.
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

void HeadlessBrowser::show(const QByteArray& html) {
    // The id grows with every command, so no two pages share a path.
    const QString path = formatText("/page{}", m_lastId);
    m_server.on("GET " + path.toUtf8(), Reply::text("<!doctype html>" + html, 200, "text/html; charset=utf-8"));
    command("Page.navigate", {{"url", m_server.url(path)}});
    // The path is compared too, because the previous page also reports "complete" until the new
    // one replaces it.
    const QString hasLoaded = formatText("location.pathname === '{}' && document.readyState === 'complete'", path);
    if (!eventually([&] { return evaluate(hasLoaded) == Json(true); }))
        throw Error("The page did not load.");
}

Json HeadlessBrowser::evaluate(const QString& expression) {
    const Json reply = command("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
    // An exception in the script still counts as a successful command, so command() doesn't notice
    // it.
    if (!reply["exceptionDetails"].isNull())
        throw Error(reply["exceptionDetails"].encoded());
    return reply["result"]["value"];
}

Json HeadlessBrowser::command(const QString& method, Json::Object parameters) {
    Json::Object message{{"id", ++m_lastId}, {"method", method}, {"params", std::move(parameters)}};
    if (m_session)
        message["sessionId"] = *m_session;
    m_process.write(Json(message).encoded() + '\0');

    Json reply;
    const auto isAnswered = [&] { return reply["id"] == Json(m_lastId); };
    const auto isOver = [&] {
        m_received += m_process.readAllStandardOutput();
        // Skips events and other messages without the awaited id. An incomplete message stays in
        // m_received until its rest arrives.
        for (qsizetype end = 0; !isAnswered() && (end = m_received.indexOf('\0')) >= 0; m_received.remove(0, end + 1))
            reply = Json::parse(m_received.left(end)).value_or(Json());
        // A browser that has exited ends the wait early. Its output is read first, so a last
        // answer isn't lost.
        return isAnswered() || m_process.state() == QProcess::NotRunning;
    };
    if (!eventually(isOver, Seconds(120)) || !isAnswered() || !reply["error"].isNull())
        throw Error(method + " failed: " + reply.encoded() + '\n' + m_process.readAllStandardError());
    return reply["result"];
}

} // namespace ravo
