/*
 * Reads typed values out of a simdjson DOM while keeping that library out of the header.
 * JsonDocument copies the text into padded memory, parses it and owns the resulting tree; each
 * JsonValue is a small handle into that tree, turned back into an element by bit_cast. The getters
 * go through valueAs, which makes a wrong type a JsonError.
 */
#include "Platform/Base/JsonValue.h"

#include "Platform/Base/Text.h"

#include <simdjson.h>

#include <bit>
#include <cmath>

namespace ravo {
namespace {

namespace dom = simdjson::dom;

// std::bit_cast compiles only if Handle and dom::element have the same size, so a change in the
// library's layout shows up at build time.
template <typename Value, typename Handle>
Value valueAs(Handle handle, const char* expected) {
    Value value{};
    if (std::bit_cast<dom::element>(handle).get(value) != simdjson::SUCCESS)
        throw JsonError(formatText("Expected {}.", expected));
    return value;
}

} // namespace

JsonType JsonValue::type() const {
    switch (std::bit_cast<dom::element>(m_handle).type()) {
    case dom::element_type::BOOL:
        return JsonType::Boolean;
    case dom::element_type::INT64:
        return JsonType::Integer;
    // simdjson uses this type for whole numbers too large for a signed 64-bit integer, from
    // 9223372036854775808 up. They count as real here, though unsignedInteger still reads them
    // exactly.
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return JsonType::Real;
    case dom::element_type::STRING:
        return JsonType::Text;
    case dom::element_type::ARRAY:
        return JsonType::Array;
    case dom::element_type::OBJECT:
        return JsonType::Object;
    case dom::element_type::NULL_VALUE:
        break;
    }
    return JsonType::Null;
}

bool JsonValue::boolean() const {
    return valueAs<bool>(m_handle, "true or false");
}

std::int64_t JsonValue::integer() const {
    // 1e3 gives 1000. A fraction such as 2.5, or a magnitude of 2^63 or more, falls through to
    // valueAs, which throws.
    if (type() == JsonType::Real && number() == std::trunc(number()) && std::abs(number()) < 0x1p63)
        return static_cast<std::int64_t>(number());
    return valueAs<std::int64_t>(m_handle, "a whole number");
}

std::uint64_t JsonValue::unsignedInteger() const {
    // A whole number written plainly, such as 3, takes the first test. 3.0 passes on to integer(),
    // which gives 3. A negative number is sent to valueAs for its error message.
    if (std::bit_cast<dom::element>(m_handle).is_uint64() || integer() < 0)
        return valueAs<std::uint64_t>(m_handle, "a whole number that is not negative");
    return integer();
}

double JsonValue::number() const {
    return valueAs<double>(m_handle, "a number");
}

std::string_view JsonValue::utf8() const {
    return valueAs<std::string_view>(m_handle, "a text");
}

QString JsonValue::text() const {
    const std::string_view bytes = utf8();
    return QString::fromUtf8(bytes.data(), std::ssize(bytes));
}

void JsonValue::forEachElement(const std::function<void(JsonValue)>& visit) const {
    for (const dom::element element : valueAs<dom::array>(m_handle, "a list"))
        visit(JsonValue(std::bit_cast<Handle>(element)));
}

void JsonValue::forEachMember(const std::function<void(std::string_view, JsonValue)>& visit) const {
    for (const dom::key_value_pair member : valueAs<dom::object>(m_handle, "an object"))
        visit(member.key, JsonValue(std::bit_cast<Handle>(member.value)));
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const {
    dom::element element;
    // A missing key and a null look the same to the caller; something that is not an object throws
    // instead.
    if (valueAs<dom::object>(m_handle, "an object").at_key(key).get(element) != simdjson::SUCCESS || element.is_null())
        return std::nullopt;
    return JsonValue(std::bit_cast<Handle>(element));
}

// Kept on the heap, so the address of the tree that the handles refer to stays fixed.
struct JsonDocument::Storage {
    dom::document document;
};

JsonDocument::JsonDocument(QByteArrayView text) : m_storage(std::make_unique<Storage>()) {
    // The three bytes are the UTF-8 byte-order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (text.isEmpty())
        throw JsonError("The data is empty.");
    // Whatever walks a document recurses, so its depth is bounded well within any thread's stack.
    constexpr std::size_t maximumDepth = 256;
    const std::size_t size = text.size();
    // The parser may go when the constructor ends, because the tree is parsed into a document of
    // its own.
    dom::parser parser;
    dom::document& document = m_storage->document;
    // simdjson reads past the end of its input, which the padding allows for. The caller's text
    // need not outlive the constructor.
    simdjson::padded_string padded(size);
    if (!padded.data() || parser.allocate(size, maximumDepth) || document.allocate(size))
        throw JsonError("The data is too large.");

    std::ranges::copy(text, padded.data());
    if (parser.parse_into_document(document, padded).error())
        throw JsonError("The data is not valid JSON.");
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
    return JsonValue(std::bit_cast<JsonValue::Handle>(m_storage->document.root()));
}

} // namespace ravo
