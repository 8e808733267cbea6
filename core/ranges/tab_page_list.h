#pragma once
// The tab pages of a job as the per-page tab list keeps them: the tab entries of the page-specific
// tray list, one page each, with the tab sheets inserted before or after that page. Their rows, the
// page text that names them, the merge of a new page text into them, and the write-back into the
// record's list beside the entries of other kinds.

#include "core/ranges/tray_list_bytes.h"
#include "core/record/core_data.h"

#include <cstddef>
#include <string>

// The page text holds at most 100 pages of up to five digits, each with its separator.
constexpr unsigned long sc_tabPagesMostPages = 100;
constexpr std::size_t sc_tabPagesTextMostCharacters = (sizeof("65535") - 1 + sizeof(",") - 1) * sc_tabPagesMostPages;
static_assert(sc_tabPagesTextMostCharacters == 600);

// Rows in list order; for each tab page its sheets inserted before it, its own row, then its sheets
// inserted after it (a page that inserts nothing shows no sheets). visit(subData, page, sheet, row)
// is called with the page entry, the inserted sheet (null on the page's own row) and the row's tab
// settings (the sheet's or the page's); returning false stops the walk, which then returns true.
template <class List, class Visit>
bool PdForEachTabListRow(List& tabs, Visit&& visit)
{
    unsigned long row = 0;
    for (auto& page : tabs) {
        const auto insert = page.value.tab.insert;
        const decltype(&page.value.insertedTabSheets.front()) ownRow = nullptr;
        const auto visitSheets = [&](std::uint8_t where) {
            if (insert != where)
                return true;
            for (auto& sheet : page.value.insertedTabSheets)
                if (!visit(sheet.tab, page, &sheet, row++))
                    return false;
            return true;
        };
        if (!visitSheets(PdTPPSInsert_Before) || !visit(page.value.tab, page, ownRow, row++) ||
            !visitSheets(PdTPPSInsert_After))
            return true;
    }
    return false;
}

struct PdTabListRow {
    const PdRangeOf<PdTrayData>* page = nullptr;  // null past the last row
    const PdTrayData* sheet = nullptr;  // null on the page's own row
    const PdTabSubData* subData = nullptr;  // the sheet's tab settings, or the page's
};

unsigned long PdCountTabListRows(const PdTrayRanges_t& tabs);
PdTabListRow PdGetTabListRow(const PdTrayRanges_t& tabs, unsigned long row);

// The tab entries of the record's page-specific list that name pages, sorted (one page each, in
// page order). False when the stored list was read only in part: the list holds what was read.
bool PdReadTabPages(const PdCoreData& record, PdTrayRanges_t& tabs);

// The tab pages' page numbers as normalised page text ("3-5,9").
std::string PdTabPagesText(const PdTrayRanges_t& tabs);

// Typed page text as the tab pages take it: its first 600 characters, cleaned, pages 1 to 65535, and
// of more than 100 pages the highest 100.
PdPageRanges_t PdParseTabPagesText(const std::string& text);

// Makes the tab pages the pages of the ranges. The same number of pages are given in order; otherwise
// the existing tab pages move, with their settings, to the nearest new pages, then default tab pages
// are added for the new pages left, or the tab pages left are removed.
void PdMergeTabPages(PdTrayRanges_t& tabs, const PdPageRanges_t& ranges);

// The record's page-specific list with its tab entries replaced by the tab pages, appended at the end,
// and the pages of tab pages printed on the tab taken out of the other entries, which keep their
// place. False, leaving bytes as they were, when the stored list was read only in part or the new one
// does not fit whole.
bool PdWriteTabPages(const PdCoreData& record, const PdTrayRanges_t& tabs,
                     unsigned char (&bytes)[DtPageSpecificTrays::sc_count]);
