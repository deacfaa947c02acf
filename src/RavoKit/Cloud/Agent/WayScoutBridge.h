#pragma once

#include "Platform/Base/FilePath.h"
#include "Platform/Base/Notification.h"
#include "Platform/Net/HttpClient.h"

namespace ravo {

class WayScoutError : public Error {
public:
    static constexpr auto domain = "WayScoutBridge";

    WayScoutError(int code, const QString& description) : Error(description), m_code(code) {}

    /// An HTTP status.
    int code() const { return m_code; }

private:
    int m_code;
};

struct WayScoutHealth {
    bool running = false;
    std::optional<QString> version;

    bool operator==(const WayScoutHealth&) const = default;
};

/// The client of WayScout, the suite's web-automation app, on this computer. It must outlive its operations, which
/// fail with a WayScoutError, HttpError or JsonError and are cancelled by being dropped. Main thread only.
class WayScoutBridge {
public:
    /// Without a base folder, the app's usual folders are searched for the token.
    WayScoutBridge(int port, const std::optional<FilePath>& baseDirectory, HttpClient session);
    static WayScoutBridge& shared();

    int port() const { return m_port; }
    const FilePath& baseDirectoryURL() const { return m_directories.front(); }
    FilePath tokenFileURL() const;
    std::optional<QString> readToken() const;

    HttpCall checkHealth(std::function<void(const WayScoutHealth&)> done) const;
    /// A null body is none. A reply that is not an object counts as an empty one.
    HttpCall call(const QString& path, const QByteArray& method, const Json& body, Seconds timeout,
        std::function<void(Json)> done, FailureHandler failed) const;

    /// Reads a page with a throw-away agent, which is released however the lookup ends once the page is open.
    [[nodiscard]] Subscription ephemeralWebLookup(
        const QString& url, const QString& agentId, std::function<void(const QString&)> done, FailureHandler failed);
    [[nodiscard]] Subscription openExternalLink(
        const QString& url, const QString& agentId, bool bringToFront, std::function<void(bool opened)> done) const;

private:
    struct Lookup;

    QString address(const QString& path) const;
    void releaseInBackground(const QString& agentId);

    int m_port;
    /// In the order in which they are searched.
    std::vector<FilePath> m_directories;
    HttpClient m_session;
    std::vector<HttpCall> m_releases;
};

} // namespace ravo
