#pragma once

#include "Platform/Base/JsonWriter.h"

#include <map>
#include <variant>
#include <vector>

namespace ravo {

/// JSON of no fixed shape, to build or to pick from leniently. Records of a fixed shape use JsonCoding.h instead.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<QString, Json>;

    Json() = default;
    Json(bool value) : m_value(value) {}
    template <std::integral Integer>
    Json(Integer value) : m_value(static_cast<std::int64_t>(value)) {}
    Json(double value) : m_value(value) {}
    Json(const char* value) : m_value(QString::fromUtf8(value)) {}
    Json(QString value) : m_value(std::move(value)) {}
    Json(Array value) : m_value(std::move(value)) {}
    Json(Object value) : m_value(std::move(value)) {}

    /// None unless the text is valid JSON.
    static std::optional<Json> parse(QByteArrayView text);
    static Json readJson(JsonValue value);
    void writeJson(JsonWriter& writer) const;
    /// Keys always come sorted. Throws JsonError for a number that is not finite.
    QByteArray encoded(JsonStyle style = {}) const;

    // Each of these gives nothing for a value of another type.
    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    std::optional<bool> boolean() const;
    /// Also a whole number that is held as a real one.
    std::optional<std::int64_t> integer() const;
    std::optional<double> number() const;
    std::optional<QString> text() const;
    const Array* array() const { return std::get_if<Array>(&m_value); }
    const Object* object() const { return std::get_if<Object>(&m_value); }

    /// Null unless this is an object with that key.
    const Json& operator[](const QString& key) const;
    /// Empty unless this is an array.
    const Array& elements() const;

    friend bool operator==(const Json& left, const Json& right);

private:
    std::variant<std::monostate, bool, std::int64_t, double, QString, Array, Object> m_value;
};

} // namespace ravo
