/*
 * Checks the lines written for job-wide options: job information, form overlays, image shift, trim
 * lines, e-mail notice and output method. Most tests are tables whose rows put raw values into a
 * core record, run one handler through WriteSingle and compare its text, including the order of
 * lines. The option chosen decides which of the other stored fields are written, so the records
 * often hold values that must stay out of the output. Nothing is read from a ticket here.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_password_cipher.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

// Off gives one line and ControllerDefault two, while a real position gives the same two plus 21
// switches. Counting lines catches a switch that is lost or added without listing them all.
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
        // One field drives both switches, so they must agree. In the short outputs neither exists,
        // and the two lookups still compare equal.
        EXPECT_EQ(ValueOf(out, "CBSWPRINTERNAME"), ValueOf(out, "CBSWMODELNAME"));
        // Only the Top and Left rows have more than two lines and therefore carry the switches.
        if (c.lines > 2) {
            EXPECT_EQ(ValueOf(out, "CBSWPRINTERNAME"), "ON");
            EXPECT_EQ(ValueOf(out, "CBSWJOBCOMMENT"), "ON");
            // The comment switch must be the last line: its start plus its own length has to reach
            // the end of the text.
            EXPECT_EQ(out.rfind(Line("CBSWJOBCOMMENT", "ON")), out.size() - Line("CBSWJOBCOMMENT", "ON").size());
        }
    }
}

// The value is the form number and a mode: 0 for once, 1 for repeating a single-page form, 2 for
// repeating a longer one. Form 12 with 5 pages, repeated, gives 12:2. The page count has no effect
// on once, and an unknown pattern gives no line.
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
    // The largest unsigned value gives no line. Joining both outputs checks this, since only the
    // prepend line may remain.
    record.Member<DtAppend>().SetVal(0xFFFFFFFFu);
    EXPECT_EQ(WriteSingle<DtPrepend>(record) + WriteSingle<DtAppend>(record), Line("TALMOPREPENDJOB", "4"));
    EXPECT_EQ(WriteSingle<DtPrepend>(record, PdJobTicketLanguage_Other), "");
}

// Stored lengths are divided by 1000 for IMAGESHIFTINFO, so 20000 gives 20. A gutter of 400
// vanishes at that step and leaves OFF, but high quality also writes it divided by 100, as 4, and
// so turns the shift on.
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
        // The same four shifts are stored for all rows. Type Off ignores them, and AllEqual
        // ignores the back pair and mirrors the front instead: left binding negates the horizontal
        // value (20,10 to -20,10), top binding the vertical one (20,-10). SeparateFrontBack uses
        // -5,7 as stored.
        record.Member<DtImageShiftType>().SetVal(static_cast<unsigned char>(c.type));
        // The gutter fills the third and seventh places, the same for front and back: 30000 gives
        // 30 in both.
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
    // Taking the box from the PDF leaves out the size and bleed lines altogether; type, colour and
    // width are still written.
    record.Member<DtTrimUsePdfTrimBox>().SetVal(PdTrimUsePdfTrimBox_True);
    record.Member<DtTrimLineColor>().SetVal(PdTrimLineColor_Magenta);
    record.Member<DtTrimLineWidth>().SetVal(3);
    EXPECT_EQ(WriteSingle<DtTrimLine>(record), Line("PRINTTRIMBOX", "ON") + Line("TRIMBOXLINETYPE", "DASH") +
                                                   Line("TRIMBOXLINECOLOR", "MAGENTA") +
                                                   Line("TRIMBOXLINEWIDTH", "3"));
    // Line type, colour and width carry over from above. The size lines now come between type and
    // colour, with lengths divided by 1000: 2000000 gives 2000 and the margin of 30000 gives a
    // bleed of 30.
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
    // With an address stored, the same mode gives three lines, the address in quotes.
    record.Member<DtSendEMailAddress>().SetVal("ann@example.org");
    EXPECT_EQ(WriteSingle<DtSendEMail>(record), Line("SENDEMAIL", "ON") + Line("SENDEMAILTIMING", "ALWAYS") +
                                                    Quoted("SENDEMAILADDRESS", "ann@example.org"));
    // The address is still stored, so this OFF comes from the mode alone.
    record.Member<DtSendEMail>().SetVal(PdSendEMail_Off);
    EXPECT_EQ(WriteSingle<DtSendEMail>(record), Line("SENDEMAIL", "OFF"));
}

// All names and passwords are stored once for every row, so a row also shows that a method leaves
// out the fields of the others. Secure writes its ID and key before TALMOFORMSAVE; SaveInUB writes
// its box lines after it.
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
        // Both plain passwords end in this text, so one search shows in every row that neither is
        // written unencrypted. The expected rows call OVEncrypt themselves and thus check its use,
        // not the cipher.
        EXPECT_EQ(out.find("-pw"), std::string::npos);
    }
}
