/*
 * Plays the host against PdProcessJobData and checks the helpers that read lines, prefixes and PJL
 * headers. A job is a series of calls that share one info vector: the status bytes a call leaves
 * there tell the next one where to go on, and each answer is either job data to send or a range of
 * the file to copy. The expected output is mostly built with the same merge, comment and overwrite
 * functions the records go through elsewhere, so these tests fix which pieces come in which order
 * rather than the wording inside them. Unless a test fills m_driverData, the expected record is
 * the default one.
 */
#include "app_model/plix/job_file_processing.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/plix/plix_model_functions.h"
#include "app_model/plix/ppd_lookup.h"
#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_merge.h"
#include "core/postscript/job_settings_comments.h"
#include "core/postscript/setup_code.h"
#include "core/ppd/ppd_option_codes.h"
#include "platform/user_name.h"
#include "tests/support/preference_folders_test.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"
#include "util/text/utf8_converter.h"

namespace {

constexpr char sc_uel[] = "\x1b%-12345X";

std::wstring Wide(const std::string& text)
{
    return TlUtf8Converter(text.c_str()).wc_str();
}

// The host's side of the job processing: sends what each answer gives, copies each range, and
// stops at completion, failure or after too many calls.
struct HostRun {
    std::string output;
    std::vector<PdJobDataStatus_e> statuses;
    // Carried from call to call; clearing it would start the job again from its header.
    std::vector<unsigned char> info;
};

class JobFileProcessingTest : public PreferenceFoldersTest {
protected:
    std::wstring Write(const std::string& name, const std::string& content) { return Wide(WriteFile(name, content)); }

    PdJobDataStatus_e Call(const std::wstring& file, std::vector<unsigned char>& info, PdJobDataRange& range,
                           std::vector<unsigned char>& jobData, const PlixData* plix)
    {
        // Cleared so that what a test finds afterwards came from this call. The range is left as
        // it is, which lets a test see whether the call touched it.
        jobData.clear();
        return PdProcessJobData(file.c_str(), m_driverData, range, jobData, info, plix);
    }

    HostRun RunHost(const std::wstring& file, const std::string& content, const PlixData* plix)
    {
        HostRun run;
        // The limit turns a job that does not complete into a failed check on the last status
        // instead of an endless loop.
        for (int call = 0; call < 50; ++call) {
            // -1 stands for no range given. An answer that sets neither job data nor range then
            // adds nothing to the output, as when a piece of the file is skipped.
            PdJobDataRange range{-1, -1};
            std::vector<unsigned char> jobData;
            const PdJobDataStatus_e status = Call(file, run.info, range, jobData, plix);
            run.statuses.push_back(status);
            if (status == PdJobDataStatus_Failed)
                break;
            // Job data goes before the range: when a call fills it, the range is not looked at.
            if (!jobData.empty())
                run.output.append(jobData.begin(), jobData.end());
            else if (range.first >= 0 && range.last >= range.first)
                run.output += content.substr(static_cast<std::size_t>(range.first),
                                             static_cast<std::size_t>(range.last - range.first + 1));
            if (status == PdJobDataStatus_Complete)
                break;
        }
        return run;
    }

    static PdJobDataStatus StatusOf(const std::vector<unsigned char>& info)
    {
        PdJobDataStatus status;
        // A failed read marks the test as failed but does not end it; the caller then goes on with
        // the status as Read left it.
        EXPECT_TRUE(status.Read(info));
        return status;
    }

    // The header expected in front of a job: default record, current user, no job name. The tests
    // vary just the job's own PJL, the ticket language and the job type.
    static std::string Merged(const std::string& pjl, PdJobTicketLanguage_e language, PjlParser::JobType_e type)
    {
        return PdGetMergedPjlSettings(PdGetCoreDefaults(), pjl, TlGetUserName().c_str(), "", nullptr, language, type,
                                      PdSetupCodeMode_JobFile);
    }

