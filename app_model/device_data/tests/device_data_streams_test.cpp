#include "app_model/device_data/device_data_streams.h"

#include <cstring>
#include <string>

#include <wx/mstream.h>

#include <gtest/gtest.h>

#include "app_model/device_data/tests/stream_bytes.h"

namespace {

template <class Record>
bool Read(Record& record, const std::string& bytes)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxDataInputStream in(memory, wxConvUTF8);
    return FromStream(record, in);
}

PdPaperProfileData::FavoriteSpecialData Group(std::uint16_t number, const char* name)
{
    PdPaperProfileData::FavoriteSpecialData group;
    group.number = number;
    std::strcpy(group.name, name);
    return group;
}

PdPaperProfileData Coated()
{
    PdPaperProfileData profile;
    profile.number = 0x0102;
    std::strcpy(profile.name, "Coated");
    profile.pageSize = PdPageSize_A4;
    profile.width = 210000;
    profile.height = 297000;
    profile.feedDirection = 1;
    profile.media.mediaType = static_cast<PdMediaTypeAuto_e>(2);
    profile.media.mediaWeight = static_cast<PdMediaWeightAuto_e>(5);
    profile.media.mediaColor = static_cast<PdMediaColorAuto_e>(13);
    std::strcpy(profile.media.customColorName, "Sand");
    profile.media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(1);
    profile.media.weightUnit = static_cast<PdWeightUnitAuto_e>(3);
    profile.hidden = false;
    profile.favorites = {Group(7, "Office")};
    profile.specials = {Group(1, "Heavy"), Group(2, "Gloss")};
    return profile;
}

// The stream form of Coated(), field by field in its 17-item order.
std::string CoatedBytes()
{
    return U16(0x0102) + Text("Coated") + Byte(PdPageSize_A4) + U32(210000) + U32(297000) + Byte(1) + Byte(2) +
           Byte(5) + Byte(13) + Text("Sand") + Byte(1) + Byte(3) + Byte(0) + U16(1) + U16(7) + Text("Office") +
           U16(2) + U16(1) + Text("Heavy") + U16(2) + Text("Gloss");
}

}  // namespace

TEST(PaperProfileStream, WritesItsFieldsInOrderLittleEndianAndReadsThemBack)
{
    EXPECT_EQ(StreamOf(Coated()), CoatedBytes());

    PdPaperProfileData read;
    ASSERT_TRUE(Read(read, CoatedBytes()));
    EXPECT_EQ(StreamOf(read), CoatedBytes());
    EXPECT_STREQ(read.name, "Coated");
    EXPECT_EQ(read.pageSize, PdPageSize_A4);
    EXPECT_EQ(read.media.mediaColor, 13);
    EXPECT_STREQ(read.media.customColorName, "Sand");
    ASSERT_EQ(read.specials.size(), 2u);
    EXPECT_STREQ(read.specials[1].name, "Gloss");
    EXPECT_FALSE(read.hidden);
}

TEST(PaperProfileStream, AnyNonZeroHiddenByteReadsTrueAndIsWrittenAsOne)
{
    std::string bytes = CoatedBytes();
    const std::size_t hiddenAt = 2 + 4 + 6 + 1 + 4 + 4 + 1 + 3 + 4 + 4 + 2;
    ASSERT_EQ(bytes[hiddenAt], '\0');
    bytes[hiddenAt] = 2;
    PdPaperProfileData read;
    ASSERT_TRUE(Read(read, bytes));
    EXPECT_TRUE(read.hidden);
    bytes[hiddenAt] = 1;
    EXPECT_EQ(StreamOf(read), bytes);
}

TEST(PaperProfileStream, LongTextsAreCutBackToAWholeCharacter)
{
    // "a" and 83 three-byte characters: 250 bytes; 200 bytes end inside the 67th character.
    std::string name = "a";
    for (int k = 0; k < 83; ++k)
        name += "\xE2\x82\xAC";
    ASSERT_EQ(name.size(), 250u);
    std::string colour = "x";
    for (int k = 0; k < 10; ++k)
        colour += "\xC3\xA9";  // 21 bytes: 20 end inside the tenth character
    const std::string bytes = U16(5) + Text(name) + Byte(26) + U32(0) + U32(0) + Byte(3) + Byte(8) + Byte(14) +
                              Byte(14) + Text(colour) + Byte(2) + Byte(11) + Byte(1) + U16(1) + U16(4) + Text(name) +
                              U16(0);
    PdPaperProfileData read;
    ASSERT_TRUE(Read(read, bytes));
    EXPECT_EQ(std::string(read.name), name.substr(0, 199));
    EXPECT_EQ(std::string(read.media.customColorName), colour.substr(0, 19));
    ASSERT_EQ(read.favorites.size(), 1u);
    EXPECT_EQ(std::string(read.favorites[0].name), name.substr(0, 199));
}

TEST(PaperProfileStream, AStreamThatEndsEarlyKeepsTheTextsAndLists)
{
    const std::string whole = CoatedBytes();
    for (const std::size_t length : {std::size_t{1}, std::size_t{20}, whole.size() - 1}) {
        PdPaperProfileData read = Coated();
        std::strcpy(read.name, "Before");
        read.favorites = {Group(3, "Kept")};
        EXPECT_FALSE(Read(read, whole.substr(0, length))) << length;
        EXPECT_STREQ(read.name, "Before") << length;
        EXPECT_STREQ(read.media.customColorName, "Sand") << length;
        ASSERT_EQ(read.favorites.size(), 1u) << length;
        EXPECT_STREQ(read.favorites[0].name, "Kept") << length;
        EXPECT_EQ(read.specials.size(), 2u) << length;
    }
}

TEST(TargetSettingsStream, NumberThenName)
{
    PdTargetSettings settings;
    settings.number = 0x0304;
    std::strcpy(settings.name, "Proof");
    EXPECT_EQ(StreamOf(settings), U16(0x0304) + Text("Proof"));

    PdTargetSettings read;
    ASSERT_TRUE(Read(read, U16(9) + Text("Press")));
    EXPECT_EQ(read.number, 9);
    EXPECT_STREQ(read.name, "Press");
    EXPECT_FALSE(Read(read, U16(1) + U32(10) + "Shor"));
    EXPECT_STREQ(read.name, "Press");
}

TEST(TrimmingProfileStream, IndexNameAndModeWithUnknownModesHeldAsFive)
{
    PdTrimmingProfile profile;
    profile.index = 12;
    std::strcpy(profile.name, "Booklet");
    profile.mode = 3;
    EXPECT_EQ(StreamOf(profile), U16(12) + Text("Booklet") + Byte(3));

    struct Case {
        unsigned int stored;
        std::int32_t mode;
    };
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{5, 5}, Case{7, 5}, Case{255, 5}}) {
        PdTrimmingProfile read;
        ASSERT_TRUE(Read(read, U16(2) + Text("Edge") + Byte(c.stored))) << c.stored;
        EXPECT_EQ(read.mode, c.mode) << c.stored;
        EXPECT_STREQ(read.name, "Edge");
    }
    PdTrimmingProfile read;
    std::strcpy(read.name, "Old");
    EXPECT_FALSE(Read(read, U16(2) + Text("Edge")));
    EXPECT_STREQ(read.name, "Old");
}
