#include "util/conversions/string_conversions.h"

#include "tests/support/test_locales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

TEST(ConvertToString, FormatsIntegersInDecimal)
{
    EXPECT_EQ(TlConvertToString(-5), "-5");
    EXPECT_EQ(TlConvertToString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(TlConvertToString(static_cast<signed char>(-128)), "-128");
    EXPECT_EQ(TlConvertToString(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    EXPECT_EQ(TlConvertToString(std::numeric_limits<unsigned long>::max()), "18446744073709551615");
    EXPECT_EQ(TlConvertToString(std::numeric_limits<unsigned int>::max()), "4294967295");
    EXPECT_EQ(TlConvertToString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(TlConvertToString(static_cast<unsigned char>(0)), "0");
}

TEST(ConvertToString, TakesTextUpToTheLengthOrItsFirstNul)
{
    const char bytes[] = {'A', '\0', 'B'};
    EXPECT_EQ(TlConvertToString(bytes, 3ul), "A");
    EXPECT_EQ(TlConvertToString("abcdef", 3ul), "abc");
    EXPECT_EQ(TlConvertToString("abcdef", std::numeric_limits<unsigned long>::max()), "abcdef");
    EXPECT_EQ(TlConvertToString("abc", 0ul), "");
    EXPECT_EQ(TlConvertToString(static_cast<const char*>(nullptr), 5ul), "");
}

TEST(ConvertToString, WritesBytesAsUpperCaseHex)
{
    const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
    EXPECT_EQ(TlConvertToString(bytes, 3ul), "00AB7F");
}

TEST(ConvertToString, PrintsAtMostSixteenDecimals)
{
    const std::string text = TlConvertToString(0.5, 20, ConvertFloatToString_Default);
    EXPECT_EQ(text, "0.5000000000000000");
    EXPECT_EQ(TlConvertToString(1.25, 1, ConvertFloatToString_CLocale), "1.2");  // round half to even
    EXPECT_EQ(TlConvertToString(-2.0, 0, ConvertFloatToString_Serialised), "-2");
}

TEST(ConvertToString, KeepsEveryDigitOfAVeryLargeDouble)
{
    const std::string text = TlConvertToString(1e300, 2, ConvertFloatToString_CLocale);
    EXPECT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// Mode 2 and above convert in "C" without touching the locale of the process or other threads.
TEST(ConvertToString, CLocaleModeIgnoresTheNumericLocaleInForce)
{
    const TestLocalePath localePath;
    ASSERT_TRUE(localePath.IsSet()) << localePath.Failure();
    const ScopedLocale german(LC_NUMERIC, "de_DE.UTF-8");
    ASSERT_FALSE(german.Name().empty()) << "de_DE.UTF-8 was built but cannot be selected";
    EXPECT_EQ(TlConvertToString(1.5, 1, ConvertFloatToString_Default), "1,5");
    EXPECT_EQ(TlConvertToString(1.5, 1, ConvertFloatToString_CLocale), "1.5");
    double value = 0;
    EXPECT_TRUE(TlConvertFromString("2.25", value, static_cast<ConvertFloatToString_e>(3)));
    EXPECT_EQ(value, 2.25);
    EXPECT_FALSE(TlConvertFromString("2.25", value, ConvertFloatToString_Default));
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), german.Name());
}

TEST(ConvertToString, DoubleConversionsRunOnManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &failures] {
            const auto mode = static_cast<ConvertFloatToString_e>(t % 3);
            for (int i = 0; i < 200; ++i) {
                double value = 0;
                if (TlConvertToString(i + 0.25, 2, mode) != std::to_string(i) + ".25" ||
                    !TlConvertFromString(std::to_string(i) + ".5", value, mode) || value != i + 0.5)
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int count : failures)
        EXPECT_EQ(count, 0);
}

TEST(ConvertFromString, ReadsAnUnsignedNumberLikeScanf)
{
    EXPECT_EQ(TlConvertFromStringToUnsigned(" 42abc"), std::make_pair(42ull, true));
    EXPECT_EQ(TlConvertFromStringToUnsigned("+7"), std::make_pair(7ull, true));
    EXPECT_EQ(TlConvertFromStringToUnsigned("-1"), std::make_pair(std::numeric_limits<unsigned long long>::max(), true));
    EXPECT_EQ(TlConvertFromStringToUnsigned("x1"), std::make_pair(0ull, false));
    EXPECT_EQ(TlConvertFromStringToUnsigned(""), std::make_pair(0ull, false));
    EXPECT_EQ(TlConvertFromStringToSigned("-9223372036854775808"),
              std::make_pair(std::numeric_limits<long long>::min(), true));
    EXPECT_EQ(TlConvertFromStringToSigned(" -"), std::make_pair(0ll, false));
}

TEST(ConvertFromString, ClampsToTheTargetTypeAndKeepsItWithoutANumber)
{
    unsigned char byte = 7;
    EXPECT_TRUE(TlConvertFromString("300", byte));
    EXPECT_EQ(byte, 255);
    byte = 7;
    EXPECT_FALSE(TlConvertFromString("abc", byte));
    EXPECT_EQ(byte, 7);
    EXPECT_TRUE(TlConvertFromString(" 42abc", byte));
    EXPECT_EQ(byte, 42);

    unsigned short word = 0;
    EXPECT_TRUE(TlConvertFromString("70000", word));
    EXPECT_EQ(word, 65535);
    unsigned int number = 0;
    EXPECT_TRUE(TlConvertFromString("4294967296", number));
    EXPECT_EQ(number, 4294967295u);
    unsigned long long wide = 0;
    EXPECT_TRUE(TlConvertFromString("99999999999999999999", wide));
    EXPECT_EQ(wide, std::numeric_limits<unsigned long long>::max());
}

TEST(ConvertFromString, ClampsSignedValuesToBothEndsOfInt)
{
    int value = 1;
    EXPECT_TRUE(TlConvertFromString("-3000000000", value));
    EXPECT_EQ(value, std::numeric_limits<int>::min());
    EXPECT_TRUE(TlConvertFromString("3000000000", value));
    EXPECT_EQ(value, std::numeric_limits<int>::max());
    EXPECT_TRUE(TlConvertFromString("-17", value));
    EXPECT_EQ(value, -17);
    EXPECT_FALSE(TlConvertFromString("", value));
    EXPECT_EQ(value, -17);
}

TEST(ConvertFromString, ParsesADoubleOnlyWhenTheWholeTextIsANumber)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5}, {"1.5 ", false, 9}, {"", true, 0}, {" -2e3", true, -2000}, {"1.5x", false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 9;
        EXPECT_EQ(TlConvertFromString(c.text, value, ConvertFloatToString_Default), c.ok);
        EXPECT_EQ(value, c.value);
    }
    double value = 9;
    EXPECT_FALSE(TlConvertFromString(std::string("1\0" "2", 3), value, ConvertFloatToString_CLocale));
    EXPECT_EQ(value, 9);
}

TEST(ConvertFromString, CopiesTextIntoACharBufferWithTheTerminatorOnlyWhenItFits)
{
    char buffer[10];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_TRUE(TlConvertFromString("123456789", buffer, 9ul));
    EXPECT_EQ(std::string(buffer, 10), "123456789x");

    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_TRUE(TlConvertFromString("12345678", buffer, 9ul));
    EXPECT_EQ(std::string(buffer, 10), std::string("12345678\0x", 10));

    EXPECT_FALSE(TlConvertFromString("1", static_cast<char*>(nullptr), 9ul));
    EXPECT_FALSE(TlConvertFromString("1", buffer, 0ul));
}

TEST(ConvertFromString, DecodesEvenLengthHexIntoAByteBuffer)
{
    unsigned char bytes[3] = {9, 9, 9};
    EXPECT_FALSE(TlConvertFromString("ABC", bytes, 3ul));
    EXPECT_EQ(bytes[0], 9);
    EXPECT_TRUE(TlConvertFromString("0aFF10ee", bytes, 3ul));
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x10);
    EXPECT_FALSE(TlConvertFromString("00", static_cast<unsigned char*>(nullptr), 3ul));
    EXPECT_FALSE(TlConvertFromString("00", bytes, 0ul));
}
