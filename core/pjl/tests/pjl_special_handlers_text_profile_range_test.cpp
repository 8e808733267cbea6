#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_job_comment.h"
#include "core/pjl/pjl_parser.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

PdCoreData Defaults()
{
    return PdGetCoreDefaults();
}

}  // namespace

TEST(PjlTextRangeHandlers, TargetSettingsOffIsBareAnyOtherTextQuoted)
{
    const struct {
        const char* stored;
        std::string line;
    } cases[] = {
        {"OFF", Line("COLORVALIDATION", "OFF")},
        {"Press A", Quoted("COLORVALIDATION", "Press A")},
        {"", Quoted("COLORVALIDATION", "")},
        {"off", Quoted("COLORVALIDATION", "off")},
    };
    for (const auto& c : cases) {
        PdCoreData record = Defaults();
        record.Member<DtTargetSettings>().SetVal(c.stored);
        EXPECT_EQ(WriteArray<DtTargetSettings>(record), c.line) << c.stored;
    }
}

TEST(PjlTextRangeHandlers, TargetSettingsReadBackUnquotedAndEmptyLeavesIt)
{
    PdCoreData record = Defaults();
    record.Member<DtTargetSettings>().SetVal("Before");
    const PjlParser empty("@PJL SET COLORVALIDATION=\r\n", true, PjlParser::JobType_Unknown);
    HandlePjlCodeArray<DtTargetSettings>(DtTargetSettings::GetFeatureData(), &empty, &record, nullptr, nullptr,
                                         PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
    EXPECT_STREQ(record.Member<DtTargetSettings>().Val(), "Before");
    const PjlParser named("@PJL SET COLORVALIDATION=\"Press A\"\r\n", true, PjlParser::JobType_Unknown);
    HandlePjlCodeArray<DtTargetSettings>(DtTargetSettings::GetFeatureData(), &named, &record, nullptr, nullptr,
                                         PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
    EXPECT_STREQ(record.Member<DtTargetSettings>().Val(), "Press A");
}

TEST(PjlTextRangeHandlers, AccountTrackLinesOnlyWithAccountTrack)
{
    PdCoreData record = Defaults();
    record.Member<DtAccountTrackDepartmentName>().SetVal("Sales");
    record.Member<DtAccountTrackPassword>().SetVal("secret1");
    record.Member<DtAccountTrack>().SetVal(PdAccountTrack_False);
    EXPECT_EQ(WriteArray<DtAccountTrackDepartmentName>(record) + WriteArray<DtAccountTrackPassword>(record), "");

    record.Member<DtAccountTrack>().SetVal(PdAccountTrack_True);
    EXPECT_EQ(WriteArray<DtAccountTrackDepartmentName>(record), Quoted("OVSECTIONNAME", "Sales"));
    const std::string key = WriteArray<DtAccountTrackPassword>(record);
    EXPECT_EQ(key.rfind("@PJL SET OVSECTIONKEY2=\"", 0), 0u) << key;
    EXPECT_EQ(key.find("secret1"), std::string::npos);
    EXPECT_EQ(ValueOf(key, "OVSECTIONKEY2").size(), 2u + 32u);  // one enciphered block, quoted
}

TEST(PjlTextRangeHandlers, CommentSplitsIntoFourLinesOfAtMost200Bytes)
{
    const struct {
        std::size_t length;
        std::size_t expected[4];
    } cases[] = {
        {450, {200, 200, 50, 0}},
        {800, {200, 200, 200, 200}},
        {1, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        PdCoreData record = Defaults();
        record.Member<DtJobInfo>().SetVal(PdJobInfo_Top);
        record.Member<DtPIComment>().SetVal(std::string(c.length, 'c').c_str());
        const std::string out = WriteArray<DtPIComment>(record);
        EXPECT_EQ(CountLines(out), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ValueOf(out, "JOBCOMMENT" + std::to_string(i + 1)), "\"" + std::string(c.expected[i], 'c') + "\"")
                << c.length << " line " << i + 1;
    }
}

TEST(PjlTextRangeHandlers, CommentOverStorageIsCutAt800AndNeedsPrintedJobInfo)
{
    PdCoreData record = Defaults();
    record.Member<DtPIComment>().SetVal((std::string(800, 'a') + "TAIL").c_str());  // the member keeps 800
    record.Member<DtJobInfo>().SetVal(PdJobInfo_Left);
    const std::string out = WriteArray<DtPIComment>(record);
    EXPECT_EQ(out.find("TAIL"), std::string::npos);
    EXPECT_EQ(ValueOf(out, "JOBCOMMENT4"), "\"" + std::string(200, 'a') + "\"");

    for (const int jobInfo : {PdJobInfo_Off, PdJobInfo_ControllerDefault}) {
        record.Member<DtJobInfo>().SetVal(jobInfo);
        EXPECT_EQ(WriteArray<DtPIComment>(record), "") << jobInfo;
        EXPECT_FALSE(ShouldCommentBeWritten(record.Member<DtPIComment>(), record.Member<DtJobInfo>()));
    }
    record.Member<DtJobInfo>().SetVal(PdJobInfo_Bottom);
    record.Member<DtPIComment>().SetVal("");
    EXPECT_FALSE(ShouldCommentBeWritten(record.Member<DtPIComment>(), record.Member<DtJobInfo>()));
}

TEST(PjlTextRangeHandlers, CopiesKeyFollowsCollation)
{
    PdCoreData record = Defaults();
    record.Member<DtNumCopies>().SetVal(3);
    record.Member<DtCollate>().SetVal(PdCollate_Sort);
    EXPECT_EQ(WriteRange<DtNumCopies>(record), Line("QTY", "3"));
    record.Member<DtCollate>().SetVal(PdCollate_Group);
    EXPECT_EQ(WriteRange<DtNumCopies>(record), Line("COPIES", "3"));
}

TEST(PjlTextRangeHandlers, ZoomOfPostScriptTicketIsTheDefault)
{
    PdCoreData record = Defaults();
    record.Member<DtZoom>().SetVal(250);
    EXPECT_EQ(WriteRange<DtZoom>(record, PdJobTicketLanguage_PostScript), Line("SCALE", "100"));
    EXPECT_EQ(WriteRange<DtZoom>(record, PdJobTicketLanguage_Other), Line("SCALE", "250"));
    EXPECT_EQ(WriteRange<DtZoom>(record, PdJobTicketLanguage_None), "");
}

TEST(PjlTextRangeHandlers, BothPageLoopLinesWhenBothConditionsHold)
{
    PdCoreData record = Defaults();
    record.Member<DtBookletSplitting>().SetVal(PdBookletSplitting_True);
    record.Member<DtBookletSplittingPages>().SetVal(8);
    record.Member<DtDivideOutput>().SetVal(PdDivideOutput_True);
    record.Member<DtDivideOutputPages>().SetVal(5);
    EXPECT_EQ(WriteRange<DtBookletSplittingPages>(record) + WriteRange<DtDivideOutputPages>(record),
              Line("PAGELOOP", "8") + Line("PAGELOOP", "5"));
    record.Member<DtBookletSplitting>().SetVal(PdBookletSplitting_False);
    EXPECT_EQ(WriteRange<DtBookletSplittingPages>(record), "");
    record.Member<DtDivideOutput>().SetVal(PdDivideOutput_False);
    EXPECT_EQ(WriteRange<DtDivideOutputPages>(record), "");
}

// Reading a ticket back sets none of the ranges written while their feature is on.
TEST(PjlTextRangeHandlers, RangesWrittenWhileOnAreNeverReadBack)
{
    PdCoreData record = Defaults();
    record.Member<DtBookletSplitting>().SetVal(PdBookletSplitting_True);
    record.Member<DtDivideOutput>().SetVal(PdDivideOutput_True);
    record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Divided);
    record.Member<DtFormRepeatMode>().SetVal(PdFormRepeatMode_On);
    record.Member<DtPageSpecificRepeatMode>().SetVal(PdPageSpecificRepeatMode_On);
    const PdCoreData before = record;
    const PjlParser ticket("@PJL SET PAGELOOP=3\r\n@PJL SET OVERLAPWIDTH=20\r\n@PJL SET OVERLAPHEIGHT=20\r\n"
                           "@PJL SET TALMOOVERLAYPAGEREPEAT=4\r\n@PJL SET PERPAGESETPAGEREPEAT=4\r\n",
                           true, PjlParser::JobType_Unknown);
    const auto read = [&](auto tag) {
        using Dt = decltype(tag);
        HandlePjlCodeRange<Dt>(&ticket, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                               PdSetupCodeMode_Filter);
        EXPECT_EQ(record.Member<Dt>().Val(), before.Member<Dt>().Val()) << Dt::GetFeatureName();
    };
    read(DtBookletSplittingPages());
    read(DtDivideOutputPages());
    read(DtHorizontalOverlap());
    read(DtVerticalOverlap());
    read(DtFormRepeatToPage());
    read(DtPageSpecificRepeatToPage());
}

TEST(PjlTextRangeHandlers, OverlapsForEveryLanguage)
{
    PdCoreData record = Defaults();
    record.Member<DtHorizontalOverlap>().SetVal(150000);  // 15 mm
    record.Member<DtVerticalOverlap>().SetVal(100000);
    for (const auto language : {PdJobTicketLanguage_None, PdJobTicketLanguage_PostScript, PdJobTicketLanguage_Other,
                                PdJobTicketLanguage_Reserved}) {
        record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Divided);
        EXPECT_EQ(WriteRange<DtHorizontalOverlap>(record, language) + WriteRange<DtVerticalOverlap>(record, language),
                  Line("OVERLAPWIDTH", "150") + Line("OVERLAPHEIGHT", "100"));
        record.Member<DtPosterPrint>().SetVal(PdPosterPrint_CentralDivided);
        EXPECT_EQ(WriteRange<DtHorizontalOverlap>(record, language) + WriteRange<DtVerticalOverlap>(record, language),
                  Line("OVERLAPWIDTH", "150"));
    }
    record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Central);
    EXPECT_EQ(WriteRange<DtHorizontalOverlap>(record) + WriteRange<DtVerticalOverlap>(record), "");
}

