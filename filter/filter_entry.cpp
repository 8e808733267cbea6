#include "filter/filter_entry.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/record/driver_version.h"
#include "filter/build_constants.h"
#include "filter/byte_sink.h"
#include "filter/byte_source.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "filter/stream_pass.h"
#include "filter/wake_on_lan_trigger.h"
#include "util/text/utf8_converter.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <fcntl.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CupsOptions {
    int count = 0;
    cups_option_t* options = nullptr;

    CupsOptions() = default;
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;
    ~CupsOptions() { cupsFreeOptions(count, options); }

    std::vector<std::pair<std::string, std::string>> AsList() const
    {
        std::vector<std::pair<std::string, std::string>> list;
        for (int i = 0; i < count; ++i)
            list.emplace_back(options[i].name ? options[i].name : "", options[i].value ? options[i].value : "");
        return list;
    }
};

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdFile_t = std::unique_ptr<ppd_file_t, PpdCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File_t = std::unique_ptr<std::FILE, FileCloser>;

PpdFile_t OpenQueuePpd()
{
    const char* path = std::getenv("PPD");
    return PpdFile_t(path != nullptr ? ppdOpenFile(path) : nullptr);
}

// A pipe holds 64 KiB unless asked for more: at every 64 KiB the filter and its neighbour wait for
// each other, and on a busy machine each wait may cost a turn of the scheduler. The system's
// largest pipe for a user (1 MiB unless configured otherwise) lets both sides run in long stretches.
// Grown only, never shrunk; where the system refuses (not a pipe, a user over the pipe allowance)
// the pipe stays as it was. It holds job bytes in the kernel, not in the filter's memory.
void GrowPipe(std::FILE* file)
{
    constexpr int sc_pipeBytes = 1048576;
    const int descriptor = fileno(file);
    if (descriptor < 0)
        return;
    const int size = fcntl(descriptor, F_GETPIPE_SZ);
    if (size > 0 && size < sc_pipeBytes)
        fcntl(descriptor, F_SETPIPE_SZ, sc_pipeBytes);
}

void WakePrinter()
{
    const char* queue = std::getenv("PRINTER");
    if (queue != nullptr && queue[0] != '\0')
        PdWakeOnLanByHelper(TlUtf8Converter(queue).wc_str());
}

}  // namespace

int PdRunPsFilter(int argc, const char* const* argv, std::FILE* input, std::FILE* output, std::FILE* errors)
{
    if (argc == 1) {
        std::fprintf(output, "R%s\n", sc_pdDriverVersion);
        std::fflush(output);
        return PdFilterExit_BadInvocation;
    }
    if (argc != 6 && argc != 7)
        return PdFilterExit_BadInvocation;

    CupsOptions options;
    options.count = cupsParseOptions(argv[5], 0, &options.options);
    if (options.count <= 0)
        return PdFilterExit_BadInvocation;

    File_t jobFile;
    if (argc == 7) {
        jobFile.reset(std::fopen(argv[6], "rb"));
        if (!jobFile)
            return PdFilterExit_BadInvocation;
        input = jobFile.get();
    }

    // The filter has no user locale: its defaults are the metric ones, the same for every job and
    // computed when the filter was built.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    PdUseCoreDefaults(gc_filterCoreDefaults);

    const PdFilterJobOptions job = PdReadFilterJobOptions(options.AsList(), PdFilterArguments{argv[2], argv[3], argv[4]});
    PdCoreData record = PdReadFilterRecord(job);
    WakePrinter();

    PpdFile_t ppd = OpenQueuePpd();
    ppdMarkDefaults(ppd.get());
    cupsMarkOptions(ppd.get(), options.count, options.options);

    FilterStreamJob streamJob;
    streamJob.copiesText = job.copies;
    streamJob.systemCopiesText = argv[4];
    streamJob.jobName = job.jobName;
    streamJob.jobOwner = job.jobOwner;
    // Options the record could not take are named for the job's messages; they never fail it.
    streamJob.pendingPairs = PdApplyFilterSettings(record, job, ppd.get(), [errors](const std::string& line) {
        std::fputs(line.c_str(), errors);
        std::fflush(errors);
    });
    streamJob.ppd = ppd.get();

    GrowPipe(input);
    GrowPipe(output);
    FilterFileSource source(input);
    FilterFileSink sink(output);
    const FilterStreamCode code = PdMakeFilterStreamCode();
    switch (PdRunStreamPass(source, sink, record, std::move(streamJob), code)) {
    case FilterStreamResult_e::Done:
        return PdFilterExit_Done;
    case FilterStreamResult_e::InputFailed:
        std::fprintf(errors, "ERROR: The print data could not be read completely; the job was cut short.\n");
        return PdFilterExit_JobIncomplete;
    case FilterStreamResult_e::OutputFailed:
        break;
    }
    std::fprintf(errors, "ERROR: The print data could not be written completely; the job was not sent.\n");
    return PdFilterExit_JobIncomplete;
}
