#include "core/conversion/record_conversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/definitions/definition_enums.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"

namespace {

// Base64 of the text and its NUL, as descriptions are stored.
std::string Encode(const std::string& text)
{
    return TlBase64Encode(reinterpret_cast<const unsigned char*>(text.c_str()), text.size() + 1);
}

std::string Hex8(unsigned int value)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", value);
    return digits;
}

unsigned int CurrentVersion()
{
    return PdGetCoreDataVersion();
}

std::string CurrentText()
{
    return PdGetCoreDataDescriptionText(CurrentVersion());
}

// The text with the entry of `name` cut out, or replaced.
std::string ReplaceEntry(std::string text, const std::string& name, const std::string& replacement)
{
    const std::string::size_type start = text.find(" " + name + ":");
    EXPECT_NE(start, std::string::npos) << name;
    if (start == std::string::npos)
        return text;
    const std::string::size_type end = text.find(' ', start + 1);
    return text.replace(start, end - start, replacement);
}

// A record of this layout that differs from the defaults in every storage kind and in its header.
PdCoreData StoredRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZoom>().SetVal(321);
    record.Member<DtStitch>().SetVal(PdStitch_2Positions);
    record.Member<DtGutter>().SetVal(-50000);
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    record.Member<DtJobForm>().SetVal(12);
    std::vector<unsigned char> chapters(122, 3);
    record.Member<DtChapterPages>().SetVal(chapters.data());
    record.GetFavoriteSettingsData().SetIndex(3);
    record.GetFavoriteSettingsData().SetNameChecksum(0xCAFEu);
    return record;
}

// The target before a conversion: its own values, header and an outdated version word.
PdCoreData TargetRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZoom>().SetVal(77);
    record.GetFavoriteSettingsData().SetIndex(9);
    record.SetVersion(0x12345678u);
    return record;
}

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

// `expected` with the header of `header` and the current version word.
PdCoreData WithHeaderOf(PdCoreData expected, const PdCoreData& header)
{
    expected.GetFavoriteSettingsData() = header.GetFavoriteSettingsData();
    expected.SetVersion(CurrentVersion());
    return expected;
}

}  // namespace

TEST(PdConvertCoreData, RecordOfThisLayoutIsCopiedWithoutItsFavouritesHeader)
{
    const PdCoreData stored = StoredRecord();
    PdCoreData target = TargetRecord();
    EXPECT_EQ(PdConvertCoreDataEx(target, stored.GetImage(), sizeof(PdCoreData), PdGetCoreDataDescription()),
              PdRecordConversion_Copied);
    EXPECT_TRUE(SameImage(target, WithHeaderOf(stored, TargetRecord())));

    PdCoreData again = TargetRecord();
    EXPECT_FALSE(PdConvertCoreData(again, stored.GetImage(), sizeof(PdCoreData), PdGetCoreDataDescription()));
}

TEST(PdConvertCoreData, RecordOfAnotherVersionIsTakenOverAndReportedTrue)
{
    const unsigned int otherVersion = CurrentVersion() ^ 0x00010000u;
    PdCoreData stored = StoredRecord();
    stored.SetVersion(otherVersion);
    PdCoreData target = TargetRecord();
    const std::string description = Encode(PdGetCoreDataDescriptionText(otherVersion));
    EXPECT_EQ(PdConvertCoreDataEx(target, stored.GetImage(), sizeof(PdCoreData), description),
              PdRecordConversion_Converted);
    EXPECT_TRUE(SameImage(target, WithHeaderOf(stored, TargetRecord())));

    PdCoreData again = TargetRecord();
    EXPECT_TRUE(PdConvertCoreData(again, stored.GetImage(), sizeof(PdCoreData), description));
}

TEST(PdConvertCoreData, UnusableInputLeavesTheTargetAsItsRowSays)
{
    enum Outcome_e { Untouched, VersionOnly, Defaults };
    const PdCoreData stored = StoredRecord();
    const std::string v = Hex8(CurrentVersion());
    const std::string entries = CurrentText().substr(CurrentText().find(" pagesize:"));
    const std::string valid = Encode(CurrentText());
    const struct {
        const char* label;
        const unsigned char* image;
        unsigned long length;
        std::string description;
        Outcome_e outcome;
    } cases[] = {
        {"null image", nullptr, sizeof(PdCoreData), valid, Untouched},
        {"length 0", stored.GetImage(), 0, valid, Untouched},
        {"empty description", stored.GetImage(), sizeof(PdCoreData), "", Untouched},
        {"decodes to nothing", stored.GetImage(), sizeof(PdCoreData), "AA==", Untouched},
        {"not Base64", stored.GetImage(), sizeof(PdCoreData), "@@@@", Untouched},
        {"header only", stored.GetImage(), sizeof(PdCoreData), Encode("1 " + v + " 27738 "), VersionOnly},
        {"format 2", stored.GetImage(), sizeof(PdCoreData), Encode("2 " + v + " 27738" + entries), VersionOnly},
        {"size not a number", stored.GetImage(), sizeof(PdCoreData), Encode("1 " + v + " x" + entries), VersionOnly},
        {"size above length", stored.GetImage(), sizeof(PdCoreData) - 1, valid, VersionOnly},
        {"size beyond 32 bits", stored.GetImage(), sizeof(PdCoreData),
         Encode("1 " + v + " 99999999999" + entries), VersionOnly},
        {"one malformed entry", stored.GetImage(), sizeof(PdCoreData),
         Encode(ReplaceEntry(CurrentText(), "zoom", " zoom:2:1")), VersionOnly},
        {"empty entry", stored.GetImage(), sizeof(PdCoreData),
         Encode(ReplaceEntry(CurrentText(), "zoom", " ")), VersionOnly},
        {"four bytes", stored.GetImage(), 4, Encode("1 " + v + " 4 pagesize:1:1:9:0:S"), Defaults},
        {"other version word", stored.GetImage(), sizeof(PdCoreData),
         Encode(PdGetCoreDataDescriptionText(CurrentVersion() ^ 1u)), Defaults},
        {"last eight digits differ", stored.GetImage(), sizeof(PdCoreData),
         Encode("1 " + v + "00 27738" + entries), Defaults},
    };
    for (const auto& c : cases) {
        PdCoreData target = TargetRecord();
        EXPECT_EQ(PdConvertCoreDataEx(target, c.image, c.length, c.description), PdRecordConversion_Unusable)
            << c.label;
        PdCoreData expected = TargetRecord();
        if (c.outcome == VersionOnly)
            expected.SetVersion(CurrentVersion());
        else if (c.outcome == Defaults)
            expected = PdGetCoreDefaults();
        EXPECT_TRUE(SameImage(target, expected)) << c.label;

        PdCoreData again = TargetRecord();
        EXPECT_TRUE(PdConvertCoreData(again, c.image, c.length, c.description)) << c.label;
    }
}

