#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_password_cipher.h"
#include "core/pjl/pjl_ticket.h"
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

TEST(PjlJobHandlers, JobInfoLineCounts)
{
    const struct {
        int jobInfo;
        std::size_t lines;
        const char* position;
    } cases[] = {
        {PdJobInfo_Off, 1, ""},
        {PdJobInfo_Top, 2 + 21, "TOP"},
        {PdJobInfo_Left, 2 + 21, "LEFT"},
        {PdJobInfo_ControllerDefault, 2, "DEFAULT"},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtJobInfo>().SetVal(static_cast<unsigned char>(c.jobInfo));
        record.Member<DtPIPrinterAndDeviceName>().SetVal(1);
        record.Member<DtPIComment>().SetVal("note");
        const std::string out = WriteSingle<DtJobInfo>(record);
        EXPECT_EQ(CountLines(out), c.lines) << c.jobInfo;
        EXPECT_EQ(ValueOf(out, "CBJOBINFOPOSITION"), c.position);
        EXPECT_EQ(ValueOf(out, "CBSWPRINTERNAME"), ValueOf(out, "CBSWMODELNAME"));
        if (c.lines > 2) {
            EXPECT_EQ(ValueOf(out, "CBSWPRINTERNAME"), "ON");
            EXPECT_EQ(ValueOf(out, "CBSWJOBCOMMENT"), "ON");
            EXPECT_EQ(out.rfind(Line("CBSWJOBCOMMENT", "ON")), out.size() - Line("CBSWJOBCOMMENT", "ON").size());
        }
    }
}

TEST(PjlJobHandlers, FormOverlayValuesAndPostScriptOnly)
{
    const struct {
        int pattern;
        unsigned int pages;
        std::string line;
    } cases[] = {
        {PdFormPrintPattern_Once, 5, Quoted("TALMOOVERLAYALL", "12:0")},
        {PdFormPrintPattern_Repeated, 5, Quoted("TALMOOVERLAYALL", "12:2")},
        {PdFormPrintPattern_Repeated, 1, Quoted("TALMOOVERLAYALL", "12:1")},
        {7, 1, ""},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtJobForm>().SetVal(12);
        record.Member<DtFormPrintPattern>().SetVal(static_cast<unsigned char>(c.pattern));
        record.Member<DtJobFormPageCount>().SetVal(c.pages);
        EXPECT_EQ(WriteSingle<DtJobForm>(record), c.line) << c.pattern << "/" << c.pages;
        EXPECT_EQ(WriteSingle<DtJobForm>(record, PdJobTicketLanguage_Other), "");
    }
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPrepend>().SetVal(4);
    record.Member<DtAppend>().SetVal(0xFFFFFFFFu);
    EXPECT_EQ(WriteSingle<DtPrepend>(record) + WriteSingle<DtAppend>(record), Line("TALMOPREPENDJOB", "4"));
    EXPECT_EQ(WriteSingle<DtPrepend>(record, PdJobTicketLanguage_Other), "");
}

