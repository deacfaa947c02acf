/*
 * Checks how credits, bytes, dollars and spending limits are written, and how typed limits are
 * read back. The cases are tables of input and expected text, weighted towards rounding, the signs
 * of each language and numbers out of range.
 */
#include "RavoKit/UI/Credits/CreditsWording.h"
#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using namespace RavoCreditsUIFormatter;

TEST(CreditsFormatter, RoundsHalvesToEvenInTheLanguagesFormat) {
    // Amounts from 100 up are rounded to whole credits and smaller ones to two decimals without
    // trailing zeros. Halves go to even, so 100.5 gives 100 and 101.5 gives 102. Negative and
    // infinite amounts read as 0.
    const std::tuple<double, const char*, const char*> cases[] = {{1234.567, "1,235", "1.235"}, {12.5, "12.5", "12,5"},
        {100.5, "100", "100"}, {101.5, "102", "102"}, {0.125, "0.12", "0,12"}, {0.126, "0.13", "0,13"},
        {7.003, "7", "7"}, {99.999, "100", "100"}, {-3, "0", "0"}, {-0.0, "0", "0"}, {INFINITY, "0", "0"}};
    for (const auto& [amount, english, turkish] : cases) {
        EXPECT_EQ(formatCredits(amount, RavoLanguage::en), english);
        EXPECT_EQ(formatCredits(amount, RavoLanguage::tr), turkish);
    }
    EXPECT_EQ(formatBytes(-5), "");
    // The unit is chosen before rounding, so one byte short of a gigabyte is 1024 MB.
    EXPECT_EQ(formatBytes((1 << 30) - 1), "1024 MB");
    EXPECT_EQ(formatBytes(1 << 30), "1.0 GB");
    EXPECT_EQ(dollarsText({.availableMicros = -1}), "≈ $0.00");
}

TEST(CreditsFormatter, ReadsAndWritesCaps) {
    // A blank or a zero is valid and means no cap. A comma is a decimal sign, so 1,000 is one,
    // while spaces may group digits.
    const std::pair<const char*, std::optional<double>> valid[] = {
        {"  ", {}}, {"0", {}}, {"1 000,5", 1000.5}, {" 25\n", 25}, {"1,000", 1}, {"+2e3", 2000}};
    for (const auto& [input, value] : valid)
        EXPECT_EQ(parseLimitInput(input), (LimitInput{true, value})) << input;
    for (const char* input : {"-1", "abc", "1,000.5", "5 cr", "inf", "nan", "1e999"})
        EXPECT_EQ(parseLimitInput(input), LimitInput()) << input;

    const std::pair<std::optional<double>, const char*> caps[] = {
        {{}, ""}, {0, ""}, {-2, ""}, {NAN, ""}, {25.004, "25"}, {12.5, "12.50"}, {1e19, "10000000000000000000"}};
    for (const auto& [cap, written] : caps)
        EXPECT_EQ(editableNumberText(cap), written);
}

TEST(Spending, FollowsTheServersRatioAndElseItsOwn) {
    using enum RavoCreditsHealthStatus;
    // The server's ratio wins: 5 of 10 with 0.9 is 90%. Otherwise 1 of 8 gives 12.5%, shown as
    // 13%. The text stops at 999%, and a NaN reads the same yet stays healthy. A cap of 0 is no
    // cap.
    const struct {
        double spent;
        std::optional<double> cap, ratio;
        const char* text;
        RavoCreditsHealthStatus health;
    } cases[] = {{5, 10, 0.9, "5 / 10 cr (90%)", warning}, {1, 8, {}, "1 / 8 cr (13%)", healthy},
        {8, 10, {}, "8 / 10 cr (80%)", warning}, {10, 10, {}, "10 / 10 cr (100%)", critical},
        {125, 10, {}, "125 / 10 cr (999%)", critical}, {1, 10, NAN, "1 / 10 cr (999%)", healthy},
        {1, 10, -1e300, "1 / 10 cr (-9223372036854775808%)", healthy}, {5, 0, 0.5, "5 cr · No cap", healthy}};
    for (const auto& row : cases) {
        const auto spending =
            Spending::today({.dailyLimitCredits = row.cap, .spentTodayCredits = row.spent, .dailyRatio = row.ratio});
        EXPECT_EQ(spending.valueText(RavoLanguage::en), row.text);
        EXPECT_EQ(spending.health(), row.health) << row.text;
    }
}

} // namespace
} // namespace ravo
