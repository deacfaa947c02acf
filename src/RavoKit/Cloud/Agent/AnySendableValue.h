#pragma once

#include "Platform/Base/JsonCoding.h"

namespace ravo {

/// A tool's parameter schema or argument: JSON in which every number is a real one. A plain value, for any thread.
struct AnySendableValue {
    using Array = std::vector<AnySendableValue>;
    using Object = std::map<QString, AnySendableValue>;

    std::variant<std::monostate, QString, double, bool, Array, Object> value;

    // To and from JSON as it goes over the wire.
    static AnySendableValue fromFoundation(const Json& json);
    Json toFoundation() const;

    // Lenient readings, since models are careless about the types of arguments. Texts are not trimmed.
    std::optional<QString> stringValue() const;
    std::optional<bool> boolValue() const;
    std::optional<std::int64_t> intValue() const;

    bool operator==(const AnySendableValue&) const = default;

    // The form in which a host stores one, tagged with its type: {"number": {"_0": 5}}.
    static AnySendableValue readJson(JsonValue tagged);
    void writeJson(JsonWriter& writer) const;
};

} // namespace ravo
