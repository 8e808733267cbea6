#include "app_model/device_data/color_data_streams.h"

#include <cstring>
#include <string>
#include <vector>

#include <wx/mstream.h>

#include <gtest/gtest.h>

#include "app_model/device_data/tests/stream_bytes.h"
#include "tests/support/color_defaults_test_support.h"

namespace {

using Defaults = PdColorManagementDefaults;

template <class Record>
bool Read(Record& record, const std::string& bytes)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxDataInputStream in(memory);
    return FromStream(record, in);
}


TEST(ColorProfileStream, WritesTheKindThenTheNameLittleEndian)
{
    PdColorProfileData profile;
    profile.SetPrinter("Press");
    EXPECT_EQ(StreamOf(profile), std::string("\x05\0\0\0\x05\0\0\0Press", 13));
    EXPECT_EQ(StreamOf(PdColorProfileData()), std::string(8, '\0'));
}

TEST(ColorProfileStream, ReadsValidEntriesAndRefusesOthers)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        unsigned int type;
        std::string name;
    };
    const Case cases[] = {
        {"a printer profile", U32(5) + Text("Press"), true, 5, "Press"},
        {"the empty entry", U32(0) + Text(""), true, 0, ""},
        {"a spot colour table", U32(8) + Text("Spots") + "after", true, 8, "Spots"},
        {"the empty entry with a name", U32(0) + Text("x"), false, 0, "x"},
        {"kind 9", U32(9) + Text("Nine"), false, 9, "Nine"},
        {"a printer profile without name", U32(5) + Text(""), false, 5, ""},
        {"a name cut short", U32(5) + U32(5) + "Pre", false, 5, ""},
        {"a kind cut short", std::string("\x05\0", 2), false, 5, ""},
        {"a count beyond the stream", U32(5) + U32(0xFFFFFFFF) + "Press", false, 5, ""},
        {"a long name", U32(1) + Text(std::string(200, 'n')), true, 1, std::string(124, 'n')},
        {"a long name cut at a character", U32(1) + Text(std::string(123, 'n') + "\xC3\xA9" + "z"), true, 1,
         std::string(123, 'n')},
        {"bytes that are no UTF-8", U32(2) + Text("a\xFE"), true, 2, "a?"},
    };
    for (const Case& c : cases) {
        PdColorProfileData profile;
        EXPECT_EQ(Read(profile, c.bytes), c.ok) << c.what;
        EXPECT_EQ(static_cast<unsigned int>(profile.type), c.type) << c.what;
        if (c.ok || !c.name.empty())
            EXPECT_EQ(std::string(profile.name), c.name) << c.what;
    }
}

TEST(ColorProfileStream, EveryKindSurvivesAWriteAndARead)
{
    for (unsigned int kind = 1; kind <= 8; ++kind) {
        PdColorProfileData profile;
        profile.Set(static_cast<PdColorProfileData::ProfileType_e>(kind), "Name \xC3\xA9");
        PdColorProfileData read;
        ASSERT_TRUE(Read(read, StreamOf(profile))) << kind;
        EXPECT_EQ(read.type, profile.type);
        EXPECT_EQ(std::memcmp(read.name, profile.name, sizeof profile.name), 0) << kind;
    }
}

// The stream of a record: for each entry its flags and value, the names as given.
std::string DefaultsStream(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& choices,
                           const std::vector<std::pair<std::uint32_t, std::string>>& names)
{
    std::string bytes;
    for (const auto& entry : choices)
        bytes += U32(entry.first) + U32(entry.second);
    for (const auto& entry : names)
        bytes += U32(entry.first) + Text(entry.second);
    return bytes;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> UnsetChoices()
{
    return {{0, 0}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 2},
            {0, 2}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}};
}

std::vector<std::pair<std::uint32_t, std::string>> UnsetNames()
{
    return {{0, "DEVICE"}, {0, "DEVICE"}, {0, "DEVICE"}, {0, "DEVICE"}, {0, "DEVICE"},
            {0, "DEVICE"}, {0, "DEVICE"}, {0, "DEVICE"}, {0, "\xFE"},   {0, "\xFF"},
            {0, "DEVICE"}, {0, "OFF"},    {0, "_SAMEASIMAGE"}};
}

