// The PJL readers: the parser in both modes, reading a ticket into a record, and merging the
// driver's ticket into the input taken as a job's own PJL header.
#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_merge.h"
#include "core/pjl/pjl_parser.h"
#include "core/pjl/pjl_ticket_reader.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <set>
#include <string>

namespace {
const char sc_uel[] = "\x1b%-12345X";

// The parser takes any "@PJL ENTER ... LANGUAGE" line as the job's switch to its language.
bool IsEnterLanguageLine(const std::string& line, std::size_t from = 0)
{
    const std::size_t enter = line.find("ENTER", from);
    return enter != std::string::npos && line.find("LANGUAGE", enter) != std::string::npos;
}

bool EndsWithCrLf(const std::string& text, std::size_t end)
{
    return end >= 2 && text[end - 2] == '\r' && text[end - 1] == '\n';
}
}  // namespace

void CheckPjl(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const auto jobType = static_cast<PjlParser::JobType_e>(choices % 9);
    const auto mode = (choices & 0x10) != 0 ? PdSetupCodeMode_JobFile : PdSetupCodeMode_Filter;
    const std::string text = input.RestText();

    for (const bool generated : {true, false}) {
        const PjlParser parser(text, generated, jobType);
        const auto& entries = parser.GetEntries();
        std::set<std::string> seen;
        for (const auto& entry : entries) {
            PD_FUZZ_REQUIRE(entry.line.find('\r') == std::string::npos);
            // The first entry of a keyword gives its value.
            if (!entry.key.empty() && seen.insert(entry.key).second)
                PD_FUZZ_REQUIRE(parser.GetValue(entry.key) == entry.value);
        }
        if (!generated && !entries.empty()) {
            PD_FUZZ_REQUIRE(entries.front().line.find(sc_uel) != std::string::npos);
            PD_FUZZ_REQUIRE(IsEnterLanguageLine(entries.back().line));
        }
    }

    PdCoreData record = PdGetCoreDefaults();
    PdSetCoreDataFromPjl(text, record, mode);
    PdVerifyCoreData(record);
    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

    const std::string merged = PdGetMergedPjlSettings(record, text, nullptr, nullptr, nullptr,
                                                      PdJobTicketLanguage_PostScript, jobType, mode);
    PD_FUZZ_REQUIRE(EndsWithCrLf(merged, merged.size()));
    std::size_t lastLine = merged.rfind('\n', merged.size() - 2);
    lastLine = lastLine == std::string::npos ? 0 : lastLine + 1;
    PD_FUZZ_REQUIRE(IsEnterLanguageLine(merged, lastLine));
}
