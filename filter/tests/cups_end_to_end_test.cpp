// The whole filter in a real print scheduler: a cupsd of its own on a loopback port, queues whose
// PPD is made from the driver's own keywords, one with a backend of the test's own that keeps the
// bytes and one with the print system's socket backend to a printer on a loopback port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "core/ppd/known_ppd_options.h"
#include "core/record/feature_list.h"
#include "core/record/feature_traits.h"
#include "filter/tests/filter_test_records.h"
#include "tests/support/job_settings_comment.h"
#include "tests/support/loopback_printer.h"
#include "tests/support/private_cupsd.h"
#include "util/codecs/base64.h"

namespace {

const char sc_queue[] = "PdEndToEnd";
const char sc_socketQueue[] = "PdEndToEndSocket";
const char sc_title[] = "End to end sample";

// The queue's PPD: every keyword the driver knows, the default duplex and the filter line.
std::string MakePpd()
{
    std::string ppd =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PDE2E.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(E2E)\"\n"
        "*ModelName: \"End to end\"\n*ShortNickName: \"End to end\"\n*NickName: \"End to end\"\n"
        "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: CMYK\n"
        "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
        "*cupsFilter: \"application/postscript 0 ps_filter\"\n";
    PdKnownPpdOptions_t options;
    PdGetAllKnownPpdOptions(options);
    for (const auto& option : options) {
        const std::string& keyword = option.first;
        // The page sizes follow below with their dimensions; the default duplex is the queue's own.
        if (option.second.empty() || keyword == "PageSize" || keyword == "PageRegion" || keyword == "QXOpDefaultDuplex")
            continue;
        ppd += "*OpenUI *" + keyword + "/" + keyword + ": PickOne\n*Default" + keyword + ": " +
               option.second.front().second + "\n";
        for (const auto& choice : option.second)
            ppd += "*" + keyword + " " + choice.second + "/" + choice.second + ": \"% " + keyword + " " +
                   choice.second + "\"\n";
        ppd += "*CloseUI: *" + keyword + "\n";
    }
    ppd += "*OpenUI *QXOpDefaultDuplex/Default Duplex: PickOne\n*DefaultQXOpDefaultDuplex: Off\n"
           "*QXOpDefaultDuplex On/On: \"\"\n*QXOpDefaultDuplex Off/Off: \"\"\n*CloseUI: *QXOpDefaultDuplex\n";
    ppd += "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
           "*PageSize A4/A4: \"<</PageSize [595 842]>> setpagedevice\"\n"
           "*PageSize Letter/Letter: \"<</PageSize [612 792]>> setpagedevice\"\n*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n*PageRegion A4/A4: \"\"\n"
           "*PageRegion Letter/Letter: \"\"\n*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
           "*ImageableArea Letter/Letter: \"0 0 612 792\"\n"
           "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/Letter: \"612 792\"\n";
    return ppd;
}

// The record sent with the job, as print settings pieces of at most 255 characters.
int AddRecordPieces(const PdCoreData& record, int count, cups_option_t** options)
{
    const std::string text = TlBase64Encode(record.GetImage(), sizeof(PdCoreData));
    char name[16];
    for (std::size_t at = 0, piece = 1; at < text.size(); at += 255, ++piece) {
        std::snprintf(name, sizeof name, "S_PCD%04u", static_cast<unsigned int>(piece));
        count = cupsAddOption(name, text.substr(at, 255).c_str(), count, options);
    }
    return count;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A tab sheet on page 2 and a target paper size, so the ticket, the comments, the page code and
// the tab dictionary all show the record sent.
PdCoreData SampleRecord()
{
    PdCoreData record = PdTestRecordWith({PdTestTab(2, 1, 1, "Part\r\nTwo")});
    record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_A4);
    return record;
}

// Sends the sample job with its record and two copies to the queue and gives back what the
// printer got: the capture backend's bytes, or the loopback printer's for the socket queue; empty
// (with a failure) when nothing arrived.
std::string PrintSampleJob(const PdPrivateCupsd& scheduler, const char* queue, const PdLoopbackPrinter& printer)
{
    const PdCoreData record = SampleRecord();
    cups_option_t* options = nullptr;
    int count = cupsAddOption("copies", "2", 0, &options);
    count = AddRecordPieces(record, count, &options);

    http_t* http = httpConnect2("127.0.0.1", scheduler.Port(), nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr) {
        cupsFreeOptions(count, options);
        ADD_FAILURE() << "no connection to the print scheduler";
        return std::string();
    }
    const std::string resource = std::string("/printers/") + queue;
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 ("ipp://127.0.0.1:" + std::to_string(scheduler.Port()) + resource).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, sc_title);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/postscript");
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    const std::size_t received = printer.JobCount();
    ipp_t* response = cupsDoFileRequest(http, request, resource.c_str(), PD_FILTER_SAMPLES_DIR "/sample_job.ps");
    ipp_attribute_t* jobId = response != nullptr ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const int job = jobId != nullptr ? ippGetInteger(jobId, 0) : 0;
    ippDelete(response);
    httpClose(http);
    if (job <= 0) {
        ADD_FAILURE() << cupsLastErrorString() << "\n" << scheduler.Log();
        return std::string();
    }

    std::string printed;
    PdPrivateCupsd::Capture capture;
    if (std::string(queue) == sc_socketQueue) {
        if (!printer.WaitForJob(received, std::chrono::seconds(60), printed))
            ADD_FAILURE() << "the printer got no job\n" << scheduler.Log();
    } else if (scheduler.WaitForCapture(job, std::chrono::seconds(60), capture)) {
        printed = capture.data;
    } else {
        ADD_FAILURE() << "no output captured\n" << scheduler.Log();
    }
    // The whole job reached the printer, and nothing failed after it: a filter that fails at its
    // end has written everything, but the scheduler aborts the job.
    std::string reasons;
    EXPECT_EQ(scheduler.WaitForJobEnd(job, std::chrono::seconds(60), reasons), IPP_JSTATE_COMPLETED)
        << reasons << "\n" << scheduler.Log();
    return printed;
}

