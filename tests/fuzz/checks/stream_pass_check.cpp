// The stream pass over any job, with or without the small test PPD and pending PPD pairs: it
// always finishes into a sink that takes everything, whatever the generators insert.
#include "core/paper/locale_defaults.h"
#include "core/record/core_defaults.h"
#include "filter/byte_sink.h"
#include "filter/job_setup.h"
#include "filter/stream_pass.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <cups/ppd.h>

#include <cstring>
#include <string>

namespace {
class MemorySource : public FilterByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size, std::size_t piece)
        : m_data(data), m_size(size), m_piece(piece)
    {
    }
    long Read(char* buffer, std::size_t size) override
    {
        std::size_t count = m_size - m_position;
        if (count > size)
            count = size;
        if (m_piece != 0 && count > m_piece)
            count = m_piece;
        std::memcpy(buffer, m_data + m_position, count);
        m_position += count;
        return static_cast<long>(count);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_piece;
    std::size_t m_position = 0;
};

// Opened once and kept for the whole run: the printing library's PPD reader is not under test.
ppd_file_s* TestPpd()
{
    static ppd_file_s* const ppd = ppdOpenFile(PD_FUZZ_PPD_PATH);
    return ppd;
}
}  // namespace

void CheckStreamPass(const std::uint8_t* data, std::size_t size)
{
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const std::size_t piece = input.Byte();

    FilterStreamJob job;
    job.copiesText = (choices & 4) != 0 ? "3" : "";
    job.jobName = "fuzz";
    job.jobOwner = "user";
    if ((choices & 1) != 0)
        job.ppd = TestPpd();
    if ((choices & 2) != 0)
        job.pendingPairs = {{"QXStaple", "1Staple(Left)"}, {"QXDuplex", "False"}};

    PdCoreData record = PdGetCoreDefaults();
    MemorySource source(input.Rest(), input.RestSize(), piece);
    FilterStringSink sink;
    const FilterStreamCode code = (choices & 8) != 0 ? FilterStreamCode{} : PdMakeFilterStreamCode();
    PD_FUZZ_REQUIRE(PdRunStreamPass(source, sink, record, std::move(job), code) == FilterStreamResult_e::Done);
}
