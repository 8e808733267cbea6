/*
 * Builds single page-specific entries for test records; the tab helper starts from the general one
 * and fills in the tab's fields.
 */
#include "filter/tests/filter_test_records.h"

#include "core/definitions/definition_enums.h"
#include "core/record/feature_traits.h"

PdTestEntry_t PdTestEntry(int printType, unsigned short firstPage, unsigned short lastPage)
{
    PdTestEntry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.ranges.push_back(PdPageRange(firstPage, lastPage));
    return entry;
}

PdTestEntry_t PdTestTab(unsigned short page, int tabSet, int position, const std::string& text)
{
    PdTestEntry_t entry = PdTestEntry(PdPPSPrintType_Tab, page, page);
    // Any tab set other than 2 counts as set 1, so a wrong number does not fail here.
    entry.value.tab.tabType = static_cast<std::uint8_t>(tabSet == 2 ? PdTPPSTabType_Tab2 : PdTPPSTabType_Tab1);
    entry.value.tab.tabPosition = static_cast<std::uint8_t>(position);
    entry.value.tab.tabText = text;
    return entry;
}