TEST(PjlTextRangeHandlers, TargetSizeFromCustomSizeOrCustomProfile)
{
    const struct {
        unsigned int target;
        unsigned int profileIndex;
        unsigned int profileSize;
        std::string lines;
    } cases[] = {
        {28, 0, 0, Line("OUTPUTPAPERSIZEWIDTH", "2100") + Line("OUTPUTPAPERSIZEHEIGHT", "2970")},
        {PdTargetPaperSize_PaperProfile, 3, 26,
         Line("OUTPUTPAPERSIZEWIDTH", "3000") + Line("OUTPUTPAPERSIZEHEIGHT", "4000")},
        {PdTargetPaperSize_PaperProfile, 3, 5, ""},  // profile of a standard size
        {PdTargetPaperSize_PaperProfile, 0, 26, ""},  // no profile chosen
        {PdTargetPaperSize_Auto, 3, 26, ""},
    };
    for (const auto& c : cases) {
        PdCoreData record = Defaults();
        record.Member<DtTargetPaperSize>().SetVal(static_cast<unsigned char>(c.target));
        record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2100000);
        record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2970000);
        record.Member<DtMainPaperProfileIndex>().SetVal(static_cast<unsigned short>(c.profileIndex));
        record.Member<DtMainPaperProfileSize>().SetVal(static_cast<unsigned char>(c.profileSize));
        record.Member<DtMainPaperProfileWidth>().SetVal(3000000);
        record.Member<DtMainPaperProfileHeight>().SetVal(4000000);
        EXPECT_EQ(WriteRange<DtCustomTargetPaperSizeWidth>(record) + WriteRange<DtCustomTargetPaperSizeHeight>(record),
                  c.lines)
            << c.target << "/" << c.profileIndex << "/" << c.profileSize;
    }
}

