/*
 * Checks a converter that holds one text as UTF-8, as wide characters and as a platform string,
 * whichever of them it was built from. Malformed input is replaced by question marks in the wide
 * form, while the platform form falls back to a shared empty string. The static decode and encode
 * functions are also called directly, for their counts and capacity limits; those counts include
 * the terminating zero. Later tests cover copying, self-assignment and rebuilding from the
 * converter's own buffers.
 */
#include "util/text/utf8_converter.h"

#include "util/base/scoped_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

TEST(Utf8Converter, DefaultConstructedHasNoFormAndGivesEmptyTexts)
{
    const TlUtf8Converter converter;
    EXPECT_FALSE(converter.IsValid());
    EXPECT_STREQ(converter.c_str(), "");
    EXPECT_STREQ(converter.wc_str(), L"");
    // Compared as a pointer: without a platform form the converter hands out this very object,
    // never null.
    EXPECT_EQ(converter.cf_str(), TlUtf8Converter::sc_pFallBack3);
    EXPECT_STREQ(CfStringGetCStringPtr(converter.cf_str()), "");
}

TEST(Utf8Converter, NullTextsLeaveTheConverterEmpty)
{
    // The casts choose the constructor; a bare nullptr would fit several of them.
    EXPECT_FALSE(TlUtf8Converter(static_cast<const char*>(nullptr)).IsValid());
    EXPECT_FALSE(TlUtf8Converter(static_cast<const wchar_t*>(nullptr)).IsValid());
    EXPECT_FALSE(TlUtf8Converter(static_cast<CfStringRef>(nullptr)).IsValid());
}

TEST(Utf8Converter, HoldsACharacterBeyondTheBasicPlaneAsOneWideElement)
{
    const char* clef = "\xF0\x9D\x84\x9E";  // U+1D11E
    const TlUtf8Converter fromUtf8(clef);
    ASSERT_TRUE(fromUtf8.IsValid());
    // The length 1 relies on a wchar_t wide enough for U+1D11E; with 16-bit elements it would take
    // a surrogate pair.
    EXPECT_EQ(std::wcslen(fromUtf8.wc_str()), 1u);
    EXPECT_EQ(static_cast<unsigned long>(fromUtf8.wc_str()[0]), 0x1D11Eul);
    EXPECT_STREQ(CfStringGetCStringPtr(fromUtf8.cf_str()), clef);

    const TlUtf8Converter fromWide(fromUtf8.wc_str());
    EXPECT_STREQ(fromWide.c_str(), clef);
}

TEST(Utf8Converter, KeepsMalformedUtf8AsGivenButHasNoPlatformForm)
{
    // The literal is split because a hex escape takes all hex digits that follow, and 'b' is one.
    const TlUtf8Converter converter("a\x80" "b");
    EXPECT_TRUE(converter.IsValid());
    // The stray byte is replaced in the wide form only; the UTF-8 form returns the input byte for
    // byte.
    EXPECT_STREQ(converter.wc_str(), L"a?b");
    EXPECT_STREQ(converter.c_str(), "a\x80" "b");
    EXPECT_EQ(converter.cf_str(), TlUtf8Converter::sc_pFallBack3);
}

TEST(Utf8Converter, BuildsAllFormsFromEachSource)
{
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC";  // Grüß €
    const wchar_t* wide = L"Gr\u00FC\u00DF \u20AC";
    const TlUtf8Converter fromString(utf8);
    const TlUtf8Converter fromWide(wide);
    // Owns the reference that the create call returned and releases it at the end of the test.
    TlCfReleaser<CfStringRef> platform(CfStringCreateWithCString(utf8.c_str()));
    const TlUtf8Converter fromPlatform(platform.Get());
    for (const TlUtf8Converter* converter : {&fromString, &fromWide, &fromPlatform}) {
        EXPECT_EQ(std::string(*converter), utf8);
        EXPECT_STREQ(static_cast<const wchar_t*>(*converter), wide);
        EXPECT_STREQ(CfStringGetCStringPtr(converter->cf_str()), utf8.c_str());
        // The converter built from the platform string holds an object of its own, so it doesn't
        // depend on the source's lifetime.
        EXPECT_NE(converter->cf_str(), platform.Get());
    }
    EXPECT_EQ(CfGetRetainCount(platform.Get()), 1);  // only read, never retained or released
}

