#include "core/pjl/pjl_merge.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_ticket.h"

namespace {

const std::string sc_uel = "\x1b%-12345X@PJL\r\n";
const std::string sc_enterPdf = "@PJL ENTER LANGUAGE = PDF\r\n";
const std::string sc_fixedLines = "@PJL SET STRINGCODESET=UTF8\r\n@PJL SET OVCOETYPE=2\r\n";

std::string Merge(const std::string& job, const char* userName, const char* jobName = nullptr,
                  const char* driverJobId = nullptr, PjlParser::JobType_e jobType = PjlParser::JobType_Pdf,
                  PdSetupCodeMode_e mode = PdSetupCodeMode_Filter, const PdCoreData& record = PdGetCoreDefaults())
{
    return PdGetMergedPjlSettings(record, job, userName, jobName, driverJobId, PdJobTicketLanguage_Other, jobType,
                                  mode);
}

std::string Ticket(const char* userName, const char* jobName = nullptr, PdSetupCodeMode_e mode = PdSetupCodeMode_Filter,
                   const PdCoreData& record = PdGetCoreDefaults())
{
    return PdGetPjlCode(record, jobName, userName, nullptr, PdJobTicketLanguage_Other, mode);
}

// The text without the first occurrence of the line, which must be there.
std::string Without(std::string text, const std::string& line)
{
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos)
        text.erase(at, line.size());
    return text;
}

PdCoreData WithPageRange()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageRange>().Set(PdPageRange_FromTo);
    record.Member<DtPageRangeFrom>().SetVal(3);
    record.Member<DtPageRangeTo>().SetVal(7);
    return record;
}

}  // namespace

TEST(PjlMerge, JobUserNameReplacedInPlaceAndDriverLinesBeforeEnterLanguage)
{
    const std::string userLine = "@PJL SET USERNAME=\"u1\"\r\n";
    const std::string ticket = Ticket("u1");
    ASSERT_EQ(ticket.compare(0, sc_fixedLines.size() + userLine.size(), sc_fixedLines + userLine), 0);
    const std::string job = sc_uel + "@PJL SET USERNAME=\"job user\"\r\n" + sc_enterPdf;
    EXPECT_EQ(Merge(job, "u1"), sc_uel + userLine + Without(ticket, userLine) + sc_enterPdf);
}

