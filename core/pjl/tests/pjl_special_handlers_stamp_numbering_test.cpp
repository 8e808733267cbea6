#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

TEST(PjlStampHandlers, DateStampOffOneLineFrontOnlyNine)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDateStamp>().SetVal(PdDateStamp_Off);
    EXPECT_EQ(WriteSingle<DtDateStamp>(record), Line("DTSTPMODE", "OFF"));

    record.Member<DtDateStamp>().SetVal(PdDateStamp_FrontOnly);
    record.Member<DtDateStyle>().SetVal(PdDateStyle_None);
    record.Member<DtTimeStyle>().SetVal(PdTimeStyle_24H);
    record.Member<DtDatePosition>().SetVal(PdDatePosition_BottomRight);
    record.Member<DtDateFont>().SetVal(PdDateFont_Ming8);
    record.Member<DtDateColor>().SetVal(PdDateColor_Red);
    record.Member<DtDatePrintOnOutside>().SetVal(PdDatePrintOnOutside_True);
    EXPECT_EQ(WriteSingle<DtDateStamp>(record),
              Line("DTSTPMODE", "ON") + Line("DTSTPPAGE", "FIRSTPAGE") + Line("DTSTPDATE", "DATE1") +
                  Line("DTSTPTIME", "TIME2") + Line("DTSTPPOSITION", "RIGHTBOTTOM") + Line("DTSTPCHARSIZE", "8") +
                  Line("DTSTPCHARKIND", "MINCHO") + Line("DTSTPCOLOR", "RED") + Line("DTSTPOUTSIDE", "ON"));
}

TEST(PjlStampHandlers, FontSizeAndKindTable)
{
    const struct {
        int font;
        const char* size;
        const char* kind;
    } cases[] = {
        {PdDateFont_Gothic8, "8", "GOTHIC"},  {PdDateFont_Gothic14, "14", "GOTHIC"},
        {PdDateFont_Ming8, "8", "MINCHO"},    {PdDateFont_Ming12, "12", "MINCHO"},
        {99, "8", "GOTHIC"},  // outside the choices
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtDateStamp>().SetVal(PdDateStamp_All);
        record.Member<DtDateFont>().SetVal(static_cast<unsigned char>(c.font));
        const std::string out = WriteSingle<DtDateStamp>(record);
        EXPECT_EQ(ValueOf(out, "DTSTPCHARSIZE"), c.size) << c.font;
        EXPECT_EQ(ValueOf(out, "DTSTPCHARKIND"), c.kind) << c.font;
    }
}

TEST(PjlStampHandlers, PageStampAlsoForOffWithoutDetail)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageNumberingMode>().SetVal(PdPageNumberingMode_Off);
    record.Member<DtPageNumberingStartPage>().SetVal(2);
    record.Member<DtPageNumberingStartingNumber>().SetVal(10);
    EXPECT_EQ(WriteSingle<DtPageNumberingMode>(record, PdJobTicketLanguage_None), Quoted("PAGESTAMP", "NONE,2,10"));

    record.Member<DtPageNumberingMode>().SetVal(PdPageNumberingMode_NotFrontBackCover);
    record.Member<DtPageNumberingFont>().SetVal(PdPageNumberingFont_Ming10);
    record.Member<DtPageNumberingPosition>().SetVal(PdPageNumberingPosition_MiddleCenter);
    record.Member<DtPageNumberingColor>().SetVal(PdPageNumberingColor_Cyan);
    record.Member<DtPageNumberingStyle>().SetVal(PdPageNumberingStyle_Style4);
    record.Member<DtPageNumberingPrintOnOutside>().SetVal(PdPageNumberingPrintOnOutside_True);
    EXPECT_EQ(WriteSingle<DtPageNumberingMode>(record),
              Quoted("PAGESTAMP", "NOTCOVER,2,10") + Line("PSTPPOSITION", "CENTER") + Line("PSTPCOLOR", "CYAN") +
                  Line("PSTPTYPE", "TYPE4") + Line("PSTPCHARKIND", "MINCHO") + Line("PSTPCHARSIZE", "10") +
                  Line("PSTPOUTSIDE", "ON"));
}

TEST(PjlStampHandlers, SetNumberingValueAndDetail)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtSetNumberingColor>().SetVal(PdSetNumberingColor_Red);
    record.Member<DtSetNumberingMode>().SetVal(PdSetNumberingMode_StampForAllPages);
    record.Member<DtSetNumberingStartingNumber>().SetVal(5);
    record.Member<DtSetNumberingStyle>().SetVal(PdSetNumberingStyle_Style3);
    record.Member<DtSetNumberingPosition>().SetVal(PdSetNumberingPosition_TopCenter);
    record.Member<DtSetNumberingFontSize>().SetVal(PdSetNumberingFontSize_36pt);
    record.Member<DtSetNumberingPrintOnOutside>().SetVal(PdSetNumberingPrintOnOutside_False);
    EXPECT_EQ(WriteSingle<DtSetNumberingMode>(record),
              Quoted("NUMBERING", "RED,ALLPAGES,5") + Line("NUMBERINGSTYLE", "NUMBERING3") +
                  Line("NUMBERINGPOSITION", "CENTERTOP") + Line("NUMBERINGCHARSIZE", "36") +
                  Line("NUMBERINGOUTSIDE", "OFF"));
    record.Member<DtSetNumberingMode>().SetVal(PdSetNumberingMode_Off);
    EXPECT_EQ(WriteSingle<DtSetNumberingMode>(record), Quoted("NUMBERING", "RED,NONE,5"));
}

TEST(PjlStampHandlers, CopyProtectionFiveLinesInBothStates)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCopyProtection>().SetVal(PdCopyProtection_False);
    record.Member<DtBackPattern>().SetVal(PdBackPattern_Pattern3);
    record.Member<DtPatternIndex>().SetVal(PdPatternIndex_Pattern2);
    record.Member<DtCopyProtectLanguage>().SetVal(PdCopyProtectLanguage_German);
    EXPECT_EQ(WriteSingle<DtCopyProtection>(record),
              Line("JIMONMODE", "OFF") + Quoted("JIMONPATTERN", "OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF") +
                  Line("JIMONBACKPATTERN", "OFF") + Quoted("JIMONPATTERNINDEX", "0,0,0,0,0,0,0,0") +
                  Line("JIMONLANGUAGE", "GERMAN"));
    record.Member<DtCopyProtection>().SetVal(PdCopyProtection_True);
    EXPECT_EQ(WriteSingle<DtCopyProtection>(record),
              Line("JIMONMODE", "ON") + Quoted("JIMONPATTERN", "FIXED,OFF,OFF,OFF,OFF,OFF,OFF,OFF") +
                  Line("JIMONBACKPATTERN", "TYPE3") + Quoted("JIMONPATTERNINDEX", "2,0,0,0,0,0,0,0") +
                  Line("JIMONLANGUAGE", "GERMAN"));
}
