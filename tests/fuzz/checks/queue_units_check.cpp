// The queue PPD's half of the job's intake, as the filter runs it: the input is the job's option
// string, a zero byte, and the queue's PPD of any content (seeds: the driver's PPD with an option
// for every unit). The PPD is opened and marked with its defaults and then the job's options, as
// the print system's copy is, and the printer's units are read from its marked choices: a unit is
// read exactly when its option's marked choice is one of the unit's, each at that choice, and the
// units are known only when one was read. The job's options are then taken with those units; the
// record verifies unchanged, and every message is one INFO line the job's bytes cannot break.
#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/print_system_options.h"
#include "core/record/installable_options.h"
#include "core/verification/record_verification.h"
#include "filter/job_option_mapping.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <strings.h>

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

class OpenedPpd {
public:
    explicit OpenedPpd(const std::string& path) : m_ppd(ppdOpenFile(path.c_str())) {}
    ~OpenedPpd()
    {
        if (m_ppd != nullptr)
            ppdClose(m_ppd);
    }
    OpenedPpd(const OpenedPpd&) = delete;
    OpenedPpd& operator=(const OpenedPpd&) = delete;
    ppd_file_t* Get() const { return m_ppd; }

private:
    ppd_file_t* m_ppd;
};

// How many of the PPD's options carry the keyword, in any letter case.
int OptionsNamed(ppd_file_t* ppd, const char* keyword)
{
    int count = 0;
    for (ppd_option_t* option = ppdFirstOption(ppd); option != nullptr; option = ppdNextOption(ppd))
        if (strcasecmp(option->keyword, keyword) == 0)
            ++count;
    return count;
}

// What the reader must have made of one unit: its choice when the PPD has one option of the unit
// whose marked choice is the unit's (letter case aside), else nothing (-1).
int ExpectedChoice(ppd_file_t* ppd, const PdEnumFeature& unit, bool& ambiguous)
{
    const char* keyword = unit.languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    if (keyword == nullptr || keyword[0] == '\0')
        return -1;
    const int named = OptionsNamed(ppd, keyword);
    ambiguous = ambiguous || named > 1;
    const ppd_choice_t* marked = named == 1 ? ppdFindMarkedChoice(ppd, keyword) : nullptr;
    if (marked == nullptr)
        return -1;
    for (unsigned int index = 0; index < unit.optionCount && index < PdEnumFeature::sc_maxOptions; ++index) {
        const char* code = unit.options[index].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        if (code != nullptr && code[0] != '\0' && strcasecmp(code, marked->choice) == 0)
            return static_cast<int>(index);
    }
    return -1;
}

bool IsOneInfoLine(const std::string& line)
{
    if (line.rfind("INFO: ", 0) != 0 || line.empty() || line.find('\n') != line.size() - 1)
        return false;
    for (const char c : line)
        if (c != '\n' && static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

}  // namespace

void CheckQueueUnits(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTemporaryFile file(".ppd");
    // As in the filter: no user locale, the metric defaults.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    const std::uint8_t* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::string optionText(reinterpret_cast<const char*>(data), zero != nullptr ? zero - data : size);
    const std::size_t ppdStart = zero != nullptr ? static_cast<std::size_t>(zero - data) + 1 : size;
    if (!file.Write(data + ppdStart, size - ppdStart))
        return;
    const std::wstring widePath = file.Path();
    const OpenedPpd ppd(std::string(widePath.begin(), widePath.end()));

    ParsedOptions parsed;
    parsed.count = cupsParseOptions(optionText.c_str(), 0, &parsed.options);
    std::vector<std::pair<std::string, std::string>> options;
    for (int i = 0; i < parsed.count; ++i)
        options.emplace_back(parsed.options[i].name ? parsed.options[i].name : "",
                             parsed.options[i].value ? parsed.options[i].value : "");

    PdInstallableOptions before;
    before.Member<DtStapler>().SetVal(1);  // an earlier value the reader must keep when it reads nothing
    PdInstallableOptions units = before;
    if (ppd.Get() == nullptr) {
        PD_FUZZ_REQUIRE(!PdReadQueueInstalledOptions(nullptr, units));
    } else {
        ppdMarkDefaults(ppd.Get());
        cupsMarkOptions(ppd.Get(), parsed.count, parsed.options);
        const bool read = PdReadQueueInstalledOptions(ppd.Get(), units);
        PdInstallableOptions again;
        PD_FUZZ_REQUIRE(PdReadQueueInstalledOptions(ppd.Get(), again) == read);
        PD_FUZZ_REQUIRE(!read || std::memcmp(&again, &units, sizeof units) == 0);
        if (!read)
            PD_FUZZ_REQUIRE(std::memcmp(&units, &before, sizeof units) == 0);
        else
            PD_FUZZ_REQUIRE(units.Member<DtInstallableOptionsConfigured>().Val() == 1);

        // Each unit as its option's marked choice says; those the PPD does not name at their first.
        bool ambiguous = false;
        bool anyExpected = false;
        bool asExpected = true;
        const PdInstallableOptions first;
#define PD_PPD_UNIT_Option(Name)                                                                       \
    {                                                                                                  \
        const int expected = ExpectedChoice(ppd.Get(), gc_df##Name, ambiguous);                        \
        anyExpected = anyExpected || expected >= 0;                                                    \
        const unsigned int value = units.Member<Dt##Name>().Val();                                     \
        if (read)                                                                                      \
            asExpected = asExpected && value < gc_df##Name.optionCount &&                              \
                         (expected >= 0 ? value == static_cast<unsigned int>(expected)                 \
                                        : ambiguous || value == first.Member<Dt##Name>().Val());       \
    }
#define PD_PPD_UNIT_OptionWithoutLookup(Name)
#define PD_PPD_UNIT_None(Name)
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_PPD_UNIT_##Where(Name)
#include "core/definitions/tables/enum_installable_options.def"
#undef PD_ENUM_FEATURE
#undef PD_PPD_UNIT_None
#undef PD_PPD_UNIT_OptionWithoutLookup
#undef PD_PPD_UNIT_Option
        PD_FUZZ_REQUIRE(asExpected);
        if (!ambiguous)
            PD_FUZZ_REQUIRE(read == anyExpected);
    }

    // The job's intake with those units, as the filter runs it.
    const PdFilterJobOptions job = PdReadFilterJobOptions(options, PdFilterArguments{"user", "title", "1"});
    PdCoreData record = PdReadFilterRecord(job);
    std::vector<std::string> messages;
    const PdPpdCodes_t pairs = PdApplyFilterSettings(record, job, ppd.Get(),
                                                     [&messages](const std::string& line) { messages.push_back(line); });
    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
    for (const std::string& line : messages)
        PD_FUZZ_REQUIRE(IsOneInfoLine(line));
    // Each pending pair is the record's own choice: of one of the driver's options, or of one of the
    // print system's options that stand for the driver's features.
    for (const auto& [keyword, choice] : pairs) {
        if (PdFindRecordPpdOption(keyword) != nullptr)
            PD_FUZZ_REQUIRE(PdGetRecordPpdChoice(record, keyword) == choice);
        else
            PD_FUZZ_REQUIRE(PdFindPrintSystemOption(keyword.c_str()) != nullptr &&
                            PdGetPrintSystemChoice(record, keyword) == choice);
    }
}
