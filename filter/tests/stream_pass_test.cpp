#include "filter/stream_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/record/core_data.h"
#include "filter/filter_input_reader.h"
#include "filter/tests/test_byte_streams.h"

namespace {

const std::string sc_header = "\x1b%-12345X@PJL\n@PJL SET JOBNAME=t\n@PJL ENTER LANGUAGE = POSTSCRIPT\n";
const std::string sc_closing = "\n\x1b%-12345X";

// Generated code that names itself, so the tests see where each piece lands.
FilterStreamCode TaggedCode()
{
    FilterStreamCode code;
    code.pjlCode = [](const PdCoreData&, const std::string& name, const std::string&) {
        return "@PJL SET JOBNAME=" + name + "\n";
    };
    code.commentsCode = [](const PdCoreData&) { return std::string("%COMMENTS"); };
    code.beginSetupCode = [](const PdCoreData&) { return std::string("%SETUP"); };
    code.endSetupCode = [](const PdCoreData&) { return std::string("%PROCSETS"); };
    code.pageSetupCode = [](const PdCoreData&, unsigned int page) { return "%PAGESETUP " + std::to_string(page); };
    code.pageTrailerCode = [](const PdCoreData&, unsigned int page) {
        return "%PAGETRAILER " + std::to_string(page);
    };
    code.trailerCode = [](const PdCoreData&, unsigned int pages) { return "%TRAILER " + std::to_string(pages); };
    return code;
}

struct PassRun {
    std::string output;
    FilterStreamResult_e result = FilterStreamResult_e::Done;
    PdCoreData record = PdGetCoreDefaults();
};

PassRun RunPass(const std::string& job, FilterPpdPairs_t pairs = {}, ppd_file_s* ppd = nullptr,
            const FilterStreamCode& code = TaggedCode())
{
    PassRun run;
    TestStringSource source(job);
    FilterStringSink sink;
    FilterStreamJob streamJob;
    streamJob.jobName = "t";
    streamJob.pendingPairs = std::move(pairs);
    streamJob.ppd = ppd;
    run.result = PdRunStreamPass(source, sink, run.record, streamJob, code);
    run.output = sink.Text();
    return run;
}

// The output of a job whose PJL text is empty, so neither header nor closing surround it.
std::string RunWithoutPjl(const std::string& job, FilterPpdPairs_t pairs = {}, ppd_file_s* ppd = nullptr)
{
    FilterStreamCode code = TaggedCode();
    code.pjlCode = nullptr;
    return RunPass(job, std::move(pairs), ppd, code).output;
}

const FilterPpdPairs_t sc_staplePair = {{"QXStaple", "1Staple(Left)"}};

const std::string sc_setupJob =
    "%!PS\n%%EndComments\n%%BeginSetup\n"
    "%%BeginFeature: *QXStaple None\n<</Staple 0>> setpagedevice\n%%EndFeature\n"
    "%%EndSetup\n%%EOF\n";

}  // namespace

TEST(StreamPassTest, AJobWithoutDscCommentsPassesUnchangedInsideHeaderAndClosing)
{
    const std::string job = "just\r\nsome\rPostScript\n0 0 moveto";
    const PassRun run = RunPass(job);
    EXPECT_EQ(run.result, FilterStreamResult_e::Done);
    EXPECT_EQ(run.output, sc_header + job + sc_closing);
}

TEST(StreamPassTest, AnEmptyPjlTextGivesNeitherHeaderNorClosing)
{
    const std::string job = "%!PS\r\n0 0 moveto\r\nshowpage\r\n";
    EXPECT_EQ(RunWithoutPjl(job), job);
}

