/*
 * Covers the step between stored text and record values: numbers, texts and byte arrays are parsed
 * from strings, and values are written out and read back. The parsers are tested first on plain
 * buffers filled with a marker, which shows both what they write and what they leave alone. The
 * final test joins PdStoredTextOf and CallCorrect through two bare records and needs no model.
 */
#include "app_model/stored/stored_user_data_values.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(StoredUserDataValues, ChoicesReadAsScanfReadsAnUnsignedNumber)
{
    struct Case {
        const char* text;
        bool parses;
        unsigned char value;
    };
    // Leading white space and a sign are accepted and reading stops at the first character that is
    // no digit. Larger numbers are capped at 255, and "-1" ends up there as well because it wraps
    // to a huge unsigned value first, while "-0" stays 0.
    const Case cases[] = {
        {"7", true, 7},     {" 7", true, 7},    {"\t+7", true, 7}, {"7x", true, 7},   {"0", true, 0},
        {"255", true, 255}, {"300", true, 255}, {"-1", true, 255}, {"-0", true, 0},   {"99999999999999999999999", true, 255},
        {"", false, 0},     {"x7", false, 0},   {"-", false, 0},   {" ", false, 0},   {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // A marker that must survive when the text holds no number.
        unsigned char value = 42;
        EXPECT_EQ(PdParseStoredChoice(c.text, value), c.parses) << '"' << c.text << '"';
        EXPECT_EQ(value, c.parses ? c.value : 42) << '"' << c.text << '"';
    }
}

TEST(StoredUserDataValues, TextsAreCutToTheirMemberAtAWholeCharacter)
{
    struct Case {
        std::string text;
        std::string value;
    };
    // The field has nine bytes, eight for text and one for the NUL. In the fourth-last to last
    // cases the euro sign takes three bytes: after "12345" it ends at byte 8 and fits, after
    // "123456" it would end at byte 9 and is dropped whole.
    const Case cases[] = {
        {"12345678", "12345678"},
        {"123456789abc", "12345678"},
        {"", ""},
        {std::string("ab\0cd", 5), "ab"},
        // a two-byte character that would end at byte 9 is left out whole
        {"1234567\xc3\xa4", "1234567"},
        {"123456\xc3\xa4x", "123456\xc3\xa4"},
        {"1234\xe2\x82\xac\xe2\x82\xac", "1234\xe2\x82\xac"},
        {"12345\xe2\x82\xac", "12345\xe2\x82\xac"},
        {"123456\xe2\x82\xac", "123456"},
    };
    for (const Case& c : cases) {
        char value[9];
        // Filled with a visible letter, so that the check below proves the whole rest of the field
        // is cleared and not just one NUL set.
        std::memset(value, 'z', sizeof(value));
        PdParseStoredText(c.text, value, sizeof(value));
        EXPECT_EQ(std::string(value), c.value) << c.text;
        for (std::size_t i = c.value.size(); i < sizeof(value); ++i)
            EXPECT_EQ(value[i], '\0') << c.text << " at " << i;
    }
}

TEST(StoredUserDataValues, BytesArePairsOfHexDigitsOfAnEvenLengthText)
{
    unsigned char value[884];
    std::memset(value, 0x77, sizeof(value));
    EXPECT_FALSE(PdParseStoredBytes("0a1", value, sizeof(value)));
    EXPECT_EQ(value[0], 0x77) << "an odd length changes nothing";

    // Four digits give two bytes, in either case of letter, and the remaining 882 bytes are set to
    // zero.
    ASSERT_TRUE(PdParseStoredBytes("0a1B", value, sizeof(value)));
    EXPECT_EQ(value[0], 0x0A);
    EXPECT_EQ(value[1], 0x1B);
    for (std::size_t i = 2; i < sizeof(value); ++i)
        ASSERT_EQ(value[i], 0) << i;

    std::memset(value, 0x77, sizeof(value));
    // Empty text and text of even length without hex digits both succeed and give zeros; only an
    // odd length is refused.
    for (const char* zeros : {"", "zz"}) {
        ASSERT_TRUE(PdParseStoredBytes(zeros, value, sizeof(value))) << zeros;
        for (unsigned char byte : value)
            ASSERT_EQ(byte, 0) << zeros;
    }

    // 2000 digits stand for 1000 bytes, so the last 116 do not fit and are ignored.
    std::string digits;
    for (int i = 0; i < 2000; ++i)
        digits += "0123456789ABCDEF"[(i * 7) % 16];
    ASSERT_TRUE(PdParseStoredBytes(digits, value, sizeof(value)));
    unsigned char expected[884];
    // Digit n is 7n mod 16 and byte i is made of digits 2i and 2i+1: byte 0 is 0x07 and byte 1 is
    // 0xE5.
    for (std::size_t i = 0; i < sizeof(expected); ++i)
        expected[i] = static_cast<unsigned char>(((i * 14) % 16) << 4 | ((i * 14 + 7) % 16));
    EXPECT_EQ(std::memcmp(value, expected, sizeof(value)), 0);
}

// What is written parses back into the same value, into a record without an application.
TEST(StoredUserDataValues, WrittenTextsParseBack)
{
    PdCoreData source;
    source.Member<DtAccountTrack>().SetVal(0);
    source.Member<DtUserAuthenticationServer>().SetVal(2);
    source.Member<DtAccountTrackDepartmentName>().SetVal("dept");
    unsigned char bytes[884] = {};
    // Only the first and the last byte are set, so a shortened array or one shifted by a byte
    // would not compare equal.
    bytes[0] = 0xAB;
    bytes[883] = 0x01;
    source.Member<DtRelayServerSettings>().SetVal(bytes);

    EXPECT_EQ(PdStoredTextOf(source.Member<DtAccountTrack>()), "0");
    EXPECT_EQ(PdStoredTextOf(source.Member<DtAccountTrackDepartmentName>()), "dept");
    const std::string hex = PdStoredTextOf(source.Member<DtRelayServerSettings>());
    EXPECT_EQ(hex.size(), 1768u);
    EXPECT_EQ(hex.substr(0, 4), "AB00");
    EXPECT_EQ(ConvertToStringWrapper(static_cast<const unsigned char*>(nullptr), 884), "");
    EXPECT_EQ(ConvertToStringWrapper<const char*>(nullptr, 9), "");

    PdCoreData target;
    // Differs from the source's 0, so reading the value back has to change it.
    target.Member<DtAccountTrack>().SetVal(1);
    CallCorrect<DtAccountTrack>(PdStoredTextOf(source.Member<DtAccountTrack>()), nullptr, &target);
    CallCorrect<DtUserAuthenticationServer>(PdStoredTextOf(source.Member<DtUserAuthenticationServer>()), nullptr, &target);
    CallCorrect<DtAccountTrackDepartmentName>("dept", nullptr, &target);
    CallCorrect<DtRelayServerSettings>(hex, nullptr, &target);
    EXPECT_TRUE(target.Member<DtAccountTrack>() == source.Member<DtAccountTrack>());
    EXPECT_TRUE(target.Member<DtUserAuthenticationServer>() == source.Member<DtUserAuthenticationServer>());
    EXPECT_TRUE(target.Member<DtAccountTrackDepartmentName>() == source.Member<DtAccountTrackDepartmentName>());
    EXPECT_TRUE(target.Member<DtRelayServerSettings>() == source.Member<DtRelayServerSettings>());

    // A number that is no choice of the feature is ignored: the store is the user's to write.
    const std::string beyond = std::to_string(DtAccountTrack::GetFeatureData().optionCount);
    // Choices count from 0, so the option count itself is the first number past the last one. The
    // 0 read before must remain.
    CallCorrect<DtAccountTrack>(beyond, nullptr, &target);
    EXPECT_EQ(target.Member<DtAccountTrack>().Val(), 0u);
}

}  // namespace
