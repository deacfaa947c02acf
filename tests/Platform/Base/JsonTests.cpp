/*
 * Turns records into JSON text and back and compares the results exactly, then checks that two
 * settings objects on one file do not lose each other's changes. Fruit is the record for most
 * cases: its jsonFields pairs each key with a member, and encodeJson and decodeJson work from that
 * table. Bad input to either shows as a JsonError, while Json::parse answers with an empty result.
 */
#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/UserDefaults.h"
#include "support/core/Testing.h"

#include <numeric>

namespace ravo {
namespace {

struct Fruit {
    QString name;
    std::optional<int> seeds;
    float weight = 1;
    std::vector<FilePath> pictures;

    friend bool operator==(const Fruit&, const Fruit&) = default;

    // An optional member is left out of the text when empty. A defaulted one may be missing or
    // null and then keeps its initial value, so a fig without a weight reads as weight 1; a
    // missing name is an error.
    static constexpr auto jsonFields() {
        return std::tuple{jsonField("name", &Fruit::name), jsonField("seeds", &Fruit::seeds),
            jsonDefaulted("weight", &Fruit::weight), jsonDefaulted("pictures", &Fruit::pictures)};
    }
};

TEST(Json, RecordsSurviveTheRoundTrip) {
    const Fruit fruit{"\"ş\\\n\x01/🍎", std::nullopt, 0.1F, {"/caf\xE9.png"}};
    const QByteArray text = encodeJson(fruit);
    // Widened to double, 0.1F would print as 0.10000000149011612, so floats need their own
    // shortest form. The lone byte E9 is not valid UTF-8 and survives only percent-encoded in a
    // file URL.
    EXPECT_EQ(text, "{\"name\":\"\\\"ş\\\\\\n\\u0001/🍎\",\"weight\":0.1,\"pictures\":[\"file:///caf%E9.png\"]}");
    EXPECT_EQ(decodeJson<Fruit>(text), fruit);
    EXPECT_THROW(encodeJson(Fruit{.weight = NAN}), JsonError);
}

TEST(Json, ReadingIsStrictAboutTypesButNotAboutExtraKeys) {
    EXPECT_EQ(decodeJson<Fruit>(R"({"name":"fig","seeds":3.0,"weight":null,"colour":[]})"), (Fruit{"fig", 3}));
    for (const char* text : {"", "[]", "{}", R"({"name":null})", R"({"name":1})", R"({"name":"","seeds":1.5})",
             R"({"name":"","seeds":"1"})", R"({"name":"","seeds":3000000000})", R"({"name":"","weight":1e300})",
             R"({"name":""} x)"})
        EXPECT_THROW(decodeJson<Fruit>(text), JsonError) << text;
    // The brackets balance, so only the depth of 100,000 can make this fail.
    EXPECT_FALSE(Json::parse(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
}

TEST(Json, PrettyStyleSortsAndIndents) {
    EXPECT_EQ(encodeJson(Fruit{"a/b", 2}, {.pretty = true, .sortedKeys = true, .escapedSlashes = true}),
        "{\n  \"name\" : \"a\\/b\",\n  \"pictures\" : [],\n  \"seeds\" : 2,\n  \"weight\" : 1\n}");
}

TEST(Json, ALongListKeepsItsOrderAndItsErrorsAcrossThreads) {
    for (const int count : {4096, 10'001}) {
        std::vector<double> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        EXPECT_EQ(decodeJson<std::vector<double>>(encodeJson(numbers, {.pretty = true})), numbers);
        numbers[3000] = INFINITY;
        EXPECT_THROW(encodeJson(numbers), JsonError);
    }
}

TEST(UserDefaults, TwoAppsKeepEachOthersKeys) {
    const TemporaryFolder folder;
    const FilePath file = folder / "Quenlo/defaults.json";
    UserDefaults first(file);
    UserDefaults second(file);
    first.set("one", 1);
    first.set("gone", true);
    second.set("two", "2");
    // The first object last wrote before "two" was added; writing back just what it remembers
    // would lose that key.
    first.remove("gone");

    const UserDefaults later(file);
    EXPECT_EQ(later.value("one"), Json(1));
    EXPECT_EQ(later.value("two"), Json("2"));
    EXPECT_TRUE(later.value("gone").isNull());
}

} // namespace
} // namespace ravo
