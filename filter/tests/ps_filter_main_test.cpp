// The built ps_filter program, run as the print system runs it: arguments, options, PPD in the
// environment, the job from a file or standard input.

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "tests/jobs/generated_jobs.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"
#include "util/crypto/sha256.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const std::string sc_samples = PD_FILTER_SAMPLES_DIR;
const std::string sc_samplePpd = sc_samples + "/dravopress_x7700_sample.ppd";
const std::string sc_sampleJob = sc_samples + "/sample_job.ps";
const std::string sc_fixtures = PD_FILTER_FIXTURES_DIR;

struct FilterRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program with the given arguments after the program name; `stdinPath` feeds standard
// input. The PPD variable is set only when a path is given.
FilterRun RunFilter(const std::vector<std::string>& arguments, const std::string& ppd = sc_samplePpd,
              const std::string& stdinPath = "/dev/null")
{
    char outPath[] = "/tmp/ps_filter_out_XXXXXX";
    char errPath[] = "/tmp/ps_filter_err_XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    close(outFd);
    close(errFd);

    std::vector<std::string> args = {PD_PS_FILTER_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
    if (!ppd.empty())
        env.push_back("PPD=" + ppd);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath, O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath, O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    FilterRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = ReadFile(outPath);
    run.errors = ReadFile(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

FilterRun PrintSample(const std::string& options, const std::string& ppd = sc_samplePpd)
{
    return RunFilter({"1", "alice", "Sample job", "1", options, sc_sampleJob}, ppd);
}

// The record as the print dialog stores it: Base64 in pieces of 255 characters, "S_PCD%04i".
std::string RecordOptions(const PdCoreData& record, bool reversed = false)
{
    const std::string text = TlBase64Encode(record.GetImage(), sizeof(PdCoreData));
    std::vector<std::string> pieces;
    for (std::size_t start = 0, n = 0; start < text.size(); start += 255, ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "S_PCD%04zu", n);
        pieces.push_back(std::string(name) + "=" + text.substr(start, 255));
    }
    if (reversed)
        std::reverse(pieces.begin(), pieces.end());
    std::string options;
    for (const std::string& piece : pieces)
        options += piece + " ";
    return options;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The filter replaced the job's duplex block because its own settings changed duplex to off.
const char* const sc_duplexOffReplaced = "mark {\n%%BeginFeature: *QXDuplex False\n";

TEST(PsFilterProgramTest, ArgumentsAndExitCodes)
{
    FilterRun run = RunFilter({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "R2.0.129\n");

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"1", "alice"}, {"1", "alice", "title", "1", "a=b", "file", "extra"},
          {"1", "alice", "title", "1", ""}, {"1", "alice", "title", "1", "a=b", "/nonexistent/job.ps"}}) {
        run = RunFilter(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.size();
        EXPECT_EQ(run.output, "") << arguments.size();
    }
}

TEST(PsFilterProgramTest, JobFromStandardInputGetsTicketAndSetup)
{
    const FilterRun run = RunFilter({"7", "bob", "From stdin", "1", "media=A4"}, sc_samplePpd, sc_sampleJob);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.rfind("\x1b%-12345X@PJL\n", 0), 0u);
    EXPECT_TRUE(Contains(run.output, "@PJL SET USERNAME=\"bob\"\r\n"));
    EXPECT_TRUE(Contains(run.output, "@PJL SET JOBNAME=\"From stdin\"\r\n"));
    EXPECT_TRUE(Contains(run.output, "@PJL ENTER LANGUAGE = POSTSCRIPT\n%!PS-Adobe-3.0\n"));
    EXPECT_TRUE(Contains(run.output, "%%TALMO-JobSettings: "));
    EXPECT_TRUE(Contains(run.output, "%%BeginSetup\n"));
    EXPECT_TRUE(Contains(run.output, "userdict /TLOVFeatures known not"));
    const std::string ending = "%%EOF\n\n\x1b%-12345X";
    ASSERT_GT(run.output.size(), ending.size());
    EXPECT_EQ(run.output.substr(run.output.size() - ending.size()), ending);
}

TEST(PsFilterProgramTest, Orientation)
{
    struct Case {
        const char* options;
        const char* line;
    };
    const Case cases[] = {
        // The print system hands the options over sorted by name, so this landscape comes later.
        {"com.apple.print.PageFormat.PMOrientation=3 landscape", "@PJL SET ORIENTATION=LANDSCAPE\r\n"},
        {"PMOrientation=3", "@PJL SET ORIENTATION=PORTRAIT\r\n"},
        {"PMOrientation=2", "@PJL SET ORIENTATION=LANDSCAPE\r\n"},
        {"orientation-requested=5", "@PJL SET ORIENTATION=LANDSCAPE\r\n"},
        {"orientation-requested=3", "@PJL SET ORIENTATION=PORTRAIT\r\n"},
        {"sides=one-sided", "@PJL SET ORIENTATION=PORTRAIT\r\n"},
    };
    for (const Case& c : cases) {
        const FilterRun run = PrintSample(c.options);
        ASSERT_EQ(run.exitCode, 0) << c.options;
        EXPECT_TRUE(Contains(run.output, c.line)) << c.options;
    }
}

TEST(PsFilterProgramTest, MediaSelectsNamedOrCustomSize)
{
    struct Case {
        const char* media;
        const char* setup;
    };
    const Case cases[] = {
        {"media=Custom.210x297mm", "/HiResPageSize [210000 297000] put"},
        {"media=Custom.612x792", "/HiResPageSize [215900 279400] put"},
        {"media=Letter,Custom.210x297mm", "/HiResPageSizePpdPt undef"},
        {"media=Custom.100x150MM", "/HiResPageSizePpdPt undef"},
    };
    for (const Case& c : cases) {
        const FilterRun run = PrintSample(c.media);
        ASSERT_EQ(run.exitCode, 0) << c.media;
        EXPECT_TRUE(Contains(run.output, c.setup)) << c.media;
    }
}

// The PJL job ticket of a run: every line from the first "@PJL" up to the change of language.
std::string TicketOf(const std::string& output)
{
    const std::string::size_type start = output.find("@PJL");
    const std::string::size_type end = output.find("@PJL ENTER LANGUAGE");
    return start == std::string::npos || end == std::string::npos ? std::string() : output.substr(start, end - start);
}

TEST(PsFilterProgramTest, MediaOfNoWidthOrHeightMatchesNothing)
{
    // A side that converts to no length is no paper: the item fails like one that matches
    // nothing, so the record keeps its page size (A4) or a later item is taken.
    const FilterRun reference = PrintSample("media=A4");
    ASSERT_EQ(reference.exitCode, 0);
    for (const char* media : {"media=Custom.0x0", "media=Custom.-00x300mm", "media=Custom.0.0001x300mm"}) {
        const FilterRun run = PrintSample(media);
        ASSERT_EQ(run.exitCode, 0) << media;
        EXPECT_TRUE(Contains(run.output, "/HiResPageSize [210000 297000] put")) << media;
        EXPECT_TRUE(Contains(run.output, "/HiResPageSizePpdPt undef")) << media;
        EXPECT_FALSE(Contains(run.output, "/HiResPageSize [0 ")) << media;
        EXPECT_EQ(TicketOf(run.output), TicketOf(reference.output)) << media;
    }

    const FilterRun later = PrintSample("media=Custom.0x300mm,Custom.100x150mm");
    ASSERT_EQ(later.exitCode, 0);
    EXPECT_TRUE(Contains(later.output, "/HiResPageSize [100000 150000] put"));
    EXPECT_TRUE(Contains(later.output, "/HiResPageSizePpdPt [283."));
    EXPECT_FALSE(TicketOf(later.output).empty());
}

TEST(PsFilterProgramTest, QueueDefaultDuplexAppliesOnlyToRecordsNotYetCompleted)
{
    // The sample PPD defaults to one-sided; the default record is two-sided.
    FilterRun run = PrintSample("media=A4");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=OFF\r\n"));
    EXPECT_TRUE(Contains(run.output, sc_duplexOffReplaced));

    PdCoreData completed = PdGetCoreDefaults();
    completed.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    run = PrintSample(RecordOptions(completed));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=ON\r\n"));
    EXPECT_FALSE(Contains(run.output, sc_duplexOffReplaced));

    // Pieces in any order decode the same.
    run = PrintSample(RecordOptions(completed, true));
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=ON\r\n"));

    // Without a PPD nothing is marked and nothing replaced.
    run = PrintSample("media=A4", "");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=ON\r\n"));
    EXPECT_FALSE(Contains(run.output, "mark {"));
}

// A job without the settings dialog's record, as any other print dialog or lp sends it: its
// options of the driver and its standard attributes go into the record and so into the ticket and
// the setup; what the record cannot take is named in the job's messages and never fails the job.
TEST(PsFilterProgramTest, AJobWithoutTheRecordTakesItsOptionsIntoOne)
{
    FilterRun run = PrintSample("QXStaple=1Staple(Left) media=A5 job-uuid=urn:uuid:1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.output, "@PJL SET FINISH=LEFT1POINT\r\n"));
    EXPECT_TRUE(Contains(run.output, "%%BeginFeature: *QXStaple 1Staple(Left)\nuserdict /TLOVStaple (1Staple(Left)) put"));
    EXPECT_TRUE(Contains(run.output, "/HiResPageSize [148000 210000] put"));
    EXPECT_EQ(run.errors, "");

    run = PrintSample("sides=two-sided-short-edge finishings=5");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=ON\r\n"));
    EXPECT_TRUE(Contains(run.output, "@PJL SET BINDING=TOP\r\n"));
    EXPECT_TRUE(Contains(run.output, "@PJL SET PUNCH=ON\r\n"));

    run = PrintSample("QXStaple=Bogus finishings=12");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET FINISH=NONE\r\n"));
    EXPECT_EQ(run.errors, "INFO: The printer offers no \"QXStaple=Bogus\"; the job goes without it\n"
                          "INFO: The printer offers no \"finishings=bale\"; the job goes without it\n");
}

// What the print system's own PostScript filter made of a job for two copies: the ticket asks
// for them, the PostScript for one set, and the job ends with the closing sequence alone.
TEST(PsFilterProgramTest, CopiesAreAskedForOnceAndNothingStandsBeforeTheClosing)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string job = folder.Path() + "/prepared.ps";
    WriteWholeFile(job, "%!PS-Adobe-3.0\n%%Requirements: numcopies(2)\n%RBINumCopies: 2\n%%EndComments\n"
                        "%%BeginSetup\n%RBIBeginNonPPDFeature: *NumCopies 2\n"
                        "2/languagelevel where{pop languagelevel 2 ge}{false}ifelse\n"
                        "{1 dict begin/NumCopies exch def currentdict end setpagedevice}\n"
                        "{userdict/#copies 3 -1 roll put}ifelse\n%RBIEndNonPPDFeature\n%%EndSetup\n"
                        "%%Page: 1 1\nshowpage\n%%Trailer\n%%EOF\n\x04");
    const FilterRun run = RunFilter({"7", "alice", "Copies", "2", "job-uuid=urn:uuid:2", job});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.output, "@PJL SET QTY=2\r\n"));
    EXPECT_FALSE(Contains(run.output, "/NumCopies"));
    EXPECT_FALSE(Contains(run.output, "#copies"));
    const std::string end = "%%EOF\n\n\x1b%-12345X";
    ASSERT_GE(run.output.size(), end.size());
    EXPECT_EQ(run.output.substr(run.output.size() - end.size()), end);
}

