#pragma once

// Web addresses, which are kept as texts. Any thread.

#include <QUrl>

#include <optional>
#include <vector>

namespace ravo {

/// None unless the text is an absolute http or https URL with a host.
std::optional<QUrl> parseWebUrl(const QString& text);

/// The text in its percent-encoded form, if it is such a URL.
std::optional<QString> webUrl(const QString& text);

/// The same, with these items as its query.
std::optional<QString> webUrl(const QString& text, const std::vector<std::pair<QString, QString>>& query);

/// Whether scheme, host and port agree.
bool isSameOrigin(const QUrl& left, const QUrl& right);

/// Without "/" at either end, so that a path can follow.
QString trimmedSlashes(QString text);

/// A service's address: the first that is not blank of the caller's, the environment variable's and the user
/// default's, or else the built-in one.
QString resolveUrl(const QString& override, const char* variable, const QString& defaultsKey, const QString& builtIn);

/// The same for an address that paths are appended to.
QString resolveBaseUrl(
    const QString& override, const char* variable, const QString& defaultsKey, const QString& builtIn);

} // namespace ravo
