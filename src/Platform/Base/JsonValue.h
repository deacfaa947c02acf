#pragma once

#include "Platform/Base/Error.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace ravo {

class JsonError : public Error {
public:
    using Error::Error;
};

enum class JsonType { Null, Boolean, Integer, Real, Text, Array, Object };

/// A value inside a JsonDocument, which must outlive it. Asking for the wrong type throws JsonError.
class JsonValue {
public:
    JsonType type() const;
    bool isNull() const { return type() == JsonType::Null; }

    bool boolean() const;
    /// Also takes a whole number that is written with a fraction or an exponent.
    std::int64_t integer() const;
    std::uint64_t unsignedInteger() const;
    double number() const;
    std::string_view utf8() const;
    QString text() const;

    void forEachElement(const std::function<void(JsonValue)>& visit) const;
    void forEachMember(const std::function<void(std::string_view key, JsonValue)>& visit) const;
    /// None if the object has no such key or holds null under it.
    std::optional<JsonValue> member(std::string_view key) const;

private:
    friend class JsonDocument;
    using Handle = std::array<std::uintptr_t, 2>;

    explicit JsonValue(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// Parsed JSON text. Any number of threads may read it.
class JsonDocument {
public:
    /// Throws JsonError. A byte-order mark is ignored.
    explicit JsonDocument(QByteArrayView text);
    ~JsonDocument();

    JsonValue root() const;

private:
    struct Storage;
    std::unique_ptr<Storage> m_storage;
};

} // namespace ravo
