// A plug-in host's job file sent call by call: the input is a status (state, job type, ticket
// language, PJL flag, position) followed by the file. Every answer is a known status; an answer
// that goes on gives job data or a range inside the file; the status buffer keeps its size; a job
// started anew completes within a bound set by the file's lines. The host's status buffer may
// hold anything: the file's own leading bytes, cut or padded to the buffer's size, are a status
// too, and so is the file whole when it is shorter (a buffer of another size).
#include "app_model/plix/job_file_processing.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <vector>

namespace {

// Runs the calls of one job; false when a property broke (already reported).
bool RunJob(const wchar_t* path, std::int64_t length, std::vector<unsigned char>& info, std::size_t maxCalls,
            bool mustComplete)
{
    PlixData plix;
    plix.size = PlixData::SizeOf();
    const std::vector<unsigned char> noSettings;
    for (std::size_t call = 0; call < maxCalls; ++call) {
        PdJobDataRange range{-7, -7};
        std::vector<unsigned char> jobData;
        const std::size_t infoSize = info.size();
        const PdJobDataStatus_e status = PdProcessJobData(path, noSettings, range, jobData, info, &plix);
        const bool known = status == PdJobDataStatus_More || status == PdJobDataStatus_Complete ||
                           status == PdJobDataStatus_Failed;
        const bool sizeKept = info.size() == infoSize || info.size() == sc_processJobDataInfoSize;
        const bool rangeInside = !jobData.empty() || range.first == -7 ||
                                 (range.first >= 0 && range.last < length && range.first <= range.last + 1);
        if (!known || !sizeKept || !rangeInside || (mustComplete && status == PdJobDataStatus_Failed)) {
            PdFuzzFail(__FILE__, __LINE__, "a known status, the status size kept, ranges inside the file");
            return false;
        }
        if (status != PdJobDataStatus_More)
            return true;
    }
    if (mustComplete) {
        PdFuzzFail(__FILE__, __LINE__, "a new job completes");
        return false;
    }
    return true;
}

}  // namespace

void CheckJobFile(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTemporaryFile file(".ps");
    FuzzInput input(data, size);
    PdJobDataStatus status;
    status.state = input.Byte() % 6 - 1;
    status.jobType = input.Byte() % 10;
    status.ticketLanguage = input.Byte() % 4;
    status.hasPjl = (input.Byte() & 1) != 0;
    status.position = static_cast<std::int16_t>(input.Word());
    if (!file.Write(input.Rest(), input.RestSize()))
        return;
    const auto length = static_cast<std::int64_t>(input.RestSize());
    const std::size_t lines =
        static_cast<std::size_t>(std::count_if(input.Rest(), input.Rest() + input.RestSize(),
                                               [](std::uint8_t c) { return c == '\r' || c == '\n'; }));

    std::vector<unsigned char> info;
    status.Write(info);
    if (!RunJob(file.Path(), length, info, 2 * lines + 8, false))
        return;
    info.clear();
    if (!RunJob(file.Path(), length, info, 2 * lines + 8, true))
        return;
    info.assign(input.Rest(), input.Rest() + input.RestSize());
    if (!RunJob(file.Path(), length, info, 2 * lines + 8, false))
        return;
    info.assign(input.Rest(), input.Rest() + input.RestSize());
    info.resize(sc_processJobDataInfoSize);
    RunJob(file.Path(), length, info, 2 * lines + 8, false);
}
