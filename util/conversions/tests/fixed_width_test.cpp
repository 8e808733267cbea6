#include "util/conversions/fixed_width.h"

#include "tests/support/test_locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t sc_asNeeded = std::numeric_limits<std::uint64_t>::max();

TEST(FixedWidthTest, FormatNumberKeepsDecimalsUpToTheLastThatIsNotZero)
{
    struct Case {
        std::int64_t value;
        std::int64_t multiplier;
        std::uint64_t divisor;
        std::uint64_t minDecimals;
        std::uint64_t maxDecimals;
        const char* expected;
    };
    const Case cases[] = {
        {150, 1, 100, 0, sc_asNeeded, "1.5"},
        {100, 1, 100, 0, sc_asNeeded, "1"},
        {125, 1, 100, 0, sc_asNeeded, "1.25"},
        {100, 1, 100, 1, sc_asNeeded, "1.0"},
        {2105, 1, 10, 0, sc_asNeeded, "210.5"},
        {1050000, 1, 5000, 1, 1, "210.0"},
        {1050000, 1, 127000, 2, 2, "8.27"},
        {1050000, 1, 50000, 0, 2, "21"},
        {1079500, 1, 50000, 0, 2, "21.59"},
        {1485000, 1, 1764, 0, 0, "842"},   // 841.8: rounded
        {882, 1, 1764, 0, 0, "1"},         // a half goes up
        {881, 1, 1764, 0, 0, "0"},
        {-150, 1, 100, 0, sc_asNeeded, "-1.5"},
        {150, -1, 100, 0, sc_asNeeded, "-1.5"},
        {-150, -1, 100, 0, sc_asNeeded, "1.5"},
        {-3, 1, 1, 0, 0, "-3"},
        {7, 0, 0, 0, sc_asNeeded, "7"},        // multiplier and divisor 0 count as 1
        {12345, 1, 1000, 3, 1, "12.3"},        // the least beyond the most: the most holds
        {5, 1000000, 1000, 0, 0, "5000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TlFixedWidth::FormatNumber(c.value, c.multiplier, c.divisor, c.minDecimals, c.maxDecimals, 0),
                  c.expected)
            << c.value << " x " << c.multiplier << " / " << c.divisor;
    }
}

TEST(FixedWidthTest, ExtremesNeitherOverflowNorCut)
{
    // Beyond 32 bits a whole number keeps every digit.
    EXPECT_EQ(TlFixedWidth::FormatNumber(5000000000LL, 1, 1, 0, 0, 0), "5000000000");
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(TlFixedWidth::FormatNumber(smallest, 1, 1, 0, 0, 0), "-9223372036854775808");
    EXPECT_EQ(TlFixedWidth::FormatNumber(1, 1, 3, 0, 40, 0).size(), 2u + TlFixedWidth::GetMaxSubLen());
    EXPECT_EQ(TlFixedWidth::GetMaxSubLen(), 19u);
}

TEST(FixedWidthTest, ConvertReadsTheLeadingNumberAndScalesIt)
{
    struct Case {
        const char* text;
        int result;
        std::uint64_t scale;
        std::int64_t expected;
    };
    const int ok = TlFixedWidth::FixedWidthConverted;
    const Case cases[] = {
        {"12abc", ok, 1, 12},
        {"--3", ok, 1, 3},
        {"-3", ok, 1, -3},
        {"1,5", ok, 10, 15},
        {"1.5", ok, 10, 15},
        {"  2.25 \t", ok, 10, 23},           // a half rounds up
        {"-2.25", ok, 10, -23},             // and away from zero when negative
        {"12.345", ok, 10, 123},
        {"1.2.3", ok, 100, 120},            // a second mark ends the number
        {"3-4", ok, 1, 3},                  // a minus after a digit ends it
        {".5", ok, 2, 1},
        {"-", TlFixedWidth::FixedWidthNoDigit, 1, 0},
        {"", TlFixedWidth::FixedWidthNoDigit, 1, 0},
        {"abc", TlFixedWidth::FixedWidthNoDigit, 1, 0},
        {"7", ok, 0, 0},                    // scale 0
        {"9999999999999999999", ok, 1, std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775807", ok, 1, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775807", ok, 1, -std::numeric_limits<std::int64_t>::max()},
        {"10000000000", ok, 1000000000, std::numeric_limits<std::int64_t>::max()},
        {"-10000000000", ok, 1000000000, std::numeric_limits<std::int64_t>::min()},
        {"12345678901234567890", TlFixedWidth::FixedWidthTooLarge, 1, std::numeric_limits<std::int64_t>::max()},
        {"-12345678901234567890", TlFixedWidth::FixedWidthTooSmall, 1, std::numeric_limits<std::int64_t>::min()},
        {"0.9999999999999999999", ok, 1, 1},
        {"0.99999999999999999999", TlFixedWidth::FixedWidthTooManyDecimals, 1, 1},
        {"0.1234567890123456789", ok, 10000, std::numeric_limits<std::int64_t>::max()},  // fraction × scale overflows
    };
    for (const Case& c : cases) {
        TlFixedWidth number;
        EXPECT_EQ(number.Convert(c.text), c.result) << c.text;
        EXPECT_EQ(number.ToLongLong(c.scale), c.expected) << c.text;
    }
}

TEST(FixedWidthTest, ConvertStartsFromZeroAndToIntSaturatesAt32Bits)
{
    TlFixedWidth number;
    ASSERT_EQ(number.Convert("-7.5"), TlFixedWidth::FixedWidthConverted);
    ASSERT_EQ(number.Convert("4"), TlFixedWidth::FixedWidthConverted);
    EXPECT_EQ(number.ToInt(1), 4);
    ASSERT_EQ(number.Convert("3000000000"), TlFixedWidth::FixedWidthConverted);
    EXPECT_EQ(number.ToInt(1), std::numeric_limits<int>::max());
    ASSERT_EQ(number.Convert("-3000000000"), TlFixedWidth::FixedWidthConverted);
    EXPECT_EQ(number.ToInt(1), std::numeric_limits<int>::min());
    EXPECT_EQ(TlFixedWidth().ToLongLong(10), 0);
}

TEST(FixedWidthTest, TheDecimalMarkIsAPointInEveryLocale)
{
    const TestLocalePath path;
    ASSERT_TRUE(path.IsSet()) << path.Failure();
    const ScopedLocale comma(LC_NUMERIC, "de_DE.UTF-8");
    ASSERT_FALSE(comma.Name().empty());
    EXPECT_EQ(TlFixedWidth::FormatNumber(2105, 1, 10, 1, 1, 0), "210.5");
}

}  // namespace