    std::vector<unsigned char> m_driverData;
    // Built anew for each test, so a model or job name set in one does not reach the next.
    PlixData m_plix = [] {
        PlixData plix;
        plix.size = PlixData::SizeOf();
        return plix;
    }();
};

TEST_F(JobFileProcessingTest, PdfWithoutPjlGetsTheMergedHeaderTheWholeFileAndTheExitLanguage)
{
    const std::string content = "%PDF-1.4\nsome pdf body\n%%EOF\n";
    const std::wstring file = Write("REPORT.PDF", content);
    std::vector<unsigned char> info;
    // Values the function would hardly produce for this file, so the check after the first call
    // can tell an untouched range from one that was set.
    PdJobDataRange range{7, 9};
    std::vector<unsigned char> jobData;

    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()), Merged("", PdJobTicketLanguage_Other, PjlParser::JobType_Pdf));
    EXPECT_EQ(range.first, 7);  // a path that gives job data leaves the range alone
    ASSERT_EQ(info.size(), sc_processJobDataInfoSize);
    const PdJobDataStatus header = StatusOf(info);
    EXPECT_EQ(header.jobType, PjlParser::JobType_Pdf);
    EXPECT_EQ(header.ticketLanguage, PdJobTicketLanguage_Other);
    EXPECT_FALSE(header.hasPjl);

    // The same call again: only the status in info has changed, and that moves the job on to its
    // file range.
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_TRUE(jobData.empty());
    EXPECT_EQ(range.first, 0);
    EXPECT_EQ(range.last, static_cast<std::int64_t>(content.size()) - 1);

    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_Complete);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()), sc_uel);
    // The last answer repeats: the status does not move any more.
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_Complete);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()), sc_uel);
}

TEST_F(JobFileProcessingTest, OwnPjlWithoutPostScriptIsCopiedFromBehindItsHeaderAndEndsWithIt)
{
    const std::string header = std::string(sc_uel) + "@PJL JOB NAME=\"x\"\r\n@PJL SET COPIES=3\r\n@PJL ENTER LANGUAGE = PCL\r\n";
    // The literal is split after \x1b because 'E' is a hex digit and would be read into the
    // escape. The length 17 is given because the text holds a zero byte, where a string built from
    // the literal alone would stop; it also takes in the literal's own terminator.
    const std::string body = std::string("\x1b" "E binary\0data\r\n", 17) + std::string(sc_uel) + "@PJL EOJ\r\n";
    const std::string content = header + body;
    const std::wstring file = Write("job.pcl", content);
    std::vector<unsigned char> info;
    PdJobDataRange range;
    std::vector<unsigned char> jobData;

    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()), Merged(header, PdJobTicketLanguage_Other, PjlParser::JobType_Pcl));
    EXPECT_TRUE(StatusOf(info).hasPjl);
    // Two calls are enough here: the range runs to the end of the file, whose own exit sequence is
    // copied along, so none is added.
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_Complete);
    EXPECT_TRUE(jobData.empty());
    EXPECT_EQ(range.first, static_cast<std::int64_t>(header.size()));
    EXPECT_EQ(range.last, static_cast<std::int64_t>(content.size()) - 1);
}

TEST_F(JobFileProcessingTest, JobTypeFollowsContentThenExtension)
{
    struct Case {
        const char* name;
        std::string content;
        PjlParser::JobType_e type;
    };
    // A start of "%!PS" wins over the extension, as "actually_ps.pdf" shows. Otherwise the last
    // extension decides, in any case of letters: "doc.pdf.txt" stays unknown although its content
    // starts with "%PDF", and the same "PK" is one type as .zip and another as .xps.
    const Case cases[] = {
        {"noextension", "plain bytes\n", PjlParser::JobType_Unknown},
        {"photo.JpEg", "\xff\xd8\xff\n", PjlParser::JobType_Jpeg},
        {"scan.tif", "II*\n", PjlParser::JobType_Tiff},
        {"book.zip", "PK\n", PjlParser::JobType_Ppml},
        {"doc.xps", "PK\n", PjlParser::JobType_Xps},
        {"doc.pdf.txt", "%PDF\n", PjlParser::JobType_Unknown},
        {"page.EPS", "%!PS-Adobe-3.0 EPSF\n", PjlParser::JobType_PostScript},
        {"actually_ps.pdf", "%!PS-Adobe-3.0\n%%EOF\n", PjlParser::JobType_PostScript},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring file = Write(c.name, c.content);
        std::vector<unsigned char> info;
        PdJobDataRange range;
        std::vector<unsigned char> jobData;
        ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
        EXPECT_EQ(StatusOf(info).jobType, c.type);
        // Even the PostScript cases expect this language, since none of them carries the settings
        // comments.
        EXPECT_EQ(StatusOf(info).ticketLanguage, PdJobTicketLanguage_Other);
    }
}