TEST(StreamPassTest, InsertsAroundTheDscCommentsOfAWholeJob)
{
    const PassRun run = RunPass(TestReadFixture("two_pages.ps"));
    EXPECT_EQ(run.output, sc_header +
                              "%!PS-Adobe-3.0\n%%Title: two pages\n%%Pages: 2\n"
                              "%COMMENTS\n%%EndComments\n"
                              "%%BeginProlog\n%%BeginFeature: *QXStaple None\n<</Staple 0>> setpagedevice\n"
                              "%%EndFeature\n%%EndProlog\n"
                              "%%BeginSetup\n%SETUP\n"
                              "%%BeginFeature: *QXStaple None\n<</Staple 0>> setpagedevice\n%%EndFeature\n"
                              "%%BeginFeature: *PageSize A4\n<</PageSize [595 842]>> setpagedevice\n%%EndFeature\n"
                              "%PROCSETS\n%%EndSetup\n"
                              "%%Page: 1 1\n%PAGESETUP 1\n0 0 moveto (one) show\nshowpage\n"
                              "(%%[Page 1]%%) = \n%%PageTrailer\n%PAGETRAILER 1\n"
                              "%%Page: 2 2\n%PAGESETUP 2\n0 0 moveto (two) show\nshowpage\n"
                              "(%%[Page 2]%%) = \n%%PageTrailer\n%PAGETRAILER 2\n"
                              "%%Trailer\n%TRAILER 2\n%%EOF\n" +
                              sc_closing);
}

TEST(StreamPassTest, ACarriageReturnLineFeedJobKeepsEveryByteApartFromTheInsertions)
{
    const std::string job = "%!PS\r\n%%EndComments\r\n%%BeginSetup\r\n%%EndSetup\r\n%%Page: 1 1\r\nshowpage\r\n";
    // Code after a line goes between its carriage return and the line feed, which is a line of its own.
    EXPECT_EQ(RunWithoutPjl(job), "%!PS\r\n%COMMENTS\n%%EndComments\r\n%%BeginSetup\r%SETUP\n\n"
                                  "%PROCSETS\n%%EndSetup\r\n%%Page: 1 1\r%PAGESETUP 1\n\nshowpage\r\n");
}

TEST(StreamPassTest, FixedCommentLinesFollowTheGeneratedOnesBeforeTheirLineFeed)
{
    FilterStreamCode code = TaggedCode();
    code.pjlCode = nullptr;
    const std::string fixed = "%%FIXED: " + std::string(5000, 'f') + "\r\n";
    code.fixedComments = fixed;
    code.commentsCode = [](const PdCoreData&) { return "%%GENERATED: " + std::string(6000, 'g') + "\r\n"; };
    TestStringSource source("%!PS\n%%EndComments\n%%EOF\n");
    TestGatheringSink sink(65536);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(PdRunStreamPass(source, sink, record, FilterStreamJob(), code), FilterStreamResult_e::Done);
    EXPECT_EQ(sink.Text(),
              "%!PS\n%%GENERATED: " + std::string(6000, 'g') + "\r\n" + fixed + "\n%%EndComments\n%%EOF\n");
}

TEST(StreamPassTest, EmptyGeneratedCodeStillWritesItsLineFeed)
{
    FilterStreamCode code;  // nothing plugged in: every code text is empty
    const PassRun run = RunPass("%%EndComments\n%%Page: 1 1\n%%Trailer\n", {}, nullptr, code);
    EXPECT_EQ(run.output, "\n%%EndComments\n%%Page: 1 1\n\n(%%[Page 1]%%) = \n%%PageTrailer\n\n%%Trailer\n\n");
}

TEST(StreamPassTest, CommentsInsideAnEmbeddedDocumentTriggerNothing)
{
    EXPECT_EQ(RunWithoutPjl(TestReadFixture("embedded_document.ps")),
              "%!PS-Adobe-3.0\n%%BeginDocument: inner.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%EndComments\n"
              "%%BeginSetup\n%%EndSetup\n%%Page: 1 1\n%%EndDocument\n"
              "%COMMENTS\n%%EndComments\n%%EndComments\n%%EOF\n");
}

TEST(StreamPassTest, EachInsertionHappensOnce)
{
    EXPECT_EQ(RunWithoutPjl("%%BeginSetup\n%%BeginSetup\n%%EndSetup\n%%EndSetup\n"),
              "%%BeginSetup\n%SETUP\n%%BeginSetup\n%PROCSETS\n%%EndSetup\n%%EndSetup\n");
}

TEST(StreamPassTest, AJobWithItsOwnPageTrailersGetsNoPageMessagesButThePageTrailerCode)
{
    EXPECT_EQ(RunWithoutPjl(TestReadFixture("own_page_trailers.ps")),
              "%!PS-Adobe-3.0\n%COMMENTS\n%%EndComments\n%%BeginSetup\n%SETUP\n%PROCSETS\n%%EndSetup\n"
              "%%Page: 1 1\n%PAGESETUP 1\nshowpage\n%%PageTrailer\n"
              "%PAGETRAILER 1\n%%Page: 2 2\n%PAGESETUP 2\nshowpage\n%%PageTrailer\n"
              "%PAGETRAILER 2\n%%Trailer\n%TRAILER 2\n%%EOF\n");
}

