#include "util/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Copies into a buffer of `size` bytes filled with '#' beforehand; returns all its bytes.
std::string CopyInto(const char* text, unsigned long size)
{
    std::string buffer(size, '#');
    EXPECT_EQ(TlUtf8Copy(&buffer[0], text, size), &buffer[0]);
    return buffer;
}
}  // namespace

TEST(Utf8Copy, NeverCutsACharacter)
{
    const char* text = "a\xE2\x82\xAC";  // a and the euro sign
    EXPECT_EQ(CopyInto(text, 4), std::string("a\0\0\0", 4));
    EXPECT_EQ(CopyInto(text, 5), std::string("a\xE2\x82\xAC\0", 5));
    EXPECT_EQ(CopyInto("\xF0\x9D\x84\x9E" "b", 5), std::string("\xF0\x9D\x84\x9E\0", 5));
    EXPECT_EQ(CopyInto("\xC3\xA9\xC3\xA9", 4), std::string("\xC3\xA9\0\0", 4));
}

TEST(Utf8Copy, TurnsEveryHighByteOfInvalidUtf8IntoAQuestionMark)
{
    EXPECT_EQ(CopyInto("a\x80\xC3\xA9z", 8), std::string("a???z\0\0\0", 8));
    EXPECT_EQ(CopyInto("\xC0\x80", 4), std::string("??\0\0", 4));     // C0 is never valid
    EXPECT_EQ(CopyInto("\xE2\x82" "abc", 4), std::string("??a\0", 4));  // a lead cut short
    EXPECT_EQ(CopyInto("\xF5\x80\x80\x80", 3), std::string("??\0", 3));
}

TEST(Utf8Copy, AlwaysTerminatesAndZeroFills)
{
    EXPECT_EQ(CopyInto("abcdef", 4), std::string("abc\0", 4));
    EXPECT_EQ(CopyInto("ab", 6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(CopyInto(nullptr, 3), std::string(3, '\0'));
    EXPECT_EQ(CopyInto("abc", 1), std::string(1, '\0'));
    EXPECT_EQ(TlUtf8Copy(nullptr, "abc", 3), nullptr);
    char untouched = '#';
    EXPECT_EQ(TlUtf8Copy(&untouched, "abc", 0), &untouched);
    EXPECT_EQ(untouched, '#');
}

TEST(Utf8Cut, KeepsWholeCharactersWithinTheFieldUpToTheFirstNul)
{
    EXPECT_EQ(TlUtf8Cut("a\xE2\x82\xAC", 3), "a");
    EXPECT_EQ(TlUtf8Cut("a\xE2\x82\xAC", 4), "a\xE2\x82\xAC");
    EXPECT_EQ(TlUtf8Cut(std::string("ab\0cd", 5), 4), "ab");
    EXPECT_EQ(TlUtf8Cut("a\x80z", 8), "a?z");
    EXPECT_EQ(TlUtf8Cut("abc", 0), "");
}

TEST(Utf8ToIsoLatin1, MapsLatin1CharactersToSingleBytes)
{
    EXPECT_EQ(TlUtf8ToIsoLatin1("Gr\xC3\xBC\xC3\x9F" "e \xC2\xA0\xC3\xBF"), "Gr\xFC\xDF" "e \xA0\xFF");
    EXPECT_EQ(TlUtf8ToIsoLatin1("plain"), "plain");
    EXPECT_EQ(TlUtf8ToIsoLatin1(""), "");
    EXPECT_EQ(TlUtf8ToIsoLatin1(std::string("a\xC3\xA9\0b", 5)), "a\xE9");  // ends at the first NUL
}

TEST(Utf8ToIsoLatin1, ReturnsTheInputWhenAConversionIsImpossible)
{
    const std::string cases[] = {
        "price \xE2\x82\xAC",        // the euro sign has no ISO 8859-1 form
        "caf\xC3",                   // cut short
        "\xC3\xA9\x80",              // stray continuation byte
        "\xC1\xA9",                  // overlong form of a Latin-1 letter
        std::string("\xE9\0x", 3),   // Latin-1 bytes already
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TlUtf8ToIsoLatin1(text), text);
    }
}