TEST(ColorManagementDefaultsStream, WritesEveryEntryInOrderWithTheMarkerBytesUnchanged)
{
    EXPECT_EQ(StreamOf(Defaults()), DefaultsStream(UnsetChoices(), UnsetNames()));

    Defaults device;
    device.SetRGBConversion(1);
    device.CMYKConversion.flags.SetTo(static_cast<ColorManagementFeatureFlags_e>(3));
    device.SetToneCurveTextGraphics("Hard");
    auto choices = UnsetChoices();
    choices[1] = {1, 1};
    choices[2] = {3, 2};
    auto names = UnsetNames();
    names[12] = {1, "Hard"};
    EXPECT_EQ(StreamOf(device), DefaultsStream(choices, names));
}

TEST(ColorManagementDefaultsStream, ReadsWhatItWrote)
{
    Defaults device;
    device.SetPaperSimulation(1);
    device.SetCompositeOverprint(2);
    device.SetPdfxOutputIntent(1);
    device.SetRGBSourceProfile("sRGB \xC3\xA9");
    device.SetDestinationProfile("\xFE");
    device.SetToneCurveImage(std::string(130, 'c'));
    device.PureBlack.flags.SetTo(static_cast<ColorManagementFeatureFlags_e>(3));
    for (const Defaults& written : {Defaults(), device}) {
        Defaults read;
        read.SetRGBConversion(0);
        read.SetSpotColorTable("Other");
        ASSERT_TRUE(Read(read, StreamOf(written)));
        EXPECT_TRUE(PdSameColorDefaultsEntries(read, written));
    }
    EXPECT_STREQ(device.DestinationProfile.value.Val(), "\xFE");
}

TEST(ColorManagementDefaultsStream, RefusesValuesBeyondTheOptionsAndFlaggedEmptyNames)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    auto with = [](std::size_t entry, std::uint32_t flags, std::uint32_t value) {
        auto choices = UnsetChoices();
        choices[entry] = {flags, value};
        return DefaultsStream(choices, UnsetNames());
    };
    auto withName = [](std::size_t entry, std::uint32_t flags, const std::string& name) {
        auto names = UnsetNames();
        names[entry - 16] = {flags, name};
        return DefaultsStream(UnsetChoices(), names);
    };
    const std::string whole = DefaultsStream(UnsetChoices(), UnsetNames());
    const Case cases[] = {
        {"the unset record", whole, true},
        {"all 32 bits set in a value", with(8, 1, 0xFFFFFFFF), false},
        {"a two-valued entry at 2", with(0, 1, 2), false},
        {"a two-valued entry at 2 without flags", with(15, 0, 2), false},
        {"a three-valued entry at 2", with(10, 1, 2), true},
        {"a three-valued entry at 3", with(1, 1, 3), false},
        {"the destination flagged without a name", withName(24, 1, ""), false},
        {"the destination unflagged without a name", withName(24, 0, ""), true},
        {"another name overwritten without a name", withName(28, 2, ""), false},
        {"a flagged name that starts with a NUL byte", withName(20, 1, std::string("\0DEVICE", 7)), false},
        {"flags beyond the two bits", with(3, 0x80000005, 1), true},
        {"the stream cut in the last name", whole.substr(0, whole.size() - 3), false},
        {"the stream cut in the choices", whole.substr(0, 50), false},
        {"nothing", std::string(), false},
    };
    for (const Case& c : cases) {
        Defaults read;
        EXPECT_EQ(Read(read, c.bytes), c.ok) << c.what;
    }

    Defaults read;
    ASSERT_TRUE(Read(read, with(3, 0x80000005, 1)));
    EXPECT_EQ(read.RGBRenderingIntentImage.flags.Get(), 0x80000005u) << "flags as read";
    EXPECT_EQ(read.RGBRenderingIntentImage.value.Val(), 1);
    ASSERT_TRUE(Read(read, withName(24, 0, "")));
    EXPECT_STREQ(read.DestinationProfile.value.Val(), "");
}

}  // namespace
