// The installed driver as IPP clients meet it: a queue of a print scheduler of the test's own made
// with lpadmin from the installed PPD, printing through the installed filter and the print system's
// own socket backend to a printer on a loopback port. The print system's IPP conformance tests
// (the .test files of cups-ipp-utils) run against it with documents of the project's own, and the
// printer's attributes tell what the driver can do.
#include "core/ppd/print_system_options.h"
#include "tests/support/installed_queues.h"
#include "tests/support/loopback_printer.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"
#include "tests/support/small_pdf.h"
#include "tests/support/temp_folder.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char sc_queue[] = "X7700";
// A queue of its own for the jobs whose tickets a case reads, so that no job of the conformance
// files comes between.
const char sc_ticketQueue[] = "X7700Tickets";

// One test of an ipptool run and how it ended.
struct IppResult {
    std::string name;
    std::string outcome;  // PASS, FAIL or SKIP
};

// The tests ipptool -t listed, in order.
std::vector<IppResult> ResultsOf(const std::string& output)
{
    static const std::regex line("^    (\\S.*\\S)\\s+\\[(PASS|FAIL|SKIP)\\]\\s*$");
    std::vector<IppResult> results;
    std::istringstream lines(output);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line))
            results.push_back({match[1], match[2]});
    }
    return results;
}

class QueueConformance : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_printer.Start(s_problem) || !s_ticketPrinter.Start(s_problem))
            return;
        s_scheduler = std::make_unique<PdPrivateCupsd>();
        PdPrivateCupsd::Setup setup = PdInstalledDriverSetup();
        // PostScript through pstops, PDF through Ghostscript, text and images to PDF first.
        setup.systemFilters = {"pstops", "pdftopdf", "pdftops", "texttopdf", "imagetopdf", "gziptoany"};
        if (!s_scheduler->Start(setup, s_problem)) {
            s_problem = "the print scheduler did not start: " + s_problem;
            return;
        }
        if (!PdAddInstalledQueues(
                *s_scheduler, {{sc_queue, s_printer.DeviceUri()}, {sc_ticketQueue, s_ticketPrinter.DeviceUri()}},
                s_problem))
            return;
        s_documents = std::make_unique<TempFolder>();
        WriteWholeFile(s_documents->Path() + "/page.pdf", PdSmallPdf("IPP conformance"));
    }
    static void TearDownTestSuite()
    {
        s_scheduler.reset();
        s_printer.Stop();
        s_ticketPrinter.Stop();
        s_documents.reset();
    }

    void SetUp() override { ASSERT_TRUE(s_problem.empty()) << s_problem; }

    static std::string Uri()
    {
        return "ipp://127.0.0.1:" + std::to_string(s_scheduler->Port()) + "/printers/" + sc_queue;
    }

    // ipptool -t with a test file of the print system's and a document.
    static ProgramRun RunIppTool(const std::string& testFile, const std::string& version, const std::string& document,
                                 const std::string& format)
    {
        return RunProgram({PD_IPPTOOL, "-t", "-I", "-T", "60", "-V", version, "-d", "filetype=" + format, "-f",
                           document, Uri(), std::string(PD_IPPTOOL_TESTS) + "/" + testFile},
                          {"PATH=/usr/bin:/bin", "LANG=C", "HOME=" + s_documents->Path()});
    }

    // The job the ticket queue's printer got for the sample job printed with `options` (IPP job
    // attributes as lp gives them), whole: ticket and PostScript; empty when none came.
    static std::string PrintSampleJobWith(const std::string& options)
    {
        const PdScopedCupsServer server(s_scheduler->Server());
        cups_option_t* parsed = nullptr;
        const int count = cupsParseOptions(options.c_str(), 0, &parsed);
        const std::size_t index = s_ticketPrinter.JobCount();
        const int job = cupsPrintFile(sc_ticketQueue, PD_SAMPLE_JOB, "Ticket check", count, parsed);
        cupsFreeOptions(count, parsed);
        std::string printed;
        if (job <= 0 || !s_ticketPrinter.WaitForJob(index, std::chrono::seconds(60), printed)) {
            ADD_FAILURE() << options << ": " << cupsLastErrorString() << "\n" << s_scheduler->Log();
            return printed;
        }
        // A filter that fails at its end has written the whole job, but the scheduler aborts it.
        std::string reasons;
        if (s_scheduler->WaitForJobEnd(job, std::chrono::seconds(60), reasons) != IPP_JSTATE_COMPLETED)
            ADD_FAILURE() << options << ": job " << job << " did not complete (" << reasons << ")\n" << s_scheduler->Log();
        return printed;
    }

    static PdLoopbackPrinter s_printer;
    static PdLoopbackPrinter s_ticketPrinter;
    static std::unique_ptr<PdPrivateCupsd> s_scheduler;
    static std::unique_ptr<TempFolder> s_documents;
    static std::string s_problem;
};

PdLoopbackPrinter QueueConformance::s_printer;
PdLoopbackPrinter QueueConformance::s_ticketPrinter;
std::unique_ptr<PdPrivateCupsd> QueueConformance::s_scheduler;
std::unique_ptr<TempFolder> QueueConformance::s_documents;
std::string QueueConformance::s_problem;