TEST(PsFilterProgramTest, RecordsOfAnotherLayoutOrLengthGiveTheDefaults)
{
    PdCoreData older = PdGetCoreDefaults();
    older.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    older.SetVersion(older.GetVersion() ^ 1u);
    FilterRun run = PrintSample(RecordOptions(older));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=OFF\r\n"));  // defaults, so the queue's duplex applies

    std::string cut = RecordOptions(PdGetCoreDefaults());
    cut.erase(cut.rfind("S_PCD"));  // the last piece is missing
    run = PrintSample(cut);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET DUPLEX=OFF\r\n"));
}

TEST(PsFilterProgramTest, ControlBytesOfTheJobNameNeverReachTheTicket)
{
    const FilterRun run = RunFilter({"1", "alice", "title", "1", "PMJobName=\"a\x1b%-12345X\"", sc_sampleJob});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Contains(run.output, "@PJL SET JOBNAME=\"a%-12345X\"\r\n"));
}

TEST(PsFilterProgramTest, AJobThatCannotBeReadFailsTheJob)
{
    // A folder opens like a file and fails on the first read, named as the job file or given as
    // standard input. What was read (nothing) still goes out closed, as an empty job would.
    const std::vector<std::string> arguments = {"1", "alice", "title", "1", "media=A4"};
    std::vector<std::string> withEmptyFile = arguments;
    withEmptyFile.push_back("/dev/null");
    const FilterRun empty = RunFilter(withEmptyFile);
    ASSERT_EQ(empty.exitCode, 0) << empty.errors;
    EXPECT_FALSE(Contains(empty.errors, "ERROR:")) << empty.errors;
    ASSERT_EQ(empty.output.rfind("\x1b%-12345X@PJL", 0), 0u);

    std::vector<std::string> withFolder = arguments;
    withFolder.push_back(sc_samples);
    for (const FilterRun& run : {RunFilter(withFolder), RunFilter(arguments, sc_samplePpd, sc_samples)}) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.rfind("ERROR:", 0), 0u) << run.errors;
        EXPECT_EQ(run.output, empty.output);
    }
}

