// Jobs sent with lp, as a user of any Linux client prints, to a queue that a private print
// scheduler made with lpadmin from the installed PPD: through the print system's own PostScript
// filter and the installed filter to a backend that keeps what the printer would get, or through
// the print system's socket backend to a printer on a loopback port. Each case gives an option or
// attribute of the job and what the printer reads of it: a line of the job ticket, and the setup
// of the PostScript.
#include "core/defaults/core_defaults.h"
#include "tests/support/installed_queues.h"
#include "tests/support/loopback_printer.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"
#include "tests/support/small_pdf.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/base64.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char sc_queue[] = "X7700";
// The same PPD with the print system's socket backend to the loopback printer.
const char sc_socketQueue[] = "X7700Socket";
const std::string sc_closing = "\n\x1b%-12345X";

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The default record as the print dialog's panel stores it: 146 pieces of Base64 text.
std::vector<std::string> RecordPieceOptions()
{
    const std::string text = TlBase64Encode(PdGetCoreDefaults().GetImage(), sizeof(PdCoreData));
    std::vector<std::string> arguments;
    for (std::size_t at = 0, piece = 1; at < text.size(); at += 255, ++piece) {
        char name[16];
        std::snprintf(name, sizeof name, "S_PCD%04zu", piece);
        arguments.push_back("-o");
        arguments.push_back(std::string(name) + "=" + text.substr(at, 255));
    }
    return arguments;
}

struct Job {
    int id = 0;
    std::string problem;
    PdPrivateCupsd::Capture capture;
    std::string ticket;
    std::string postScript;
};

class LpJobOptions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_printer.Start(s_problem))
            return;
        s_scheduler = std::make_unique<PdPrivateCupsd>();
        PdPrivateCupsd::Setup setup = PdInstalledDriverSetup({PD_PSTOPS});
        // PDF becomes PostScript for the driver's filter.
        setup.systemFilters = {"pdftopdf", "pdftops"};
        setup.backends = {PdPrivateCupsd::CaptureBackend("pdcapture")};
        if (!s_scheduler->Start(setup, s_problem)) {
            s_problem = "the print scheduler did not start: " + s_problem;
            return;
        }
        PdAddInstalledQueues(*s_scheduler, {{sc_queue, "pdcapture:/capture"}, {sc_socketQueue, s_printer.DeviceUri()}},
                             s_problem);
    }
    static void TearDownTestSuite()
    {
        s_scheduler.reset();
        s_printer.Stop();
    }

    void SetUp() override { ASSERT_TRUE(s_problem.empty()) << s_problem; }

    // Sends the document with the arguments to the queue; the job's number, 0 with the problem
    // when lp refused it.
    static int Submit(const std::vector<std::string>& arguments, const std::string& document, std::string& problem,
                      const std::string& queue = sc_queue)
    {
        std::vector<std::string> command{PD_LP, "-h", s_scheduler->Server(), "-d", queue, "-t", "Lp case"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        command.push_back(document);
        const ProgramRun lp = RunProgram(command, {"PATH=/usr/bin:/bin", "LANG=C"});
        const std::string::size_type at = lp.output.find("request id is " + queue + "-");
        if (lp.exitCode != 0 || at == std::string::npos) {
            problem = "lp failed: " + lp.output + lp.errors;
            return 0;
        }
        return std::atoi(lp.output.c_str() + at + 15 + queue.size());
    }

    // Waits for what the printer gets of the job: the capture backend's bytes, or, for the socket
    // queue, the loopback printer's `received`th job.
    static Job Collect(int id, const std::string& queue = sc_queue, std::size_t received = 0)
    {
        Job job;
        job.id = id;
        const bool arrived = queue == sc_socketQueue
                                 ? s_printer.WaitForJob(received, std::chrono::seconds(60), job.capture.data)
                                 : s_scheduler->WaitForCapture(job.id, std::chrono::seconds(60), job.capture);
        if (!arrived) {
            job.problem = "no job " + std::to_string(job.id) + " reached the printer\n" + s_scheduler->Log();
            return job;
        }
        // A filter that fails at its end has written the whole job, but the scheduler aborts it.
        std::string reasons;
        if (s_scheduler->WaitForJobEnd(job.id, std::chrono::seconds(60), reasons) != IPP_JSTATE_COMPLETED) {
            job.problem = "job " + std::to_string(job.id) + " did not complete (" + reasons + ")\n" + s_scheduler->Log();
            return job;
        }
        const std::string& data = job.capture.data;
        const std::string::size_type enter = data.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
        if (data.rfind("\x1b%-12345X@PJL\n", 0) != 0 || enter == std::string::npos) {
            job.problem = "no job ticket in front of the job: " + data.substr(0, 200);
            return job;
        }
        job.ticket = data.substr(0, enter);
        job.postScript = data.substr(enter);
        return job;
    }

    // Sends the sample job with the arguments to the queue and waits for what the printer gets.
    static Job Print(const std::vector<std::string>& arguments, const std::string& queue = sc_queue)
    {
        const std::size_t received = s_printer.JobCount();
        Job job;
        const int id = Submit(arguments, PD_SAMPLE_JOB, job.problem, queue);
        return id == 0 ? job : Collect(id, queue, received);
    }

    // The scheduler's log once it holds every line, or as it is when a deadline counted from now
    // passes: it keeps the filter's messages in its own time.
    static std::string LogHolding(const std::vector<std::string>& wanted)
    {
        std::string log;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto logged = [&] {
            std::ifstream file(s_scheduler->Root() + "/log/error_log");
            log.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            return std::all_of(wanted.begin(), wanted.end(),
                               [&](const std::string& w) { return log.find(w) != std::string::npos; });
        };
        while (!logged() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return log;
    }

    static PdLoopbackPrinter s_printer;
    static std::unique_ptr<PdPrivateCupsd> s_scheduler;
    static std::string s_problem;
};

PdLoopbackPrinter LpJobOptions::s_printer;
std::unique_ptr<PdPrivateCupsd> LpJobOptions::s_scheduler;
std::string LpJobOptions::s_problem;

}  // namespace