TEST(StreamPassTest, WithoutATrailerTheLastPageStaysOpen)
{
    EXPECT_EQ(RunWithoutPjl("%%Page: 1 1\nshowpage\n%%EOF\n"), "%%Page: 1 1\n%PAGESETUP 1\nshowpage\n%%EOF\n");
    EXPECT_EQ(RunWithoutPjl("%%Trailer\n"), "%%Trailer\n%TRAILER 0\n");
}

TEST(StreamPassTest, APendingPairReplacesTheSetupFeatureBlockOfItsKeyword)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(RunWithoutPjl(sc_setupJob, sc_staplePair, ppd.Get()),
              "%!PS\n%COMMENTS\n%%EndComments\n%%BeginSetup\n%SETUP\n"
              "% The next feature was changed by the cups filter\n"
              "%%BeginFeature: *QXStaple 1Staple(Left)\n<</Staple 1 /StapleSide 0>> setpagedevice\n"
              "%%EndFeature\n"
              "%PROCSETS\n%%EndSetup\n%%EOF\n");
}

TEST(StreamPassTest, AReplacedBlockLosesItsNestedBlocksToo)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(RunWithoutPjl("%%BeginSetup\n%%BeginFeature: *QXStaple None\n%%BeginFeature: *Inner x\n"
                            "inner\n%%EndFeature\nouter\n%%EndFeature\n%%EndSetup\n",
                            sc_staplePair, ppd.Get()),
              "%%BeginSetup\n%SETUP\n% The next feature was changed by the cups filter\n"
              "%%BeginFeature: *QXStaple 1Staple(Left)\n<</Staple 1 /StapleSide 0>> setpagedevice\n"
              "%%EndFeature\n%PROCSETS\n%%EndSetup\n");
}

TEST(StreamPassTest, APageSizeBlockGetsEveryPendingPairWrittenBeforeIt)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    const std::string job =
        "%%BeginSetup\n%%BeginFeature: *PageSize A4\nA4 code\n%%EndFeature\n"
        "%%BeginFeature: *QXStaple None\nnone code\n%%EndFeature\n%%EndSetup\n";
    EXPECT_EQ(RunWithoutPjl(job, {{"QXStaple", "1Staple(Left)"}, {"QXDuplex", "False"}}, ppd.Get()),
              "%%BeginSetup\n%SETUP\n"
              "mark {\n%%BeginFeature: *QXStaple 1Staple(Left)\n<</Staple 1 /StapleSide 0>> setpagedevice\n"
              "%%EndFeature\n} stopped cleartomark\n"
              "mark {\n%%BeginFeature: *QXDuplex False\n<</Duplex false>> setpagedevice\n"
              "%%EndFeature\n} stopped cleartomark\n"
              "%%BeginFeature: *PageSize A4\nA4 code\n%%EndFeature\n"
              // The pairs are used up: the staple block that follows stays as it is.
              "%%BeginFeature: *QXStaple None\nnone code\n%%EndFeature\n%PROCSETS\n%%EndSetup\n");
}

TEST(StreamPassTest, FeatureBlocksOutsideTheSetupAreNeverReplaced)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    const std::string block = "%%BeginFeature: *QXStaple None\nnone code\n%%EndFeature\n";
    struct Case {
        const char* name;
        std::string job;
        std::string expected;
    };
    const Case cases[] = {
        {"before the setup", block + "%%BeginSetup\n%%EndSetup\n",
         block + "%%BeginSetup\n%SETUP\n%PROCSETS\n%%EndSetup\n"},
        {"after the setup", "%%BeginSetup\n%%EndSetup\n" + block,
         "%%BeginSetup\n%SETUP\n%PROCSETS\n%%EndSetup\n" + block},
        {"without a setup", block + "%%EndSetup\n", block + "%PROCSETS\n%%EndSetup\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunWithoutPjl(c.job, sc_staplePair, ppd.Get()), c.expected) << c.name;
}

TEST(StreamPassTest, AJobWithoutEndSetupGetsNoProcedureSets)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(RunWithoutPjl("%%BeginSetup\n%%Page: 1 1\n", {}, ppd.Get()),
              "%%BeginSetup\n%SETUP\n%%Page: 1 1\n%PAGESETUP 1\n");
}

