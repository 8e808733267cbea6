// The settings text reader: splitting, per-kind value reading, value-name mapping, the migration
// of old page-specific tray tables, verification and the result flag.

#include "core/settings_text/settings_text_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/record/feature_list.h"
#include "core/settings_text/enum_value_text.h"
#include "core/settings_text/feature_value_text.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/verification/record_verification.h"
#include "tests/support/process_pins.h"

namespace {

const std::string sc_marker = ".#*_\"//";

struct ReadCase {
    const char* what;
    std::string text;
    bool result;
    std::function<void(const PdCoreData&)> check;
};

void RunCases(const std::vector<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        PdCoreData record;
        EXPECT_EQ(PdString2CoreData(c.text, record), c.result) << c.what;
        c.check(record);
    }
}

unsigned int StapleOf(const PdCoreData& r) { return r.Member<DtStaple>().Val(); }
unsigned int DuplexOf(const PdCoreData& r) { return r.Member<DtDuplex>().Val(); }
unsigned int StitchOf(const PdCoreData& r) { return r.Member<DtStitch>().Val(); }

}  // namespace

TEST(SettingsTextReader, EmptyTextGivesTheDefaultRecordAndReportsIncomplete)
{
    ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtStaple>().SetVal(3);
    EXPECT_TRUE(PdString2CoreData(std::string(), record));
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
}

