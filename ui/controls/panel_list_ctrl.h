#pragma once
// The list control of the panels, and the order of its page-list columns: "1-3" before "2" (first
// pages 1 and 2) and before "1-3,5" (a list orders before the longer lists it begins), with each
// range compared as its normalised form, so "5-2" orders like "2-5".

#include "core/ranges/page_range.h"
#include "ui/controls/list_ctrl.h"

#include <wx/string.h>

class PdCcListCtrl : public TlCcListCtrl {
public:
    using TlCcListCtrl::TlCcListCtrl;

    // The cell editors are the driver's own text control and choice, not yet created and bound
    // to no feature: the list's owner stores what they hold when the edit finishes.
    TlCcTextCtrl* NewTextCtrl(unsigned long item, unsigned long column) override;
    TlCcChoice* NewChoice(unsigned long item, unsigned long column) override;

    // The sort of a column of page lists. Ignores the direction: the list applies it.
    class PageRangeSort : public TlCcListCtrl::UserSort {
    public:
        bool IsLess(const UserSortData& a, const UserSortData& b, bool descending) const override;
        // Each text read as a page list of pages 1 to 65535, without a limit on their number; a
        // text that is no valid list compares as the ranges read from it (possibly none).
        static bool IsPageListLess(const wxString& a, const wxString& b);
        // The ranges of a text as IsPageListLess reads them.
        static PdPageRanges_t ReadPageList(const wxString& text);
    };

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcListCtrl);
};