// One job per option or attribute a client sends: each gives its line of the ticket (and, for a
// size, the page size of the setup), as the queue's defaults would not.
TEST_F(LpJobOptions, EachOptionAndAttributeReachesTheTicket)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> expected;  // in the ticket, or the PostScript for a page size
    };
    const Case cases[] = {
        // The queue's defaults: two-sided on the long edge, no finishing.
        {{}, {"@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=LEFT\r\n", "@PJL SET FINISH=NONE\r\n", "@PJL SET PUNCH=OFF\r\n"}},
        // Options of the queue's PPD.
        {{"-o", "QXStaple=1Staple(Left)"}, {"@PJL SET FINISH=LEFT1POINT\r\n"}},
        {{"-o", "QXPunch=2holes"}, {"@PJL SET PUNCH=ON\r\n"}},
        {{"-o", "QXDuplex=False"}, {"@PJL SET DUPLEX=OFF\r\n"}},
        {{"-o", "QXFoldMode=ZFold"}, {"@PJL SET FOLDING=ZFOLD\r\n"}},
        {{"-o", "OutputBin=StaplerMain"}, {"@PJL SET OUTBIN=BIN1\r\n"}},
        {{"-o", "InputSlot=Tray3"}, {"@PJL SET MEDIASOURCE=TRAY3\r\n"}},
        {{"-o", "Resolution=600dpi"}, {"@PJL SET RESOLUTION=600\r\n"}},
        // The print system's options of the PPD, by the choices it names for IPP clients.
        {{"-o", "InputSlot=by-pass-tray"}, {"@PJL SET MEDIASOURCE=MANUALFEED\r\n"}},
        {{"-o", "OutputBin=stapler-main"}, {"@PJL SET OUTBIN=BIN1\r\n"}},
        {{"-o", "MediaType=photographic-glossy"}, {"@PJL SET MEDIATYPE=COATEDGLOSSY\r\n"}},
        {{"-o", "cupsPrintQuality=Draft"}, {"@PJL SET RESOLUTION=600\r\n"}},
        {{"-o", "Duplex=DuplexTumble"}, {"@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=TOP\r\n"}},
        {{"-o", "QXColorMode=GrayScale"}, {"@PJL SET OVCOLORSELECT=GRAYSCALE\r\n"}},
        {{"-o", "PageSize=A5"}, {"/HiResPageSize [148000 210000] put"}},
        // The standard attributes.
        {{"-o", "sides=one-sided"}, {"@PJL SET DUPLEX=OFF\r\n"}},
        {{"-o", "sides=two-sided-short-edge"}, {"@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=TOP\r\n"}},
        {{"-o", "media=iso_a5_148x210mm"}, {"/HiResPageSize [148000 210000] put"}},
        {{"-o", "media=jis_b5_182x257mm"}, {"/HiResPageSize [182000 257000] put"}},
        {{"-o", "media=na_letter_8.5x11in"}, {"/HiResPageSize [215900 279400] put"}},
        {{"-o", "media=custom_100x150mm"}, {"/HiResPageSize [100000 150000] put"}},
        {{"-o", "media-col={media-size={x-dimension=14800 y-dimension=21000}}"}, {"/HiResPageSize [148000 210000] put"}},
        {{"-o", "media-type=stationery"}, {"@PJL SET MEDIATYPE=PAPER\r\n"}},
        {{"-o", "media-source=tray-2"}, {"@PJL SET MEDIASOURCE=TRAY2\r\n"}},
        {{"-o", "media-source=by-pass-tray"}, {"@PJL SET MEDIASOURCE=MANUALFEED\r\n"}},
        {{"-o", "output-bin=stacker"}, {"@PJL SET OUTBIN=BIN9\r\n"}},
        {{"-o", "print-color-mode=monochrome"}, {"@PJL SET OVCOLORSELECT=GRAYSCALE\r\n"}},
        {{"-o", "print-quality=3"}, {"@PJL SET RESOLUTION=600\r\n"}},
        {{"-o", "print-quality=4"}, {"@PJL SET RESOLUTION=1200\r\n"}},
        {{"-o", "print-color-mode=monochrome", "-o", "QXColorMode=Color"}, {"@PJL SET OVCOLORSELECT=FULLCOLOR\r\n"}},
        {{"-o", "finishings=4"}, {"@PJL SET FINISH=LEFT1POINT\r\n"}},
        {{"-o", "finishings=5"}, {"@PJL SET PUNCH=ON\r\n"}},
        {{"-o", "finishings=93"}, {"@PJL SET FOLDING=CENTERFOLDIN\r\n"}},
        {{"-o", "finishings=8"}, {"@PJL SET LAYOUT=BOOKLET4IN1\r\n", "@PJL SET FINISH=CENTER\r\n"}},
        {{"-o", "finishings=11"}, {"@PJL SET TRIM=ON\r\n"}},
        {{"-o", "finishings=7"}, {"@PJL SET LAYOUT=ADHESIVE\r\n"}},
        {{"-o", "finishings=4", "-o", "sides=two-sided-long-edge"},
         {"@PJL SET FINISH=LEFT1POINT\r\n", "@PJL SET DUPLEX=ON\r\n", "@PJL SET BINDING=LEFT\r\n"}},
        {{"-t", "Quarterly report"}, {"@PJL SET JOBNAME=\"Quarterly report\"\r\n"}},
    };
    const std::string user = std::string("@PJL SET USERNAME=\"") + cupsUser() + "\"\r\n";
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += argument + " ";
        const Job job = Print(c.arguments);
        ASSERT_TRUE(job.problem.empty()) << name << job.problem;
        for (const std::string& expected : c.expected) {
            // A ticket line once; the page size in the setup and on every page.
            const bool line = expected.rfind("@PJL", 0) == 0;
            const std::size_t count = Count(line ? job.ticket : job.postScript, expected);
            EXPECT_TRUE(line ? count == 1 : count > 0) << name << "wants " << expected << "\noptions: "
                                                       << job.capture.options << "\n" << job.ticket;
        }
        EXPECT_EQ(Count(job.ticket, user), 1u) << name;
        // Nothing but the job's last line stands before the closing.
        ASSERT_GE(job.postScript.size(), sc_closing.size());
        EXPECT_EQ(job.postScript.substr(job.postScript.size() - sc_closing.size() - 6), "%%EOF\n" + sc_closing) << name;
    }
}

