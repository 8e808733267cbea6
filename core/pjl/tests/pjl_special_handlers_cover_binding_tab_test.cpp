/*
 * Checks the PJL text that the handlers write for the header page, covers, perfect binding,
 * chapters and the tab image shift. A test fills a core record field by field, has WriteSingle run
 * the handler of one setting on it and compares the text with the expected lines, so order and
 * quoting count as well as values. Several tests keep changing one record, which makes later
 * expectations depend on fields set earlier in the same test. The last test runs the handlers the
 * other way, from a parsed ticket to a record, and expects no change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"
#include "core/ranges/page_range_bytes.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

// An A4 job bound left, with unset media in the trays the covers use.
PdCoreData Record()
{
    // The defaults fill the fields not set below. The media of both trays is set outright so that
    // the expected text does not depend on the default trays.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    record.Member<DtBinding>().Set(PdBinding_Left);
    record.Member<DtMediaTypeTray2>().SetVal(0);
    record.Member<DtMediaWeightTray2>().SetVal(0);
    record.Member<DtMediaColorTray2>().SetVal(0);
    record.Member<DtMediaPrepunchedTray2>().SetVal(0);
    record.Member<DtMediaTypePITray1>().SetVal(0);
    record.Member<DtMediaWeightPITray1>().SetVal(0);
    record.Member<DtMediaColorPITray1>().SetVal(0);
    record.Member<DtMediaPrepunchedPITray1>().SetVal(0);
    return record;
}

// Media part of a PERPAGESET value when the tray's four media fields are 0: type, weight and
// colour give NOSET, prepunched gives OFF.
const std::string sc_unsetMedia = "NOSET,NOSET,NOSET,OFF";

}  // namespace

// The tray line follows the switch only when the value names a tray. Writing with language None
// shows that neither line waits for a PostScript or other job.
TEST(PjlCoverBindingHandlers, HeaderPage)
{
    PdCoreData record = Record();
    const struct {
        int value;
        std::string lines;
    } cases[] = {
        {PdHeaderPage_None, Line("HEADERPAGE", "OFF")},
        {PdHeaderPage_Tray3, Line("HEADERPAGE", "ON") + Line("HEADERPAGETRAY", "TRAY3")},
        {PdHeaderPage_Auto, Line("HEADERPAGE", "ON") + Line("HEADERPAGETRAY", "AUTO")},
        {PdHeaderPage_MBT, Line("HEADERPAGE", "ON") + Line("HEADERPAGETRAY", "MANUALFEED")},
        {40, Line("HEADERPAGE", "ON")},  // past the choices: no tray
    };
    for (const auto& c : cases) {
        // SetVal takes the raw number, which the row with 40 needs because it lies outside the
        // enum.
        record.Member<DtHeaderPage>().SetVal(static_cast<unsigned char>(c.value));
        EXPECT_EQ(WriteSingle<DtHeaderPage>(record, PdJobTicketLanguage_None), c.lines) << c.value;
    }
}

// A front cover has the number 1 in its PJL keys and F as the last field of PERPAGESET. Without a
// profile, size and media come from the tray, so the paper is A3 although the job is A4.
TEST(PjlCoverBindingHandlers, FrontCoverFromATrayWithoutProfile)
{
    PdCoreData record = Record();
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_Tray2);
    record.Member<DtTargetPaperSizeTray2>().SetVal(PdTargetPaperSize_A3);
    record.Member<DtFrontCoverPrinted>().Set(PdFrontCoverPrinted_False);
    EXPECT_EQ(WriteSingle<DtFrontCoverTray>(record, PdJobTicketLanguage_None),
              Line("PPSPAPER1", "A3") + Line("PPSFEEDDIRECTION1", "AUTO") +
                  Line("PERPAGESET1", "\"BLANK,LEFT,OFF,TRAY2," + sc_unsetMedia + ",NONE,THRU,THRU,CONT,F\""));
    record.Member<DtFrontCoverPrinted>().Set(PdFrontCoverPrinted_True);
    // A printed cover has THRU where the unprinted one had BLANK and OFF. The sheet count gets a
    // line only above one: 3 adds PPSINSERTPAGES1, while 1 below adds nothing.
    record.Member<DtFrontSheets>().SetVal(3);
    EXPECT_EQ(WriteSingle<DtFrontCoverTray>(record),
              Line("PPSPAPER1", "A3") + Line("PPSFEEDDIRECTION1", "AUTO") +
                  Line("PERPAGESET1", "\"THRU,LEFT,THRU,TRAY2," + sc_unsetMedia + ",NONE,THRU,THRU,CONT,F\"") +
                  Line("PPSINSERTPAGES1", "3"));
    record.Member<DtFrontSheets>().SetVal(1);
    EXPECT_EQ(WriteSingle<DtFrontCoverTray>(record).find("PPSINSERTPAGES"), std::string::npos);
    // The count goes back to 3 first, so the empty result shows that tray None alone silences all
    // the cover lines.
    record.Member<DtFrontSheets>().SetVal(3);
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_None);
    EXPECT_EQ(WriteSingle<DtFrontCoverTray>(record), "");
}

// A back cover has the number 2 and the letter B. With a profile index set, the profile gives
// size, feed direction and media; the tray's own media fields are 0 and would read NOSET.
TEST(PjlCoverBindingHandlers, BackCoverWithACustomProfile)
{
    PdCoreData record = Record();
    record.Member<DtBackCoverTray>().Set(PdBackCoverTray_Tray2);
    record.Member<DtBackCoverPrinted>().Set(PdBackCoverPrinted_True);
    record.Member<DtBackCoverPaperProfileIndex>().SetVal(7);
    // Size 26 with real dimensions becomes CUSTOM plus a line with the measurements, each divided
    // by 1000: 2100000 by 2970000 gives 2100,2970.
    record.Member<DtBackCoverPaperProfileSize>().SetVal(26);
    record.Member<DtBackCoverPaperProfileWidth>().SetVal(2100000);
    record.Member<DtBackCoverPaperProfileHeight>().SetVal(2970000);
    record.Member<DtBackCoverPaperProfileFeedDir>().SetVal(PdFeedDir_ShortEdge);
    record.Member<DtBackCoverPaperProfileMediaType>().SetVal(1);
    record.Member<DtBackCoverPaperProfileMediaWeight>().SetVal(3);
    // Colour 13 gives USERDEFINE inside PERPAGESET; the name itself follows in a line of its own.
    record.Member<DtBackCoverPaperProfileMediaColor>().SetVal(13);
    record.Member<DtBackCoverPaperProfileCustomMediaColorName>().SetVal("Sky");
    record.Member<DtBackCoverPaperProfileMediaPrepunched>().SetVal(1);
    EXPECT_EQ(WriteSingle<DtBackCoverTray>(record),
              Line("PPSPAPERPROFILEID2", "7") + Line("PPSPAPER2", "CUSTOM") +
                  Line("PPSCUSTOMPAPER2", "\"M,2100,2970\"") + Line("PPSFEEDDIRECTION2", "SEF") +
                  Line("PERPAGESET2", "\"THRU,LEFT,THRU,TRAY2,PAPER,THICK,USERDEFINE,ON,NONE,THRU,THRU,CONT,B\"") +
                  Line("PPSMEDIACOLORNAME2", "\"Sky\""));
}

// A size 26 profile with width and height 0 counts as having no page size, so PPSPAPER1 falls back
// to the tray's Letter. The measurements are still written, as M,0,0.
TEST(PjlCoverBindingHandlers, ProfileWithoutPageSizeTakesTheTraysTargetSize)
{
    PdCoreData record = Record();
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_Tray2);
    record.Member<DtTargetPaperSizeTray2>().SetVal(PdTargetPaperSize_Letter);
    record.Member<DtFrontCoverPaperProfileIndex>().SetVal(4);
    record.Member<DtFrontCoverPaperProfileSize>().SetVal(26);
    record.Member<DtFrontCoverPaperProfileWidth>().SetVal(0);
    record.Member<DtFrontCoverPaperProfileHeight>().SetVal(0);
    const std::string out = WriteSingle<DtFrontCoverTray>(record);
    // The three lines must follow one another directly, but what comes before or after them is
    // left open.
    EXPECT_NE(
        out.find(Line("PPSPAPERPROFILEID1", "4") + Line("PPSPAPER1", "LETTER") + Line("PPSCUSTOMPAPER1", "\"M,0,0\"")),
        std::string::npos)
        << out;
}

// Post inserter covers have the numbers 3 and 4. Both ordinary covers are marked as printed to
// show that those flags do not reach them: the values stay BLANK and OFF.
TEST(PjlCoverBindingHandlers, PostInserterCoversAreAlwaysBlankSheets)
{
    PdCoreData record = Record();
    record.Member<DtFrontCoverPrinted>().Set(PdFrontCoverPrinted_True);
    record.Member<DtBackCoverPrinted>().Set(PdBackCoverPrinted_True);
    record.Member<DtPIFrontCoverTray>().Set(PdPIFrontCoverTray_PITray1);
    record.Member<DtPIBackCoverTray>().Set(PdPIBackCoverTray_PITray1);
    record.Member<DtTargetPaperSizePITray1>().SetVal(PdTargetPaperSize_A4);
    // Only the back cover gets a sheet count here, so only its output ends with PPSINSERTPAGES4.
    record.Member<DtPIBackSheets>().SetVal(2);
    const std::string value = "BLANK,LEFT,OFF,PITRAY1," + sc_unsetMedia + ",NONE,THRU,THRU,CONT,";
    EXPECT_EQ(WriteSingle<DtPIFrontCoverTray>(record),
              Line("PPSPAPER3", "A4") + Line("PPSFEEDDIRECTION3", "AUTO") + Line("PERPAGESET3", "\"" + value + "F\""));
    EXPECT_EQ(WriteSingle<DtPIBackCoverTray>(record), Line("PPSPAPER4", "A4") + Line("PPSFEEDDIRECTION4", "AUTO") +
                                                    Line("PERPAGESET4", "\"" + value + "B\"") +
                                                    Line("PPSINSERTPAGES4", "2"));
}

// Three handlers share this record: tray with media, paper size and profile ID. The profile index
// decides where the media come from, so the order in which it is set and cleared matters.
TEST(PjlCoverBindingHandlers, PerfectBindingTraySizeAndProfile)
{
    PdCoreData record = Record();
    record.Member<DtPerfectBindTray>().Set(PdPerfectBindTray_Tray2);
    // Type 1 and weight 2 become PAPER and NORMAL, and the colour left at 0 becomes NOSET. Unlike
    // PERPAGESET, this value has no prepunched field.
    record.Member<DtMediaTypeTray2>().SetVal(1);
    record.Member<DtMediaWeightTray2>().SetVal(2);
    EXPECT_EQ(WriteSingle<DtPerfectBindTray>(record), Line("PERFECTBINDTRAY", "\"TRAY2,PAPER,NORMAL,NOSET\""));
    // An index other than 0 makes the profile's media win over the tray's, which are still set.
    record.Member<DtPerfectBindPaperProfileIndex>().SetVal(6);
    record.Member<DtPerfectBindPaperProfileMediaType>().SetVal(6);
    record.Member<DtPerfectBindPaperProfileMediaWeight>().SetVal(9);
    record.Member<DtPerfectBindPaperProfileMediaColor>().SetVal(13);
    record.Member<DtPerfectBindPaperProfileCustomMediaColorName>().SetVal("Sand");
    EXPECT_EQ(WriteSingle<DtPerfectBindTray>(record), Line("PERFECTBINDTRAY", "\"TRAY2,COATEDGLOSSY,THICK7,USERDEFINE\"") +
                                                    Line("PERFECTBINDMEDIACOLORNAME", "\"Sand\""));
    record.Member<DtPerfectBindTray>().Set(PdPerfectBindTray_PBTray);
    // With the index back at 0, the profile's media fields keep 6, 9 and 13 but are ignored.
    record.Member<DtPerfectBindPaperProfileIndex>().SetVal(0);
    EXPECT_EQ(WriteSingle<DtPerfectBindTray>(record), Line("PERFECTBINDTRAY", "\"PBTRAY,NOSET,NOSET,NOSET\""));

    // Two different sizes are stored so that the output shows which was picked: CustomSize takes
    // the first pair, PaperProfile the second. Division by 1000 turns 3300000 into 3300.
    record.Member<DtPerfectBindCustomPageSizeWidth>().SetVal(3300000);
    record.Member<DtPerfectBindCustomPageSizeHeight>().SetVal(2250000);
    record.Member<DtPerfectBindPaperProfileWidth>().SetVal(3200000);
    record.Member<DtPerfectBindPaperProfileHeight>().SetVal(2100000);
    record.Member<DtPerfectBindPaperSize>().Set(PdPerfectBindPaperSize_CustomSize);
    EXPECT_EQ(WriteSingle<DtPerfectBindPaperSize>(record), Line("PERFECTBINDPAPERSIZE", "\"M,3300,2250\""));
    // The profile index is still 0 here, so this choice alone selects the profile's dimensions.
    record.Member<DtPerfectBindPaperSize>().Set(PdPerfectBindPaperSize_PaperProfile);
    EXPECT_EQ(WriteSingle<DtPerfectBindPaperSize>(record), Line("PERFECTBINDPAPERSIZE", "\"M,3200,2100\""));

    // Index 0 stands for no profile and gives no ID line.
    EXPECT_EQ(WriteSingle<DtPerfectBindPaperProfileIndex>(record), "");
    record.Member<DtPerfectBindPaperProfileIndex>().SetVal(12);
    EXPECT_EQ(WriteSingle<DtPerfectBindPaperProfileIndex>(record), Line("PERFECTBINDPAPERPROFILEID", "12"));
}

// CHAPTERMODE=ON needs both the mode and at least one page; if either is absent the handler writes
// OFF.
TEST(PjlCoverBindingHandlers, ChapterPages)
{
    PdCoreData record = Record();
    // Packs ranges into the field's byte form. The buffer has the full field length and starts
    // zeroed, so the bytes behind the last range are defined too. ASSERT_TRUE leaves only this
    // lambda on failure and compiles because the lambda returns nothing.
    auto setPages = [&](const PdPageRanges_t& ranges) {
        std::vector<unsigned char> bytes(DtChapterPages::sc_count);
        std::size_t position = 0;
        ASSERT_TRUE(PdWriteRangeToBuffer(ranges, bytes.data(), bytes.size(), position));
        record.Member<DtChapterPages>().SetVal(bytes.data());
    };
    record.Member<DtChapterMode>().Set(PdChapterMode_True);
    setPages({});
    EXPECT_EQ(WriteSingle<DtChapterMode>(record), Line("CHAPTERMODE", "OFF"));
    // Ranges are spelled out page by page: 3 to 5 and the single page 9 give 3,4,5,9.
    setPages({PdPageRange(3, 5), PdPageRange(9)});
    EXPECT_EQ(WriteSingle<DtChapterMode>(record), Line("CHAPTERMODE", "ON") + Line("CHAPTER", "\"3,4,5,9\""));
    EXPECT_EQ(WriteSingle<DtChapterMode>(record, PdJobTicketLanguage_None), "");  // the only language check here
    // The pages are still stored, so this OFF comes from the mode.
    record.Member<DtChapterMode>().Set(PdChapterMode_False);
    EXPECT_EQ(WriteSingle<DtChapterMode>(record), Line("CHAPTERMODE", "OFF"));
}

// The distance is stored from the start, yet TABIMAGESHIFTINFO appears only once the shift is on.
// 125000 divided by 1000 gives 125.
TEST(PjlCoverBindingHandlers, TabImageShift)
{
    PdCoreData record = Record();
    record.Member<DtTabImageShiftRange>().SetVal(125000);
    record.Member<DtTabImageShift>().Set(PdTabImageShift_False);
    for (PdJobTicketLanguage_e language : {PdJobTicketLanguage_None, PdJobTicketLanguage_PostScript,
                                           PdJobTicketLanguage_Other, PdJobTicketLanguage_Reserved})
        EXPECT_EQ(WriteSingle<DtTabImageShift>(record, language), Line("TABIMAGESHIFT", "OFF")) << language;
    record.Member<DtTabImageShift>().Set(PdTabImageShift_True);
    EXPECT_EQ(WriteSingle<DtTabImageShift>(record), Line("TABIMAGESHIFT", "ON") + Line("TABIMAGESHIFTINFO", "125"));
}

TEST(PjlCoverBindingHandlers, NothingIsReadBack)
{
    const Handler_t handlers[] = {
        &HandlePjlCodeSingle<DtHeaderPage>,           &HandlePjlCodeSingle<DtPIFrontCoverTray>,
        &HandlePjlCodeSingle<DtFrontCoverTray>,       &HandlePjlCodeSingle<DtBackCoverTray>,
        &HandlePjlCodeSingle<DtPIBackCoverTray>,      &HandlePjlCodeSingle<DtPerfectBindTray>,
        &HandlePjlCodeSingle<DtPerfectBindPaperSize>, &HandlePjlCodeSingle<DtPerfectBindPaperProfileIndex>,
        &HandlePjlCodeSingle<DtChapterMode>,          &HandlePjlCodeSingle<DtTabImageShift>,
    };
    // The ticket uses keys that these handlers write, so reading one of them could show up in the
    // record.
    const PjlParser parser(
        "@PJL SET HEADERPAGE=ON\r\n@PJL SET HEADERPAGETRAY=TRAY3\r\n@PJL SET PERFECTBINDTRAY=TRAY2\r\n"
        "@PJL SET PERFECTBINDPAPERPROFILEID=5\r\n@PJL SET CHAPTERMODE=ON\r\n@PJL SET TABIMAGESHIFT=ON\r\n"
        "@PJL SET PERPAGESET1=\"BLANK,LEFT,OFF,TRAY2,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,F\"\r\n",
        true, PjlParser::JobType_Unknown);
    PdCoreData record = Record();
    const PdCoreData before = record;
    // A parser and a record with null output pointers make the handlers read.
    for (Handler_t handler : handlers)
        handler(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
    // Comparing the raw image also catches changes to fields that no handler here is named after.
    EXPECT_EQ(std::memcmp(record.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
}