// A PostScript job as the driver wrote it: the comments of `embedded`, then its setup with the old
// overwrite block (when asked for), then a page.
std::string CommentedJob(const PdCoreData& embedded, bool withOverwrites, std::string& before)
{
    // A title longer than the reader's chunks: only the starts of lines decide their kind.
    before = "%!PS-Adobe-3.0\r\n%%Title: " + std::string(5000, 't') + "\r\n%%Creator: host\r\n";
    // The text in front of the comments is also handed back through before, as the expected output
    // needs it as a piece of its own.
    std::string job = before + PdGetCommentsCode(embedded) + "%%EndComments\r\n%%BeginSetup\r\n";
    if (withOverwrites)
        job += "%%Begin Plugin - Overwrites\r\nold setup\r\nold overwrites\r\n%%End Plugin - Overwrites\r\n";
    job += "%%BeginFeature: *PageSize A4\r\n<</PageSize [595 842]>> setpagedevice\r\n%%EndFeature\r\n"
           "%%EndSetup\r\n%%Page: 1 1\r\nshowpage\r\n%%EOF\r\n";
    return job;
}

TEST_F(JobFileProcessingTest, CommentsAndOverwritesAreReplacedOnceAndTheRestCopied)
{
    PdCoreData embedded = PdGetCoreDefaults();
    // The job itself asks for 7 copies while the expected output is made from the default record.
    // The test would fail if the job's old comments were kept or used.
    embedded.Member<DtNumCopies>().SetVal(7);
    std::string before;
    const std::string content = CommentedJob(embedded, true, before);
    const std::wstring file = Write("job.ps", content);

    const HostRun run = RunHost(file, content, &m_plix);
    ASSERT_EQ(run.statuses.back(), PdJobDataStatus_Complete);
    const PdCoreData& record = PdGetCoreDefaults();
    const std::string expected =
        Merged("", PdJobTicketLanguage_PostScript, PjlParser::JobType_PostScript) + before + PdGetCommentsCode(record) +
        "%%EndComments\r\n%%BeginSetup\r\n" + GetPluginOverwrites(record, std::wstring()) +
        content.substr(content.find("%%BeginFeature: *PageSize")) + sc_uel;
    EXPECT_EQ(run.output, expected);
    // One call per piece: header, leading range, comments, description skipped, range, block,
    // rest, exit language.
    EXPECT_EQ(run.statuses.size(), 8U);
}

TEST_F(JobFileProcessingTest, WithoutAnOverwriteBlockTheBlockGoesInFrontOfThePageSizeFeature)
{
    std::string before;
    const std::string content = CommentedJob(PdGetCoreDefaults(), false, before);
    const std::wstring file = Write("job.ps", content);
    const HostRun run = RunHost(file, content, &m_plix);
    ASSERT_EQ(run.statuses.back(), PdJobDataStatus_Complete);
    const std::string block = GetPluginOverwrites(PdGetCoreDefaults(), std::wstring());
    const std::size_t at = run.output.find(block);
    // Ends the test when the block is missing, since the checks below calculate with its position.
    ASSERT_NE(at, std::string::npos);
    // The 25 characters right behind the block have to be the start of the feature, with nothing
    // between them.
    EXPECT_EQ(run.output.compare(at + block.size(), 25, "%%BeginFeature: *PageSize"), 0);
    // The search begins one character on, past the marker the block itself opens with, so it would
    // find only a second block.
    EXPECT_EQ(run.output.find("%%Begin Plugin - Overwrites", at + 1), std::string::npos);
}

