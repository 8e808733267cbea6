/*
 * Builds PJL job tickets with PdGetPjlCode and checks their text: which header lines appear and in
 * what order, how names are filtered and cut, and that passwords do not show. Header tests go
 * through HeaderOf, which rebuilds the tail of the ticket with the slot handlers, checks that the
 * ticket ends with it, and returns what stands before it. Their expected texts therefore stay
 * independent of the feature lines. The other tests search the whole ticket, since they care about
 * feature lines, line format or slot order. Each test starts from a fresh default record and
 * changes just the members it needs.
 */
#include "core/pjl/pjl_ticket.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_feature_order.h"
#include "core/pjl/pjl_handlers.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

// Runs the slot handlers directly and collects what they append. The result is the feature part a
// ticket should contain for the same record, language and mode, so a test can subtract it.
std::string FeatureLines(const PdCoreData& record, PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    std::string lines;
    PdCallPjlSlotHandlers(nullptr, nullptr, &lines, &record, language, mode);
    return lines;
}

// The ticket without its feature and authentication lines.
std::string HeaderOf(const PdCoreData& record, const char* jobName, const char* userName, const char* driverJobId,
                     PdSetupCodeMode_e mode = PdSetupCodeMode_Filter)
{
    // Language is fixed to PostScript here and in the FeatureLines call below; the two must agree,
    // as must the mode, or the tails differ.
    const std::string ticket =
        PdGetPjlCode(record, jobName, userName, driverJobId, PdJobTicketLanguage_PostScript, mode);
    std::string features = FeatureLines(record, PdJobTicketLanguage_PostScript, mode);
    // Called separately because FeatureLines has no user name to pass on. It must come after the
    // feature lines, because the ticket is compared as one string and ends with the authentication
    // lines.
    HandlePjlCodeUserAuthentication(&features, &record, userName);  // the ticket's last lines
    // Guards the subtraction: the prefix returned below is the header only if the tail matches
    // byte for byte. The check is not fatal, so a mismatch is reported here and the caller's
    // comparison still runs on the prefix.
    EXPECT_EQ(ticket.substr(ticket.size() - features.size()), features);
    return ticket.substr(0, ticket.size() - features.size());
}

// The range mode has to be set along with both ends, because it is the mode that selects a from-to
// range. The caller passes the ends in ascending order, such as 3 and 7.
PdCoreData WithPageRange(unsigned short from, unsigned short to)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageRange>().Set(PdPageRange_FromTo);
    record.Member<DtPageRangeFrom>().SetVal(from);
    record.Member<DtPageRangeTo>().SetVal(to);
    return record;
}

// The two lines found in each expected header, whatever the arguments. A page range and a driver
// job id come before them, the user name and then the job name after them.
const char sc_fixedLines[] = "@PJL SET STRINGCODESET=UTF8\r\n@PJL SET OVCOETYPE=2\r\n";

}  // namespace

// Null and empty differ by argument. A null or empty driver job id writes no line, while an empty
// user or job name still writes its line with an empty quoted value and only null leaves it out.
// The page range shows up as a JOB START line in JobFile mode alone: the range 3 to 7 gives
// START=3 END=7 there and nothing in Filter mode.
TEST(PjlTicket, HeaderLinesInOrder)
{
    // Both records must outlive the table below, which keeps pointers to them.
    const PdCoreData defaults = PdGetCoreDefaults();
    const PdCoreData range = WithPageRange(3, 7);
    // A std::string rather than the array, so that the table can join it to literals with +.
    const std::string fixed = sc_fixedLines;
    const struct {
        const PdCoreData* record;
        const char* jobName;
        const char* userName;
        const char* driverJobId;
        PdSetupCodeMode_e mode;
        std::string header;
    } cases[] = {
        {&defaults, nullptr, nullptr, nullptr, PdSetupCodeMode_Filter, fixed},
        {&defaults, nullptr, nullptr, "", PdSetupCodeMode_Filter, fixed},
        {&defaults, nullptr, nullptr, "17", PdSetupCodeMode_Filter, "@PJL SET DRIVERJOBID=\"17\"\r\n" + fixed},
        {&defaults, nullptr, "", nullptr, PdSetupCodeMode_Filter, fixed + "@PJL SET USERNAME=\"\"\r\n"},
        {&defaults, "doc.pdf", "anna", "id", PdSetupCodeMode_Filter,
         "@PJL SET DRIVERJOBID=\"id\"\r\n" + fixed + "@PJL SET USERNAME=\"anna\"\r\n@PJL SET JOBNAME=\"doc.pdf\"\r\n"},
        {&defaults, "", nullptr, nullptr, PdSetupCodeMode_Filter, fixed + "@PJL SET JOBNAME=\"\"\r\n"},
        {&range, nullptr, nullptr, nullptr, PdSetupCodeMode_Filter, fixed},
        {&range, nullptr, nullptr, "9", PdSetupCodeMode_JobFile,
         "@PJL JOB START=3 END=7\r\n@PJL SET DRIVERJOBID=\"9\"\r\n" + fixed},
        {&defaults, nullptr, nullptr, nullptr, PdSetupCodeMode_JobFile, fixed},
    };
    // The mode goes to HeaderOf as well, since the ticket and the rebuilt tail must be made with
    // the same one.
    for (const auto& c : cases)
        EXPECT_EQ(HeaderOf(*c.record, c.jobName, c.userName, c.driverJobId, c.mode), c.header);
}

