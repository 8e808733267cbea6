/*
 * Tests the strict UTF-8 reader at the edges of each sequence length and at the end of its input.
 */
#include "platform/utf8_scalar.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// `scalar` is compared only when `valid` is true.
struct ScalarCase {
    const char* bytes;
    bool valid;
    char32_t scalar;
};
}  // namespace

TEST(NextUtf8Scalar, AcceptsShortestFormsAndRefusesTheRest)
{
    // The valid rows sit on the limits of each length. The refused ones lie just outside: read
    // loosely, C1 BF would give 0x7F, which fits one byte, E0 9F BF would give 0x7FF, ED A0 80 the
    // surrogate 0xD800, and F4 90 80 80 would give 0x110000.
    const ScalarCase cases[] = {
        {"A", true, 0x41},
        {"\xC2\x80", true, 0x80},
        {"\xDF\xBF", true, 0x7FF},
        {"\xE0\xA0\x80", true, 0x800},
        {"\xEF\xBF\xBF", true, 0xFFFF},
        {"\xF0\x90\x80\x80", true, 0x10000},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF},
        {"\xC1\xBF", false, 0},            // overlong two-byte form
        {"\xE0\x9F\xBF", false, 0},        // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", false, 0},    // overlong four-byte form
        {"\xED\xA0\x80", false, 0},        // surrogate
        {"\xF4\x90\x80\x80", false, 0},    // above U+10FFFF
        {"\xF5\x80\x80\x80", false, 0},
        {"\x80", false, 0},
        {"\xE2\x82", false, 0},            // ends inside the sequence
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::size_t position = 0;
        char32_t scalar = 0;
        EXPECT_EQ(platform::NextUtf8Scalar(c.bytes, std::strlen(c.bytes), position, scalar), c.valid);
        if (c.valid) {
            EXPECT_EQ(scalar, c.scalar);
            EXPECT_EQ(position, std::strlen(c.bytes));
        } else {
            EXPECT_EQ(position, 0u);
        }
    }
}

TEST(NextUtf8Scalar, NeverReadsPastTheGivenLength)
{
    // No terminating zero, so only the length passed in bounds the read.
    const char bytes[] = {'\xE2', '\x82', '\xAC'};
    std::size_t position = 0;
    char32_t scalar = 0;
    EXPECT_FALSE(platform::NextUtf8Scalar(bytes, 2, position, scalar));
    // The failed call left `position` at 0, so this one starts again at the lead byte: 0x2000 +
    // 0x80 + 0x2C = 0x20AC.
    EXPECT_TRUE(platform::NextUtf8Scalar(bytes, 3, position, scalar));
    EXPECT_EQ(scalar, 0x20ACu);
    // `position` is now 3, equal to the length, and the end of the text also returns false.
    EXPECT_FALSE(platform::NextUtf8Scalar(bytes, 3, position, scalar));
}