TEST(PjlJobHandlers, ImageShiftGutterPrecisionAndMirroredBack)
{
    const struct {
        int type;
        int gutter;  // 1/10000 mm
        int quality;
        int binding;
        std::string lines;
    } cases[] = {
        {PdImageShiftType_Off, 0, PdImposQuality_Normal, PdBinding_Left, Line("IMAGESHIFT", "OFF")},
        {PdImageShiftType_Off, 400, PdImposQuality_Normal, PdBinding_Left, Line("IMAGESHIFT", "OFF")},
        {PdImageShiftType_Off, 400, PdImposQuality_High, PdBinding_Left,
         Line("IMAGESHIFT", "CONTROLLER") + Quoted("IMAGESHIFTINFO", "0,0,0,0,0,0,0,0") +
             Line("HIGHPRECISIONIMAGESHIFTINFO", "4")},
        {PdImageShiftType_AllEqual, 0, PdImposQuality_Normal, PdBinding_Left,
         Line("IMAGESHIFT", "CONTROLLER") + Quoted("IMAGESHIFTINFO", "20,10,0,0,-20,10,0,0")},
        {PdImageShiftType_AllEqual, 0, PdImposQuality_Normal, PdBinding_Top,
         Line("IMAGESHIFT", "CONTROLLER") + Quoted("IMAGESHIFTINFO", "20,10,0,0,20,-10,0,0")},
        {PdImageShiftType_SeparateFrontBack, 30000, PdImposQuality_Normal, PdBinding_Left,
         Line("IMAGESHIFT", "CONTROLLER") + Quoted("IMAGESHIFTINFO", "20,10,30,0,-5,7,30,0")},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtImageShiftType>().SetVal(static_cast<unsigned char>(c.type));
        record.Member<DtGutter>().SetVal(c.gutter);
        record.Member<DtCreep>().SetVal(0);
        record.Member<DtImposQuality>().SetVal(static_cast<unsigned char>(c.quality));
        record.Member<DtBinding>().SetVal(static_cast<unsigned char>(c.binding));
        record.Member<DtHorizontalShift>().SetVal(20000);  // 2 mm
        record.Member<DtVerticalShift>().SetVal(10000);
        record.Member<DtHorizontalShiftBack>().SetVal(-5000);
        record.Member<DtVerticalShiftBack>().SetVal(7000);
        EXPECT_EQ(WriteSingle<DtImageShiftType>(record, PdJobTicketLanguage_None), c.lines)
            << c.type << "/" << c.gutter << "/" << c.quality;
    }
}

TEST(PjlJobHandlers, TrimLine)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTrimLine>().SetVal(PdTrimLine_Off);
    EXPECT_EQ(WriteSingle<DtTrimLine>(record), Line("PRINTTRIMBOX", "OFF"));
    record.Member<DtTrimLine>().SetVal(PdTrimLine_BrokenLine);
    record.Member<DtTrimUsePdfTrimBox>().SetVal(PdTrimUsePdfTrimBox_True);
    record.Member<DtTrimLineColor>().SetVal(PdTrimLineColor_Magenta);
    record.Member<DtTrimLineWidth>().SetVal(3);
    EXPECT_EQ(WriteSingle<DtTrimLine>(record), Line("PRINTTRIMBOX", "ON") + Line("TRIMBOXLINETYPE", "DASH") +
                                                   Line("TRIMBOXLINECOLOR", "MAGENTA") +
                                                   Line("TRIMBOXLINEWIDTH", "3"));
    record.Member<DtTrimUsePdfTrimBox>().SetVal(PdTrimUsePdfTrimBox_False);
    record.Member<DtTrimLineSize>().SetVal(PdTrimLineSize_Custom);
    record.Member<DtTrimLineCustomPageSizeWidth>().SetVal(2000000);
    record.Member<DtTrimLineCustomPageSizeHeight>().SetVal(3000000);
    record.Member<DtTrimLineMargin>().SetVal(30000);
    EXPECT_EQ(WriteSingle<DtTrimLine>(record, PdJobTicketLanguage_Other),
              Line("PRINTTRIMBOX", "ON") + Line("TRIMBOXLINETYPE", "DASH") + Line("USEPDFTRIMBOX", "OFF") +
                  Line("TRIMBOXSIZE", "CUSTOM") + Line("TRIMBOXSIZEWIDTH", "2000") +
                  Line("TRIMBOXSIZEHEIGHT", "3000") + Line("BLEEDBOXWIDTH", "30") +
                  Line("TRIMBOXLINECOLOR", "MAGENTA") + Line("TRIMBOXLINEWIDTH", "3"));
}

TEST(PjlJobHandlers, EMailNeedsTimingAndAddress)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtSendEMail>().SetVal(PdSendEMail_Always);
    record.Member<DtSendEMailAddress>().SetVal("");
    EXPECT_EQ(WriteSingle<DtSendEMail>(record), Line("SENDEMAIL", "OFF"));
    record.Member<DtSendEMailAddress>().SetVal("ann@example.org");
    EXPECT_EQ(WriteSingle<DtSendEMail>(record), Line("SENDEMAIL", "ON") + Line("SENDEMAILTIMING", "ALWAYS") +
                                                    Quoted("SENDEMAILADDRESS", "ann@example.org"));
    record.Member<DtSendEMail>().SetVal(PdSendEMail_Off);
    EXPECT_EQ(WriteSingle<DtSendEMail>(record), Line("SENDEMAIL", "OFF"));
}

