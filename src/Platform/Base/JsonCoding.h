/*
 * Maps C++ types to JSON through one template, JsonCoding, chosen at compile time. decodeJson
 * parses the text and readJson descends from the root, each coding calling readJson for its parts;
 * encodeJson does the same with writeJson into a JsonWriter. Records are driven by the tuple from
 * jsonFields, which serves both directions. Failures travel as JsonError, and each record they
 * pass through adds its key to the message.
 */
#pragma once

// Reads and writes typed values as JSON. Reading is strict about types and ignores unknown keys. Any thread.
//
// A record declares its keys once:
//
//     static constexpr auto jsonFields() {
//         return std::tuple{jsonField("name", &Fruit::name), jsonDefaulted("isRipe", &Fruit::isRipe)};
//     }
//
// A type with rules of its own has `static T readJson(JsonValue)`, `void writeJson(JsonWriter&) const` or both;
// these may call readJsonFields and writeJsonFields. Any other type specialises JsonCoding.

#include "Platform/Base/Date.h"
#include "Platform/Base/EnumNames.h"
#include "Platform/Base/FilePath.h"
#include "Platform/Base/Json.h"
#include "Platform/Base/Uuid.h"

#include <QStringList>

#include <bitset>
#include <tuple>

namespace ravo {

template <typename T>
struct JsonCoding;

// The type must be named at the call, since it cannot be deduced from a JsonValue.
template <typename T>
T readJson(JsonValue value) {
    return JsonCoding<T>::read(value);
}

template <typename T>
void writeJson(JsonWriter& writer, const T& value) {
    JsonCoding<T>::write(writer, value);
}

/// Throws JsonError.
template <typename T>
T decodeJson(QByteArrayView text) {
    // The document is a temporary that dies at the end of this statement, so T must own its data
    // and keep no JsonValue or view from utf8().
    return readJson<T>(JsonDocument(text).root());
}

template <typename T>
std::optional<T> tryDecodeJson(QByteArrayView text) {
    try {
        return decodeJson<T>(text);
    } catch (const JsonError&) {
        // Only JsonError turns into none; other exceptions pass through.
        return std::nullopt;
    }
}

/// Throws JsonError for a number that is not finite.
template <typename T>
QByteArray encodeJson(const T& value, JsonStyle style = {}) {
    QByteArray text;
    JsonWriter writer([&text](QByteArrayView piece) { text.append(piece); }, style);
    writeJson(writer, value);
    // The writer holds back its last piece until finish(), so the text is incomplete before this
    // call.
    writer.finish();
    // Sorting takes a second pass: the text is parsed into a Json, whose maps order the keys at
    // every level, and written again. The first text must therefore satisfy the limits of
    // JsonDocument, including its depth.
    return style.sortedKeys ? decodeJson<Json>(text).encoded(style) : text;
}

template <typename T>
Json toJson(const T& value) {
    // The conversion goes by way of text, so it follows the same codings as a file would and
    // throws for a number that is not finite.
    return decodeJson<Json>(encodeJson(value));
}

template <typename T>
std::optional<T> fromJson(const Json& json) {
    // encoded() runs before tryDecodeJson is entered, so its JsonError for a number that is not
    // finite reaches the caller. A mismatch of shape gives none.
    return tryDecodeJson<T>(json.encoded());
}

// Records

template <typename T>
inline constexpr bool isOptional = false;
template <typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

// Ties a key to a member of a record. The key is a view, so its characters must outlive the field;
// string literals do.
template <typename Record, typename Value>
struct JsonField {
    std::string_view key;
    Value Record::*member;
    bool isRequired;
};

/// A required key, unless the member is a std::optional: that may be missing or null, and is left out when empty.
template <typename Record, typename Value>
constexpr JsonField<Record, Value> jsonField(std::string_view key, Value Record::*member) {
    return {key, member, !isOptional<Value>};
}

/// A key that may be missing or null, which leaves the member at its default. It is always written.
template <typename Record, typename Value>
constexpr JsonField<Record, Value> jsonDefaulted(std::string_view key, Value Record::*member) {
    return {key, member, false};
}

[[noreturn]] void throwJsonErrorAt(std::string_view key, const char* reason);

template <typename Record>
Record readJsonFields(JsonValue object) {
    static constexpr auto fields = Record::jsonFields();
    // Calls the test with each field and its index in declaration order, and stops at the first
    // that returns true. A test that returns false throughout visits them all.
    const auto anyField = [](auto test) {
        std::size_t index = 0;
        std::apply([&](const auto&... field) { (test(field, index++) || ...); }, fields);
    };

    // Value-initialized, so members without a default of their own start at zero or empty, and a
    // key that is absent leaves them so.
    Record record{};
    // One bit for each field, at its position in the tuple.
    std::bitset<std::tuple_size_v<decltype(fields)>> found;
    object.forEachMember([&](std::string_view key, JsonValue value) {
        try {
            anyField([&]<typename Owner, typename Value>(const JsonField<Owner, Value>& field, std::size_t index) {
                // A key that matches no field falls through every test and is ignored.
                if (field.key != key)
                    return false;
                // Null is skipped for a field that may be missing, but passed on for a required
                // one, where the member's coding decides: an int throws, a Json accepts it. If a
                // key occurs twice, the later value overwrites the earlier.
                if (field.isRequired || !value.isNull())
                    record.*field.member = readJson<Value>(value);
                found[index] = true;
                return true;
            });
        } catch (const JsonError& error) {
            // Caught at every level of nesting, so the message grows into a path from the
            // outermost key inwards.
            throwJsonErrorAt(key, error.what());
        }
    });
    // Runs after all members are read, because they may come in any order. The first missing field
    // in declaration order is the one reported.
    anyField([&](const auto& field, std::size_t index) {
        if (field.isRequired && !found[index])
            throwJsonErrorAt(field.key, "The key is missing.");
        return false;
    });
    return record;
}

/// Writes a key with its value, or nothing for an empty std::optional.
template <typename Value>
void writeJsonMember(JsonWriter& writer, std::string_view key, const Value& value) {
    if constexpr (isOptional<Value>) {
        // Returning before the key is written matters: a key must be followed by a value.
        if (!value)
            return;
    }
    writer.key(key);
    writeJson(writer, value);
}

/// Writes the members into an object that the caller has begun.
template <typename Record>
void writeJsonFields(JsonWriter& writer, const Record& record) {
    // The fold over the comma operator writes the fields in the order of the tuple.
    std::apply([&](const auto&... field) { (writeJsonMember(writer, field.key, record.*field.member), ...); },
        Record::jsonFields());
}

// The fallback for types without a specialisation. Reading and writing are chosen separately, so a
// type may supply just one of them and leave the other to jsonFields.
template <typename T>
struct JsonCoding {
    static T read(JsonValue value) {
        if constexpr (requires { T::readJson(value); })
            return T::readJson(value);
        else
            return readJsonFields<T>(value);
    }
    static void write(JsonWriter& writer, const T& value) {
        if constexpr (requires { value.writeJson(writer); }) {
            value.writeJson(writer);
        } else {
            writer.beginObject();
            writeJsonFields(writer, value);
            writer.endObject();
        }
    }
};

// Plain values

template <>
struct JsonCoding<bool> {
    static bool read(JsonValue value) { return value.boolean(); }
    static void write(JsonWriter& writer, bool value) { writer.boolean(value); }
};

// bool is integral too, but its full specialisation is preferred over this one.
template <std::integral Integer>
struct JsonCoding<Integer> {
    static Integer read(JsonValue value) {
        const auto narrowed = [](auto number) {
            // Reading is done at 64 bits and then narrowed, so 300 for an 8-bit integer throws
            // instead of wrapping to 44.
            if (!std::in_range<Integer>(number))
                throw JsonError("The number is out of range.");
            return static_cast<Integer>(number);
        };
        return std::is_signed_v<Integer> ? narrowed(value.integer()) : narrowed(value.unsignedInteger());
    }
    static void write(JsonWriter& writer, Integer value) {
        if constexpr (std::is_signed_v<Integer>)
            writer.integer(value);
        else
            writer.unsignedInteger(value);
    }
};

template <std::floating_point Real>
struct JsonCoding<Real> {
    static Real read(JsonValue value) {
        // A double beyond the range of a float, such as 1e39, has to be refused before the cast,
        // whose result would be undefined.
        if (std::abs(value.number()) > std::numeric_limits<Real>::max())
            throw JsonError("The number is out of range.");
        return static_cast<Real>(value.number());
    }
    static void write(JsonWriter& writer, Real value) { writer.number(value); }
};

template <>
struct JsonCoding<QString> {
    static QString read(JsonValue value) { return value.text(); }
    static void write(JsonWriter& writer, const QString& value) { writer.text(value); }
};

template <NamedEnum Enum>
struct JsonCoding<Enum> {
    static Enum read(JsonValue value) {
        // The match is on the raw value from the enum's table, so renaming a raw value there makes
        // stored data unreadable.
        if (const auto known = fromRawValue<Enum>(value.utf8()))
            return *known;
        throw JsonError("“" + value.text() + "” is not a known value.");
    }
    static void write(JsonWriter& writer, Enum value) { writer.utf8(rowOf(value).rawValue); }
};

/// ISO 8601 in whole seconds.
template <>
struct JsonCoding<Date> {
    static Date read(JsonValue value);
    static void write(JsonWriter& writer, Date value);
};

template <>
struct JsonCoding<Uuid> {
    static Uuid read(JsonValue value);
    static void write(JsonWriter& writer, const Uuid& value);
};

/// As FilePath::storedText.
template <>
struct JsonCoding<FilePath> {
    static FilePath read(JsonValue value);
    static void write(JsonWriter& writer, const FilePath& value);
};

// Containers

template <typename T>
struct JsonCoding<std::optional<T>> {
    static std::optional<T> read(JsonValue value) {
        return value.isNull() ? std::nullopt : std::optional(readJson<T>(value));
    }
    static void write(JsonWriter& writer, const std::optional<T>& value) {
        value ? writeJson(writer, *value) : writer.null();
    }
};

// Shared by std::vector and QList, which both offer push_back, size and indexing.
template <typename List>
struct JsonListCoding {
    static List read(JsonValue value) {
        List list;
        value.forEachElement([&](JsonValue element) { list.push_back(readJson<typename List::value_type>(element)); });
        return list;
    }
    static void write(JsonWriter& writer, const List& list) {
        // The element must go to `target`, not `writer`: in a long array they differ, and the
        // lambda then runs on several threads at once. It only reads the list.
        writer.array(list.size(), [&](JsonWriter& target, std::size_t index) { writeJson(target, list[index]); });
    }
};

template <typename T>
struct JsonCoding<std::vector<T>> : JsonListCoding<std::vector<T>> {};
template <typename T>
struct JsonCoding<QList<T>> : JsonListCoding<QList<T>> {};

template <typename T>
struct JsonCoding<std::map<QString, T>> {
    static std::map<QString, T> read(JsonValue object) {
        std::map<QString, T> map;
        object.forEachMember([&](std::string_view key, JsonValue value) {
            // With a repeated key, the last value wins.
            map.insert_or_assign(QString::fromUtf8(key.data(), std::ssize(key)), readJson<T>(value));
        });
        return map;
    }
    static void write(JsonWriter& writer, const std::map<QString, T>& map) {
        writer.beginObject();
        for (const auto& [key, value] : map) {
            writer.key(key.toStdString());
            writeJson(writer, value);
        }
        writer.endObject();
    }
};

} // namespace ravo