TEST(PdConvertCoreData, VersionTokenCountsByItsLastEightDigits)
{
    const PdCoreData stored = StoredRecord();
    std::string text = CurrentText();
    text.replace(2, text.find(' ', 2) - 2, "ABC0" + Hex8(CurrentVersion()));
    PdCoreData target = TargetRecord();
    EXPECT_EQ(PdConvertCoreDataEx(target, stored.GetImage(), sizeof(PdCoreData), Encode(text)),
              PdRecordConversion_Copied);
    EXPECT_EQ(target.Member<DtZoom>().Val(), 321);
}

TEST(PdConvertCoreData, FeatureWithoutEntryKeepsTheTargetsValueAndUnknownEntriesAreIgnored)
{
    const PdCoreData stored = StoredRecord();
    std::string text = ReplaceEntry(CurrentText(), "zoom", "");
    // An unknown name, and a second entry for a name already described: neither is used.
    text += "nosuchfeature:4:1:9:0:R:1 stitch:1:1:9:0:S:x ";
    PdCoreData target = TargetRecord();
    EXPECT_EQ(PdConvertCoreDataEx(target, stored.GetImage(), sizeof(PdCoreData), Encode(text)),
              PdRecordConversion_Copied);
    EXPECT_EQ(target.Member<DtZoom>().Val(), 77);
    EXPECT_EQ(target.Member<DtStitch>().Val(), PdStitch_2Positions);
    EXPECT_STREQ(target.Member<DtUserAuthenticationUserName>().Val(), "alice");
}

TEST(PdConvertCoreData, OlderLayoutIsReadByNameChoiceAndUnit)
{
    // A small layout of another build: renamed choices, another unit, a retired feature, no zoom.
    const std::string text =
        "1 C0FFEE 34 pagesize:1:1:9:0:S:a4:letter custompagesizewidth:4:1:10:0:R:1000 "
        "stitch:1:1:14:0:S:false:true pagesizename:1:10:15:1:A gutter:4:1:25:1:R:10 "
        "retiredfeature:1:1:29:0:S:x:y jobform:4:1:30:0:S ";
    std::vector<unsigned char> image(34, 0);
    const unsigned char header[] = {0x00, 0xC0, 0xFF, 0xEE};
    std::memcpy(image.data(), header, sizeof header);
    image[9] = 1;                                                 // letter
    const unsigned char width[] = {0x00, 0x00, 0x08, 0x34};       // 2100 of 1/1000
    std::memcpy(image.data() + 10, width, sizeof width);
    image[14] = 1;                                                // true
    std::memcpy(image.data() + 15, "Old", 3);
    const unsigned char gutter[] = {0xFF, 0xFF, 0xFF, 0xFD};      // -3 of 1/10
    std::memcpy(image.data() + 25, gutter, sizeof gutter);
    image[29] = 1;
    const unsigned char jobForm[] = {0x00, 0x00, 0x00, 0x07};
    std::memcpy(image.data() + 30, jobForm, sizeof jobForm);

    PdCoreData target = TargetRecord();
    EXPECT_TRUE(PdConvertCoreData(target, image.data(), image.size(), Encode(text)));
    EXPECT_EQ(target.GetVersion(), CurrentVersion());
    EXPECT_EQ(target.GetFavoriteSettingsData().GetIndex(), 9);
    EXPECT_EQ(target.Member<DtPageSize>().Val(), PdPageSize_Letter);
    EXPECT_EQ(target.Member<DtCustomPageSizeWidth>().Val(), 21000u);
    EXPECT_EQ(target.Member<DtStitch>().Val(), PdStitch_2Positions);
    EXPECT_STREQ(target.Member<DtPageSizeName>().Val(), "Old");
    EXPECT_EQ(target.Member<DtGutter>().Val(), -3000);
    EXPECT_EQ(target.Member<DtJobForm>().Val(), 7u);
    EXPECT_EQ(target.Member<DtZoom>().Val(), 77);
}