TEST(StreamPassTest, BlocksThatCannotBeReplacedStayAsTheyAre)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    const std::string noChoiceLine = "%%BeginSetup\n%%BeginFeature: *QXStaple\nold code\n%%EndFeature\n%%EndSetup\n";
    struct Case {
        const char* name;
        std::string job;
        FilterPpdPairs_t pairs;
        ppd_file_s* ppd;
    };
    const Case cases[] = {
        // The keyword then carries the line feed and names no pending pair.
        {"begin line without a choice", noChoiceLine, sc_staplePair, ppd.Get()},
        {"choice missing from the PPD", sc_setupJob, {{"QXStaple", "2Staples"}}, ppd.Get()},
        {"option missing from the PPD", "%%BeginSetup\n%%BeginFeature: *QXPunch None\nx\n%%EndFeature\n%%EndSetup\n",
         {{"QXPunch", "2Holes"}}, ppd.Get()},
        {"empty code in the PPD", "%%BeginSetup\n%%BeginFeature: *QXDuplex False\nx\n%%EndFeature\n%%EndSetup\n",
         {{"QXDuplex", "True"}}, ppd.Get()},
        {"no PPD", sc_setupJob, sc_staplePair, nullptr},
    };
    for (const Case& c : cases) {
        const std::string output = RunWithoutPjl(c.job, c.pairs, c.ppd);
        // Only the insertions are added; the job's block and everything after it are intact.
        std::string expected = c.job;
        expected.insert(expected.find("%%BeginSetup\n") + 13, "%SETUP\n");
        expected.insert(expected.find("%%EndSetup\n"), "%PROCSETS\n");
        if (expected.find("%%EndComments\n") != std::string::npos)
            expected.insert(expected.find("%%EndComments\n"), "%COMMENTS\n");
        EXPECT_EQ(output, expected) << c.name;
    }
}

TEST(StreamPassTest, AStrayEndLineIsWrittenAndHoldsNothingBack)
{
    EXPECT_EQ(RunWithoutPjl("%%EndDocument\n%%EndFeature\n%%EndComments\n%%BeginSetup\n"
                            "%%BeginDocument: x\n%%EndDocument\n%%EndSetup\n"),
              "%%EndDocument\n%%EndFeature\n%COMMENTS\n%%EndComments\n%%BeginSetup\n%SETUP\n"
              "%%BeginDocument: x\n%%EndDocument\n%PROCSETS\n%%EndSetup\n");
}

TEST(StreamPassTest, PagesInsideTrackedBlocksAreNotCounted)
{
    EXPECT_EQ(RunWithoutPjl("%%BeginResource: procset x\n%%Page: 9 9\n%%Trailer\n%%EndResource\n%%Page: 1 1\n"),
              "%%BeginResource: procset x\n%%Page: 9 9\n%%Trailer\n%%EndResource\n%%Page: 1 1\n%PAGESETUP 1\n");
}

TEST(StreamPassTest, AnOverLongLineIsNotExamined)
{
    const std::string longLine = "%%BeginSetup" + std::string(2 * FilterInputReader::sc_longLineLimit, ' ') + "\n";
    const std::string output = RunWithoutPjl(longLine + "%%BeginSetup\n");
    EXPECT_EQ(output, longLine + "%%BeginSetup\n%SETUP\n");
}

TEST(StreamPassTest, TheCopiesTextSetsTheCopyCountWhenItIsANumber)
{
    struct Case {
        const char* text;
        unsigned short expected;
    };
    const Case cases[] = {{"3", 3}, {"12 copies", 12}, {"", 7}, {"many", 7}};
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtNumCopies>().SetVal(7);
        unsigned short setterSaw = 0;
        FilterStreamCode code;
        code.setNumCopies = [&setterSaw](PdCoreData& target, unsigned short copies) {
            setterSaw = copies;
            target.Member<DtNumCopies>().SetVal(copies);
        };
        PdApplyJobCopies(record, c.text, code);
        EXPECT_EQ(setterSaw, c.expected) << c.text;

        PdCoreData direct = PdGetCoreDefaults();
        direct.Member<DtNumCopies>().SetVal(7);
        PdApplyJobCopies(direct, c.text, FilterStreamCode());
        EXPECT_EQ(direct.Member<DtNumCopies>().Val(), c.expected) << c.text;
    }
}