// A printer behind the print system's own socket backend gets the job as the capture backend
// keeps it: the option's ticket line once, the user, and nothing after the closing.
TEST_F(LpJobOptions, AJobReachesAPrinterThroughTheSocketBackend)
{
    const std::vector<std::string> arguments{"-o", "QXStaple=1Staple(Left)", "-o", "sides=one-sided"};
    const Job job = Print(arguments, sc_socketQueue);
    ASSERT_TRUE(job.problem.empty()) << job.problem;
    EXPECT_EQ(s_printer.JobCount(), 1u);
    for (const char* line : {"@PJL SET FINISH=LEFT1POINT\r\n", "@PJL SET DUPLEX=OFF\r\n"})
        EXPECT_EQ(Count(job.ticket, line), 1u) << line << job.ticket;
    EXPECT_EQ(Count(job.ticket, std::string("@PJL SET USERNAME=\"") + cupsUser() + "\"\r\n"), 1u) << job.ticket;
    ASSERT_GE(job.postScript.size(), sc_closing.size());
    EXPECT_EQ(job.postScript.substr(job.postScript.size() - sc_closing.size() - 6), "%%EOF\n" + sc_closing);

    const Job captured = Print(arguments);
    ASSERT_TRUE(captured.problem.empty()) << captured.problem;
    EXPECT_EQ(job.ticket, captured.ticket);
}