TEST(PsFilterProgramTest, BetweenPipesTheFilterGrowsBothAndWritesWhatItWritesToAFile)
{
    // Where the system gives no pipe of 1 MiB to this user, the filter leaves its pipes as they are.
    int probe[2];
    ASSERT_EQ(pipe(probe), 0);
    const bool allowed = fcntl(probe[0], F_SETPIPE_SZ, 1048576) >= 1048576;
    close(probe[0]);
    close(probe[1]);
    if (!allowed)
        GTEST_SKIP() << "no pipe of 1 MiB for this user";

    const std::string job = PdMakeTextJob(200);
    char jobPath[] = "/tmp/ps_filter_job_XXXXXX";
    const int jobFd = mkstemp(jobPath);
    ASSERT_GE(jobFd, 0);
    ASSERT_EQ(write(jobFd, job.data(), job.size()), static_cast<ssize_t>(job.size()));
    close(jobFd);
    const std::vector<std::string> arguments = {"1", "alice", "title", "1", "media=A4"};
    const FilterRun fromFile = RunFilter(arguments, sc_samplePpd, jobPath);
    std::remove(jobPath);

    int in[2];
    int out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const int before = fcntl(in[1], F_GETPIPE_SZ);
    std::vector<std::string> args = {PD_PS_FILTER_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string ppdVariable = "PPD=" + sc_samplePpd;
    std::string pathVariable = "PATH=/usr/bin:/bin";
    char* envp[] = {pathVariable.data(), ppdVariable.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);

    // The job goes in while the output comes out, as between filters. The job is many times the
    // pipe's first size, so the filter has begun reading, after growing its pipes, by the time
    // the last byte is in.
    int inputSize = 0;
    std::thread feeder([&] {
        for (std::size_t at = 0; at < job.size();) {
            const ssize_t written = write(in[1], job.data() + at, job.size() - at);
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
        }
        inputSize = fcntl(in[1], F_GETPIPE_SZ);
        close(in[1]);
    });
    std::string output;
    char buffer[65536];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    feeder.join();
    const int outputSize = fcntl(out[0], F_GETPIPE_SZ);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_LT(before, 1048576);
    EXPECT_GT(job.size(), 8u * static_cast<std::size_t>(before));
    EXPECT_EQ(inputSize, 1048576);
    EXPECT_EQ(outputSize, 1048576);
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_TRUE(output == fromFile.output) << output.size() << " bytes through pipes, " << fromFile.output.size()
                                           << " to a file";
}

TEST(PsFilterProgramTest, AnOutputThatRefusesBytesFailsTheJob)
{
    std::vector<std::string> args = {PD_PS_FILTER_PATH, "1", "alice", "title", "1", "media=A4", sc_sampleJob};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    char errPath[] = "/tmp/ps_filter_err_XXXXXX";
    close(mkstemp(errPath));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath, O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(errPath).rfind("ERROR:", 0), 0u);
    std::remove(errPath);
}

