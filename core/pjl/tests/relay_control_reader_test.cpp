/*
 * Tests the byte stream that carries a list of VantApiControl values, in both directions, and the
 * way a control takes a new value from text. A stream is a big-endian 16-bit count followed by the
 * controls, each a kind byte, a zero-terminated id and a value whose layout depends on the kind.
 * Decode and Encode wrap the two library calls so that tests can look at both the data and the
 * success flag. The reader tests use hand-written bytes, while most writer tests decode what was
 * encoded and compare the two lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"

namespace {

// The flag is optional because some tests look only at the controls. A false flag does not mean an
// empty list: a stream that ends early still yields the controls read up to there.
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
    // Numbers are big-endian two's complement, so FF FF FF FE is -2. In the date, 07 E9 is 7 * 256
    // + 233 = 2025, and the two zone bytes are signed: FB is -5 and E2 is -30.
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
    // An unknown kind such as 9 is kept as it is in the control, and its value is read as text, so
    // the controls behind it would still be found at the right offset.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(controls[i].id, expected[i].id) << i;
        EXPECT_EQ(controls[i].GetValue(), expected[i].value) << i;
    }
}

TEST(RelayControlReader, CountAboveSixOrLengthAbove65535IsRejected)
{
    // Starts with two controls so that the empty list afterwards proves that a rejected stream
    // clears the caller's list.
    std::vector<VantApiControl> controls(2);
    const unsigned char seven[] = {0x00, 0x07, 1, 'a', 0, 'b', 0};
    EXPECT_FALSE(PdDecodeToList(seven, sizeof(seven), controls));
    EXPECT_TRUE(controls.empty());
    // All zero bytes would be a valid stream with a count of 0, so its length, one above the
    // limit, is the only reason for the refusal.
    const std::vector<unsigned char> huge(65536, 0);
    EXPECT_FALSE(PdDecodeToList(huge.data(), huge.size(), controls));
    EXPECT_TRUE(controls.empty());
}

// A control whose value is cut short is still returned, with its kind and a default value, while
// the result turns false. No partial value survives: the numeric with two of its four bytes gives
// 0, not 1, and the date with one byte of the year gives zeros throughout. A missing toggle byte
// reads as true.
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
        // Must be fatal, since the lines below index the first control.
        ASSERT_EQ(controls.size(), 1u);
        EXPECT_EQ(controls[0].kind, c.kind);
        EXPECT_EQ(controls[0].GetValue(), c.value);
    }
    // A count larger than the stream holds stops at its end.
    EXPECT_EQ(Decode({0x00, 0x03, 3, 'T', 0, 1}).size(), 1u);
    // A count of zero and a stream too short to hold a count both give an empty list.
    EXPECT_TRUE(Decode({0x00, 0x00}).empty());
    EXPECT_TRUE(Decode({}).empty());
}

// The id is limited to 16 bytes and a string value to 256. The id here has 15 letters and then a
// two-byte character in bytes 16 and 17, so a plain cut would keep half of it; the whole character
// goes and 15 bytes remain.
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

namespace {

// Sets the kind and id only. The test then fills the member that belongs to the kind: text,
// number, toggle or date.
VantApiControl Control(int kind, const std::string& id)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    return control;
}

// The buffer is filled with 0xAB first, so a byte the writer leaves alone differs from one it sets
// to zero.
std::vector<unsigned char> Encode(const std::vector<VantApiControl>& controls, std::size_t length, bool* fitted)
{
    std::vector<unsigned char> bytes(length, 0xAB);
    *fitted = PdEncodeFromList(controls, bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

// The whole buffer must be zero, not just the two count bytes, so the writer also clears the space
// behind the stream.
TEST(RelayControlWriter, NoControlsGiveAZeroCount)
{
    bool fitted = false;
    const std::vector<unsigned char> bytes = Encode({}, 884, &fitted);
    EXPECT_TRUE(fitted);
    EXPECT_EQ(bytes, std::vector<unsigned char>(884, 0));
}

// The control ends after 2 + 1 + 4 + 4 = 11 bytes: count, kind, id with its zero, and value. The
// remaining 5 of the 16 bytes are zero fill.
TEST(RelayControlWriter, NumericControlIsItsKindIdAndBigEndianValue)
{
    VantApiControl number = Control(SoapControlType_Numeric, "abc");
    number.number = -2;
    bool fitted = false;
    const std::vector<unsigned char> bytes = Encode({number}, 16, &fitted);
    EXPECT_TRUE(fitted);
    const std::vector<unsigned char> expected = {0x00, 0x01, 0x02, 'a',  'b',  'c', 0x00, 0xFF,
                                                 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes, expected);
}

// One control of each kind goes through the writer and back. The zero fill behind the sixth does
// no harm, because the reader stops at the count.
TEST(RelayControlWriter, WhatIsWrittenReadsBack)
{
    VantApiControl text = Control(SoapControlType_String, "user");
    text.text = "J\xc3\xbcrgen";
    VantApiControl number = Control(SoapControlType_Numeric, "n");
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal. It checks that the sign bit survives.
    number.number = -2147483647 - 1;
    VantApiControl toggle = Control(SoapControlType_Toggle, "t");
    toggle.toggle = false;
    VantApiControl date = Control(SoapControlType_Date, "d");
    // The order is year, month, day, hour, minute, then zone hours and zone minutes, both negative
    // for a zone behind UTC.
    date.date = {2026, 12, 18, 11, 59, -5, -30};
    VantApiControl label = Control(SoapControlType_Label, "l");
    label.text = "Note";
    VantApiControl choice = Control(SoapControlType_Choice, "c");
    choice.text = "opt2";
    const std::vector<VantApiControl> controls = {text, number, toggle, date, label, choice};

    bool fitted = false;
    const std::vector<unsigned char> bytes = Encode(controls, 884, &fitted);
    ASSERT_TRUE(fitted);
    bool complete = false;
    const std::vector<VantApiControl> read = Decode(bytes, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(read.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(read[i].kind, controls[i].kind) << i;
        EXPECT_EQ(read[i].id, controls[i].id) << i;
        EXPECT_EQ(read[i].GetValue(), controls[i].GetValue()) << i;
    }
}

// A seventh control is dropped without turning the result false, so the return value reports lack
// of space, not surplus controls. The count written is 6, which is what the reader accepts at
// most.
TEST(RelayControlWriter, SevenControlsWriteSixAndTooLongAStreamIsRefused)
{
    const std::vector<VantApiControl> seven(7, Control(SoapControlType_Toggle, "t"));
    bool fitted = false;
    std::vector<unsigned char> bytes = Encode(seven, 884, &fitted);
    EXPECT_TRUE(fitted);
    EXPECT_EQ(Decode(bytes).size(), 6u);

    // One byte above the largest length, the same limit the reader applies.
    std::vector<unsigned char> big(65536, 0xAB);
    EXPECT_FALSE(PdEncodeFromList(seven, big.data(), big.size()));
    EXPECT_EQ(big[0], 0xAB) << "nothing is written";
    // A null buffer is accepted and reported as success.
    EXPECT_TRUE(PdEncodeFromList(seven, nullptr, 884));
}

// Six strings of 256 bytes need more than 884 bytes: the stream is cut at the end and the cut
// controls read back empty.
TEST(RelayControlWriter, ControlsThatDoNotFitAreCutAtTheEnd)
{
    // Each control takes 1 + 2 + 257 = 260 bytes. Three and the count need 2 + 780 = 782, which
    // leaves 102 of the 884 bytes for the fourth.
    VantApiControl text = Control(SoapControlType_String, "s");
    text.text = std::string(256, 'x');
    // Starts as true so that the false checked below has to come from the writer.
    bool fitted = true;
    const std::vector<unsigned char> bytes = Encode(std::vector<VantApiControl>(6, text), 884, &fitted);
    EXPECT_FALSE(fitted);
    const std::vector<VantApiControl> read = Decode(bytes);
    // Count 2 bytes, then 260 bytes a control: three fit, the fourth is cut.
    ASSERT_GE(read.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read[i].text, text.text) << i;
    for (std::size_t i = 3; i < read.size(); ++i)
        EXPECT_TRUE(read[i].text.empty()) << i;
}

// How a value given as text is applied depends on the kind, and text that does not suit the kind
// either leaves the old value or is cut, with no error reported.
TEST(RelayControlValue, SetValueByKind)
{
    VantApiControl toggle = Control(SoapControlType_Toggle, "t");
    const struct {
        const char* text;
        bool value;
    } toggles[] = {{"TRUE", true}, {"true", true}, {"tRuE", true}, {"yes", false}, {"true ", false}, {"", false}};
    for (const auto& t : toggles) {
        // Preset to the opposite of the expected value, so a call that changed nothing would fail.
        // Only the whole word true counts, in any case; with a blank behind it the result is
        // false.
        toggle.toggle = !t.value;
        toggle.SetValue(t.text);
        EXPECT_EQ(toggle.toggle, t.value) << t.text;
    }

    VantApiControl choice = Control(SoapControlType_Choice, "c");
    // Each selection is an id and its display text. SetValue looks for the id, and the control's
    // text holds the id of the current selection.
    choice.selections = {{"first", "First"}, {"second", "Second"}};
    choice.text = "first";
    choice.SetValue("third");
    EXPECT_EQ(choice.text, "first") << "an unknown id keeps the selection";
    choice.SetValue("second");
    EXPECT_EQ(choice.text, "second");

    VantApiControl number = Control(SoapControlType_Numeric, "n");
    // Leading blanks are skipped and numbers outside 32 bits stop at the nearest limit, so
    // 99999999999 becomes 2147483647. Text without a number keeps the old value, which is why 7 is
    // restored before each case.
    const struct {
        const char* text;
        std::int32_t value;
    } numbers[] = {{"-2", -2}, {" 42", 42}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
                   {"abc", 7}};
    for (const auto& n : numbers) {
        number.number = 7;
        number.SetValue(n.text);
        EXPECT_EQ(number.number, n.value) << n.text;
    }

    VantApiControl text = Control(SoapControlType_String, "s");
    // The cut length depends on the kind: 256 bytes for a string, 120 for a label.
    text.SetValue(std::string(300, 'y'));
    EXPECT_EQ(text.text.size(), 256u);
    VantApiControl label = Control(SoapControlType_Label, "l");
    label.SetValue(std::string(200, 'z'));
    EXPECT_EQ(label.text.size(), 120u);
    VantApiControl date = Control(SoapControlType_Date, "d");
    date.date.year = 2020;
    // A date is not changed through text, even when the text has the form that GetValue produces,
    // so the year stays 2020.
    date.SetValue("2030,1,1,0,0,0,0");
    EXPECT_EQ(date.date.year, 2020);
}
