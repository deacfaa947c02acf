/*
 * Converts dates, UUIDs and paths to and from JSON text, and words the errors that name a key. A
 * value that is not a text already throws inside JsonValue; a text that does not parse throws
 * here.
 */
#include "Platform/Base/JsonCoding.h"

#include "Platform/Base/Text.h"

namespace ravo {

// Each enclosing record puts its own key in front, so a nested failure reads like “owner: id:
// Expected a UUID.”
void throwJsonErrorAt(std::string_view key, const char* reason) {
    throw JsonError(formatText("{}: {}", key, reason));
}

Date JsonCoding<Date>::read(JsonValue value) {
    if (const auto date = parseIso8601(value.text()))
        return *date;
    throw JsonError("Expected an ISO 8601 date.");
}

void JsonCoding<Date>::write(JsonWriter& writer, Date value) {
    writer.text(formatIso8601(value));
}

Uuid JsonCoding<Uuid>::read(JsonValue value) {
    if (const auto uuid = parseUuid(value.utf8()))
        return *uuid;
    throw JsonError("Expected a UUID.");
}

void JsonCoding<Uuid>::write(JsonWriter& writer, const Uuid& value) {
    writer.text(uuidText(value));
}

FilePath JsonCoding<FilePath>::read(JsonValue value) {
    const std::string_view bytes = value.utf8();
    // An absolute path is built from the bytes as they stand, without a detour through QString.
    // QByteArray copies them, so the path does not depend on the document.
    return bytes.starts_with('/') ? FilePath(QByteArray(bytes.data(), std::ssize(bytes)))
                                  : FilePath::fromStoredText(value.text());
}

void JsonCoding<FilePath>::write(JsonWriter& writer, const FilePath& value) {
    writer.text(value.storedText());
}

} // namespace ravo
