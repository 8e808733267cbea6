#include "ui/controls/panel_list_ctrl.h"

#include "core/ranges/pages_string.h"

#include <algorithm>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcListCtrl, TlCcListCtrl);

namespace {

constexpr unsigned short sc_firstPage = 1;
constexpr unsigned short sc_lastPage = std::numeric_limits<unsigned short>::max();
constexpr unsigned long sc_anyPageCount = std::numeric_limits<unsigned long>::max();

}  // namespace

PdPageRanges_t PdCcListCtrl::PageRangeSort::ReadPageList(const wxString& text)
{
    PdPageRanges_t ranges;
    PdValidatePagesString(text.utf8_string(), &ranges, sc_anyPageCount, sc_lastPage, sc_firstPage);
    return ranges;
}

bool PdCcListCtrl::PageRangeSort::IsPageListLess(const wxString& a, const wxString& b)
{
    const PdPageRanges_t first = ReadPageList(a);
    const PdPageRanges_t second = ReadPageList(b);
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}