TEST(PjlTextRangeHandlers, RepeatPagesOnlyWhenRepeatIsOn)
{
    PdCoreData record = Defaults();
    record.Member<DtFormRepeatToPage>().SetVal(7);
    record.Member<DtPageSpecificRepeatToPage>().SetVal(9);
    EXPECT_EQ(WriteRange<DtFormRepeatToPage>(record) + WriteRange<DtPageSpecificRepeatToPage>(record), "");
    record.Member<DtFormRepeatMode>().SetVal(PdFormRepeatMode_On);
    record.Member<DtPageSpecificRepeatMode>().SetVal(PdPageSpecificRepeatMode_On);
    EXPECT_EQ(WriteRange<DtFormRepeatToPage>(record), Line("TALMOOVERLAYPAGEREPEAT", "7"));
    EXPECT_EQ(WriteRange<DtFormRepeatToPage>(record, PdJobTicketLanguage_Other), "");  // PostScript only
    EXPECT_EQ(WriteRange<DtPageSpecificRepeatToPage>(record, PdJobTicketLanguage_Other),
              Line("PERPAGESETPAGEREPEAT", "9"));
}

TEST(PjlTextRangeHandlers, PdfLinesOnlyForOtherJobsAndPasswordEnciphered)
{
    PdCoreData record = Defaults();
    record.Member<DtPdfVt2FilePath>().SetVal("jobs/a");
    record.Member<DtPdfPassword>().SetVal("pdfpass");
    record.Member<DtEncryptPdf>().SetVal(PdEncryptPdf_True);
    EXPECT_EQ(WriteArray<DtPdfVt2FilePath>(record, PdJobTicketLanguage_PostScript), "");
    EXPECT_EQ(WriteArray<DtPdfPassword>(record, PdJobTicketLanguage_PostScript), "");
    EXPECT_EQ(WriteArray<DtPdfVt2FilePath>(record, PdJobTicketLanguage_Other),
              Quoted("EXTFILESEARCHDIR", "/pdfvt/jobs/a"));
    const std::string password = WriteArray<DtPdfPassword>(record, PdJobTicketLanguage_Other);
    EXPECT_EQ(ValueOf(password, "PDFPASSWD").size(), 34u);
    EXPECT_EQ(password.find("pdfpass"), std::string::npos);
    record.Member<DtEncryptPdf>().SetVal(PdEncryptPdf_False);
    EXPECT_EQ(WriteArray<DtPdfPassword>(record, PdJobTicketLanguage_Other), "");
}

TEST(PjlTextRangeHandlers, HandlersWriteNothingWhenReading)
{
    PdCoreData record = Defaults();
    record.Member<DtAccountTrack>().SetVal(PdAccountTrack_True);
    const PjlParser parser("@PJL SET OVSECTIONNAME=\"X\"\r\n@PJL SET QTY=4\r\n", true, PjlParser::JobType_Unknown);
    PdCoreData target = record;
    HandlePjlCodeArray<DtAccountTrackDepartmentName>(DtAccountTrackDepartmentName::GetFeatureData(), &parser, &target,
                                                     nullptr, nullptr, PdJobTicketLanguage_Other,
                                                     PdSetupCodeMode_Filter);
    HandlePjlCodeRange<DtNumCopies>(&parser, &target, nullptr, nullptr, PdJobTicketLanguage_Other,
                                    PdSetupCodeMode_Filter);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(target.GetImage()), sizeof(PdCoreData)),
              std::string(reinterpret_cast<const char*>(record.GetImage()), sizeof(PdCoreData)));
}