// Copies and collation are the printer's, as any client asks for them: the ticket asks for the
// copies, collated ("QTY", the printer sorts the sets and finishes each) unless the job asks for
// them uncollated ("COPIES"), and the data holds one copy of the pages, whether the print system's
// PostScript filter or its PDF filters prepared it. Every case of copies, collation, staple and
// document type, sent at once to one scheduler.
TEST_F(LpJobOptions, CopiesAreCollatedAndFinishedByThePrinter)
{
    const TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string pdf = folder.Path() + "/two_pages.pdf";
    WriteWholeFile(pdf, PdSmallPdf(std::vector<std::string>{"Page one", "Page two"}));
    struct Case {
        std::vector<std::string> arguments;
        std::string document;
        std::string quantity;
        const char* finish;
        int id = 0;
    };
    std::vector<Case> cases;
    for (const int copies : {1, 2, 3}) {
        for (const char* collate : {"true", "false", ""}) {
            for (const bool staple : {true, false}) {
                for (const std::string& document : {std::string(PD_SAMPLE_JOB), pdf}) {
                    Case c;
                    c.arguments = {"-n", std::to_string(copies)};
                    if (collate[0] != '\0')
                        c.arguments.insert(c.arguments.end(), {"-o", std::string("collate=") + collate});
                    if (staple)
                        c.arguments.insert(c.arguments.end(), {"-o", "finishings=4"});
                    c.document = document;
                    const bool uncollated = std::string(collate) == "false";
                    c.quantity = std::string("@PJL SET ") + (uncollated ? "COPIES=" : "QTY=") + std::to_string(copies);
                    c.finish = staple ? "@PJL SET FINISH=LEFT1POINT\r\n" : "@PJL SET FINISH=NONE\r\n";
                    cases.push_back(c);
                }
            }
        }
    }
    for (Case& c : cases) {
        std::string problem;
        c.id = Submit(c.arguments, c.document, problem);
        ASSERT_NE(c.id, 0) << problem;
    }
    for (const Case& c : cases) {
        std::string name = c.document == pdf ? "PDF " : "PostScript ";
        for (const std::string& argument : c.arguments)
            name += argument + " ";
        const Job job = Collect(c.id);
        ASSERT_TRUE(job.problem.empty()) << name << job.problem;
        EXPECT_EQ(Count(job.ticket, "@PJL SET QTY=") + Count(job.ticket, "@PJL SET COPIES="), 1u) << name << job.ticket;
        EXPECT_EQ(Count(job.ticket, c.quantity + "\r\n"), 1u) << name << job.ticket;
        EXPECT_EQ(Count(job.ticket, c.finish), 1u) << name << job.ticket;
        // One copy of the pages, and no request of the data for more.
        EXPECT_EQ(Count(job.postScript, "\n%%Page: "), 2u) << name;
        EXPECT_EQ(Count(job.postScript, "%RBIBeginNonPPDFeature: *NumCopies"), 0u) << name;
        EXPECT_EQ(Count(job.postScript, "#copies"), 0u) << name;
    }
}

