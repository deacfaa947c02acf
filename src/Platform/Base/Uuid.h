#pragma once

#include <QUuid>

#include <optional>

// Identifiers of records, and their one text form. Any thread.

namespace ravo {

using Uuid = QUuid;

inline Uuid makeUuid() {
    return QUuid::createUuid();
}

/// The 36-character form, in upper case.
inline QString uuidText(const Uuid& uuid) {
    return QString::fromLatin1(uuid.toByteArray(QUuid::WithoutBraces).toUpper());
}

/// Takes the 36-character form in either case.
inline std::optional<Uuid> parseUuid(QAnyStringView text) {
    const Uuid uuid = QUuid::fromString(text);
    if (text.size() != 36 || (uuid.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")))
        return std::nullopt;
    return uuid;
}

} // namespace ravo