TEST(SettingsTextReader, ChoiceNamesMatchWithTheirLetterCaseAndOldNamesAreMapped)
{
    RunCases({
        {"exact name", "Duplex=False\n", false, [](const PdCoreData& r) { EXPECT_EQ(DuplexOf(r), 0u); }},
        {"other case: definition default", "Duplex=false\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(DuplexOf(r), 1u); }},
        {"unknown name: definition default", "Staple=Left\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 0u); }},
        {"old stitch False", "Stitch=4Positions\nStitch=False\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StitchOf(r), 0u); }},
        {"old stitch true, any case", "Stitch=true\n", false, [](const PdCoreData& r) { EXPECT_EQ(StitchOf(r), 1u); }},
        {"old stitch TRUE", "Stitch=TRUE\n", false, [](const PdCoreData& r) { EXPECT_EQ(StitchOf(r), 1u); }},
        {"lower-case key names nothing", "stitch=true\nstitch=2Positions\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StitchOf(r), 0u); }},
        {"unknown page size", "PageSize=Bogus\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtPageSize>().Val(), 1u); }},
        {"page size by name", "PageSize=Letter\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtPageSize>().Val(), 19u); }},
    });
}

TEST(SettingsTextReader, MarkerIndexesSelectByNumber)
{
    RunCases({
        {"marker 3 on a named choice", "Staple=" + sc_marker + "3\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 3u); }},
        {"marker 0", "Duplex=" + sc_marker + "0\n", false, [](const PdCoreData& r) { EXPECT_EQ(DuplexOf(r), 0u); }},
        {"marker and letters: default", "Duplex=" + sc_marker + "abc\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(DuplexOf(r), 1u); }},
        {"marker alone: default", "Duplex=" + sc_marker + "\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(DuplexOf(r), 1u); }},
        {"marker beyond the choices: verification resets, result true", "Staple=" + sc_marker + "7\n", true,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 0u); }},
        {"four-byte index", "JobForm=" + sc_marker + "4294967295\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtJobForm>().Val(), 4294967295u); }},
        {"two-byte profile index", "MainPaperProfileIndex=" + sc_marker + "512\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtMainPaperProfileIndex>().Val(), 512u); }},
    });
}

TEST(SettingsTextReader, EnumeratedValuesBeforeVerification)
{
    const struct {
        std::string value;
        unsigned int feedDirection;
        unsigned int staple;
    } cases[] = {
        {sc_marker + "2", 2, 2},
        {"0", 0, 0},        // a feature without choices takes only the marker form
        {"None", 0, 0},     // not a choice of the feed direction, the first of the staple
        {sc_marker + "300", 255, 255},  // wider than one byte: kept at the largest, not cut to 44
        {sc_marker + " 9", 9, 9},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtMainPaperProfileFeedDir>().SetVal(7);
        SingleFeatureFromString<DtMainPaperProfileFeedDir>(record, c.value);
        SingleFeatureFromString<DtStaple>(record, c.value);
        EXPECT_EQ(record.Member<DtMainPaperProfileFeedDir>().Val(), c.feedDirection) << c.value;
        EXPECT_EQ(record.Member<DtStaple>().Val(), c.staple) << c.value;
    }
}

TEST(SettingsTextReader, NumbersBeforeVerification)
{
    const struct {
        const char* value;
        unsigned short copies;
        unsigned int width;
        int gutter;
    } cases[] = {
        {"12abc", 12, 12, 12},
        {"70000", 65535, 70000, 70000},
        {"-1", 65535, 4294967295u, -1},
        {"-5", 65535, 4294967295u, -5},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"  +7", 7, 7, 7},
        {"99999999999", 65535, 4294967295u, std::numeric_limits<int>::max()},
        {"-99999999999", 65535, 4294967295u, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        RangeFeatureFromString<DtNumCopies>(record, c.value);
        RangeFeatureFromString<DtCustomPageSizeWidth>(record, c.value);
        RangeFeatureFromString<DtGutter>(record, c.value);
        EXPECT_EQ(record.Member<DtNumCopies>().Val(), c.copies) << c.value;
        EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), c.width) << c.value;
        EXPECT_EQ(record.Member<DtGutter>().Val(), c.gutter) << c.value;
    }
}

TEST(SettingsTextReader, NumbersThroughTheWholeReader)
{
    RunCases({
        {"digits then letters", "NumCopies=12abc\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtNumCopies>().Val(), 12u); }},
        {"negative signed", "Gutter=-5\n", false, [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtGutter>().Val(), -5); }},
        {"out of bounds: reset by verification", "NumCopies=70000\n", true,
         [](const PdCoreData& r) { EXPECT_EQ(r.Member<DtNumCopies>().Val(), 1u); }},
    });
}

TEST(SettingsTextReader, ArraysFromHexadecimal)
{
    RunCases({
        {"text cut to N-1", "PageSizeName=" + std::string(300, '4') + "\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(std::string(r.Member<DtPageSizeName>().Val()), std::string(127, 'D')); }},
        {"text stops at a zero byte", "AccountTrackDepartmentName=61006263\n", false,
         [](const PdCoreData& r) {
             const char* name = r.Member<DtAccountTrackDepartmentName>().Val();
             EXPECT_STREQ(name, "a");
             EXPECT_EQ(name[2], '\0');
         }},
        {"lower case and stray characters", "AccountTrackDepartmentName=6x1 6-2\n", false,
         [](const PdCoreData& r) { EXPECT_STREQ(r.Member<DtAccountTrackDepartmentName>().Val(), "ab"); }},
        {"odd last digit dropped", "AccountTrackDepartmentName=61626\n", false,
         [](const PdCoreData& r) { EXPECT_STREQ(r.Member<DtAccountTrackDepartmentName>().Val(), "ab"); }},
        {"empty value clears", "UserAuthenticationUserName=\n", false,
         [](const PdCoreData& r) { EXPECT_STREQ(r.Member<DtUserAuthenticationUserName>().Val(), ""); }},
        {"byte array keeps zero bytes", "ChapterPages=00FF00AB\n", false,
         [](const PdCoreData& r) {
             const unsigned char expected[6] = {0x00, 0xFF, 0x00, 0xAB, 0x00, 0x00};
             EXPECT_EQ(std::memcmp(r.Member<DtChapterPages>().Val(), expected, sizeof expected), 0);
         }},
        {"password read as stored", "AccountTrackPassword=31323334\n", false,
         [](const PdCoreData& r) { EXPECT_STREQ(r.Member<DtAccountTrackPassword>().Val(), "1234"); }},
    });
}

TEST(SettingsTextReader, SplittingRules)
{
    RunCases({
        {"complete text", "Staple=1Staple\n", false, [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 3u); }},
        {"last pair without line feed not applied", "Staple=1Staple\nDuplex=False", true,
         [](const PdCoreData& r) {
             EXPECT_EQ(StapleOf(r), 3u);
             EXPECT_EQ(DuplexOf(r), 1u);
         }},
        {"trailing text without separator", "Staple=1Staple\nrest", true,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 3u); }},
        {"trailing blank line", "Staple=1Staple\n\n", true, [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 3u); }},
        {"blank line spoils the next pair", "Staple=1Staple\n\nDuplex=False\n", false,
         [](const PdCoreData& r) {
             EXPECT_EQ(StapleOf(r), 3u);
             EXPECT_EQ(DuplexOf(r), 1u);
         }},
        {"line without separator spoils the next pair", "junk\nDuplex=False\nStaple=1Staple\n", false,
         [](const PdCoreData& r) {
             EXPECT_EQ(DuplexOf(r), 1u);
             EXPECT_EQ(StapleOf(r), 3u);
         }},
        {"value may hold separators", "AccountTrackDepartmentName=61=62\n", false,
         [](const PdCoreData& r) { EXPECT_STREQ(r.Member<DtAccountTrackDepartmentName>().Val(), "ab"); }},
        {"repeated key keeps the later value", "Staple=1Staple\nStaple=2StaplesWide\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 4u); }},
        {"blanks stay in the key", "Staple =1Staple\n", false, [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 0u); }},
        {"unknown key ignored", "NoSuchFeature=1\nStaple=1Staple\n", false,
         [](const PdCoreData& r) { EXPECT_EQ(StapleOf(r), 3u); }},
    });
}

TEST(SettingsTextReader, CarriageReturnsHarmOnlyChoiceNames)
{
    const std::string text = "Duplex=False\r\nNumCopies=12\r\nStaple=" + sc_marker +
                             "3\r\nAccountTrackDepartmentName=616263\r\nGutter=-5\r\n";
    RunCases({{"CR LF", text, false, [](const PdCoreData& r) {
                   EXPECT_EQ(DuplexOf(r), 1u);
                   EXPECT_EQ(r.Member<DtNumCopies>().Val(), 12u);
                   EXPECT_EQ(StapleOf(r), 3u);
                   EXPECT_STREQ(r.Member<DtAccountTrackDepartmentName>().Val(), "abc");
                   EXPECT_EQ(r.Member<DtGutter>().Val(), -5);
               }}});
}

namespace {

class CapturingSink : public OutputHandler {
public:
    void Print(const char* prefix, const char* subject, const char* suffix) const override
    {
        for (const char* part : {prefix, subject, suffix})
            m_text += part != nullptr ? part : "";
        m_text += '\n';
    }
    mutable std::string m_text;
};

}  // namespace

TEST(SettingsTextReader, SinkHearsOnlyOfVerificationAndNeverAValue)
{
    CapturingSink sink;
    PdCoreData record;
    const std::string text = "AccountTrackPassword=73656372657400\nNumCopies=0\nPdfPassword=" +
                             std::string(66, '7') + "\n";
    EXPECT_TRUE(String2CoreDataEx(text, record, &sink));
    EXPECT_NE(sink.m_text.find("NumCopies"), std::string::npos);
    for (const char* secret : {"secret", "736563", "777777", "wwww"})
        EXPECT_EQ(sink.m_text.find(secret), std::string::npos) << secret;
}

namespace {

// A record that verification leaves as it is, with every text zero-filled behind its end.
PdCoreData VerifiedRandomRecord(unsigned int seed)
{
    PdCoreData record = PdGetCoreDefaults();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 9; i < sizeof(PdCoreData); ++i)
        record.GetImage()[i] = static_cast<unsigned char>(byte(random));
    record.GetFavoriteSettingsData().SetIndex(3);
    static_cast<void>(PdVerifyCoreData(record));
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text) {
            const char* stored = record.Member<Dt>().Val();
            const std::string text(stored, strnlen(stored, Dt::sc_count));
            record.Member<Dt>().SetVal(text.c_str());
        }
    });
    return record;
}

}  // namespace