// The tests of the print system's files that a queue with a PPD cannot pass, with why (the README
// lists them): the name of the file, the test's name. None today; a test a file skips (an optional
// operation the printer does not list) is no failure.
const std::map<std::pair<std::string, std::string>, std::string> sc_cannotPass = {};

}  // namespace

// Every test of each file passes or is one that a PPD queue cannot pass; each job the files print
// reaches the printer through the socket backend with the driver's ticket in front.
TEST_F(QueueConformance, ThePrintSystemsConformanceTestsPass)
{
    const std::string postScript = PD_SAMPLE_JOB;
    const std::string pdf = s_documents->Path() + "/page.pdf";
    const struct {
        const char* file;
        const char* version;
        std::string document;
        const char* format;
    } runs[] = {
        {"ipp-1.1.test", "1.1", postScript, "application/postscript"},
        {"ipp-2.0.test", "2.0", pdf, "application/pdf"},
        {"ipp-2.1.test", "2.1", postScript, "application/postscript"},
        {"print-job.test", "2.0", pdf, "application/pdf"},
        {"create-job.test", "2.0", postScript, "application/postscript"},
        {"validate-job.test", "2.0", pdf, "application/pdf"},
    };
    std::set<std::pair<std::string, std::string>> failedAsListed;
    for (const auto& run : runs) {
        const ProgramRun ipptool = RunIppTool(run.file, run.version, run.document, run.format);
        const std::vector<IppResult> results = ResultsOf(ipptool.output);
        EXPECT_FALSE(results.empty()) << run.file << ":\n" << ipptool.output << ipptool.errors;
        std::map<std::string, int> outcomes;
        for (const IppResult& result : results) {
            ++outcomes[result.outcome];
            const auto listed = sc_cannotPass.find({run.file, result.name});
            if (result.outcome == "FAIL" && listed != sc_cannotPass.end())
                failedAsListed.insert(listed->first);
            else
                EXPECT_NE(result.outcome, "FAIL") << run.file << ": " << result.name;
        }
        std::printf("ipptool %s: %d passed, %d failed, %d skipped\n", run.file, outcomes["PASS"], outcomes["FAIL"],
                    outcomes["SKIP"]);
        if (outcomes["FAIL"] > 0)
            std::printf("%s\n", ipptool.output.c_str());
    }
    // The list stays true: each test on it still fails.
    for (const auto& [test, why] : sc_cannotPass)
        EXPECT_TRUE(failedAsListed.count(test)) << test.first << ": " << test.second << " passes now";

    // The files printed jobs; every one reached the printer through the socket backend.
    std::string job;
    ASSERT_TRUE(s_printer.WaitForJob(0, std::chrono::seconds(60), job)) << s_scheduler->Log();
    for (std::size_t index = 0; index < s_printer.JobCount(); ++index) {
        ASSERT_TRUE(s_printer.WaitForJob(index, std::chrono::seconds(1), job));
        EXPECT_EQ(job.rfind("\x1b%-12345X@PJL\n", 0), 0u) << index << ": " << job.substr(0, 200);
        EXPECT_NE(job.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n"), std::string::npos) << index;
    }
}

// What the printer's attributes tell IPP clients, as the print system's IPP client reads them: every
// value the driver's table of the print system's names offers, each choice of the driver under a
// keyword of its own (the registry's where it has one: the bypass tray, the stackers, the media
// types), both sides, draft and normal quality, and valid names for all its sizes.
TEST_F(QueueConformance, ThePrintersAttributesTellWhatTheDriverCanDo)
{
    const ProgramRun ipptool =
        RunProgram({PD_IPPTOOL, "-tv", Uri(), std::string(PD_IPPTOOL_TESTS) + "/get-printer-attributes.test"},
                   {"PATH=/usr/bin:/bin", "LANG=C"});
    ASSERT_EQ(ipptool.exitCode, 0) << ipptool.output << ipptool.errors;
    // "name (syntax) = value,value,…", one attribute a line.
    std::map<std::string, std::vector<std::string>> attributes;
    std::istringstream lines(ipptool.output);
    const std::regex attribute("^\\s+([a-z0-9-]+) \\([^)]*\\) = (.*)$");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, attribute))
            continue;
        std::vector<std::string>& values = attributes[match[1]];
        std::istringstream list(match[2].str());
        for (std::string value; std::getline(list, value, ',');)
            values.push_back(value);
    }
    const auto set = [&attributes](const std::string& name) {
        const std::vector<std::string>& values = attributes[name];
        return std::set<std::string>(values.begin(), values.end());
    };
    for (const PdPrintSystemAttribute& entry : sc_printSystemAttributes) {
        if (entry.attribute == nullptr || entry.carrier == PdPrintSystemCarrier_e::None)
            continue;
        std::set<std::string> offered;
        for (std::size_t index = 0; index < entry.valueCount; ++index) {
            if (entry.values[index].offered)
                offered.insert(entry.values[index].keyword);
        }
        if (entry.carrier == PdPrintSystemCarrier_e::FinishingLines)
            offered.insert("none");
        const std::string supported = std::string(entry.attribute) + "-supported";
        EXPECT_EQ(set(supported), offered) << supported;
        // Each value once: no two of the driver's choices under one keyword.
        EXPECT_EQ(attributes[supported].size(), offered.size()) << supported;
    }
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"media-source-supported", "by-pass-tray"},
             {"media-source-supported", "tray-9"},
             {"media-type-supported", "stationery-fine"},
             {"media-type-supported", "photographic-glossy"},
             {"media-type-supported", "stationery-coated"},
             {"output-bin-supported", "stacker-1"},
             {"output-bin-supported", "relay-unit-3a-sub"}})
        EXPECT_TRUE(set(name).count(value)) << name << " " << value;
    EXPECT_EQ(set("print-quality-supported"), (std::set<std::string>{"draft", "normal"}));
    EXPECT_EQ(set("sides-supported"),
              (std::set<std::string>{"one-sided", "two-sided-long-edge", "two-sided-short-edge"}));
    // The driver's defaults: both sides, bound on the long edge; the printer's own output tray; its
    // resolution.
    EXPECT_EQ(set("sides-default"), std::set<std::string>{"two-sided-long-edge"});
    EXPECT_EQ(set("output-bin-default"), std::set<std::string>{"auto"});
    EXPECT_EQ(set("printer-resolution-default"), std::set<std::string>{"1200dpi"});
    for (const char* finishing : {"staple", "punch", "fold", "saddle-stitch", "trim", "bind", "staple-top-left",
                                  "punch-dual-left"})
        EXPECT_TRUE(set("finishings-supported").count(finishing)) << finishing;
    const std::regex pwgName("^(custom|na|asme|roc|oe|roll|iso|jis|jpn|prc|om)_[a-z0-9][-a-z0-9]*_"
                             "([1-9][0-9]*(\\.[0-9]*[1-9])?|0\\.[0-9]*[1-9])x([1-9][0-9]*(\\.[0-9]*[1-9])?|"
                             "0\\.[0-9]*[1-9])(in|mm)$");
    const std::set<std::string> media = set("media-supported");
    EXPECT_GE(media.size(), 24u);
    for (const std::string& size : media)
        EXPECT_TRUE(std::regex_match(size, pwgName)) << size;
    for (const char* size : {"iso_a4_210x297mm", "jis_b5_182x257mm", "na_letter_8.5x11in", "custom_270x390mm_270x390mm"})
        EXPECT_TRUE(media.count(size)) << size;
}

