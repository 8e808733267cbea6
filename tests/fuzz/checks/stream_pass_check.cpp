// The stream pass over any job, with or without the small test PPD and pending PPD pairs: it
// always finishes into a sink that takes everything, whatever the generators insert. A sink that
// takes the output in batches of any size gets the same bytes. A read error after the job's bytes
// fails the pass without changing what it writes, and the source is not asked again. With a job
// ticket no end-of-job byte stands before the closing.
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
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
    MemorySource(const std::uint8_t* data, std::size_t size, std::size_t piece, bool failAtEnd)
        : m_data(data), m_size(size), m_piece(piece), m_failAtEnd(failAtEnd)
    {
    }
    long Read(char* buffer, std::size_t size) override
    {
        if (m_failed)
            m_readAfterTheError = true;
        std::size_t count = m_size - m_position;
        if (count == 0 && m_failAtEnd && !m_failed) {
            m_failed = true;
            return -1;
        }
        if (count > size)
            count = size;
        if (m_piece != 0 && count > m_piece)
            count = m_piece;
        std::memcpy(buffer, m_data + m_position, count);
        m_position += count;
        return static_cast<long>(count);
    }
    bool ReadAfterTheError() const { return m_readAfterTheError; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_piece;
    bool m_failAtEnd;
    std::size_t m_position = 0;
    bool m_failed = false;
    bool m_readAfterTheError = false;
};

// Takes the output in batches of the size it asks for.
class GatheringSink : public FilterStringSink {
public:
    explicit GatheringSink(std::size_t gatherBytes) : m_gatherBytes(gatherBytes) {}
    std::size_t GatherBytes() const override { return m_gatherBytes; }

private:
    std::size_t m_gatherBytes;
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
    // Copies the print system knew of, which its header may say the data already holds.
    job.systemCopiesText = job.copiesText;
    job.jobName = "fuzz";
    job.jobOwner = "user";
    if ((choices & 1) != 0)
        job.ppd = TestPpd();
    if ((choices & 2) != 0)
        job.pendingPairs = {{"QXStaple", "1Staple(Left)"}, {"QXDuplex", "False"}};

    const bool failAtEnd = (choices & 16) != 0;
    const std::size_t gatherSizes[] = {1, 2, 7, 64, 513, 4096, 65536, std::string::npos};
    const std::size_t gatherBytes = gatherSizes[(choices >> 5) & 7];
    const FilterStreamCode code = (choices & 8) != 0 ? FilterStreamCode{} : PdMakeFilterStreamCode();
    FilterStringSink whole;
    {
        PdCoreData record = PdGetCoreDefaults();
        MemorySource source(input.Rest(), input.RestSize(), piece, false);
        PD_FUZZ_REQUIRE(PdRunStreamPass(source, whole, record, job, code) == FilterStreamResult_e::Done);
    }
    // With a ticket, nothing but the closing follows the job's last line: no end-of-job byte.
    static const std::string sc_endOfJobAndClosing = "\x04\n\x1b%-12345X";
    if (code.pjlCode) {
        const std::string& out = whole.Text();
        PD_FUZZ_REQUIRE(out.size() < sc_endOfJobAndClosing.size() ||
                        out.compare(out.size() - sc_endOfJobAndClosing.size(), std::string::npos, sc_endOfJobAndClosing) != 0);
    }
    {
        PdCoreData record = PdGetCoreDefaults();
        MemorySource source(input.Rest(), input.RestSize(), piece, false);
        GatheringSink gathered(gatherBytes);
        PD_FUZZ_REQUIRE(PdRunStreamPass(source, gathered, record, job, code) == FilterStreamResult_e::Done);
        PD_FUZZ_REQUIRE(gathered.Text() == whole.Text());
    }
    if (failAtEnd) {
        PdCoreData record = PdGetCoreDefaults();
        MemorySource source(input.Rest(), input.RestSize(), piece, true);
        FilterStringSink cut;
        PD_FUZZ_REQUIRE(PdRunStreamPass(source, cut, record, std::move(job), code) == FilterStreamResult_e::InputFailed);
        PD_FUZZ_REQUIRE(!source.ReadAfterTheError());
        PD_FUZZ_REQUIRE(cut.Text() == whole.Text());
    }
}