TEST(Utf8Converter, TurnsBrokenAndOverlongSequencesIntoQuestionMarks)
{
    struct Case {
        const char* utf8;
        const wchar_t* wide;
    };
    // A broken sequence costs one '?' per byte, not one in total: "\xE2\x82x" gives two and then
    // keeps the x. In the last row C3 A9 is complete and becomes U+00E9, so only the BF left over
    // is replaced.
    const Case cases[] = {
        {"\xC0\x80", L"??"},                      // overlong NUL
        {"\xE2\x82x", L"??x"},                    // cut short by a letter
        {"\xE2\x82", L"??"},                      // cut short by the end
        {"\xE0\x80\xAF", L"???"},                 // overlong slash
        {"\xFF\xBF\xBF\xBF\xBF\xBF\xBF\xBF", L"????????"},  // FF never makes a character
        {"\xF8\x88\x80\x80\x80", L"?????"},   // no five-byte form
        {"\xF0\x9D\x84", L"???"},               // a four-byte form cut short
        {"\xC3", L"?"},
        {"\xC3\xA9\xBF", L"\u00E9?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_STREQ(TlUtf8Converter(c.utf8).wc_str(), c.wide);
    }
}

TEST(Utf8Converter, DecodesLongFormsAndSurrogatesWithoutRejectingThem)
{
    wchar_t out[4] = {};
    // ED A0 80 carries the bits D, 20 and 0: 0xD000 + (0x20 << 6) = 0xD800. The result 2 is one
    // character and the terminating zero.
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, "\xED\xA0\x80", 4), 2u);  // surrogate
    EXPECT_EQ(static_cast<unsigned long>(out[0]), 0xD800ul);
    // F4 90 80 80 gives (4 << 18) + (0x10 << 12) = 0x110000, one past the last Unicode value, and
    // is passed on unchanged.
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, "\xF4\x90\x80\x80", 4), 2u);  // beyond U+10FFFF
    EXPECT_EQ(static_cast<unsigned long>(out[0]), 0x110000ul);
}

// F5 to FF start no sequence of the four-byte form: each is one '?', and the bytes after it are read
// afresh, so stray continuation bytes give one '?' each and a letter stays a letter.
TEST(Utf8Converter, LeadBytesAboveF4AreOneQuestionMarkEach)
{
    // The counter is wider than a byte; an unsigned char would wrap from 0xFF to 0 and the loop
    // would not end.
    for (unsigned int lead = 0xF5; lead <= 0xFF; ++lead) {
        SCOPED_TRACE(lead);
        const char byte = static_cast<char>(lead);
        struct Case {
            std::string utf8;
            const wchar_t* wide;
        };
        // One lead byte with seven BF bytes gives 1 + 7 = 8 question marks, and the z after them
        // survives. Four lead bytes with eight 80 bytes give 12.
        const Case cases[] = {
            {std::string(1, byte), L"?"},
            {std::string(1, byte) + "a", L"?a"},
            {std::string(1, byte) + "\xC3\xA9", L"?\u00E9"},
            {std::string(1, byte) + "\x80", L"??"},
            {std::string(1, byte) + std::string(7, '\xBF') + "z", L"????????z"},
            {std::string(4, byte) + std::string(8, '\x80'), L"????????????"},
        };
        for (const Case& c : cases) {
            EXPECT_STREQ(TlUtf8Converter(c.utf8).wc_str(), c.wide);
            // The count covers the terminating zero, so it is the capacity a caller has to
            // allocate.
            const unsigned long needed = std::wcslen(c.wide) + 1;
            EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(nullptr, c.utf8.c_str(), 0), needed);
        }
        // Writing stops at the capacity as for any other character.
        wchar_t out[3] = {L'#', L'#', L'#'};
        // Four bytes would need four question marks and a zero. Capacity 3 holds two and the zero,
        // and the return value is what was written, not what was needed.
        EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, (std::string(1, byte) + "\x80\x80\x80").c_str(), 3), 3u);
        // Compared with an explicit length so that the terminating zero itself is checked.
        EXPECT_EQ(std::wstring(out, 3), std::wstring(L"??\0", 3));
    }
}

