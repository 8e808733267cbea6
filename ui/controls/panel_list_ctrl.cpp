/*
 * Gives the list the driver's own cell editors and orders its page-list columns. A comparison
 * parses both texts into page ranges and compares these range by range, so the order follows page
 * numbers rather than characters.
 */
#include "ui/controls/panel_list_ctrl.h"

#include "core/ranges/pages_string.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_text_ctrl.h"

#include <algorithm>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcListCtrl, TlCcListCtrl);

TlCcTextCtrl* PdCcListCtrl::NewTextCtrl(unsigned long, unsigned long)
{
    return new PdCcTextCtrl();
}

TlCcChoice* PdCcListCtrl::NewChoice(unsigned long, unsigned long)
{
    return new PdCcChoice();
}

// The list passes the cells in the order of its direction, so the direction itself is not needed.
bool PdCcListCtrl::PageRangeSort::IsLess(const UserSortData& a, const UserSortData& b, bool) const
{
    return IsPageListLess(a.text, b.text);
}

namespace {

constexpr unsigned short sc_firstPage = 1;
constexpr unsigned short sc_lastPage = std::numeric_limits<unsigned short>::max();
constexpr unsigned long sc_anyPageCount = std::numeric_limits<unsigned long>::max();

}  // namespace

PdPageRanges_t PdCcListCtrl::PageRangeSort::ReadPageList(const wxString& text)
{
    PdPageRanges_t ranges;
    // The validation's result is not used: whatever ranges it stored take part in the comparison.
    PdValidatePagesString(text.utf8_string(), &ranges, sc_anyPageCount, sc_lastPage, sc_firstPage);
    return ranges;
}

bool PdCcListCtrl::PageRangeSort::IsPageListLess(const wxString& a, const wxString& b)
{
    const PdPageRanges_t first = ReadPageList(a);
    const PdPageRanges_t second = ReadPageList(b);
    // A text without ranges sorts before one that has some, and two such texts are equal.
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}
