/*
 * Checks and builds web addresses, compares their origins, and picks a service's address from
 * several sources. Both ways of making a URL text go through one parser, so what it rejects gives
 * none from either. Picking an address only trims text and parses nothing, so a caller that needs
 * a valid URL must check the result.
 */
#include "Platform/Net/WebUrl.h"

#include "Platform/Base/UserDefaults.h"

namespace ravo {

std::optional<QUrl> parseWebUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QString> webUrl(const QString& text) {
    const auto url = parseWebUrl(text);
    return url ? std::optional(url->toString(QUrl::FullyEncoded)) : std::nullopt;
}

std::optional<QString> webUrl(const QString& text, const std::vector<std::pair<QString, QString>>& query) {
    auto url = parseWebUrl(text);
    if (!url)
        return std::nullopt;
    // "&", "=", "+" and "#" are not in this list, so they are encoded: the value "a&b" becomes
    // "a%26b" and cannot begin another item.
    const auto encoded = [](const QString& word) { return QString(QUrl::toPercentEncoding(word, "!$'()*,/:?@")); };
    QStringList items;
    for (const auto& [name, value] : query)
        items.append(encoded(name) + u'=' + encoded(value));
    url->setQuery(items.join(u'&'));
    return url->toString(QUrl::FullyEncoded);
}

bool isSameOrigin(const QUrl& left, const QUrl& right) {
    // A URL without a port counts as using its scheme's default, so https with no port matches
    // https on 443.
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    return left.scheme() == right.scheme() && left.host() == right.host() && port(left) == port(right);
}

QString trimmedSlashes(QString text) {
    while (text.endsWith(u'/'))
        text.chop(1);
    while (text.startsWith(u'/'))
        text.remove(0, 1);
    return text;
}

QString resolveUrl(const QString& override, const char* variable, const QString& defaultsKey, const QString& builtIn) {
    // A default that is missing or not text becomes empty, and is then passed over as blank.
    const QString stored = UserDefaults::standard().value(defaultsKey).text().value_or("");
    for (const QString& candidate : {override, qEnvironmentVariable(variable), stored}) {
        if (!candidate.trimmed().isEmpty())
            return candidate.trimmed();
    }
    return builtIn;
}

QString resolveBaseUrl(
    const QString& override, const char* variable, const QString& defaultsKey, const QString& builtIn) {
    return trimmedSlashes(resolveUrl(override, variable, defaultsKey, builtIn));
}

} // namespace ravo