TEST_F(JobFileProcessingTest, TheQueuesModelPpdGivesTheOverwriteCodes)
{
    // The first of the default record's PPD choices, with a code of its own in the model's PPD.
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(PdGetCoreDefaults(), pairs, nullptr);
    auto pair = pairs.begin();
    // Steps over the page-size options and empty keywords, so the marker code belongs to some
    // other option the default record sets.
    while (pair != pairs.end() && (pair->first == "PageSize" || pair->first == "PageRegion" || pair->first.empty()))
        ++pair;
    ASSERT_NE(pair, pairs.end());
    const std::string ppd = "*PPD-Adobe: \"4.3\"\n*OpenUI *" + pair->first + "/Option: PickOne\n*" + pair->first + " " +
                            pair->second + "/Choice: \"(marker-code) print\"\n*CloseUI: *" + pair->first + "\n";
    // The file name has to be one that the supported-model table lists for the model name set
    // below; with another name the lookup finds no PPD.
    WriteWholeFile(m_folder.Path() + "/QAVX7700J.ppd", ppd);
    // The folder is process-wide, so the former one is kept and put back before the check. The
    // slash is added because folder and file name are simply joined.
    const std::wstring previous = PdSetModelPpdFolder(Wide(m_folder.Path() + "/"));
    m_plix.modelName = L"ORVANTI Dravopress X7500 RX-310";

    std::string before;
    const std::string content = CommentedJob(PdGetCoreDefaults(), true, before);
    const HostRun run = RunHost(Write("job.ps", content), content, &m_plix);
    PdSetModelPpdFolder(previous);
    EXPECT_NE(run.output.find("(marker-code) print"), std::string::npos);
}

TEST_F(JobFileProcessingTest, PostScriptWithTheCommentNeedsACallerRecord)
{
    std::string before;
    const std::string content = CommentedJob(PdGetCoreDefaults(), true, before);
    const std::wstring file = Write("job.ps", content);
    std::vector<unsigned char> info;
    PdJobDataRange range;
    std::vector<unsigned char> jobData;
    // The first call gives just the merged header and manages without a caller record. The second
    // one reaches the comments and fails.
    ASSERT_EQ(Call(file, info, range, jobData, nullptr), PdJobDataStatus_More);
    EXPECT_EQ(Call(file, info, range, jobData, nullptr), PdJobDataStatus_Failed);
}

TEST_F(JobFileProcessingTest, ACommentBeyondTheFirstMebibyteIsNotSeen)
{
    std::string content = "%!PS-Adobe-3.0\r\n";
    // Filler is added until at least 0x100000 bytes, 1,048,576, stand in front of the comments.
    // The job then counts as PostScript without them: header, unchanged content and exit sequence.
    while (content.size() < 0x100000)
        content += "% filler line to push the comment out of the scanned part of the job\r\n";
    content += PdGetCommentsCode(PdGetCoreDefaults()) + "%%EOF\r\n";
    const std::wstring file = Write("big.ps", content);
    const HostRun run = RunHost(file, content, &m_plix);
    EXPECT_EQ(StatusOf(run.info).ticketLanguage, PdJobTicketLanguage_Other);
    EXPECT_EQ(run.output, Merged("", PdJobTicketLanguage_Other, PjlParser::JobType_PostScript) + content + sc_uel);
}

