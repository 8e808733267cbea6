#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"

namespace {

std::vector<VantApiControl> Decode(const std::vector<unsigned char>& bytes, bool* complete = nullptr)
{
    std::vector<VantApiControl> controls;
    const bool ok = PdDecodeToList(bytes.data(), bytes.size(), controls);
    if (complete != nullptr)
        *complete = ok;
    return controls;
}

}  // namespace

TEST(RelayControlReader, EachKindAndItsValueText)
{
    const std::vector<unsigned char> stream = {
        0x00, 0x06,                                                // six controls
        1, 'S', 0, 'a', 'b', 'c', 0,                               // string
        2, 'N', 'u', 'm', 0, 0xFF, 0xFF, 0xFF, 0xFE,               // numeric -2
        3, 'T', 0, 0,                                              // toggle false
        4, 'D', 0, 0x07, 0xE9, 12, 31, 23, 59, 0xFB, 0xE2,         // date 2025-12-31 23:59, zone -5 -30
        6, 'C', 0, 'o', 'p', 't', '2', 0,                          // choice
        9, 'L', 0, 'l', 'b', 'l', 0,                               // unknown kind: a label
    };
    bool complete = false;
    const std::vector<VantApiControl> controls = Decode(stream, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(controls.size(), 6u);
    const struct {
        int kind;
        const char* id;
        const char* value;
    } expected[] = {
        {1, "S", "abc"}, {2, "Num", "-2"}, {3, "T", "false"}, {4, "D", "2025,12,31,23,59,-5,-30"},
        {6, "C", "opt2"}, {9, "L", "lbl"},
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(controls[i].id, expected[i].id) << i;
        EXPECT_EQ(controls[i].GetValue(), expected[i].value) << i;
    }
}

TEST(RelayControlReader, CountAboveSixOrLengthAbove65535IsRejected)
{
    std::vector<VantApiControl> controls(2);
    const unsigned char seven[] = {0x00, 0x07, 1, 'a', 0, 'b', 0};
    EXPECT_FALSE(PdDecodeToList(seven, sizeof(seven), controls));
    EXPECT_TRUE(controls.empty());
    const std::vector<unsigned char> huge(65536, 0);
    EXPECT_FALSE(PdDecodeToList(huge.data(), huge.size(), controls));
    EXPECT_TRUE(controls.empty());
}

TEST(RelayControlReader, ValuesPastTheEndTakeTheirDefaults)
{
    const struct {
        std::vector<unsigned char> bytes;
        int kind;
        const char* value;
    } cases[] = {
        {{0x00, 0x01, 3, 'T', 0}, 3, "true"},           // toggle byte missing
        {{0x00, 0x01, 2, 'N', 0, 0x00, 0x01}, 2, "0"},  // numeric cut short
        {{0x00, 0x01, 1, 'S', 0, 'a', 'b'}, 1, ""},     // text without its zero byte
        {{0x00, 0x01, 4, 'D', 0, 0x07}, 4, "0,0,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        bool complete = true;
        const std::vector<VantApiControl> controls = Decode(c.bytes, &complete);
        EXPECT_FALSE(complete);
        ASSERT_EQ(controls.size(), 1u);
        EXPECT_EQ(controls[0].kind, c.kind);
        EXPECT_EQ(controls[0].GetValue(), c.value);
    }
    // A count larger than the stream holds stops at its end.
    EXPECT_EQ(Decode({0x00, 0x03, 3, 'T', 0, 1}).size(), 1u);
    EXPECT_TRUE(Decode({0x00, 0x00}).empty());
    EXPECT_TRUE(Decode({}).empty());
}

TEST(RelayControlReader, TextsAreCutAtWholeCharacters)
{
    std::vector<unsigned char> stream = {0x00, 0x01, 1};
    const std::string id = "ABCDEFGHIJKLMNO\xC3\xA9X";  // the 16-byte cut falls inside the é
    stream.insert(stream.end(), id.begin(), id.end());
    stream.push_back(0);
    const std::string value(300, 'v');
    stream.insert(stream.end(), value.begin(), value.end());
    stream.push_back(0);
    const std::vector<VantApiControl> controls = Decode(stream);
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].id, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(controls[0].GetValue(), std::string(256, 'v'));
}
