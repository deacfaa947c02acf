#pragma once

// What is sent and received over HTTP, and what can go wrong on the way. Plain values, for any thread.

#include "Platform/Base/Date.h"
#include "Platform/Base/Error.h"
#include "Platform/Base/Json.h"

namespace ravo {

using HttpHeaders = std::vector<std::pair<QByteArray, QString>>;

/// Such a text is refused in a header, where it could begin another.
inline bool hasControlCharacter(const QString& text) {
    return std::ranges::any_of(text, [](QChar character) { return character.category() == QChar::Other_Control; });
}

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    QByteArray body;
    /// How long nothing may be sent or received.
    Seconds timeout{60};
    /// Keeps the request from following a redirect to another origin, as an Authorization header does by itself.
    bool hasSecretBody = false;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
    /// The name's case does not matter.
    std::optional<QString> header(const QByteArray& name) const {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return std::nullopt;
    }
    /// Null if the body is not JSON.
    Json json() const { return Json::parse(body).value_or(Json()); }
};

/// No whole reply arrived. A reply with an error status is not one of these. The text never quotes a header.
class HttpError : public Error {
public:
    enum class Kind { invalidRequest, timedOut, cancelled, refusedRedirect, transport };

    HttpError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace ravo
