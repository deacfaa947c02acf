/*
 * Compares number parsing, character counting, line splitting, collation and ISO 8601 dates with
 * fixed expected values. The cases share no state, and the parsers answer bad input with an empty
 * result instead of throwing.
 */
#include "Platform/Base/Date.h"
#include "Platform/Base/Locale.h"
#include "Platform/Base/Text.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(Text, NumbersIgnoreTheLocale) {
    // Stays in force to the end of the case; Turkish writes 44,1 with a comma, so a conversion
    // that followed the locale would fail.
    const TurkishLocale turkish;
    EXPECT_EQ(formatText("{:.1f} {}", 44.1, QString("{}")), "44.1 {}");
    EXPECT_EQ(parseDouble(u"+44.1"), 44.1);
    for (const QString text : {"", "44,1", " 1", "1x", "+-1", "1e999"})
        EXPECT_FALSE(parseDouble(text)) << text.toStdString();
    // One more than the largest signed 64-bit number.
    EXPECT_FALSE(parseInt(u"9223372036854775808"));
}

TEST(Text, CountsWhatAReaderTakesForCharacters) {
    // Seven UTF-16 units make three characters: e with its accent (2), the flag (4) and x (1).
    const QString text = "e\u0301🇹🇷x";
    EXPECT_EQ(characterCount(text), 3);
    EXPECT_EQ(firstCharacters(text, 2), "e\u0301🇹🇷");
    EXPECT_EQ(lastCharacters(text, 2), "🇹🇷x");
    EXPECT_EQ(lastCharacters(text, 9), text);
}

TEST(Text, DecodesStrictlyAndSplitsAtAnyLineBreak) {
    EXPECT_EQ(decodeUtf8("\xEF\xBB\xBFş"), "ş");
    EXPECT_FALSE(decodeUtf8("a\xC5"));
    // CR LF counts as one break, and a break at the very end leaves an empty last line.
    EXPECT_EQ(splitLines(u"a\r\nb\rc\n\nd\u2028"), QStringList({"a", "b", "c", "", "d", ""}));
}

TEST(Locale, CollatesEvenWithoutOne) {
    // By code point Ä would sort after z, so the order needs real collation.
    const QStringList sorted{"abba", "Ärzte", "Bach", "zappa", QString(400, u'ž')};
    for (qsizetype index = 1; index < sorted.size(); ++index) {
        EXPECT_LT(compareLocalized(sorted[index - 1], sorted[index]), 0);
        EXPECT_LT(collationKey(sorted[index - 1]), collationKey(sorted[index]));
    }
    EXPECT_EQ(compareLocalized(u"ABBA", u"abba"), 0);
    EXPECT_EQ(foldedCase("STRAßE E\u0301"), "strasse é");
    // 1234.25 is an exact tie, which goes to the even digit 2.
    EXPECT_EQ(formatLocalizedNumber(1234.25, "tr", 0, 1), "1.234,2");
}

TEST(Date, ReadsAndWritesIso8601) {
    const Date date = dateFromUnixTime(1'709'251'199.25);
    EXPECT_EQ(formatIso8601(date), "2024-02-29T23:59:59Z");
    EXPECT_EQ(formatIso8601WithMilliseconds(date), "2024-02-29T23:59:59.250Z");
    // 02:59:59.25 on 1 March, three hours ahead of UTC, is 23:59:59.25 on 29 February.
    EXPECT_EQ(parseIso8601(u"2024-03-01T02:59:59.25+03:00"), date);
    EXPECT_TRUE(parseIso8601(formatIso8601(dateFromUnixTime(1e30))));
    for (const QString text : {"2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00", "2024-01-01"})
        EXPECT_FALSE(parseIso8601(text)) << text.toStdString();
}

} // namespace
} // namespace ravo
