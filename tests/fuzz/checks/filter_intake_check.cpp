// The filter's intake: the option string as the print system hands it over, parsed by the
// printing library, read into job options, the record taken from its pieces and the filter's own
// settings (media, orientation) applied; the record then verifies unchanged.
#include "core/defaults/locale_defaults.h"
#include "core/verification/record_verification.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "tests/fuzz/fuzz_check.h"

#include <cups/cups.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
struct ParsedOptions {
    int count = 0;
    cups_option_t* options = nullptr;
    ParsedOptions() = default;
    ParsedOptions(const ParsedOptions&) = delete;
    ParsedOptions& operator=(const ParsedOptions&) = delete;
    ~ParsedOptions() { cupsFreeOptions(count, options); }
};
}  // namespace

void CheckFilterIntake(const std::uint8_t* data, std::size_t size)
{
    // As in the filter: no user locale, the metric defaults.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    const std::string text(reinterpret_cast<const char*>(data), size);  // cut at a NUL, as argv is
    ParsedOptions parsed;
    parsed.count = cupsParseOptions(text.c_str(), 0, &parsed.options);
    std::vector<std::pair<std::string, std::string>> options;
    for (int i = 0; i < parsed.count; ++i)
        options.emplace_back(parsed.options[i].name ? parsed.options[i].name : "",
                             parsed.options[i].value ? parsed.options[i].value : "");

    const PdFilterJobOptions job = PdReadFilterJobOptions(options, PdFilterArguments{"user", "title", "1"});
    PdCoreData record = PdReadFilterRecord(job);
    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

    PdApplyFilterSettings(record, job, nullptr);
    verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
}