// Control bytes are dropped, not replaced, and the text around them closes up: a, CR, LF, b
// becomes ab. A line break kept in a name would end the PJL line early and let the rest be read as
// a line of its own.
TEST(PjlTicket, NamesLoseLineBreaksAndControlBytes)
{
    const PdCoreData record = PdGetCoreDefaults();
    // ESC followed by %-12345X is the sequence that leaves PJL. Losing the ESC byte is enough to
    // make it plain text, so the printable remainder stays in the name.
    EXPECT_EQ(HeaderOf(record, "a\r\nb", "x\ny\x1b%-12345X", nullptr),
              std::string(sc_fixedLines) + "@PJL SET USERNAME=\"xy%-12345X\"\r\n@PJL SET JOBNAME=\"ab\"\r\n");
}

// Names are expected as UTF-8, in line with the STRINGCODESET line. A byte above 0x7F that forms
// no valid sequence becomes one question mark, so the single byte E9 in the job name gives Caf?.
TEST(PjlTicket, EightBitNamesBecomeQuestionMarks)
{
    const PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(HeaderOf(record, "Caf\xE9", "J\xF6rg", nullptr),
              std::string(sc_fixedLines) + "@PJL SET USERNAME=\"J?rg\"\r\n@PJL SET JOBNAME=\"Caf?\"\r\n");
    // The same names in valid UTF-8 pass through byte for byte, which shows that the replacement
    // depends on validity and not on the high bit.
    EXPECT_EQ(HeaderOf(record, "Caf\xC3\xA9", "J\xC3\xB6rg", nullptr),
              std::string(sc_fixedLines) + "@PJL SET USERNAME=\"J\xC3\xB6rg\"\r\n@PJL SET JOBNAME=\"Caf\xC3\xA9\"\r\n");
}

// The limit counts bytes, not characters, and a character that would cross it is dropped whole, so
// the written name may be shorter than 240 bytes but stays valid UTF-8.
TEST(PjlTicket, JobNameIsCutTo240BytesAtACharacterBoundary)
{
    const PdCoreData record = PdGetCoreDefaults();
    // The last three rows walk the boundary. After 239 letters a two-byte character would end at
    // byte 241, so it goes, together with everything behind it. After 238 letters it ends exactly
    // at 240 and stays. A three-byte character after 238 letters would again reach 241 and goes.
    const struct {
        std::string name;
        std::string written;
    } cases[] = {
        {std::string(300, 'n'), std::string(240, 'n')},
        {std::string(240, 'n'), std::string(240, 'n')},
        {std::string(239, 'n') + "\xC3\xA9xyz", std::string(239, 'n')},
        {std::string(238, 'n') + "\xC3\xA9xyz", std::string(238, 'n') + "\xC3\xA9"},
        {std::string(238, 'n') + "\xE2\x82\xAC", std::string(238, 'n')},
    };
    // The length of the input is printed on failure because the long runs of one letter are hard
    // to tell apart.
    for (const auto& c : cases)
        EXPECT_EQ(HeaderOf(record, c.name.c_str(), nullptr, nullptr),
                  std::string(sc_fixedLines) + "@PJL SET JOBNAME=\"" + c.written + "\"\r\n")
            << c.name.size();
    // The user name is never cut.
    const std::string longUser(300, 'u');
    EXPECT_EQ(HeaderOf(record, nullptr, longUser.c_str(), nullptr),
              std::string(sc_fixedLines) + "@PJL SET USERNAME=\"" + longUser + "\"\r\n");
}