TEST_F(JobFileProcessingTest, AStatusOfAnotherSizeStartsAnewAndBadStatusesFail)
{
    const std::string content = "%PDF-1.4\n%%EOF\n";
    const std::wstring file = Write("a.pdf", content);
    PdJobDataRange range;
    std::vector<unsigned char> jobData;

    // One byte short and filled with a value other than zero. The call has to ignore these bytes,
    // answer as a first call and leave a status of full size.
    std::vector<unsigned char> shortInfo(sc_processJobDataInfoSize - 1, 0xAB);
    ASSERT_EQ(Call(file, shortInfo, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()), Merged("", PdJobTicketLanguage_Other, PjlParser::JobType_Pdf));
    ASSERT_EQ(shortInfo.size(), sc_processJobDataInfoSize);

    struct Case {
        const char* what;
        std::int64_t position;
        std::int32_t state;
    };
    // Each case spoils one field: the bad positions go with state 2, the bad states with position
    // 0. A failure can then be traced to the field named in the case.
    const Case cases[] = {{"beyond the end", static_cast<std::int64_t>(content.size()) + 1, 2},
                          {"negative", -1, 2},
                          {"unknown state", 0, 4},
                          {"negative state", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the status the successful call above left, so the fields not overwritten
        // here are good ones.
        PdJobDataStatus status = StatusOf(shortInfo);
        status.position = c.position;
        status.state = c.state;
        std::vector<unsigned char> info;
        status.Write(info);
        // Kept to show that a refused status comes back byte for byte and is not reset or moved
        // on.
        const std::vector<unsigned char> sent = info;
        EXPECT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_Failed);
        EXPECT_EQ(info, sent);
    }
}

TEST_F(JobFileProcessingTest, AFileThatCannotBeReadFailsAndLeavesTheStatus)
{
    // A status of this size would be replaced by a new one if the file could be read. Here it must
    // stay, so the file has to be read before the status is written.
    std::vector<unsigned char> info(sc_processJobDataInfoSize - 1, 0x5A);
    const std::vector<unsigned char> sent = info;
    PdJobDataRange range;
    std::vector<unsigned char> jobData;
    // The second path is the folder itself. It exists, so a check for existence alone would not
    // catch it.
    for (const std::wstring& file : {Wide(m_folder.Path() + "/missing.pdf"), Wide(m_folder.Path())}) {
        EXPECT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_Failed);
        EXPECT_EQ(info, sent);
    }
    EXPECT_EQ(PdProcessJobData(nullptr, m_driverData, range, jobData, info, &m_plix), PdJobDataStatus_Failed);
}

TEST_F(JobFileProcessingTest, TheHostsSettingsTextMakesTheRecordOfTheJob)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(5);
    // The record takes the way a host's settings take, as text with its NUL, and is read back
    // inside the call.
    m_driverData = PdSettingsTextBytes(record);
    const std::string content = "%PDF-1.4\n%%EOF\n";
    const std::wstring file = Write("a.pdf", content);
    std::vector<unsigned char> info;
    PdJobDataRange range;
    std::vector<unsigned char> jobData;
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(StatusOf(info).record.Member<DtNumCopies>().Val(), 5);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()),
              PdGetMergedPjlSettings(StatusOf(info).record, "", TlGetUserName().c_str(), "", nullptr,
                                     PdJobTicketLanguage_Other, PjlParser::JobType_Pdf, PdSetupCodeMode_JobFile));
    // Later calls take the record from the status, not from the text.
    m_driverData.clear();
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(StatusOf(info).record.Member<DtNumCopies>().Val(), 5);
}

TEST_F(JobFileProcessingTest, TheJobNameComesFromTheCallerRecordOnly)
{
    const std::string header = std::string(sc_uel) + "@PJL JOB NAME=\"own\"\r\n@PJL SET JOBNAME=\"own\"\r\n@PJL ENTER LANGUAGE = PDF\r\n";
    const std::wstring file = Write("a.pdf", header + "%PDF-1.4\n");
    // The file's header names the job "own" twice. The expected header is merged from that same
    // PJL but with this name, so the caller's name has to be the one passed on.
    m_plix.jobName = L"Host Job";
    std::vector<unsigned char> info;
    PdJobDataRange range;
    std::vector<unsigned char> jobData;
    ASSERT_EQ(Call(file, info, range, jobData, &m_plix), PdJobDataStatus_More);
    EXPECT_EQ(std::string(jobData.begin(), jobData.end()),
              PdGetMergedPjlSettings(PdGetCoreDefaults(), header, TlGetUserName().c_str(), "Host Job", nullptr,
                                     PdJobTicketLanguage_Other, PjlParser::JobType_Pdf, PdSetupCodeMode_JobFile));
}

class LineReaderTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines(const std::string& content)
    {
        const std::string path = m_folder.Path() + "/lines";
        WriteWholeFile(path, content);
        PdJobFileStream stream(Wide(path).c_str());
        std::vector<std::string> lines;
        // An empty vector means the end of the file. A blank line does not stop the loop, because
        // it still holds its end characters.
        for (std::vector<unsigned char> line = ReadLine(stream); !line.empty(); line = ReadLine(stream))
            lines.emplace_back(line.begin(), line.end());
        return lines;
    }
    TempFolder m_folder;
};

TEST_F(LineReaderTest, EachLineKeepsItsEndAndACrLfPairIsOneEnd)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (L{"a\r\n", "b\n", "c\r", "d"}));
    // Two end characters in a row are taken as one end, equal ones too. "a" keeps both its LFs, so
    // no blank line is reported, and "b\r\r\n" gives "b\r\r" and then "\n".
    EXPECT_EQ(Lines("a\n\nb\r\r\n"), (L{"a\n\n", "b\r\r", "\n"}));
    EXPECT_EQ(Lines(""), L{});
    // A CR LF split by the reader's chunks, and lines in the last 2 KiB of the file.
    const std::string longLine(2047, 'x');
    // 2047 characters and the CR fill 2048 bytes, so the LF is the first byte of the next 2 KiB
    // and still has to join its line.
    EXPECT_EQ(Lines(longLine + "\r\nend\r\n"), (L{longLine + "\r\n", "end\r\n"}));
    const std::string longer(5000, 'y');
    // 5000 bytes reach over more than two pieces of 2 KiB; the line must come back in one, and the
    // last line without an end as it stands.
    EXPECT_EQ(Lines(longer + "\r\n" + "tail"), (L{longer + "\r\n", "tail"}));
}

TEST(StartsWithTest, ComparesTheLeadingBytes)
{
    const std::vector<unsigned char> line = {'%', '%', '+', ' ', 'x'};
    EXPECT_TRUE(StartsWith(line, "%%+"));
    EXPECT_TRUE(StartsWith(line, ""));
    // Six characters against a line of five: a prefix longer than the line does not match,
    // although the first five bytes agree.
    EXPECT_FALSE(StartsWith(line, "%%+ xy"));
    EXPECT_FALSE(StartsWith(line, nullptr));
    EXPECT_FALSE(StartsWith({}, "%"));
}

TEST_F(LineReaderTest, PjlHeaderRunsThroughEnterLanguageAndStopsAtNul)
{
    const std::string path = m_folder.Path() + "/job";
    // The zero byte is added as a string of its own, since a literal would end there.
    WriteWholeFile(path, std::string(sc_uel) + "@PJL JOB\r\n@PJL SET X=\"a" + std::string(1, '\0') +
                             "b\"\r\n@PJL ENTER LANGUAGE = PDF\r\n%PDF\n");
    // The NUL cuts only its own line: the rest, b"\r\n, is lost, and the next line follows
    // directly. The line after ENTER LANGUAGE is no longer part of the header.
    EXPECT_EQ(GetPjlCode(Wide(path).c_str()), std::string(sc_uel) + "@PJL JOB\r\n@PJL SET X=\"a@PJL ENTER LANGUAGE = PDF\r\n");
    // The header counts only at the very start of the file; here the exit sequence comes on the
    // second line and gives nothing.
    WriteWholeFile(path, "%PDF\n" + std::string(sc_uel) + "@PJL\r\n");
    EXPECT_EQ(GetPjlCode(Wide(path).c_str()), "");
    WriteWholeFile(path, std::string(sc_uel) + "@PJL JOB\r\n");
    // Without an ENTER LANGUAGE line the header ends with the file, and what was read is still
    // returned.
    EXPECT_EQ(GetPjlCode(Wide(path).c_str()), std::string(sc_uel) + "@PJL JOB\r\n");
    // A missing file gives the same empty text as a file without a header, so callers cannot tell
    // the two apart by it.
    EXPECT_EQ(GetPjlCode((Wide(path) + L".missing").c_str()), "");
}

}  // namespace