// What the record cannot take never fails the job: it is left out and named in the log.
TEST_F(LpJobOptions, AnOptionTheRecordCannotTakeIsLeftOutAndNamed)
{
    const Job job = Print({"-o", "QXStaple=Bogus", "-o", "finishings=12"});
    ASSERT_TRUE(job.problem.empty()) << job.problem;
    EXPECT_EQ(Count(job.ticket, "@PJL SET FINISH=NONE\r\n"), 1u);
    // The scheduler keeps the messages in its log (quotes escaped).
    const std::string prefix = "[Job " + std::to_string(job.id) + "] The printer offers no \\\"";
    const std::vector<std::string> wanted = {prefix + "QXStaple=Bogus\\\"", prefix + "finishings=bale\\\""};
    const std::string log = LogHolding(wanted);
    for (const std::string& w : wanted)
        EXPECT_NE(log.find(w), std::string::npos) << w << "\n" << s_scheduler->Log();
}

// A media type chosen with a tray: the tray brings the paper set up for it, whose type the ticket
// carries; the log says the job's type gave way and why. Without a tray the type arrives.
TEST_F(LpJobOptions, AMediaTypeChosenWithATrayGivesWayToTheTraysPaper)
{
    const Job withTray = Print({"-o", "media-source=tray-3", "-o", "media-type=stationery-fine"});
    ASSERT_TRUE(withTray.problem.empty()) << withTray.problem;
    EXPECT_EQ(Count(withTray.ticket, "@PJL SET MEDIASOURCE=TRAY3\r\n"), 1u) << withTray.ticket;
    EXPECT_EQ(Count(withTray.ticket, "@PJL SET MEDIATYPE=NOSET\r\n"), 1u) << withTray.ticket;
    const std::string line = "[Job " + std::to_string(withTray.id) +
                             "] \\\"media-type=stationery-fine\\\" gives way to the media type of tray-3 (auto)";
    const std::string log = LogHolding({line});
    EXPECT_NE(log.find(line), std::string::npos) << s_scheduler->Log();

    const Job withoutTray = Print({"-o", "media-type=stationery-fine"});
    ASSERT_TRUE(withoutTray.problem.empty()) << withoutTray.problem;
    EXPECT_EQ(Count(withoutTray.ticket, "@PJL SET MEDIASOURCE=AUTO\r\n"), 1u) << withoutTray.ticket;
    EXPECT_EQ(Count(withoutTray.ticket, "@PJL SET MEDIATYPE=BOND\r\n"), 1u) << withoutTray.ticket;
}

// A job that carries the settings dialog's record is printed as the record says.
TEST_F(LpJobOptions, TheRecordOfTheSettingsDialogWins)
{
    std::vector<std::string> arguments = RecordPieceOptions();
    for (const char* option : {"QXStaple=1Staple(Left)", "sides=one-sided", "finishings=5"}) {
        arguments.push_back("-o");
        arguments.push_back(option);
    }
    const Job job = Print(arguments);
    ASSERT_TRUE(job.problem.empty()) << job.problem;
    EXPECT_EQ(Count(job.ticket, "@PJL SET FINISH=NONE\r\n"), 1u) << job.ticket;
    EXPECT_EQ(Count(job.ticket, "@PJL SET PUNCH=OFF\r\n"), 1u);
    EXPECT_EQ(Count(job.ticket, "@PJL SET DUPLEX=ON\r\n"), 1u);
}
