/*
 * Holds free-form JSON as a tree of variants and moves it to and from text. Parsing goes through
 * tryDecodeJson, which builds a JsonDocument and hands its root to readJson; that recurses through
 * the list and map codings back into itself. Encoding walks the variant in writeJson. The
 * accessors give nothing, or a shared empty value, on a mismatch instead of throwing.
 */
#include "Platform/Base/Json.h"

#include "Platform/Base/JsonCoding.h"

#include <cmath>

namespace ravo {

std::optional<Json> Json::parse(QByteArrayView text) {
    return tryDecodeJson<Json>(text);
}

Json Json::readJson(JsonValue value) {
    switch (value.type()) {
    case JsonType::Boolean:
        return value.boolean();
    case JsonType::Integer:
        return value.integer();
    case JsonType::Real:
        return value.number();
    case JsonType::Text:
        return value.text();
    case JsonType::Array:
        // The qualified name is needed because the member readJson hides the free template in this
        // scope.
        return ravo::readJson<Array>(value);
    case JsonType::Object:
        return ravo::readJson<Object>(value);
    case JsonType::Null:
        break;
    }
    return {};
}

void Json::writeJson(JsonWriter& writer) const {
    const auto write = [&]<typename Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, std::monostate>)
            writer.null();
        else
            ravo::writeJson(writer, value);
    };
    std::visit(write, m_value);
}

QByteArray Json::encoded(JsonStyle style) const {
    // encodeJson answers sortedKeys by building a Json and calling this method again, so leaving
    // the flag set would recurse without end. The keys are in order anyway, as Object is a
    // std::map.
    style.sortedKeys = false;
    return encodeJson(*this, style);
}

std::optional<bool> Json::boolean() const {
    const auto* value = std::get_if<bool>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
    if (const auto* value = std::get_if<std::int64_t>(&m_value))
        return *value;
    // 3.0 gives 3 and 2.5 gives none. The bound rules out infinity and values whose cast would
    // overflow; NaN fails the comparison with its own truncation.
    if (const auto value = number(); value && *value == std::trunc(*value) && std::abs(*value) < 0x1p63)
        return static_cast<std::int64_t>(*value);
    return std::nullopt;
}

std::optional<double> Json::number() const {
    if (const auto* value = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*value);
    const auto* value = std::get_if<double>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QString> Json::text() const {
    const auto* value = std::get_if<QString>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

const Json& Json::operator[](const QString& key) const {
    // A static value makes the returned reference outlive the call, so lookups can be chained
    // through missing keys.
    static const Json null;
    const Object* members = object();
    if (!members)
        return null;
    const auto found = members->find(key);
    return found == members->end() ? null : found->second;
}

const Json::Array& Json::elements() const {
    static const Array none;
    return array() ? *array() : none;
}

bool operator==(const Json& left, const Json& right) {
    // The second test makes 1 equal 1.0, also inside arrays and objects, whose comparison comes
    // back here. It must check that left.integer() holds something: two empty optionals compare
    // equal, which would make any two different texts equal.
    return left.m_value == right.m_value || (left.integer() && left.integer() == right.integer());
}

} // namespace ravo
