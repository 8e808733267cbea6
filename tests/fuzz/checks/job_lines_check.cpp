// The byte lines and the PJL header of a job file: the input is the file. The lines put together
// give the file back, each ends at its first line end (with one partner at most); the header is
// empty or starts with the PJL begin marker, holds no NUL and is no longer than the file.
#include "app_model/plix/job_file_processing.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

void CheckJobLines(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTemporaryFile file(".prn");
    if (!file.Write(data, size))
        return;
    std::string joined;
    {
        PdJobFileStream stream(file.Path());
        PD_FUZZ_REQUIRE(stream.IsOpen());
        for (std::vector<unsigned char> line = ReadLine(stream); !line.empty(); line = ReadLine(stream)) {
            const auto end = std::find_if(line.begin(), line.end(), [](unsigned char c) { return c == '\r' || c == '\n'; });
            PD_FUZZ_REQUIRE(end == line.end() || line.end() - end <= 2);
            PD_FUZZ_REQUIRE(std::all_of(end, line.end(), [](unsigned char c) { return c == '\r' || c == '\n'; }));
            joined.append(line.begin(), line.end());
            PD_FUZZ_REQUIRE(joined.size() <= size);
        }
    }
    PD_FUZZ_REQUIRE(joined == std::string(reinterpret_cast<const char*>(data), size));

    const std::string pjl = GetPjlCode(file.Path());
    PD_FUZZ_REQUIRE(pjl.empty() || pjl.compare(0, 13, "\x1b%-12345X@PJL") == 0);
    PD_FUZZ_REQUIRE(pjl.find('\0') == std::string::npos);
    PD_FUZZ_REQUIRE(pjl.size() <= size);
}
