#include "runtime/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace plov {
namespace {

Decimal exactly(TextView text) {
    return Decimal::parse(text).value();
}

TEST(Decimal, HalvesRoundAwayFromZeroOnTheDecimalValue) {
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67; its digits give 2.68.
    const std::pair<double, const char*> cases[]{{2.675, "2.68"},     {1.005, "1.01"},
                                                 {-1.005, "-1.01"},   {1.00499, "1.00"},
                                                 {-0.004, "0.00"},    {123456789012.345, "123456789012.35"},
                                                 {999.995, "1000.00"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Decimal{value}.fixed(2), text);
        EXPECT_EQ(rounded(value, 2), exactly(text));
    }
}

TEST(Decimal, PlainTextHasNoNoiseNorExponent) {
    const std::pair<double, const char*> cases[]{
        {0.1 + 0.2, "0.3"},  {1e15, "1000000000000000"},  {1500, "1500"}, {-0.0, "0"},
        {1e-7, "0.0000001"}, {1.1 * 1.1e9, "1210000000"}, {NAN, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Decimal{value}.plain(), text);
}

TEST(Decimal, GivesBackTheDoubleThatItsDigitsName) {
    // Divided by a million, the starts are 0.000001, 900000 and 400000000, so six decimals are
    // tried beside ever longer whole parts.
    for (const long long start : {1LL, 900'000'000'000LL, 400'000'000'000'000LL})
        for (long long units = start; units < start + 20'000; ++units) {
            const Decimal number = Decimal{units} / 1'000'000;
            ASSERT_EQ(number.toDouble(), std::stod(number.plain())) << number.plain();
        }
}

TEST(Decimal, LargeFiguresKeepEveryDigit) {
    EXPECT_EQ((exactly("99999999999999999999.99") + exactly("0.02")).plain(), "100000000000000000000.01");
    EXPECT_EQ((exactly("-123456789012345.67") * 100).plain(), "-12345678901234567");
    // A quotient keeps nine decimals, the last one rounded.
    EXPECT_EQ((Decimal{-2} / 3).plain(), "-0.666666667");
    EXPECT_EQ(exactly("5000000000").toInt(), INT_MAX);
}

TEST(Decimal, AZeroDivisorGivesZeroAndNoiseIsNotRoundedUp) {
    EXPECT_EQ(Decimal{5} / 0, 0);
    EXPECT_EQ(quotient(5, 0), 0);
    // In doubles this is 3.0000000000000004, which must stay 3, while an excess of 0.000000001
    // counts and gives 4.
    EXPECT_EQ(roundUp((0.1 + 0.2) / 0.1), 3);
    EXPECT_EQ(roundUp(3.000000001), 4);
    EXPECT_EQ(roundUp(-2.5), -2);
}

TEST(Decimal, ReadsOnlyPlainNumbers) {
    EXPECT_EQ(exactly(" -.5 ").plain(), "-0.5");
    for (const char* text : {"", "-", ".", "1,5", "1e3", "1.2.3", "12a", "- 1"})
        EXPECT_FALSE(Decimal::parse(text).has_value()) << text;
}

} // namespace
} // namespace plov