// The job as the filter writes it for the sample job's record.
void ExpectTheSampleJob(const std::string& out)
{
    const PdCoreData record = SampleRecord();

    // The PJL header with the ticket of this job.
    ASSERT_EQ(out.rfind("\x1b%-12345X@PJL\n", 0), 0u);
    const std::string::size_type enter = out.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
    ASSERT_NE(enter, std::string::npos);
    const std::string ticket = out.substr(0, enter);
    const char* user = cupsUser();
    EXPECT_NE(ticket.find(std::string("@PJL SET USERNAME=\"") + user + "\"\r\n"), std::string::npos) << ticket;
    EXPECT_NE(ticket.find(std::string("@PJL SET JOBNAME=\"") + sc_title + "\"\r\n"), std::string::npos) << ticket;
    EXPECT_NE(ticket.find("@PJL SET QTY=2\r\n"), std::string::npos);
    EXPECT_NE(ticket.find("@PJL SET OUTPUTPAPER=A4\r\n"), std::string::npos);

    // The job-settings comments give back the record sent, with the filter's copies.
    PdCoreData decoded = PdGetCoreDefaults();
    ASSERT_TRUE(DecodeJobSettings(out.substr(enter), decoded));
    EXPECT_EQ(decoded.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A4);
    EXPECT_EQ(decoded.Member<DtNumCopies>().Val(), 2u);
    PdCoreData expected = record;
    expected.Member<DtNumCopies>().SetVal(2);
    // The queue's default duplex "Off" applies to a record the settings dialog did not make, with
    // the duplex rules (one-sided cut marks print on both sides).
    PdConstrainedSet<DtDuplex>(expected, PdDuplex_False, nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(std::memcmp(decoded.GetImage(), expected.GetImage(), sizeof(PdCoreData)), 0)
        << "features that differ:" << DifferingFeatures(decoded, expected);

    // The queue's duplex choice goes in front of the setup's page-size block.
    EXPECT_NE(out.find("mark {\n%%BeginFeature: *QXDuplex False\n% QXDuplex False\n%%EndFeature\n"
                       "} stopped cleartomark\n%%BeginFeature: *PageSize A4\n"),
              std::string::npos);
    EXPECT_NE(ticket.find("@PJL SET DUPLEX=OFF\r\n"), std::string::npos);

    // Setup, procedure sets, both pages with their close, the trailer and the closing.
    EXPECT_EQ(Count(out, "%%BeginSetup"), 1u);
    EXPECT_EQ(Count(out, "TLOVFeatures /Talmo_V11 <"), 1u);
    EXPECT_LT(out.find("Talmo_NupP0"), out.find("%%EndSetup"));
    EXPECT_EQ(Count(out, "TLOVFeatures /Talmo_P4 known"), 2u);
    EXPECT_EQ(Count(out, "TLOVFeatures /Talmo_P8 known { /A4 TLOVFeatures"), 2u);
    const std::string::size_type tabs = out.find("TalmoTABdict begin\r\n");
    EXPECT_LT(out.find("Talmo_NupP0"), tabs);
    EXPECT_LT(tabs, out.find("%%EndSetup"));
    EXPECT_NE(out.find("/TABpagenumbers [ 2 ] def\r\n", tabs), std::string::npos);
    EXPECT_NE(out.find("/TABtexts [ [<50617274> <54776F>] ] def\r\n", tabs), std::string::npos);
    EXPECT_EQ(Count(out, "TLOVFeatures /Talmo_P8_MAC known"), 2u);
    EXPECT_EQ(Count(out, "%%TALMOPAGETRAILER%%\r\n"), 2u);
    EXPECT_NE(out.find("(%%[Page 1]%%) = \n%%PageTrailer\n"), std::string::npos);
    EXPECT_NE(out.find("(%%[Page 2]%%) = \n%%PageTrailer\n"), std::string::npos);
    EXPECT_LT(out.find("%%Trailer"), out.find("TLOVFeatures /Talmo_P6 known"));
    const std::string closing = "\n\x1b%-12345X";
    ASSERT_GE(out.size(), closing.size());
    EXPECT_EQ(out.substr(out.size() - closing.size()), closing);
}

}  // namespace

TEST(CupsEndToEnd, SampleJobThroughARealScheduler)
{
    PdLoopbackPrinter printer;
    std::string problem;
    ASSERT_TRUE(printer.Start(problem)) << problem;
    PdPrivateCupsd scheduler;
    PdPrivateCupsd::Setup setup;
    setup.queues = {{sc_queue, "End to end", "pdcapture:/capture", MakePpd(), true},
                    {sc_socketQueue, "End to end", printer.DeviceUri(), MakePpd()}};
    setup.filters = {PD_PS_FILTER_PATH, PD_PS_FILTER_HELPER_PATH};
    setup.backends = {PdPrivateCupsd::CaptureBackend("pdcapture")};
    setup.systemBackends = {"socket"};
    ASSERT_TRUE(scheduler.Start(setup, problem)) << "the print scheduler did not start: " << problem;

    // The same job through each queue: what the capture backend keeps is what a printer gets.
    for (const char* queue : {sc_queue, sc_socketQueue}) {
        SCOPED_TRACE(queue);
        const std::string out = PrintSampleJob(scheduler, queue, printer);
        ASSERT_FALSE(out.empty());
        ExpectTheSampleJob(out);
    }
    EXPECT_EQ(printer.JobCount(), 1u);
    scheduler.Stop();
}