TEST(Utf8Converter, DecodeCountsOrWritesWithinTheCapacity)
{
    wchar_t out[8];
    // The filler shows whether anything is written past the capacity: element 3 must still be '#'
    // after a decode with capacity 3.
    std::wmemset(out, L'#', 8);
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, "abcde", 3), 3u);
    EXPECT_EQ(std::wstring(out, 4), std::wstring(L"ab\0#", 4));
    // A null buffer with capacity 0 asks for the size: five characters and the zero make 6.
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(nullptr, "abcde", 0), 6u);
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, "\xC0\x80", 2), 2u);  // the second '?' has no room
    EXPECT_EQ(std::wstring(out, 2), std::wstring(L"?\0", 2));
    // Null buffer with a capacity, buffer without one, and null source are refused with 0, which
    // no successful call returns, since the zero always counts.
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(nullptr, "abc", 3), 0u);
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, "abc", 0), 0u);
    EXPECT_EQ(TlUtf8Converter::DecodeFromUtf8(out, nullptr, 3), 0u);
}

TEST(Utf8Converter, EncodeNeverSplitsACharacterAndReplacesValuesBeyondUnicode)
{
    char out[8];
    // Built from numbers, because a literal can't name a character beyond U+10FFFF.
    const wchar_t beyond[] = {static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(TlUtf8Converter::EncodeToUtf8(out, beyond, 8), 2u);
    EXPECT_STREQ(out, "?");

    std::memset(out, '#', sizeof out);
    // 'a' takes 1 byte, the euro sign 3 and the zero 1, together 5. With 4 the euro sign is left
    // out whole and the result is 2.
    EXPECT_EQ(TlUtf8Converter::EncodeToUtf8(out, L"a\u20AC", 4), 2u);  // the euro sign needs 3 + 1
    EXPECT_EQ(std::string(out, 3), std::string("a\0#", 3));
    // 1 + 3 + 4 bytes and the zero make 9.
    EXPECT_EQ(TlUtf8Converter::EncodeToUtf8(nullptr, L"a\u20AC\U0001D11E", 0), 9u);
    EXPECT_EQ(TlUtf8Converter::EncodeToUtf8(nullptr, L"a", 5), 0u);

    // The top bit is dropped from 0x80000041, which leaves 'A'. 0x80000000 must not pass for the
    // terminating zero, though its other bits are clear: it gives '?', and the text ends at the
    // real zero.
    const wchar_t topBit[] = {static_cast<wchar_t>(0x80000041u), static_cast<wchar_t>(0x80000000u), 0};
    EXPECT_EQ(TlUtf8Converter::EncodeToUtf8(out, topBit, 8), 3u);
    EXPECT_STREQ(out, "A?");
}

TEST(Utf8Converter, EncodesSurrogatesThatThePlatformThenRefuses)
{
    // The encoder writes a lone surrogate as three bytes. That is not valid UTF-8, so no platform
    // string can be made from it and cf_str falls back.
    const wchar_t surrogate[] = {static_cast<wchar_t>(0xD800), 0};
    const TlUtf8Converter converter(surrogate);
    EXPECT_STREQ(converter.c_str(), "\xED\xA0\x80");
    EXPECT_EQ(converter.cf_str(), TlUtf8Converter::sc_pFallBack3);
}

TEST(Utf8Converter, CopiesAndAssignsIndependentForms)
{
    TlUtf8Converter original("caf\xC3\xA9");
    const TlUtf8Converter copy(original);
    TlUtf8Converter assigned;
    assigned = original;
    // Changed after both copies were made: a buffer shared with them would show "other" there or
    // be gone.
    original = L"other";
    EXPECT_STREQ(original.c_str(), "other");
    EXPECT_STREQ(copy.c_str(), "caf\xC3\xA9");
    EXPECT_STREQ(assigned.wc_str(), L"caf\u00E9");

    // Assigning an empty converter has to clear the old forms, not keep them.
    assigned = TlUtf8Converter();
    EXPECT_FALSE(assigned.IsValid());
    TlUtf8Converter& self = original;
    // Self-assignment must keep the text; releasing the old forms before copying would lose it.
    original = self;
    EXPECT_STREQ(original.c_str(), "other");
}

TEST(Utf8Converter, RebuildsFromItsOwnForms)
{
    TlUtf8Converter converter("abc");
    // The argument points into the converter's own buffer, so the new forms have to be built
    // before the old ones are released. The assignment from wc_str below needs the same order.
    converter.MakeBoth(converter.c_str());
    EXPECT_STREQ(converter.wc_str(), L"abc");
    converter = converter.wc_str();
    EXPECT_STREQ(converter.c_str(), "abc");
    converter.CleanUp();
    EXPECT_FALSE(converter.IsValid());
    // A second CleanUp finds nothing to release and must do no harm; the getters go on giving
    // empty texts.
    converter.CleanUp();
    EXPECT_STREQ(converter.c_str(), "");
}
