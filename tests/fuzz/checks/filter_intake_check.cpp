// The filter's intake: the option string as the print system hands it over, parsed by the
// printing library, read into job options, the record taken from its pieces and the filter's own
// settings (media, orientation) applied, and for a job without pieces its options of the driver
// and standard attributes; the record then verifies unchanged. Every message is one INFO line
// that the job's bytes cannot break into more, and every PPD choice handed to the stream pass is
// the record's own.
#include "core/defaults/locale_defaults.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/verification/record_verification.h"
#include "filter/job_option_mapping.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "filter/media_setup.h"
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

    std::vector<std::string> messages;
    const PdPpdCodes_t pairs =
        PdApplyFilterSettings(record, job, nullptr, [&messages](const std::string& line) { messages.push_back(line); });
    verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

    PD_FUZZ_REQUIRE(job.recordPieces.empty() || messages.empty());
    for (const std::string& line : messages) {
        PD_FUZZ_REQUIRE(line.rfind("INFO: ", 0) == 0);
        PD_FUZZ_REQUIRE(!line.empty() && line.find('\n') == line.size() - 1);
        for (const char c : line)
            PD_FUZZ_REQUIRE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    }
    for (const auto& [keyword, choice] : pairs) {
        PD_FUZZ_REQUIRE(PdFindRecordPpdOption(keyword) != nullptr);
        PD_FUZZ_REQUIRE(PdGetRecordPpdChoice(record, keyword) == choice);
    }
    // A media name gives a size the page setup reads, or nothing.
    for (const auto& option : options) {
        const std::string sizeText = PdMediaTextOfSizeName(option.second);
        PdPlatformData platform;
        PD_FUZZ_REQUIRE(sizeText.empty() || PdApplyMediaText(sizeText, platform) || sizeText.rfind("Custom.", 0) == 0);
    }
}
