#include "core/record/crc32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Bytes an integer adds, told by comparing with adding them one call at a time.
unsigned int StateAfterBytes(std::initializer_list<unsigned char> bytes)
{
    unsigned int state = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc32(state, &byte, 1);
    return state;
}
}  // namespace

TEST(Crc32, WorkedExamples)
{
    unsigned int state = 0xFFFFFFFFu;
    PdCalcCrcLowerCase(state, "abc");
    EXPECT_EQ(state, 0x79E648B3u);
    EXPECT_EQ(state, StateAfterBytes({0x61, 0x62, 0x63, 0x00}));

    state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, 27738u);
    EXPECT_EQ(state, 0xBD0963BEu);

    state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, 70000u);
    EXPECT_EQ(state, StateAfterBytes({0x00, 0x01, 0x11, 0x70}));
}

TEST(Crc32, IntegerWidthFollowsTheValue)
{
    struct Case {
        unsigned long long value;
        std::initializer_list<unsigned char> bytes;
    };
    const Case cases[] = {
        {65535, {0xFF, 0xFF}},
        {65536, {0x00, 0x01, 0x00, 0x00}},
        {0x100000000ull, {0, 0, 0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        unsigned int state = 0xFFFFFFFFu;
        crc32(state, c.value);
        EXPECT_EQ(state, StateAfterBytes(c.bytes)) << c.value;
    }
}

TEST(Crc32, PiecesGiveTheStateOfOneCall)
{
    const char* text = "The quick brown fox";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned int whole = 0xFFFFFFFFu;
    crc32(whole, bytes, std::strlen(text));
    unsigned int pieces = 0xFFFFFFFFu;
    crc32(pieces, bytes, 4);
    crc32(pieces, bytes + 4, std::strlen(text) - 4);
    EXPECT_EQ(whole, pieces);
    // From 0 the routine is the published CRC-32.
    unsigned int standard = 0;
    crc32(standard, reinterpret_cast<const unsigned char*>("abc"), 3);
    EXPECT_EQ(standard, 0x352441C2u);
}

TEST(Crc32, NamesAreReducedToLowerCaseIdentifiers)
{
    auto nameState = [](const char* name) {
        unsigned int state = 0xFFFFFFFFu;
        PdCalcCrcLowerCase(state, name);
        return state;
    };
    EXPECT_EQ(nameState("A4"), nameState("a4"));
    EXPECT_EQ(nameState("A-4"), nameState("a4"));
    EXPECT_NE(nameState("A5"), nameState("a4"));
    EXPECT_EQ(nameState(""), StateAfterBytes({0x00}));
    EXPECT_EQ(nameState(nullptr), 0xFFFFFFFFu);
}

TEST(Crc32, NothingToAddLeavesTheStateUnchanged)
{
    unsigned int state = 0x12345678u;
    PdCalcCrc32(state, nullptr, 5);
    PdCalcCrc32(state, reinterpret_cast<const unsigned char*>("x"), 0);
    PdCalcCrcHtoN(state, PdStringFeature{});
    EXPECT_EQ(state, 0x12345678u);
}

TEST(Crc32, DefinitionShape)
{
    const PdEnumFeature feature = PdMakeEnumFeature(PdPdlLanguages::NoLanguage(), 5, 0,
                                                    {{1, "Off", {}}, {2, "On", {}}, {3, nullptr, {}}});
    unsigned int state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, feature);
    unsigned int expected = 0xFFFFFFFFu;
    PdCalcCrcHtoN(expected, 3u);
    PdCalcCrcLowerCase(expected, "off");
    PdCalcCrcLowerCase(expected, "on");
    EXPECT_EQ(state, expected);

    const PdRangeFeature<int> range{PdPdlLanguages::NoLanguage(), 0, PdPdlFactors(1), 10000, -5, 5, 0, {},
                                    PdRangeOptions::NoUi()};
    state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, range);
    expected = 0xFFFFFFFFu;
    PdCalcCrcHtoN(expected, 10000u);
    EXPECT_EQ(state, expected);
}
