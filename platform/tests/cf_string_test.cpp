#include "platform/cf_string.h"

#include "util/base/scoped_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(CfString, KeepsTheUtf8BytesAndCountsUtf16Units)
{
    // a, e acute (2 bytes), euro sign (3 bytes), G clef (4 bytes: a surrogate pair in UTF-16)
    const char* text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
    TlCfReleaser<CfStringRef> string(CfStringCreateWithCString(text));
    ASSERT_TRUE(string.IsValid());
    EXPECT_STREQ(CfStringGetCStringPtr(string.Get()), text);
    EXPECT_EQ(CfStringGetLength(string.Get()), 5);
    EXPECT_EQ(CfStringGetMaximumSizeForUtf8(5), 15);
}

TEST(CfString, RefusesMalformedUtf8)
{
    const char* const cases[] = {
        "a\200b",              // stray continuation byte (0x80)
        "\xC0\x80",            // overlong NUL
        "\xE0\x80\xAF",        // overlong three-byte form
        "\xED\xA0\x80",        // surrogate
        "\xF4\x90\x80\x80",    // above U+10FFFF
        "\xE2\x82",            // cut short by the end
        "\xE2\x82x",           // cut short by a letter
        "\xFF",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CfStringCreateWithCString(text), nullptr);
    }
    EXPECT_EQ(CfStringCreateWithCString(nullptr), nullptr);
}

TEST(CfString, CopiesOutOnlyIntoABufferWithRoomForTheTerminator)
{
    TlCfReleaser<CfStringRef> string(CfStringCreateWithCString("abc"));
    char buffer[8] = "xxxxxxx";
    EXPECT_FALSE(CfStringGetCString(string.Get(), buffer, 3));
    EXPECT_STREQ(buffer, "xxxxxxx");
    EXPECT_TRUE(CfStringGetCString(string.Get(), buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_FALSE(CfStringGetCString(nullptr, buffer, 8));
    EXPECT_FALSE(CfStringGetCString(string.Get(), nullptr, 8));
}

TEST(CfString, CountsReferencesAcrossThreads)
{
    CfStringRef string = CfStringCreateWithCString("shared");
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(CfGetRetainCount(string), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([string] {
            for (int i = 0; i < 1000; ++i)
                CfRelease(CfRetain(string));
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(CfRetain(string), string);
    EXPECT_EQ(CfGetRetainCount(string), 2);
    CfRelease(string);
    CfRelease(string);  // the last reference frees it; the leak checker sees any miss
}

TEST(CfString, TheEmptyConstantIsNeverFreed)
{
    CfStringRef empty = &sc_cfEmptyString;
    EXPECT_STREQ(CfStringGetCStringPtr(empty), "");
    EXPECT_EQ(CfStringGetLength(empty), 0);
    CfRelease(empty);
    CfRelease(CfRetain(empty));
    EXPECT_EQ(CfGetRetainCount(empty), 1);
    EXPECT_STREQ(CfStringGetCStringPtr(empty), "");
    CfRelease(nullptr);
    EXPECT_EQ(CfRetain(nullptr), nullptr);
}