TEST(PjlMerge, JobHeaderCases)
{
    const std::string ticket = Ticket("u1");
    const std::string userLine = "@PJL SET USERNAME=\"u1\"\r\n";
    const std::string rest = Without(ticket, userLine);
    const struct {
        std::string job;
        std::string merged;
    } cases[] = {
        // A keyword set twice by the job is replaced at its first line only.
        {sc_uel + "@PJL SET USERNAME=a\r\n@PJL SET USERNAME=b\r\n" + sc_enterPdf,
         sc_uel + userLine + "@PJL SET USERNAME=b\r\n" + rest + sc_enterPdf},
        // Keyless job lines keep text and place; a matched line takes the driver's place in the job.
        {sc_uel + "@PJL JOB NAME=\"x\"\r\n@PJL COMMENT hello\r\n@PJL SET STRINGCODESET=SJIS\r\n" + sc_enterPdf,
         sc_uel + "@PJL JOB NAME=\"x\"\r\n@PJL COMMENT hello\r\n@PJL SET STRINGCODESET=UTF8\r\n" +
             Without(ticket, "@PJL SET STRINGCODESET=UTF8\r\n") + sc_enterPdf},
        // Job lines after ENTER LANGUAGE are not part of the header.
        {sc_uel + sc_enterPdf + "@PJL SET USERNAME=late\r\n%PDF-1.4\r\n", sc_uel + ticket + sc_enterPdf},
        // LF-only lines come out with CR LF.
        {"\x1b%-12345X@PJL\n@PJL SET USERNAME=j\n@PJL ENTER LANGUAGE = PDF\n", sc_uel + userLine + rest + sc_enterPdf},
        // A header must start with the universal exit language; otherwise a frame is made for it.
        {"junk\r\n" + sc_uel + "@PJL SET USERNAME=j\r\n" + sc_enterPdf,
         sc_uel + ticket + "@PJL ENTER LANGUAGE=PDF\r\n"},
        // Without an ENTER LANGUAGE line one for the job type ends the header.
        {sc_uel, sc_uel + ticket + "@PJL ENTER LANGUAGE=PDF\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Merge(c.job, "u1"), c.merged) << c.job;
}

TEST(PjlMerge, NamesFromTheJobWhenNotGiven)
{
    const std::string job = sc_uel + "@PJL SET JOBNAME=\"report\"\r\n@PJL SET USERNAME=\"jo\"\r\n" + sc_enterPdf;
    const std::string fromJob = Merge(job, nullptr, nullptr);
    const std::string ticket = Ticket("jo", "report");
    const std::string userLine = "@PJL SET USERNAME=\"jo\"\r\n";
    const std::string nameLine = "@PJL SET JOBNAME=\"report\"\r\n";
    EXPECT_EQ(fromJob, sc_uel + nameLine + userLine + Without(Without(ticket, userLine), nameLine) + sc_enterPdf);

    // Given names win; an empty job value counts as none.
    const std::string given = Merge(job, "u", "j", "d");
    EXPECT_NE(given.find("@PJL SET JOBNAME=\"j\"\r\n@PJL SET USERNAME=\"u\"\r\n@PJL SET DRIVERJOBID=\"d\"\r\n"),
              std::string::npos);
    const std::string emptyUser = Merge(sc_uel + "@PJL SET USERNAME=\"\"\r\n" + sc_enterPdf, nullptr);
    EXPECT_EQ(emptyUser, sc_uel + "@PJL SET USERNAME=\"\"\r\n" + Ticket(nullptr) + sc_enterPdf);
}

TEST(PjlMerge, NoUserNameAnywhereGivesNoUserNameLine)
{
    const std::string merged = Merge(sc_uel + "@PJL SET JOBNAME=x\r\n" + sc_enterPdf, nullptr);
    EXPECT_EQ(merged.find("USERNAME"), std::string::npos);
}

TEST(PjlMerge, EmptyOrForeignJobTextGetsAFullHeader)
{
    const PdCoreData range = WithPageRange();
    const std::string ticket = Ticket(nullptr, nullptr, PdSetupCodeMode_JobFile, range);
    ASSERT_EQ(ticket.compare(0, 24, "@PJL JOB START=3 END=7\r\n"), 0);
    EXPECT_EQ(Merge("", nullptr, nullptr, nullptr, PjlParser::JobType_Pdf, PdSetupCodeMode_JobFile, range),
              sc_uel + ticket + "@PJL ENTER LANGUAGE=PDF\r\n");
    EXPECT_EQ(Merge("%!PS-Adobe-3.0\n%%EOF\n", nullptr, nullptr, nullptr, PjlParser::JobType_PostScript,
                    PdSetupCodeMode_JobFile, range),
              sc_uel + ticket + "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n");
}

TEST(PjlMerge, PageRangeLineOnlyWhenTheJobHasNoKeyedLine)
{
    const PdCoreData range = WithPageRange();
    const std::string rangeLine = "@PJL JOB START=3 END=7\r\n";
    const std::string ticket = Ticket(nullptr, nullptr, PdSetupCodeMode_JobFile, range);
    const auto merge = [&range](const std::string& job) {
        return Merge(job, nullptr, nullptr, nullptr, PjlParser::JobType_Pdf, PdSetupCodeMode_JobFile, range);
    };
    EXPECT_EQ(merge(sc_uel + "@PJL COMMENT c\r\n" + sc_enterPdf),
              sc_uel + "@PJL COMMENT c\r\n" + ticket + sc_enterPdf);
    EXPECT_EQ(merge(sc_uel + "@PJL SET OWNKEY=1\r\n" + sc_enterPdf),
              sc_uel + "@PJL SET OWNKEY=1\r\n" + Without(ticket, rangeLine) + sc_enterPdf);
}