TEST(StreamPassTest, ThePassAppliesTheCopiesBeforeThePjlHeaderIsMade)
{
    FilterStreamCode code = TaggedCode();
    code.pjlCode = [](const PdCoreData& record, const std::string&, const std::string&) {
        return "@PJL SET QTY=" + std::to_string(record.Member<DtNumCopies>().Val()) + "\n";
    };
    PdCoreData record = PdGetCoreDefaults();
    TestStringSource source("x\n");
    FilterStringSink sink;
    FilterStreamJob job;
    job.copiesText = "4";
    EXPECT_EQ(PdRunStreamPass(source, sink, record, job, code), FilterStreamResult_e::Done);
    EXPECT_EQ(sink.Text(), "\x1b%-12345X@PJL\n@PJL SET QTY=4\n@PJL ENTER LANGUAGE = POSTSCRIPT\nx\n" + sc_closing);
}

TEST(StreamPassTest, AFailingOutputEndsThePassWithAFailure)
{
    std::string job;
    for (int i = 0; i < 1000; ++i)
        job += "%%Page: " + std::to_string(i) + "\n";
    PdCoreData record = PdGetCoreDefaults();
    TestStringSource source(job);
    TestLimitedSink sink(100);
    FilterStreamJob streamJob;
    streamJob.jobName = "t";
    EXPECT_EQ(PdRunStreamPass(source, sink, record, streamJob, TaggedCode()),
              FilterStreamResult_e::OutputFailed);
    EXPECT_LE(sink.Text().size(), 100u);
    EXPECT_EQ(sink.Text(), RunPass(job).output.substr(0, sink.Text().size()));
}

TEST(StreamPassTest, AReadErrorEndsThePassWithAFailureAfterClosingWhatWasRead)
{
    // What was read before the error goes out as a job that ended there would, closing included.
    const std::string job = "%!PS\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\nshowpage\n"
                            "%%Page: 2 2\nshowpage\n%%Trailer\n%%EOF\n";
    const std::size_t errorPositions[] = {0, job.find("%%BeginSetup") + 3, job.find("%%Page: 2"), job.size()};
    for (std::size_t failAt : errorPositions) {
        PdCoreData record = PdGetCoreDefaults();
        TestStringSource source(job, 7, failAt);
        FilterStringSink sink;
        FilterStreamJob streamJob;
        streamJob.jobName = "t";
        EXPECT_EQ(PdRunStreamPass(source, sink, record, streamJob, TaggedCode()), FilterStreamResult_e::InputFailed)
            << "error at " << failAt;
        EXPECT_EQ(sink.Text(), RunPass(job.substr(0, failAt)).output) << "error at " << failAt;
        EXPECT_EQ(source.ReadsAfterTheError(), 0) << "error at " << failAt;
    }
}

TEST(StreamPassTest, AGatheringSinkGetsTheSameBytesAsOneThatTakesEveryWrite)
{
    // The job's lines go out from the read buffer in batches; whatever the batch size, and
    // across refills of the buffer, the bytes are those written one by one.
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    std::string large = "%!PS\n%%EndComments\n%%BeginSetup\n%%BeginFeature: *QXStaple None\n";
    large += std::string(FilterInputReader::sc_longLineLimit + FilterInputReader::sc_growthStep, '0') + "\n";
    large += "%%EndFeature\n%%EndSetup\n";
    for (int page = 1; large.size() < 3 * FilterInputReader::sc_growthStep + 7 * 1024 * 1024; ++page) {
        large += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\r\n";
        for (int line = 0; line < 60; ++line)
            large += "72 " + std::to_string(line) + " moveto (text) show\n";
        large += "showpage\r";
    }
    large += "%%Trailer\n%%EOF";
    const std::string jobs[] = {TestReadFixture("two_pages.ps"), TestReadFixture("embedded_document.ps"),
                                TestReadFixture("own_page_trailers.ps"), sc_setupJob, large};
    for (const std::string& job : jobs) {
        const PassRun reference = RunPass(job, sc_staplePair, ppd.Get());
        for (std::size_t gather : {std::size_t{1}, std::size_t{100}, std::size_t{65536}, std::string::npos}) {
            PdCoreData record = PdGetCoreDefaults();
            TestStringSource source(job);
            TestGatheringSink sink(gather);
            FilterStreamJob streamJob;
            streamJob.jobName = "t";
            streamJob.pendingPairs = sc_staplePair;
            streamJob.ppd = ppd.Get();
            EXPECT_EQ(PdRunStreamPass(source, sink, record, streamJob, TaggedCode()), FilterStreamResult_e::Done);
            EXPECT_TRUE(sink.Text() == reference.output)
                << job.size() << "-byte job, batches of " << gather << ": " << sink.Text().size() << " bytes";
        }
    }
}