TEST(PjlJobHandlers, OutputMethods)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtWaitModeSecurePrintId>().SetVal("ID42");
    record.Member<DtWaitModePassword>().SetVal("hold-pw");
    record.Member<DtOutputMethodFolderName>().SetVal("Box");
    record.Member<DtOutputMethodFolderNamePassword>().SetVal("box-pw");
    record.Member<DtOutputMethodUserBoxName>().SetVal("");
    const struct {
        int method;
        std::string lines;
    } cases[] = {
        {PdOutputMethod_Print, Line("TALMOFORMSAVE", "OFF")},
        {PdOutputMethod_Form, Line("TALMOFORMSAVE", "ON")},
        {PdOutputMethod_Hold, Line("TALMOFORMSAVE", "OFF") + Line("HOLD", "OVHOLD")},
        {PdOutputMethod_HoldNoRip, Line("TALMOFORMSAVE", "OFF") + Line("HOLD", "OVHOLDNORIP")},
        {PdOutputMethod_Secure, Quoted("OVJOBID", "ID42") +
                                    Quoted("HOLDKEY2", OVEncrypt("hold-pw", OvProductModel_Current)) +
                                    Line("TALMOFORMSAVE", "OFF")},
        {PdOutputMethod_SaveInUB, Line("TALMOFORMSAVE", "OFF") + Line("BOXHOLD", "STORE") +
                                      Quoted("BOXFOLDERNAME", "Box") +
                                      Quoted("BOXFOLDERPASSWORD", OVEncrypt("box-pw", OvProductModel_Current))},
    };
    for (const auto& c : cases) {
        record.Member<DtOutputMethod>().SetVal(static_cast<unsigned char>(c.method));
        const std::string out = WriteSingle<DtOutputMethod>(record);
        EXPECT_EQ(out, c.lines) << c.method;
        EXPECT_EQ(out.find("-pw"), std::string::npos);
    }
}

TEST(PjlJobTicket, DefaultRecordOrderAndNoPasswordInClear)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtAccountTrack>().SetVal(PdAccountTrack_True);
    record.Member<DtAccountTrackPassword>().SetVal("acct-pw");
    record.Member<DtEncryptPdf>().SetVal(PdEncryptPdf_True);
    record.Member<DtPdfPassword>().SetVal("pdf-pw");
    record.Member<DtOutputMethod>().SetVal(PdOutputMethod_Secure);
    record.Member<DtWaitModePassword>().SetVal("wait-pw");
    record.Member<DtOutputMethodFolderNamePassword>().SetVal("box-pw");
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_MainBody);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    record.Member<DtUserAuthenticationPassword>().SetVal("user-pw");
    for (const auto language : {PdJobTicketLanguage_PostScript, PdJobTicketLanguage_Other}) {
        const std::string ticket = PdGetPjlCode(record, "job", "ann", nullptr, language, PdSetupCodeMode_Filter);
        EXPECT_EQ(ticket.find("-pw"), std::string::npos) << ticket;
        // Slot order: colour management, stamps, e-mail, output method, then authentication last.
        const std::size_t management = ticket.find("@PJL SET COLORMANAGEMENT=");
        const std::size_t stamp = ticket.find("@PJL SET DTSTPMODE=");
        const std::size_t email = ticket.find("@PJL SET SENDEMAIL=");
        const std::size_t output = ticket.find("@PJL SET TALMOFORMSAVE=");
        const std::size_t user = ticket.find("@PJL SET OVUSERNAME=");
        ASSERT_NE(management, std::string::npos);
        EXPECT_LT(management, stamp);
        EXPECT_LT(stamp, email);
        EXPECT_LT(email, output);
        EXPECT_LT(output, user);
        EXPECT_EQ(ticket.substr(ticket.size() - Line("OVCERTSERVTYPE", "NONE").size()),
                  Line("OVCERTSERVTYPE", "NONE"));
    }
}
