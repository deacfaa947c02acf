#include "RavoKit/Cloud/Agent/WayScoutBridge.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Net/WebUrl.h"

namespace ravo {
namespace {

constexpr int usualPort = 47891;
constexpr auto tokenFileName = "token";
constexpr int shortestToken = 16;
constexpr auto openPath = "/api/agent/open";
constexpr auto releasePath = "/api/agent/release";

constexpr Seconds healthTimeout{1.5};
constexpr Seconds lookupTimeout{30};
constexpr Seconds linkTimeout{8};
constexpr Seconds linkReleaseTimeout{4};

Json::Object openBody(const QString& url, const QString& agentId, bool focus) {
    return {{"agentId", agentId}, {"url", url}, {"focus", focus}, {"aiClient", "ravoconcierge"}};
}

std::optional<QString> filledText(const Json& value) {
    return nonEmpty(value.text().value_or(""));
}

Json replyObject(const HttpResponse& response) {
    const Json reply = response.json();
    if (!response.isSuccess())
        throw WayScoutError(response.status, reply["error"].text().value_or(formatText("HTTP {}", response.status)));
    return reply.object() ? reply : Json::Object();
}

} // namespace

struct WayScoutBridge::Lookup {
    HttpCall call;
    /// Releases the agent when it is reset or dropped.
    Subscription agent;
};

WayScoutBridge::WayScoutBridge(int port, const std::optional<FilePath>& baseDirectory, HttpClient session)
    : m_port(port),
      m_directories(baseDirectory ? std::vector{*baseDirectory}
                                  : std::vector{homeDirectory() / ".wayscout", homeDirectory() / ".ravoscout"}),
      m_session(session) {}

WayScoutBridge& WayScoutBridge::shared() {
    static WayScoutBridge bridge(usualPort, std::nullopt, HttpClient());
    return bridge;
}

FilePath WayScoutBridge::tokenFileURL() const {
    return baseDirectoryURL() / tokenFileName;
}

std::optional<QString> WayScoutBridge::readToken() const {
    for (const FilePath& directory : m_directories) {
        const QString token = tryReadUtf8File(directory / tokenFileName).value_or("").trimmed();
        if (characterCount(token) >= shortestToken)
            return token;
    }
    return std::nullopt;
}

HttpCall WayScoutBridge::checkHealth(std::function<void(const WayScoutHealth&)> done) const {
    const auto answered = [done](const HttpResponse& response) {
        const Json reply = response.json();
        const bool isRunning = response.status == 200 && reply["ok"].boolean() == true;
        done(isRunning ? WayScoutHealth{true, reply["version"].text()} : WayScoutHealth());
    };
    return m_session.send({.url = address("/api/health"), .timeout = healthTimeout}, answered,
        [done](const std::exception&) { done({}); });
}

HttpCall WayScoutBridge::call(const QString& path, const QByteArray& method, const Json& body, Seconds timeout,
    std::function<void(Json)> done, FailureHandler failed) const {
    const auto makeRequest = [&] {
        const auto token = readToken();
        if (!token)
            throw WayScoutError(401, "WayScout API token not found (~/.wayscout/token).");
        const auto url = webUrl(address(path));
        if (!url)
            throw WayScoutError(400, "Invalid WayScout endpoint path.");
        return HttpRequest{.method = method,
            .url = *url,
            .headers = {{"Authorization", "Bearer " + *token}, {"Content-Type", "application/json"}},
            .body = body.isNull() || method == "GET" ? QByteArray() : body.encoded(),
            .timeout = timeout};
    };
    return m_session.perform(makeRequest, replyObject, std::move(done), std::move(failed));
}

Subscription WayScoutBridge::ephemeralWebLookup(
    const QString& url, const QString& agentId, std::function<void(const QString&)> done, FailureHandler failed) {
    // The lookup owns the call, so it is there whenever a handler begins.
    const auto owner = std::make_shared<Lookup>();
    Lookup* lookup = owner.get();
    const auto releasingFirst = [lookup](auto handler) {
        return [lookup, handler](const auto& outcome) {
            lookup->agent.reset();
            handler(outcome);
        };
    };
    const auto succeeded = releasingFirst(done);
    const auto gotSnapshot = [succeeded, url](const Json& reply) {
        const QString loaded = formatText("Loaded {} via WayScout.", url);
        succeeded(filledText(reply["compactText"]).value_or(filledText(reply["text"]).value_or(loaded)));
    };
    const auto opened = [=, this](const Json& reply) {
        lookup->agent = Subscription(nullptr, [this, agentId](void*) { releaseInBackground(agentId); });
        if (const auto text = filledText(reply["snapshot"]["compactText"]))
            return succeeded(*text);
        lookup->call = call("/api/agent/snapshot", "POST", Json::Object{{"agentId", agentId}, {"format", "compact"}},
            lookupTimeout, gotSnapshot, releasingFirst(failed));
    };

    Json::Object body = openBody(url, agentId, false);
    body.insert({{"ephemeral", true}, {"snapshot", true}, {"tokenMode", "max"}});
    lookup->call = call(openPath, "POST", body, lookupTimeout, opened, failed);
    return owner;
}

Subscription WayScoutBridge::openExternalLink(
    const QString& url, const QString& agentId, bool bringToFront, std::function<void(bool opened)> done) const {
    const auto owner = std::make_shared<HttpCall>();
    HttpCall* step = owner.get();
    const auto opened = [=, this](const Json&) {
        const auto whicheverWay = [done](const auto&) { done(true); };
        *step = call(
            releasePath, "POST", Json::Object{{"agentId", agentId}}, linkReleaseTimeout, whicheverWay, whicheverWay);
    };
    *step = checkHealth([=, this](const WayScoutHealth& health) {
        if (!health.running)
            return done(false);
        *step = call(openPath, "POST", openBody(url, agentId, bringToFront), linkTimeout, opened,
            [done](const std::exception&) { done(false); });
    });
    return owner;
}

QString WayScoutBridge::address(const QString& path) const {
    return formatText("http://127.0.0.1:{}{}{}", m_port, path.startsWith(u'/') ? "" : "/", path);
}

void WayScoutBridge::releaseInBackground(const QString& agentId) {
    const auto ignore = [](const auto&) {};
    std::erase_if(m_releases, [](const HttpCall& release) { return !release.isRunning(); });
    m_releases.push_back(call(releasePath, "POST", Json::Object{{"agentId", agentId}, {"deleteProfile", true}},
        lookupTimeout, ignore, ignore));
}

} // namespace ravo