// The record's file name is used both when a job name is passed and when it is null. In the second
// case a JOBNAME line appears although the caller gave no name, so a null job name suppresses the
// line only while the record has no file name.
TEST(PjlTicket, FileNameOfTheRecordWinsOverTheJobName)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtFileName>().Set("report.ps");
    EXPECT_EQ(HeaderOf(record, "other", nullptr, nullptr),
              std::string(sc_fixedLines) + "@PJL SET JOBNAME=\"report.ps\"\r\n");
    EXPECT_EQ(HeaderOf(record, nullptr, nullptr, nullptr),
              std::string(sc_fixedLines) + "@PJL SET JOBNAME=\"report.ps\"\r\n");
}

TEST(PjlTicket, NoFeatureIsRelevantForLanguagesZeroAndThree)
{
    // Generic slots write nothing for these languages; the handlers that test no language (the
    // orientation and profile lines, overlaps, stamps, colour and output lines) still do.
    PdCoreData record = PdGetCoreDefaults();
    // A tray other than automatic gives the input slot something to write, so the missing
    // MEDIASOURCE line below is due to the language and not to a default value.
    record.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
    for (PdJobTicketLanguage_e language : {PdJobTicketLanguage_None, PdJobTicketLanguage_Reserved}) {
        // Set again on each pass, because the end of the loop body leaves 12 and 2 in the same
        // record.
        record.Member<DtMainPaperProfileIndex>().SetVal(0);
        record.Member<DtMainPaperProfileFavoriteSpecial>().SetVal(0);
        const std::string ticket = PdGetPjlCode(record, "job", nullptr, nullptr, language, PdSetupCodeMode_Filter);
        // A find result of 0 means that the ticket begins with this text. That also proves the
        // orientation line follows the header directly, with nothing between them.
        EXPECT_EQ(ticket.find(std::string(sc_fixedLines) + "@PJL SET JOBNAME=\"job\"\r\n@PJL SET ORIENTATION=PORTRAIT\r\n"),
                  0u);
        EXPECT_EQ(ticket.find("MEDIASOURCE"), std::string::npos);
        // Profile index 0 counts as no profile and writes no line, whereas index 12 below is
        // written, with the favourite id right after it.
        EXPECT_EQ(ticket.find("PAPERPROFILEID"), std::string::npos);
        record.Member<DtMainPaperProfileIndex>().SetVal(12);
        record.Member<DtMainPaperProfileFavoriteSpecial>().SetVal(2);
        EXPECT_EQ(PdGetPjlCode(record, nullptr, nullptr, nullptr, language, PdSetupCodeMode_Filter)
                      .find(std::string(sc_fixedLines) + "@PJL SET ORIENTATION=PORTRAIT\r\n@PJL SET PAPERPROFILEID=12\r\n"
                                                         "@PJL SET FAVORITESPECIALID=2\r\n"),
                  0u);
    }
}

