#pragma once

#include "support/core/Testing.h"
#include "support/loopback/LoopbackServer.h"

#include <QProcess>

namespace ravo {

/// A private Chromium that can reach nothing but loopback, driven through its debugging pipe. Failures throw.
class HeadlessBrowser {
public:
    HeadlessBrowser();
    ~HeadlessBrowser();

    /// Serves the page at a new address, and waits until it has loaded.
    void show(const QByteArray& html);
    Json evaluate(const QString& expression);

private:
    Json command(const QString& method, Json::Object parameters = {});

    TemporaryFolder m_profile;
    LoopbackServer m_server;
    QProcess m_process;
    QByteArray m_received;
    std::optional<QString> m_session;
    int m_lastId = 0;
};

} // namespace ravo