TEST(SettingsTextReader, HostTextOfAVerifiedRecordReadsBackByteForByte)
{
    for (unsigned int seed : {1u, 2u, 3u, 42u}) {
        const PdCoreData original = VerifiedRandomRecord(seed);
        PdCoreData check = original;
        ASSERT_TRUE(PdVerifyCoreData(check)) << seed;

        PdCoreData read;
        EXPECT_FALSE(PdString2CoreData(PdCoreData2String(original, PdSettingsTextForHost), read)) << seed;
        // The favourites header comes from the default record.
        const unsigned char* a = original.GetImage();
        const unsigned char* b = read.GetImage();
        EXPECT_EQ(std::memcmp(a, b, 4), 0) << seed;
        for (std::size_t i = 9; i < sizeof(PdCoreData); ++i)
            ASSERT_EQ(a[i], b[i]) << "seed " << seed << " byte " << i;
    }
}

TEST(SettingsTextReader, FileTextReadsBackWithEmptyPasswords)
{
    PdCoreData original = VerifiedRandomRecord(8);
    original.Member<DtWaitModePassword>().SetVal("4321");
    PdCoreData read;
    EXPECT_FALSE(PdString2CoreData(PdCoreData2String(original, PdSettingsTextForFile), read));
    EXPECT_STREQ(read.Member<DtWaitModePassword>().Val(), "");
    EXPECT_STREQ(read.Member<DtOutputMethodFolderNamePassword>().Val(), "");
    EXPECT_EQ(read.Member<DtAccountTrackDepartmentName>(), original.Member<DtAccountTrackDepartmentName>());
}

TEST(SettingsTextReader, SafeGetEnumMatchesWholeNamesAndTheFirstOfEqualOnes)
{
    PdEnumFeature definition = PdMakeEnumFeature(PdPdlLanguages::NoLanguage(), sc_noTextId, 1,
                                                 {{1, "Same", {}}, {2, "Same", {}}, {3, "Other", {}}});
    definition.options[3].name = "Hidden";  // a slot past the count that is not empty
    const struct {
        std::string text;
        unsigned int index;
    } cases[] = {
        {"Same", 0},
        {"Other", 2},
        {"Hidden", 1},                   // beyond the count: the default
        {std::string("Other\0", 6), 1},  // a zero byte is part of the text
        {"Othe", 1},
        {"other", 1},
        {sc_marker + "0", 0},
        {sc_marker + "7", 7},            // not checked against the choices here
        {sc_marker + "99999999999", 4294967295u},
        {sc_marker.substr(0, 6) + "0", 1},  // six marker bytes are no marker
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeGetEnum(definition, c.text), c.index) << c.text;
}

// The reader where the default record starts with Letter: run in the process pinned to U.S.
// units, since the locale default is decided once per process.
TEST(SettingsTextReaderLetter, UnknownPageSizeNameGivesTheDefinitionDefault)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS=us";
    ASSERT_EQ(PdGetCoreDefaults().Member<DtPageSize>().Enum(), PdPageSize_Letter);

    PdCoreData record;
    EXPECT_FALSE(PdString2CoreData("PageSize=Bogus\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_A4);

    EXPECT_FALSE(PdString2CoreData("Duplex=False\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_Letter);
}
