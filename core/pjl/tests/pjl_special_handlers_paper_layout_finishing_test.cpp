/*
 * Checks the handlers for paper, media and finishing, mostly by writing PJL from a core record and
 * partly by reading it back. For writing, a test sets fields, runs one handler through WriteSingle
 * for a chosen job language and compares the whole text. For reading, Read parses a ticket and
 * lets a handler change the record in place. The last test joins both directions: the handlers
 * write a ticket, read it into a second record, and only the two trimming profile IDs may differ
 * from the defaults.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

// Runs the handler of one setting in reading direction: parser and record are given and the two
// output pointers are null. The record is not reset first, so a caller can preset a field and see
// whether the handler replaces it.
template <class Dt>
void Read(const std::string& ticket, PdCoreData& record)
{
    const PjlParser parser(ticket, true, PjlParser::JobType_Unknown);
    HandlePjlCodeSingle<Dt>(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
}

// Returns a new record on each call, so a test can change its own and still compare with untouched
// defaults.
PdCoreData Defaults()
{
    return PdGetCoreDefaults();
}

}  // namespace

TEST(PjlPaperFinishingHandlers, TargetPaperSize)
{
    PdCoreData record = Defaults();
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_A3);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record), Line("OUTPUTPAPER", "A3"));
    // Only an Other job gets the tab type line as well; a plain A4 page gives NONE.
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record, PdJobTicketLanguage_Other),
              Line("OUTPUTPAPER", "A3") + Line("MEDIATABTYPE", "NONE"));
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record, PdJobTicketLanguage_None), Line("OUTPUTPAPER", "A3"));

    // "PaperProfile" without a main profile: no line at all, for any language.
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_PaperProfile);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record), "");
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record, PdJobTicketLanguage_Other), "");

    // A main profile with a size of its own decides; a custom one has no target size.
    record.Member<DtMainPaperProfileIndex>().SetVal(3);
    // The record's target size is still PaperProfile here, so LETTER can only come from the main
    // profile.
    record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_Letter);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record), Line("OUTPUTPAPER", "LETTER"));
    // Size 26 with a width and height counts as a size of the profile's own and is written as
    // CUSTOM. Zeroing both further down takes that size away again, although 26 stays stored.
    record.Member<DtMainPaperProfileSize>().SetVal(26);
    record.Member<DtMainPaperProfileWidth>().SetVal(2100000);
    record.Member<DtMainPaperProfileHeight>().SetVal(2970000);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record), Line("OUTPUTPAPER", "CUSTOM"));
    // A profile without page size leaves the record's target size.
    record.Member<DtMainPaperProfileWidth>().SetVal(0);
    record.Member<DtMainPaperProfileHeight>().SetVal(0);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record), Line("OUTPUTPAPER", "AUTO"));
}

// The tab type follows from the page size, not from the target size, which is only Auto here.
TEST(PjlPaperFinishingHandlers, TabPaperIsAnOtherMediaTabType)
{
    PdCoreData record = Defaults();
    record.Member<DtPageSize>().Set(PdPageSize_OVA4Tab1);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    EXPECT_EQ(WriteSingle<DtTargetPaperSize>(record, PdJobTicketLanguage_Other),
              Line("OUTPUTPAPER", "AUTO") + Line("MEDIATABTYPE", "OTHER"));
}

// The line is written for every language in the table, but ON needs both the setting and an Other
// job. True with PostScript or None still gives OFF, not an empty result.
TEST(PjlPaperFinishingHandlers, ScaleToFitOnlyForOtherJobs)
{
    PdCoreData record = Defaults();
    const struct {
        int value;
        PdJobTicketLanguage_e language;
        const char* text;
    } cases[] = {
        {PdScaleToFit_True, PdJobTicketLanguage_PostScript, "OFF"},
        {PdScaleToFit_True, PdJobTicketLanguage_Other, "ON"},
        {PdScaleToFit_False, PdJobTicketLanguage_Other, "OFF"},
        {PdScaleToFit_True, PdJobTicketLanguage_None, "OFF"},
    };
    for (const auto& c : cases) {
        record.Member<DtScaleToFit>().SetVal(static_cast<unsigned char>(c.value));
        EXPECT_EQ(WriteSingle<DtScaleToFit>(record, c.language), Line("FITTOPAPER", c.text)) << c.value << c.language;
    }
}

// FULLBLEED is the logical OR of two separate fields, so switching one off does not clear it while
// the other is on. Using the Reserved language shows that the line is not tied to PostScript or
// Other jobs.
TEST(PjlPaperFinishingHandlers, FullBleedFromEitherFeature)
{
    PdCoreData record = Defaults();
    const struct {
        int fullBleed, postcard;
        const char* text;
    } cases[] = {{0, 0, "OFF"}, {1, 0, "ON"}, {0, 1, "ON"}, {1, 1, "ON"}};
    for (const auto& c : cases) {
        record.Member<DtFullBleed>().SetVal(static_cast<unsigned char>(c.fullBleed));
        record.Member<DtPostcardFullBleed>().SetVal(static_cast<unsigned char>(c.postcard));
        EXPECT_EQ(WriteSingle<DtFullBleed>(record, PdJobTicketLanguage_Reserved), Line("FULLBLEED", c.text));
    }
}

// Writing turns ID 0 into OFF and any other ID here into its number. Reading reverses this, and
// also has to cope with case, quotes, missing keys and numbers too large for the field.
TEST(PjlPaperFinishingHandlers, TrimmingProfilesBothWays)
{
    PdCoreData record = Defaults();
    record.Member<DtTrimUnitProfileId>().SetVal(0);
    record.Member<DtTrimUnitCoverProfileId>().SetVal(17);
    EXPECT_EQ(WriteSingle<DtTrimUnitProfileId>(record), Line("TRIMMINGPROFILEID", "OFF"));
    EXPECT_EQ(WriteSingle<DtTrimUnitCoverProfileId>(record), Line("COVERTRIMMINGPROFILEID", "17"));
    // Unlike many of the finishing lines, an ID of 0 with language None gives nothing, not even
    // OFF.
    EXPECT_EQ(WriteSingle<DtTrimUnitProfileId>(record, PdJobTicketLanguage_None), "");

    const struct {
        const char* ticket;
        unsigned int id;
    } cases[] = {
        {"@PJL SET TRIMMINGPROFILEID=off\n", 0},
        {"@PJL SET TRIMMINGPROFILEID=OFF\n", 0},
        {"@PJL SET OUTPUTPAPER=A4\n", 0},
        {"@PJL SET TRIMMINGPROFILEID=17\n", 17},
        {"@PJL SET TRIMMINGPROFILEID=99999\n", 65535},
        {"@PJL SET TRIMMINGPROFILEID=none\n", 0},
        {"@PJL SET TRIMMINGPROFILEID=\"12\"\n", 12},
    };
    for (const auto& c : cases) {
        // Presetting 5 makes a reset visible. A ticket without the key, or with a word that is no
        // number, sets 0 rather than keeping 5. 99999 is limited to 65535 instead of wrapping to
        // 34463, and quotes around 12 are dropped.
        record.Member<DtTrimUnitProfileId>().SetVal(5);
        Read<DtTrimUnitProfileId>(c.ticket, record);
        EXPECT_EQ(record.Member<DtTrimUnitProfileId>().Val(), c.id) << c.ticket;
    }
    record.Member<DtTrimUnitCoverProfileId>().SetVal(5);
    // The cover ID has its own key and field and is read in the same way.
    Read<DtTrimUnitCoverProfileId>("@PJL SET COVERTRIMMINGPROFILEID=8\n", record);
    EXPECT_EQ(record.Member<DtTrimUnitCoverProfileId>().Val(), 8);
}

// One handler combines staple, stitch and binding. 1StapleLeft is LEFT1POINT whatever the binding,
// while 1Staple follows it: left binding gives LEFT1POINT, right and top give RIGHT1POINT. Two
// staples add a pitch, from LEVEL1 for narrow to LEVEL3 for wide.
TEST(PjlPaperFinishingHandlers, StapleAndSaddleStitch)
{
    PdCoreData record = Defaults();
    const struct {
        int staple, stitch, binding;
        std::string lines;
    } cases[] = {
        {PdStaple_None, PdStitch_None, PdBinding_Left, Line("FINISH", "NONE")},
        {PdStaple_1StapleLeft, PdStitch_None, PdBinding_Right, Line("FINISH", "LEFT1POINT")},
        {PdStaple_1Staple, PdStitch_None, PdBinding_Left, Line("FINISH", "LEFT1POINT")},
        {PdStaple_1Staple, PdStitch_None, PdBinding_Right, Line("FINISH", "RIGHT1POINT")},
        {PdStaple_1Staple, PdStitch_None, PdBinding_Top, Line("FINISH", "RIGHT1POINT")},
        {PdStaple_2StaplesWide, PdStitch_None, PdBinding_Left,
         Line("FINISH", "ANY2POINT") + Line("STAPLEPITCH", "LEVEL3")},
        {PdStaple_2StaplesNormal, PdStitch_None, PdBinding_Left,
         Line("FINISH", "ANY2POINT") + Line("STAPLEPITCH", "LEVEL2")},
        {PdStaple_2StaplesNarrow, PdStitch_4Positions, PdBinding_Left,
         Line("FINISH", "CENTER4POINT") + Line("STAPLEPITCH", "LEVEL1") + Line("STITCH", "SADDLE") +
             Line("STITCHNUM", "4")},
        {PdStaple_None, PdStitch_2Positions, PdBinding_Left,
         Line("FINISH", "CENTER") + Line("STITCH", "SADDLE") + Line("STITCHNUM", "2")},
        {9, PdStitch_2Positions, PdBinding_Left, ""},  // past the choices: no line
    };
    for (const auto& c : cases) {
        record.Member<DtStaple>().SetVal(static_cast<unsigned char>(c.staple));
        // Stitching changes FINISH to a CENTER value and adds the SADDLE lines; a narrow staple
        // with four positions also keeps its pitch. A staple value past the choices suppresses
        // everything, even the lines for a valid stitch.
        record.Member<DtStitch>().SetVal(static_cast<unsigned char>(c.stitch));
        record.Member<DtBinding>().SetVal(static_cast<unsigned char>(c.binding));
        EXPECT_EQ(WriteSingle<DtStaple>(record), c.lines) << c.staple << " " << c.stitch << " " << c.binding;
    }
    // Language None gives no text at all, not even the FINISH=NONE that other languages get for no
    // staple.
    record.Member<DtStaple>().Set(PdStaple_None);
    EXPECT_EQ(WriteSingle<DtStaple>(record, PdJobTicketLanguage_None), "");
}

TEST(PjlPaperFinishingHandlers, PunchAndItsHoles)
{
    PdCoreData record = Defaults();
    // The raw punch value is the index: 1 gives 2 holes, 4 gives 10 and 5 gives 11. Entry 0 is
    // only a filler, since the off case is chosen before the table is used. Reordering the enum
    // would break this table.
    const char* const holes[] = {nullptr, "2", "3", "4", "10", "11"};
    for (int punch = 0; punch < 6; ++punch) {
        record.Member<DtPunch>().SetVal(static_cast<unsigned char>(punch));
        const std::string expected =
            punch == 0 ? Line("PUNCH", "OFF") : Line("PUNCH", "ON") + Line("PUNCHNUM", holes[punch]);
        EXPECT_EQ(WriteSingle<DtPunch>(record), expected) << punch;
    }
}

TEST(PjlPaperFinishingHandlers, OffsetCopiesSheetsAndJob)
{
    PdCoreData record = Defaults();
    // Both counts stay stored for all rows, so the flags alone decide whether they are written.
    record.Member<DtOffsetCopiesCount>().SetVal(3);
    record.Member<DtOffsetPagesCount>().SetVal(12);
    const struct {
        int copies, pages;
        PdJobTicketLanguage_e language;
        std::string lines;
    } cases[] = {
        {0, 0, PdJobTicketLanguage_PostScript, Line("JOBOFFSET", "OFF")},
        {1, 0, PdJobTicketLanguage_PostScript, Line("COPIESOFFSET", "3") + Line("JOBOFFSET", "ON")},
        {0, 1, PdJobTicketLanguage_PostScript,
         Line("COPIESOFFSET", "1") + Line("SHEETSOFFSET", "12") + Line("JOBOFFSET", "ON")},
        {1, 1, PdJobTicketLanguage_PostScript,
         Line("COPIESOFFSET", "3") + Line("SHEETSOFFSET", "12") + Line("JOBOFFSET", "ON")},
        {0, 1, PdJobTicketLanguage_None, Line("COPIESOFFSET", "1") + Line("SHEETSOFFSET", "12")},
    };
    // Offsetting by sheets alone still writes COPIESOFFSET, but as 1 and not as the stored 3.
    // JOBOFFSET is ON when either flag is set, and language None drops that line while keeping the
    // counts.
    for (const auto& c : cases) {
        record.Member<DtOffsetCopies>().SetVal(static_cast<unsigned char>(c.copies));
        record.Member<DtOffsetPages>().SetVal(static_cast<unsigned char>(c.pages));
        EXPECT_EQ(WriteSingle<DtOffsetCopies>(record, c.language), c.lines) << c.copies << c.pages << c.language;
    }
}

// The direction is appended only where it matters. Centre and gate folds get IN, a centre fold
// outside gets OUT, and a Z fold has no ending either way. A multi centre fold writes OUT for
// outside but nothing for inside, so a common rule for all folds would not fit.
TEST(PjlPaperFinishingHandlers, FoldWithDirection)
{
    PdCoreData record = Defaults();
    const struct {
        int fold, direction;
        const char* value;
    } cases[] = {
        {PdFold_None, PdFoldDirection_Outside, "OFF"},
        {PdFold_CenterFold, PdFoldDirection_Inside, "CENTERFOLDIN"},
        {PdFold_CenterFold, PdFoldDirection_Outside, "CENTERFOLDOUT"},
        {PdFold_ZFold, PdFoldDirection_Inside, "ZFOLD"},
        {PdFold_ZFold, PdFoldDirection_Outside, "ZFOLD"},
        {PdFold_GateFold, PdFoldDirection_Inside, "GATEFOLDIN"},
        {PdFold_MultiCenterFold, PdFoldDirection_Inside, "MULTICENTERFOLD"},
        {PdFold_MultiCenterFold, PdFoldDirection_Outside, "MULTICENTERFOLDOUT"},
        {20, PdFoldDirection_Inside, nullptr},  // past the choices: no line
    };
    for (const auto& c : cases) {
        record.Member<DtFold>().SetVal(static_cast<unsigned char>(c.fold));
        record.Member<DtFoldDirection>().SetVal(static_cast<unsigned char>(c.direction));
        // A null value in the table stands for no output; testing it first keeps the null pointer
        // from reaching Line.
        EXPECT_EQ(WriteSingle<DtFold>(record), c.value ? Line("FOLDING", c.value) : std::string()) << c.fold;
    }
}

// Positions and offset are written in every row, so a reader finds them even with SLIT=OFF.
// Lengths are divided by 1000 and keep their sign: 80000 gives 80 and -5000 gives -5.
TEST(PjlPaperFinishingHandlers, SlitWritesItsPositionsEvenWhenOff)
{
    PdCoreData record = Defaults();
    record.Member<DtSlitPositionTop>().SetVal(80000);
    record.Member<DtSlitPositionBottom>().SetVal(125000);
    record.Member<DtSlitMargin>().SetVal(-5000);
    // These positions differ from the two above so that the output shows which pair was used.
    record.Member<DtPerfectBindSlitPositionTop>().SetVal(100000);
    record.Member<DtPerfectBindSlitPositionBottom>().SetVal(90000);
    const std::string body = Line("SLITPOSITION1", "\"M,80\"") + Line("SLITPOSITION2", "\"M,125\"");
    const std::string perfect = Line("SLITPOSITION1", "\"M,100\"") + Line("SLITPOSITION2", "\"M,90\"");
    const std::string margin = Line("BODYSLITPOSITIONOFFSET", "\"M,-5\"");
    const struct {
        int slit, perfectBindMode, perfectBindSlit;
        std::string lines;
    } cases[] = {
        {PdSlit_Off, PdPerfectBindMode_None, 0, Line("SLIT", "OFF") + body + margin},
        {PdSlit_All, PdPerfectBindMode_None, 1, Line("SLIT", "ALLPAGES") + body + margin},
        {PdSlit_FirstOnly, PdPerfectBindMode_None, 0, Line("SLIT", "COVERONLY") + body + margin},
        {PdSlit_Off, PdPerfectBindMode_Blank, 1, Line("SLIT", "COVERONLY") + perfect + margin},
        {PdSlit_Off, PdPerfectBindMode_Blank, 0, Line("SLIT", "OFF") + perfect + margin},
    };
    // The perfect binding mode decides both parts. With None, DtSlit gives the word and the body
    // positions, and a set perfect binding slit is ignored. With Blank, that flag gives COVERONLY
    // or OFF and its own positions are used, while the offset stays the same.
    for (const auto& c : cases) {
        record.Member<DtSlit>().SetVal(static_cast<unsigned char>(c.slit));
        record.Member<DtPerfectBindMode>().SetVal(static_cast<unsigned char>(c.perfectBindMode));
        record.Member<DtPerfectBindSlit>().SetVal(static_cast<unsigned char>(c.perfectBindSlit));
        EXPECT_EQ(WriteSingle<DtSlit>(record, PdJobTicketLanguage_None), c.lines) << c.slit << c.perfectBindMode;
    }
}

// The number of pieces decides how many positions are written, always starting from the first. All
// four are stored beforehand, so leftover values must not appear when fewer are needed, or when
// creasing is off.
TEST(PjlPaperFinishingHandlers, CreaseLinesPerPiece)
{
    PdCoreData record = Defaults();
    record.Member<DtCreasePosition1Value>().SetVal(70000);
    record.Member<DtCreasePosition2Value>().SetVal(105000);
    record.Member<DtCreasePosition3Value>().SetVal(2900000);
    record.Member<DtCreasePosition4Value>().SetVal(80000);
    record.Member<DtCrease>().Set(PdCrease_Off);
    EXPECT_EQ(WriteSingle<DtCrease>(record), Line("CREASE", "OFF"));
    record.Member<DtCrease>().Set(PdCrease_3Pieces);
    // Three pieces stop at position 3: 2900000 is written as 2900, and the stored fourth position
    // is left out.
    EXPECT_EQ(WriteSingle<DtCrease>(record), Line("CREASE", "ON") + Line("CREASELINE", "3") +
                                           Line("CREASEPOSITION1", "\"M,70\"") + Line("CREASEPOSITION2", "\"M,105\"") +
                                           Line("CREASEPOSITION3", "\"M,2900\""));
    record.Member<DtCrease>().Set(PdCrease_1Piece);
    EXPECT_EQ(WriteSingle<DtCrease>(record, PdJobTicketLanguage_None),
              Line("CREASE", "ON") + Line("CREASELINE", "1") + Line("CREASEPOSITION1", "\"M,70\""));
}

// The five media settings are looked up through the paper in use: first the tray selected by the
// input slot, later the main profile. Only the weight unit keeps coming from the tray.
TEST(PjlPaperFinishingHandlers, MediaOfThePaperInUse)
{
    PdCoreData record = Defaults();
    record.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
    record.Member<DtMediaTypeTray2>().SetVal(2);
    record.Member<DtMediaWeightTray2>().SetVal(4);
    // Colour 13 comes out as NOSET in the first result, but as USERDEFINE in the last one, where
    // the profile brings the name Sky.
    record.Member<DtMediaColorTray2>().SetVal(13);
    record.Member<DtCustomMediaColorNameTray2>().SetVal("");
    record.Member<DtMediaPrepunchedTray2>().SetVal(1);
    record.Member<DtWeightUnitTray2>().SetVal(5);
    // Joins the output of five separate handlers in a fixed order, so one comparison shows both
    // which lines are written and which are left out.
    auto all = [](const PdCoreData& r, PdJobTicketLanguage_e language) {
        return WriteSingle<DtMediaTypeAuto>(r, language) + WriteSingle<DtMediaWeightAuto>(r, language) +
               WriteSingle<DtMediaColorAuto>(r, language) + WriteSingle<DtMediaPrepunchedAuto>(r, language) +
               WriteSingle<DtWeightUnitAuto>(r, language);
    };
    EXPECT_EQ(all(record, PdJobTicketLanguage_PostScript),
              Line("MEDIATYPE", "COLORCOPY") + Line("MEDIAWEIGHT", "THICK2") + Line("MEDIACOLOR", "NOSET") +
                  Line("MEDIAPREPUNCHED", "ON") + Line("MEDIAWEIGHTUNIT", "LBBOND"));
    // Not relevant: only the weight unit, which has no language check.
    EXPECT_EQ(all(record, PdJobTicketLanguage_None), Line("MEDIAWEIGHTUNIT", "LBBOND"));

    // A main profile gives the media; the weight unit stays the tray's, and only a real choice.
    record.Member<DtMainPaperProfileIndex>().SetVal(2);
    // These values differ from the tray's, so the output proves the source: type 7 gives
    // COATEDMATTE where tray type 2 gave COLORCOPY, and weight 1 gives THIN instead of THICK2.
    record.Member<DtMainPaperProfileMediaType>().SetVal(7);
    record.Member<DtMainPaperProfileMediaWeight>().SetVal(1);
    record.Member<DtMainPaperProfileMediaColor>().SetVal(13);
    record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sky");
    record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(0);
    // Unit 11 is no real choice, so the weight unit line disappears; 5 gave LBBOND above.
    record.Member<DtWeightUnitTray2>().SetVal(11);
    EXPECT_EQ(all(record, PdJobTicketLanguage_Other), Line("MEDIATYPE", "COATEDMATTE") + Line("MEDIAWEIGHT", "THIN") +
                                                          Line("MEDIACOLOR", "USERDEFINE") +
                                                          Line("MEDIAPREPUNCHED", "OFF"));
}

// A handler added to this list is expected to leave the record alone when reading. One that does
// read needs its field restored before the final comparison, as is done for the two trimming IDs.
TEST(PjlPaperFinishingHandlers, ReadingChangesOnlyTheTrimmingProfiles)
{
    const Handler_t handlers[] = {
        &HandlePjlCodeSingle<DtTargetPaperSize>,
        &HandlePjlCodeSingle<DtScaleToFit>,
        &HandlePjlCodeSingle<DtFullBleed>,
        &HandlePjlCodeSingle<DtTrimUnitProfileId>,
        &HandlePjlCodeSingle<DtTrimUnitCoverProfileId>,
        &HandlePjlCodeSingle<DtStaple>,
        &HandlePjlCodeSingle<DtPunch>,
        &HandlePjlCodeSingle<DtOffsetCopies>,
        &HandlePjlCodeSingle<DtFold>,
        &HandlePjlCodeSingle<DtSlit>,
        &HandlePjlCodeSingle<DtCrease>,
        &HandlePjlCodeSingle<DtMediaTypeAuto>,
        &HandlePjlCodeSingle<DtMediaWeightAuto>,
        &HandlePjlCodeSingle<DtMediaColorAuto>,
        &HandlePjlCodeSingle<DtMediaPrepunchedAuto>,
        &HandlePjlCodeSingle<DtWeightUnitAuto>,
    };
    // Many fields are moved away from the values a new record starts with, so that the written
    // ticket has content that a reading handler could pick up.
    PdCoreData written = Defaults();
    written.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_A3);
    written.Member<DtScaleToFit>().Set(PdScaleToFit_True);
    written.Member<DtFullBleed>().Set(PdFullBleed_True);
    written.Member<DtTrimUnitProfileId>().SetVal(4);
    written.Member<DtStaple>().Set(PdStaple_2StaplesNarrow);
    written.Member<DtPunch>().Set(PdPunch_3Holes);
    written.Member<DtOffsetCopies>().Set(PdOffsetCopies_True);
    written.Member<DtFold>().Set(PdFold_ZFold);
    written.Member<DtSlit>().Set(PdSlit_All);
    written.Member<DtCrease>().Set(PdCrease_2Pieces);
    written.Member<DtMediaTypeAuto>().SetVal(3);
    std::string ticket;
    // Null parser and record with a string and a source record select writing; each handler
    // appends to the same ticket.
    for (Handler_t handler : handlers)
        handler(nullptr, nullptr, &ticket, &written, PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
    // Two further lines are added by hand, so the ticket also holds paper and finishing values
    // that were not taken from the written record.
    ticket += "@PJL SET OUTPUTPAPER=A4\r\n@PJL SET FINISH=NONE\r\n";

    PdCoreData read = Defaults();
    // Presetting 9 makes the change to 0 visible after reading.
    read.Member<DtTrimUnitCoverProfileId>().SetVal(9);
    const PjlParser parser(ticket, true, PjlParser::JobType_Unknown);
    // The same handlers now read, with the first two pointers set and the output pointers null.
    for (Handler_t handler : handlers)
        handler(&parser, &read, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
    EXPECT_EQ(read.Member<DtTrimUnitProfileId>().Val(), 4);
    EXPECT_EQ(read.Member<DtTrimUnitCoverProfileId>().Val(), 0);  // absent from the ticket
    // Both IDs are put back to their defaults after being checked, because the byte comparison
    // below covers the whole record and would otherwise fail on these expected changes.
    read.Member<DtTrimUnitProfileId>().SetVal(Defaults().Member<DtTrimUnitProfileId>().Val());
    read.Member<DtTrimUnitCoverProfileId>().SetVal(Defaults().Member<DtTrimUnitCoverProfileId>().Val());
    // The temporary record from Defaults lives until the full expression ends, so its image is
    // still valid while memcmp reads it.
    EXPECT_EQ(std::memcmp(read.GetImage(), Defaults().GetImage(), sizeof(PdCoreData)), 0);
}
