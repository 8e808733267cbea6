/*
 * Lists the papers of a queue's PPD with their sizes in micrometres and names for display. The
 * member function opens the queue's PPD and passes it to the free function, which can also be
 * given a PPD that is already open. Sizes the driver knows get its own page size and a label in
 * the PPD's language; the others stay custom sizes under their PPD name.
 */
#include "core/ppd/queue_papers.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/ppd/ppd_language.h"
#include "core/ppd/queue_ppd.h"
#include "util/text/utf8_text.h"

#include <cups/ppd.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Turns points, 72 to the inch, into whole micrometres: 612 points give 215900.
std::uint32_t MicrometresOf(float points)
{
    const double micrometres = std::round(static_cast<double>(points) * 25400.0 / 72.0);
    // Written as a negation so that a NaN gives 0 too, along with zero and negative sizes.
    if (!(micrometres > 0))
        return 0;
    return micrometres >= static_cast<double>(UINT32_MAX) ? UINT32_MAX : static_cast<std::uint32_t>(micrometres);
}

// The page-size choice whose PPD code is `name`, exactly; -1 for none.
int PageSizeChoiceOf(const char* name)
{
    const PdEnumFeature& definition = gc_dfPageSize;
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    for (unsigned int choice = 0; choice < count; ++choice) {
        const char* code = definition.options[choice].languages.ppdCode;
        if (code != nullptr && std::strcmp(code, name) == 0)
            return static_cast<int>(choice);
    }
    return -1;
}

}  // namespace

// On false the list is left as it was; true may still come with an empty list.
bool PdPrinter::EnumPaperData(std::list<PdPageSizeData>& papers) const
{
    if (!IsValid())
        return false;
    const PdQueuePpd ppd(m_printer.GetId().c_str());
    if (ppd.Get() == nullptr)
        return false;
    PdEnumPpdPaperData(ppd.Get(), papers);
    return true;
}

void PdEnumPpdPaperData(const ppd_file_s* ppd, std::list<PdPageSizeData>& papers)
{
    papers.clear();
    if (ppd == nullptr)
        return;
    const PdLanguage_e language = PdGetPpdLanguage(ppd);
    for (int i = 0; i < ppd->num_sizes && ppd->sizes != nullptr; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        const std::size_t nameLength = strnlen(size.name, sizeof(size.name));
        // A name that fills its array has no terminator, so the length tests must precede strcmp.
        if (nameLength == 0 || nameLength == sizeof(size.name) || std::strcmp(size.name, "Custom") == 0)
            continue;
        PdPageSizeData paper;
        paper.pageSize = sc_customPageSize;
        paper.width = MicrometresOf(size.width);
        paper.height = MicrometresOf(size.length);
        const int choice = PageSizeChoiceOf(size.name);
        if (choice >= 0) {
            paper.pageSize = static_cast<PdPageSize_e>(choice);
            const std::string label = LocalizeFeature(language, gc_dfPageSize.options[choice].textId);
            TlUtf8Copy(paper.name, label.c_str(), sizeof(paper.name));
        } else {
            TlUtf8Copy(paper.name, size.name, sizeof(paper.name));
        }
        papers.push_back(paper);
    }
}
