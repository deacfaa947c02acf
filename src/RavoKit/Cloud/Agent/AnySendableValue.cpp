/*
 * Converts a tool value between plain JSON, a typed variant and a stored form that is tagged with
 * the type. fromFoundation() and toFoundation() recurse through arrays and objects. readJson() and
 * writeJson() share one table of tags, and writing looks up the tag by the variant's index, so
 * table and variant must keep the same order. The remaining readers bend scalars into the type
 * that a tool asks for.
 */
#include "RavoKit/Cloud/Agent/AnySendableValue.h"

#include "Platform/Base/Text.h"

namespace ravo {
namespace {

constexpr std::string_view payloadKey = "_0";

// A null needs no payload, and whatever its holder contains is ignored. For the other types a
// missing payload is an error.
template <typename Payload>
AnySendableValue readPayload(JsonValue holder) {
    const auto payload = holder.member(payloadKey);
    if constexpr (std::is_same_v<Payload, std::monostate>)
        return {};
    else if (payload)
        return {readJson<Payload>(*payload)};
    else
        throwJsonErrorAt(payloadKey, "The key is missing.");
}

struct Alternative {
    std::string_view tag;
    AnySendableValue (*read)(JsonValue holder);
};

/// In the order of the variant.
constexpr Alternative alternatives[] = {{"null", readPayload<std::monostate>}, {"string", readPayload<QString>},
    {"number", readPayload<double>}, {"bool", readPayload<bool>}, {"array", readPayload<AnySendableValue::Array>},
    {"object", readPayload<AnySendableValue::Object>}};

Json plain(std::monostate) {
    return {};
}

Json plain(const AnySendableValue::Array& elements) {
    Json::Array array;
    std::ranges::transform(elements, std::back_inserter(array), &AnySendableValue::toFoundation);
    return array;
}

Json plain(const AnySendableValue::Object& members) {
    Json::Object object;
    for (const auto& [key, member] : members)
        object[key] = member.toFoundation();
    return object;
}

// Serves text, numbers and booleans. For the other three types the overloads above win, because a
// non-template is preferred when both match equally well.
Json plain(const auto& scalar) {
    return scalar;
}

} // namespace

AnySendableValue AnySendableValue::fromFoundation(const Json& json) {
    if (const auto text = json.text())
        return {*text};
    if (const auto flag = json.boolean())
        return {*flag};
    // Integers become doubles too, so those beyond 2^53 may lose their last digits.
    if (const auto number = json.number())
        return {*number};
    if (const auto* elements = json.array()) {
        Array array;
        std::ranges::transform(*elements, std::back_inserter(array), fromFoundation);
        return {std::move(array)};
    }
    if (const auto* members = json.object()) {
        Object object;
        for (const auto& [key, member] : *members)
            object[key] = fromFoundation(member);
        return {std::move(object)};
    }
    // A JSON null ends up here and becomes the empty alternative.
    return {};
}

Json AnySendableValue::toFoundation() const {
    return std::visit([](const auto& payload) { return plain(payload); }, value);
}

std::optional<QString> AnySendableValue::stringValue() const {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) {
        // The integer form is preferred where there is one, so that 5.0 reads as "5".
        const auto whole = Json(*number).integer();
        return whole ? formatText("{}", *whole) : formatText("{}", *number);
    }
    return std::nullopt;
}

std::optional<bool> AnySendableValue::boolValue() const {
    // Any other text, even an empty one, is false rather than nothing. A number gives nothing, so
    // the text "1" is true while the number 1 has no reading.
    if (const auto* text = std::get_if<QString>(&value))
        return QStringList{"true", "1", "yes"}.contains(text->toLower());
    const auto* flag = std::get_if<bool>(&value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<std::int64_t> AnySendableValue::intValue() const {
    if (const auto* text = std::get_if<QString>(&value))
        return parseInt(*text);
    const auto* number = std::get_if<double>(&value);
    // Cuts toward zero: 3.9 gives 3 and -3.9 gives -3. A boolean gives nothing.
    return number ? Json(std::trunc(*number)).integer() : std::nullopt;
}

AnySendableValue AnySendableValue::readJson(JsonValue tagged) {
    std::vector<std::pair<const Alternative*, JsonValue>> found;
    tagged.forEachMember([&](std::string_view key, JsonValue holder) {
        if (const auto* known = std::ranges::find(alternatives, key, &Alternative::tag);
            known != std::end(alternatives))
            found.emplace_back(known, holder);
    });
    // Unknown keys were skipped above and do not count. An object with no known tag, or with two,
    // is refused.
    if (found.size() != 1)
        throw JsonError("Invalid number of keys found, expected one.");
    const auto& [alternative, holder] = found.front();
    return alternative->read(holder);
}

void AnySendableValue::writeJson(JsonWriter& writer) const {
    const auto writePayload = [&]<typename Payload>(const Payload& payload) {
        if constexpr (!std::is_same_v<Payload, std::monostate>)
            writeJsonMember(writer, payloadKey, payload);
    };
    writer.beginObject();
    // The text "a" is written as {"string": {"_0": "a"}}, and a null as {"null": {}}, with an
    // empty holder.
    writer.key(alternatives[value.index()].tag);
    writer.beginObject();
    std::visit(writePayload, value);
    writer.endObject();
    writer.endObject();
}

} // namespace ravo