// One record is rendered for two languages, so a difference between the tickets comes from the
// language alone. The tray line is common to both, while the N-up line for four pages,
// INFONIN1=N4, is tied to PostScript.
TEST(PjlTicket, FeatureLinesFollowTheHeaderForPostScriptAndOtherJobs)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
    record.Member<DtNUpCount>().Set(PdNUpCount_4);
    const std::string postScript =
        PdGetPjlCode(record, nullptr, nullptr, nullptr, PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
    const std::string other =
        PdGetPjlCode(record, nullptr, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
    EXPECT_EQ(postScript.find(sc_fixedLines), 0u);
    EXPECT_NE(postScript.find("@PJL SET MEDIASOURCE=TRAY2\r\n"), std::string::npos);
    EXPECT_NE(other.find("@PJL SET MEDIASOURCE=TRAY2\r\n"), std::string::npos);
    EXPECT_NE(postScript.find("@PJL SET INFONIN1=N4\r\n"), std::string::npos);
    EXPECT_EQ(other.find("INFONIN1"), std::string::npos);  // PostScript jobs only
    // The ticket holds setting lines only. It neither switches the printer language nor contains
    // an escape byte, so joining it to the job data is left to the caller.
    EXPECT_EQ(postScript.find("ENTER"), std::string::npos);
    EXPECT_EQ(postScript.find('\x1b'), std::string::npos);
}

// Feeds line breaks, quotes and an escape byte through the names, the job id and a record text,
// then checks the ticket twice: line by line as raw text, and by parsing it back.
TEST(PjlTicket, EveryLineIsAPjlLineEndingInCrLf)
{
    // The default record has no page range. With one, JobFile mode would add a JOB START line,
    // which does not begin with @PJL SET and would fail the prefix check below.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomMediaColorNamePBTray>().Set("a\"b\x1b");
    const std::string ticket =
        PdGetPjlCode(record, "name\r\n@PJL ENTER LANGUAGE=PCL", "u\"ser", "id\n", PdJobTicketLanguage_PostScript,
                     PdSetupCodeMode_JobFile);
    std::size_t lines = 0;
    // The line counter advances in the loop header and start in the body, so lines holds the
    // number of complete lines at the end.
    for (std::size_t start = 0; start < ticket.size(); ++lines) {
        const std::size_t end = ticket.find("\r\n", start);
        // Fatal on purpose: with no terminator found, end would be npos and the step to the next
        // line would wrap around.
        ASSERT_NE(end, std::string::npos);
        const std::string line = ticket.substr(start, end - start);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(line.rfind("@PJL SET ", 0), 0u) << line;
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
        start = end + 2;
    }
    EXPECT_GT(lines, 5u);
    const PjlParser parser(ticket, true, PjlParser::JobType_Unknown);
    // With its CR and LF gone, the embedded ENTER command is just part of the quoted value.
    EXPECT_EQ(parser.GetValue("JOBNAME"), "name@PJL ENTER LANGUAGE=PCL");
    // A double quote in a name is written as a single quote, because a double quote would close
    // the PJL value early.
    EXPECT_EQ(parser.GetValue("USERNAME"), "u'ser");
    EXPECT_EQ(parser.GetValue("DRIVERJOBID"), "id");
    EXPECT_EQ(parser.GetEntries().size(), lines);  // the name did not stop the parser
}

// The features that use these passwords are switched on, so their handlers have a reason to write
// something. The passwords share the prefix Secret, which lets one search per ticket cover all
// five, over two languages and two modes.
TEST(PjlTicket, NoPasswordInClear)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthenticationPassword>().Set("SecretOne");
    record.Member<DtAccountTrackPassword>().Set("SecretTwo");
    record.Member<DtOutputMethodFolderNamePassword>().Set("SecretThree");
    record.Member<DtWaitModePassword>().Set("SecretFour");
    record.Member<DtPdfPassword>().Set("SecretFive");
    record.Member<DtEncryptPdf>().SetVal(1);
    record.Member<DtAccountTrack>().SetVal(1);
    record.Member<DtUserAuthentication>().SetVal(1);
    for (PdJobTicketLanguage_e language : {PdJobTicketLanguage_PostScript, PdJobTicketLanguage_Other}) {
        for (PdSetupCodeMode_e mode : {PdSetupCodeMode_Filter, PdSetupCodeMode_JobFile}) {
            const std::string ticket = PdGetPjlCode(record, "job", "user", "id", language, mode);
            EXPECT_EQ(ticket.find("Secret"), std::string::npos) << ticket;
        }
    }
}

// Here secure output and authentication at the main body are chosen as well, and the passwords
// share the suffix -pw for a single search. The rest of the test pins the relative order of the
// slots by the position of one line from each group.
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
        // npos is the largest size_t, so a missing stamp, e-mail or output line makes the
        // comparison after it fail rather than pass.
        EXPECT_LT(management, stamp);
        EXPECT_LT(stamp, email);
        EXPECT_LT(email, output);
        EXPECT_LT(output, user);
        // Compares the end of the ticket, not just a position, so nothing may be appended after
        // the certificate server line.
        EXPECT_EQ(ticket.substr(ticket.size() - Line("OVCERTSERVTYPE", "NONE").size()),
                  Line("OVCERTSERVTYPE", "NONE"));
    }
}