TEST(StreamPassTest, APageSetupCodeFixedForTheRecordIsMadeOncePerJob)
{
    const std::string job = "%%Page: 1 1\nshowpage\n%%Page: 2 2\nshowpage\n%%Page: 3 3\nshowpage\n%%Trailer\n";
    struct Case {
        const char* name;
        std::function<bool(const PdCoreData&)> fixed;
        int calls;
    };
    const Case cases[] = {
        {"fixed", [](const PdCoreData&) { return true; }, 1},
        {"not fixed", [](const PdCoreData&) { return false; }, 3},
        {"not said", nullptr, 3},
    };
    for (const Case& c : cases) {
        int calls = 0;
        FilterStreamCode code = TaggedCode();
        code.pjlCode = nullptr;
        code.pageSetupCode = [&calls](const PdCoreData&, unsigned int) {
            ++calls;
            return std::string("%PAGESETUP");
        };
        code.pageSetupCodeFixed = c.fixed;
        EXPECT_EQ(RunPass(job, {}, nullptr, code).output,
                  "%%Page: 1 1\n%PAGESETUP\nshowpage\n(%%[Page 1]%%) = \n%%PageTrailer\n%PAGETRAILER 1\n"
                  "%%Page: 2 2\n%PAGESETUP\nshowpage\n(%%[Page 2]%%) = \n%%PageTrailer\n%PAGETRAILER 2\n"
                  "%%Page: 3 3\n%PAGESETUP\nshowpage\n(%%[Page 3]%%) = \n%%PageTrailer\n%PAGETRAILER 3\n"
                  "%%Trailer\n%TRAILER 3\n")
            << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

// The print system's own filter asks for the copies in a block of its own and ends the job with
// the end-of-job byte; inside a job ticket, which carries the copies and closes the job, the
// printer would make every copy again and take the byte for a job of its own.
TEST(StreamPassTest, WithATicketThePrintSystemsCopiesAndEndOfJobByteAreLeftOut)
{
    const std::string copies = "%RBIBeginNonPPDFeature: *NumCopies 2\n"
                               "2/languagelevel where{pop languagelevel 2 ge}{false}ifelse\n"
                               "{1 dict begin/NumCopies exch def currentdict end setpagedevice}\n"
                               "{userdict/#copies 3 -1 roll put}ifelse\n"
                               "%RBIEndNonPPDFeature\n";
    const std::string head = "%!PS\n%RBINumCopies: 2\n%%EndComments\n%%BeginSetup\n";
    const std::string tail = "%%EndSetup\nshowpage\n%%EOF\n";
    struct Case {
        const char* name;
        std::string job;
        std::string withTicket;  // between the header and the closing
        std::string withoutTicket;
    };
    const std::string setup = "%!PS\n%RBINumCopies: 2\n%COMMENTS\n%%EndComments\n%%BeginSetup\n%SETUP\n";
    const std::string end = "%PROCSETS\n%%EndSetup\nshowpage\n%%EOF\n";
    const Case cases[] = {
        {"copies and end of job", head + copies + tail + "\x04", setup + end, setup + copies + end + "\x04"},
        // The same words with two percent signs, and a job ending in a line without terminator.
        {"two percent signs", head + "%" + copies.substr(0, copies.size() - 21) + "%%RBIEndNonPPDFeature\n" + tail +
                                  "0 0 moveto\x04\x04",
         setup + end + "0 0 moveto",
         setup + "%" + copies.substr(0, copies.size() - 21) + "%%RBIEndNonPPDFeature\n" + end + "0 0 moveto\x04\x04"},
        // A comment inside is no copies block of the print system's: all of it stays.
        {"not the block", head + "%RBIBeginNonPPDFeature: *NumCopies 2\n2 pop\n%%EndSetup\nshowpage\n%%EOF\n",
         setup + "%RBIBeginNonPPDFeature: *NumCopies 2\n2 pop\n" + end,
         setup + "%RBIBeginNonPPDFeature: *NumCopies 2\n2 pop\n" + end},
        // The end-of-job byte inside the job and before a last line feed is the job's own.
        {"byte inside", head + tail + "(\x04) pop\x04\n", setup + end + "(\x04) pop\x04\n",
         setup + end + "(\x04) pop\x04\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunPass(c.job).output, sc_header + c.withTicket + sc_closing) << c.name;
        EXPECT_EQ(RunWithoutPjl(c.job), c.withoutTicket) << c.name;
    }
    // A block that never ends is held no further than a block can be long.
    const std::string endless = head + "%RBIBeginNonPPDFeature: *NumCopies 2\n" + std::string(2000, 'x') + "\n" + tail;
    EXPECT_EQ(RunPass(endless).output, sc_header + setup + "%RBIBeginNonPPDFeature: *NumCopies 2\n" +
                                           std::string(2000, 'x') + "\n" + end + sc_closing);
}

// The print system's filter says in the header how many copies the data still asks of the
// printer: when it made collated copies itself, one after the other, the ticket asks for no more.
// Only for copies it knew of: a count the print dialog gave is news to it.
TEST(StreamPassTest, TheTicketAsksForTheCopiesTheDataDoesNotHoldYet)
{
    FilterStreamCode code = TaggedCode();
    code.pjlCode = [](const PdCoreData& record, const std::string&, const std::string&) {
        return "@PJL SET QTY=" + std::to_string(record.Member<DtNumCopies>().Val()) + "\n";
    };
    struct Case {
        const char* header;
        const char* copies;
        const char* systemCopies;
        const char* qty;
    };
    const Case cases[] = {
        {"%RBINumCopies: 1\n", "2", "2", "1"},
        {"%RBINumCopies: 2\n", "2", "2", "2"},
        {"%RBINumCopies:3\n", "5", "5", "3"},
        {"", "2", "2", "2"},
        {"%RBINumCopies: 1\n", "3", "1", "3"},
        {"%RBINumCopies: 0\n", "2", "2", "2"},
        {"%RBINumCopies: many\n", "2", "2", "2"},
        // After the header the comment is the job's own.
        {"%%EndComments\n%RBINumCopies: 1\n", "2", "2", "2"},
    };
    for (const Case& c : cases) {
        const std::string job = std::string("%!PS\n") + c.header + "%%EndComments\nshowpage\n";
        PdCoreData record = PdGetCoreDefaults();
        TestStringSource source(job, 3);
        FilterStringSink sink;
        FilterStreamJob streamJob;
        streamJob.copiesText = c.copies;
        streamJob.systemCopiesText = c.systemCopies;
        ASSERT_EQ(PdRunStreamPass(source, sink, record, streamJob, code), FilterStreamResult_e::Done);
        const std::string header = std::string("\x1b%-12345X@PJL\n@PJL SET QTY=") + c.qty + "\n";
        EXPECT_EQ(sink.Text().rfind(header, 0), 0u) << c.header << sink.Text().substr(0, 80);
        // The header read ahead goes out as it came, with what the pass puts in it.
        const std::string comments = c.header;
        const std::string expected = comments.rfind("%%EndComments", 0) == 0
                                         ? "%!PS\n%COMMENTS\n" + comments + "%%EndComments\nshowpage\n"
                                         : "%!PS\n" + comments + "%COMMENTS\n%%EndComments\nshowpage\n";
        EXPECT_NE(sink.Text().find(expected), std::string::npos) << c.header;
    }
    // An over-long line in the header still goes out after the ticket and before the next line.
    const std::string longLine = "%%Title: " + std::string(FilterInputReader::sc_longLineLimit + 100, 't') + "\n";
    const PassRun run = RunPass("%!PS\n" + longLine + "%%EndComments\n%%BeginSetup\n");
    EXPECT_EQ(run.output, sc_header + "%!PS\n" + longLine + "%COMMENTS\n%%EndComments\n%%BeginSetup\n%SETUP\n" + sc_closing);
}