// A job without the driver's record takes IPP's standard job attributes as an IPP client or lp
// gives them, one case each: the attribute in, the ticket's line (or the PostScript's page size)
// out, through the print system's mapping of the PPD and the filter.
TEST_F(QueueConformance, IppsJobAttributesReachTheTicket)
{
    const struct {
        const char* options;
        std::vector<std::string> expected;  // lines of the ticket or the PostScript
    } cases[] = {
        {"sides=one-sided", {"@PJL SET DUPLEX=OFF\r\n"}},
        {"sides=two-sided-long-edge", {"@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=LEFT\r\n"}},
        {"sides=two-sided-short-edge", {"@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=TOP\r\n"}},
        {"finishings=4", {"@PJL SET FINISH=LEFT1POINT\r\n"}},
        {"finishings=5", {"@PJL SET PUNCH=ON\r\n"}},
        {"QXStaple=1Staple(Right)", {"@PJL SET FINISH=RIGHT1POINT\r\n"}},
        {"Duplex=None", {"@PJL SET DUPLEX=OFF\r\n"}},
        {"media=iso_a5_148x210mm", {"<</PageSize [420 595]>> setpagedevice"}},
        {"media-type=stationery", {"@PJL SET MEDIATYPE=PAPER\r\n"}},
        {"media-source=by-pass-tray", {"@PJL SET MEDIASOURCE=MANUALFEED\r\n"}},
        {"output-bin=stacker-1", {"@PJL SET OUTBIN=BIN10\r\n"}},
        {"print-quality=3", {"@PJL SET RESOLUTION=600\r\n"}},
        {"copies=2", {"@PJL SET QTY=2\r\n"}},
        {"copies=2 multiple-document-handling=separate-documents-uncollated-copies", {"@PJL SET COPIES=2\r\n"}},
    };
    for (const auto& test : cases) {
        const std::string printed = PrintSampleJobWith(test.options);
        const std::string::size_type enter = printed.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
        ASSERT_NE(enter, std::string::npos) << test.options << ": " << printed.substr(0, 200);
        EXPECT_EQ(printed.rfind("\x1b%-12345X@PJL\n", 0), 0u) << test.options;
        EXPECT_NE(printed.find("@PJL SET JOBNAME=\"Ticket check\"\r\n"), std::string::npos) << test.options;
        for (const std::string& line : test.expected)
            EXPECT_NE(printed.find(line), std::string::npos) << test.options << ": " << line << printed.substr(0, enter);
    }
}
