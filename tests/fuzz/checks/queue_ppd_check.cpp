// A queue's PPD of any content, opened and marked as the printing system's copy is: its language
// is one of the driver's; each paper it gives has a terminated name (a size of its own the PPD's
// non-empty name, never the variable-size entry; a standard size its label in the PPD's language)
// and is a standard size exactly when the PPD names it by that size's code;
// marking a record's option choices in it, as the print panel does, reads nothing outside it.
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/localization/localization.h"
#include "core/ppd/ppd_language.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/ppd/queue_papers.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/text/utf8_text.h"

#include <cups/ppd.h>

#include <cstring>
#include <list>
#include <string>

namespace {

constexpr unsigned int sc_customSize = 26;

class OpenedPpd {
public:
    explicit OpenedPpd(const std::string& path) : m_ppd(ppdOpenFile(path.c_str()))
    {
        if (m_ppd != nullptr)
            ppdMarkDefaults(m_ppd);
    }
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

// The page size's label in the language, cut as a paper's name is.
std::string LabelOf(PdLanguage_e language, unsigned int choice)
{
    char name[sizeof(PdPageSizeData::name)];
    TlUtf8Copy(name, LocalizeFeature(language, gc_dfPageSize.options[choice].textId).c_str(), sizeof name);
    return name;
}

}  // namespace

void CheckQueuePpd(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTemporaryFile file(".ppd");
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    if (!file.Write(data, size))
        return;
    const std::wstring widePath = file.Path();
    const OpenedPpd ppd(std::string(widePath.begin(), widePath.end()));
    if (ppd.Get() == nullptr)
        return;

    const int language = static_cast<int>(PdGetPpdLanguage(ppd.Get()));
    PD_FUZZ_REQUIRE(language >= 0 && static_cast<unsigned int>(language) < gc_dfLanguage.optionCount);

    std::list<PdPageSizeData> papers;
    PdEnumPpdPaperData(ppd.Get(), papers);
    PD_FUZZ_REQUIRE(papers.size() <= static_cast<std::size_t>(ppd.Get()->num_sizes));
    for (const PdPageSizeData& paper : papers) {
        const std::size_t length = strnlen(paper.name, sizeof paper.name);
        PD_FUZZ_REQUIRE(length < sizeof paper.name);
        const auto choice = static_cast<unsigned int>(paper.pageSize);
        PD_FUZZ_REQUIRE(choice == sc_customSize || choice < gc_dfPageSize.optionCount);
        // A size of its own keeps the PPD's name; a standard size is named by its label.
        if (choice == sc_customSize)
            PD_FUZZ_REQUIRE(length > 0 && std::strcmp(paper.name, "Custom") != 0);
        else
            PD_FUZZ_REQUIRE(std::string(paper.name) == LabelOf(static_cast<PdLanguage_e>(language), choice));
    }
    // Every size the PPD names by a standard size's code is that size.
    std::size_t standard = 0;
    for (int i = 0; i < ppd.Get()->num_sizes; ++i) {
        const ppd_size_t& entry = ppd.Get()->sizes[i];
        const std::size_t length = strnlen(entry.name, sizeof entry.name);
        if (length == 0 || length == sizeof entry.name || std::strcmp(entry.name, "Custom") == 0)
            continue;
        for (unsigned int choice = 0; choice < gc_dfPageSize.optionCount && choice < PdEnumFeature::sc_maxOptions;
             ++choice) {
            const char* code = gc_dfPageSize.options[choice].languages.ppdCode;
            if (code != nullptr && std::strcmp(code, entry.name) == 0) {
                standard += choice != sc_customSize ? 1 : 0;
                break;
            }
        }
    }
    std::size_t standardPapers = 0;
    for (const PdPageSizeData& paper : papers)
        standardPapers += static_cast<unsigned int>(paper.pageSize) != sc_customSize ? 1 : 0;
    PD_FUZZ_REQUIRE(standardPapers == standard);

    PdPpdCodes_t codes;
    PdConvertToPpdCode(PdGetCoreDefaults(), codes, nullptr);
    for (const PdPpdCode_t& code : codes)
        static_cast<void>(ppdMarkOption(ppd.Get(), code.first.c_str(), code.second.c_str()));
    static_cast<void>(ppdConflicts(ppd.Get()));
}