std::string Sha256Hex(const std::string& bytes)
{
    unsigned char digest[sc_sha256DigestSize];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return TlHexEncode(digest, sizeof digest);
}

// Lines the stream pass treats apart: carriage returns with and without line feeds, a line too long
// to be examined inside a feature block the filter replaces, and one that merely looks like a comment.
std::string LongAndOddLinesJob()
{
    const std::string hexLine = "<" + std::string(6u << 20, 'A') + ">\n";
    return "%!PS-Adobe-3.0\r\n%%Title: odd lines\r%%EndComments\r\n%%BeginSetup\n"
           "%%BeginFeature: *QXDuplex True\n" + hexLine + "<</Duplex true>> setpagedevice\n%%EndFeature\n"
           "%%BeginFeature: *PageSize A4\n<</PageSize [595 842]>> setpagedevice\n%%EndFeature\n%%EndSetup\r\n"
           "%%Page: 1 1\r0 0 moveto\r\n%%BeginSetup" + std::string(6u << 20, ' ') + "\n" + hexLine +
           "showpage\n%%Trailer\n%%EOF";
}

TEST(PsFilterProgramTest, OutputOfKnownJobsStaysTheSameByteForByte)
{
    // Digests of the whole output of jobs of every shape the stream pass meets: a job's changes to
    // how the pass reads, scans or writes must leave every byte as it was. A change of what the
    // filter writes (the ticket, the inserted code, the driver version) changes them on purpose.
    // The arguments are fixed and the default record has no tabs, whose font names follow the clock.
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string textJob = folder.Path() + "/text.ps";
    const std::string blockJob = folder.Path() + "/blocks.ps";
    const std::string oddJob = folder.Path() + "/odd.ps";
    // Several read buffers long, so lines and blocks straddle every refill.
    WriteWholeFile(textJob, PdMakeTextJob(700));
    WriteWholeFile(blockJob, PdMakeBlockJob(4u << 20));
    WriteWholeFile(oddJob, LongAndOddLinesJob());

    struct Case {
        const char* name;
        std::string job;
        bool onStandardInput;
        const char* options;
        const char* digest;
    };
    const Case cases[] = {
        {"sample", sc_sampleJob, false, "media=A4",
         "D3554F9B58015708455961C654CEC537675CCB75FB0C82E9D27742AA01850869"},
        {"sample on standard input", sc_sampleJob, true, "media=Letter landscape sides=two-sided-long-edge",
         "E34AC3DB7D1170F43D4E636368E1F10A79D18D96EAFFD1C5A07716BF93CFF924"},
        {"sample, staple", sc_sampleJob, false, "QXStaple=1Staple(Left) media=A5",
         "7688757CE29F4306A722AC01ADDE0CA1425F0F79036477D1819952800DB05B9B"},
        {"two pages", sc_fixtures + "/two_pages.ps", false, "media=A4",
         "10DB930F07A5EEEA71458B5F479BF6FEECF222CCF6C3F48DB28ACAF8375F5B67"},
        {"own page trailers", sc_fixtures + "/own_page_trailers.ps", false, "media=A4",
         "A16EC92912169E83C81E38FA28ABBD41649C1574CFB96F298A6F73F6DCC762AA"},
        {"embedded document", sc_fixtures + "/embedded_document.ps", false, "media=A4",
         "95FEA64E928B5EE3B74E6C667FB4CF52E28850C6A0A2EFA55A8FEF984CDA1D35"},
        {"text job", textJob, true, "media=A4 sides=two-sided-long-edge",
         "75981D3B710EAE0F1F7FCB52E12BF718CAA122915FA67EBAC5B84A47934279AE"},
        {"block job", blockJob, true, "media=A4 sides=two-sided-long-edge",
         "85A4E2FCDD7C46B7A23786EC6CC1BE80BD6A1C73E4C6A3E5B2E9093C7977F29C"},
        {"long and odd lines", oddJob, false, "media=A4 sides=one-sided",
         "B915702C018A3FB89351EBAD0BECBFBF7D6D85DB639FD0904FE74D4CD393A3BF"},
    };
    // The jobs carry the settings dialog's record (the default one), whose jobs the filter prints
    // as it always did: the options that name the driver's settings are left to the record.
    const std::string record = RecordOptions(PdGetCoreDefaults());
    for (const Case& c : cases) {
        const std::vector<std::string> arguments = {"42", "alice", "Golden job", "1", record + c.options};
        std::vector<std::string> withFile = arguments;
        withFile.push_back(c.job);
        const FilterRun run = c.onStandardInput ? RunFilter(arguments, sc_samplePpd, c.job) : RunFilter(withFile);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        EXPECT_EQ(Sha256Hex(run.output), c.digest) << c.name << ", " << run.output.size() << " bytes";
    }
}

}  // namespace
