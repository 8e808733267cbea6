/*
 * Works on a job's tab pages as a list of their own: read out of the record, shown as rows or page
 * text, merged with newly typed pages and encoded back. The merge takes the first page of each
 * entry as its page and relies on both sides being in page order. Writing reads the record's list
 * afresh, so entries of other kinds come from the record and the tab pages from the caller. The
 * record itself is never changed here; the caller gets bytes to store.
 */
#include "core/ranges/tab_page_list.h"

#include "core/ranges/page_specific_entry.h"
#include "core/ranges/pages_string.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr unsigned short sc_highestPage = 65535;

// An entry without pages gives 0, a number that parsed page text never yields.
unsigned short PageOf(const PdRangeOf<PdTrayData>& tab)
{
    return tab.ranges.empty() ? 0 : tab.ranges.front().from;
}

bool ReadList(const PdCoreData& record, PdTrayRanges_t& list)
{
    return PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                          record.Member<DtTabImageShift>().Val() == PdTabImageShift_True, false);
}

// The characters of UTF-8 text start at every byte that does not continue one.
std::string FirstCharacters(const std::string& text, std::size_t most)
{
    std::size_t characters = 0;
    // The counter moves only on bytes that start a character, and the cut falls before the first
    // one too many, so no character is split. With a limit of 2, the four bytes of "aéb" become
    // the three bytes of "aé".
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == most)
            return text.substr(0, i);
    return text;
}

double Average(const std::vector<unsigned short>& pages)
{
    double sum = 0;
    for (unsigned short page : pages)
        sum += page;
    return pages.empty() ? 0 : sum / static_cast<double>(pages.size());
}

// The best pair of a new page not yet taken and a tab page not yet on a new page, by the distance of
// their pages. Which of equal distances wins, and where the search may stop early, depend on whether
// the new pages lie above the old ones on average: the first found is kept.
struct Pair {
    unsigned short page = 0;
    PdTrayRanges_t::iterator tab;
    bool found = false;
};

Pair FindNearest(const std::vector<unsigned short>& pages, PdTrayRanges_t& tabs,
                 const std::map<unsigned short, bool>& marks, double averageOld, double averageNew)
{
    // A page without a mark counts as free; find leaves the map as it is, where operator[] would
    // add the page.
    const auto isTaken = [&marks](unsigned short page) {
        const auto mark = marks.find(page);
        return mark != marks.end() && mark->second;
    };
    Pair best;
    unsigned int bestDistance = 0;
    for (unsigned short page : pages) {
        if (isTaken(page))
            continue;
        for (auto tab = tabs.begin(); tab != tabs.end(); ++tab) {
            if (isTaken(PageOf(*tab)))
                continue;
            const unsigned int distance = static_cast<unsigned int>(std::abs(int{page} - int{PageOf(*tab)}));
            if (best.found && distance >= bestDistance)
                continue;
            best = {page, tab, true};
            bestDistance = distance;
            // When pages move up, each new page stops at the first free tab that beats the best so
            // far. With tabs on 2, 5 and 9 and new pages 4 and 9, page 4 takes the tab on 2 and
            // does not look at the one on 5.
            if (averageNew > averageOld)
                break;
        }
        // When pages move down, the lowest free new page gets its nearest free tab and no later
        // page is tried.
        if (averageOld > averageNew && best.found)
            break;
    }
    return best;
}

}  // namespace

// The rows depend on each page's sheets and insert setting, so they are counted by a full walk: a
// page with two sheets after it makes three rows.
unsigned long PdCountTabListRows(const PdTrayRanges_t& tabs)
{
    unsigned long count = 0;
    PdForEachTabListRow(tabs, [&count](const PdTabSubData&, const PdRangeOf<PdTrayData>&, const PdTrayData*,
                                       unsigned long) {
        ++count;
        return true;
    });
    return count;
}

// Rows count from 0. The result points into tabs, so it holds only while the list and its sheets
// stay unchanged.
PdTabListRow PdGetTabListRow(const PdTrayRanges_t& tabs, unsigned long row)
{
    PdTabListRow found;
    PdForEachTabListRow(tabs, [&](const PdTabSubData& subData, const PdRangeOf<PdTrayData>& page,
                                  const PdTrayData* sheet, unsigned long number) {
        if (number != row)
            return true;
        found = {&page, sheet, &subData};
        return false;
    });
    return found;
}

bool PdReadTabPages(const PdCoreData& record, PdTrayRanges_t& tabs)
{
    const bool whole = ReadList(record, tabs);
    tabs.sort();
    // Tabs without pages are left out here, and PdWriteTabPages keeps them in the record's list.
    tabs.remove_if([](const PdRangeOf<PdTrayData>& entry) { return !entry.value.IsTab() || entry.ranges.empty(); });
    return whole;
}

std::string PdTabPagesText(const PdTrayRanges_t& tabs)
{
    std::string pages;
    // Entries of more than one page do not appear in the text. The comma after the last page is
    // dropped by the cleaning, and the limit of -1 becomes the largest unsigned long, which means
    // no limit.
    for (const PdRangeOf<PdTrayData>& tab : tabs)
        if (tab.ranges.size() == 1 && tab.ranges.front().from == tab.ranges.front().to)
            pages += std::to_string(tab.ranges.front().from) + ",";
    return PdValidatePagesString(pages, nullptr, static_cast<unsigned long>(-1), sc_highestPage, 1);
}

PdPageRanges_t PdParseTabPagesText(const std::string& text)
{
    PdPageRanges_t ranges;
    // The cut comes before the cleaning, so spaces and stray characters use up the length too.
    PdValidatePagesString(FirstCharacters(text, sc_tabPagesTextMostCharacters), &ranges, sc_tabPagesMostPages,
                          sc_highestPage, 1);
    return ranges;
}

void PdMergeTabPages(PdTrayRanges_t& tabs, const PdPageRanges_t& ranges)
{
    std::vector<unsigned short> pages;
    for (const PdPageRange& range : ranges) {
        if (range.from > range.to)
            continue;
        // The counter is wider than a page number: an unsigned short would wrap from 65535 to 0
        // and the loop would not end.
        for (unsigned int page = range.from; page <= range.to; ++page)
            pages.push_back(static_cast<unsigned short>(page));
    }
    // The binary search below needs this order. Overlapping ranges would put a page in twice and
    // raise newCount.
    std::sort(pages.begin(), pages.end());
    tabs.sort();
    const std::size_t newCount = pages.size();
    const std::size_t oldCount = tabs.size();

    // With equal counts the pairing goes by position, not distance: tabs on 2 and 5 given pages 3
    // and 9 land on 3 and 9.
    if (newCount == oldCount) {
        auto page = pages.begin();
        for (PdRangeOf<PdTrayData>& tab : tabs)
            tab.ranges = {PdPageRange(*page++)};
        return;
    }

    // true: the tab page is on one of the new pages.
    std::map<unsigned short, bool> marks;
    std::vector<unsigned short> oldPages;
    for (const PdRangeOf<PdTrayData>& tab : tabs) {
        marks[PageOf(tab)] = std::binary_search(pages.begin(), pages.end(), PageOf(tab));
        oldPages.push_back(PageOf(tab));
    }
    std::size_t unmatched = static_cast<std::size_t>(
        std::count_if(tabs.begin(), tabs.end(), [&marks](const auto& tab) { return !marks[PageOf(tab)]; }));
    const double averageOld = Average(oldPages);
    const double averageNew = Average(pages);

    // When pages are added, the loop ends once no tab is unmatched; otherwise, once the matched
    // tabs fill the new pages. Tabs on 2 and 4 with new pages 10, 11 and 12: 4 moves to 11 at
    // distance 7, then 2 to 10, and 12 is left for a default tab.
    for (;;) {
        if (newCount > oldCount ? unmatched == 0 : oldCount - unmatched >= newCount)
            break;
        const Pair pair = FindNearest(pages, tabs, marks, averageOld, averageNew);
        if (!pair.found)
            break;
        // Must come before the move, while PageOf still gives the old page.
        marks.erase(PageOf(*pair.tab));
        pair.tab->ranges = {PdPageRange(pair.page)};
        marks[pair.page] = true;
        // Keeps the next search walking the tabs in page order.
        tabs.sort();
        --unmatched;
    }

    if (newCount > oldCount) {
        for (unsigned short page : pages) {
            // A page with no mark yet is entered as false and so gets a new tab.
            if (marks[page])
                continue;
            PdTrayData tab;
            tab.printType = PdPPSPrintType_Tab;
            tabs.emplace_back(tab, PdPageRanges_t{PdPageRange(page)});
        }
        tabs.sort();
    } else {
        tabs.remove_if([&marks](const PdRangeOf<PdTrayData>& tab) { return !marks[PageOf(tab)]; });
    }
}

bool PdWriteTabPages(const PdCoreData& record, const PdTrayRanges_t& tabs,
                     unsigned char (&bytes)[DtPageSpecificTrays::sc_count])
{
    PdTrayRanges_t list;
    // Writing back a list read in part would lose the entries that were not read.
    if (!ReadList(record, list))
        return false;
    list.remove_if([](const PdRangeOf<PdTrayData>& entry) { return entry.value.IsTab() && !entry.ranges.empty(); });
    // Tabs without a tab page take nothing from the other entries. An entry that loses its last
    // page is not dropped here.
    for (PdRangeOf<PdTrayData>& entry : list)
        for (const PdRangeOf<PdTrayData>& tab : tabs)
            if (tab.value.tab.pageMode != PdTPPSPageMode_NoTab && PdDoRangesIntersect(entry.ranges, tab.ranges))
                PdDoRemoveFromRange(entry.ranges, tab.ranges);
    list.insert(list.end(), tabs.begin(), tabs.end());
    // Encoded into a local buffer first, so that a failure leaves the caller's bytes alone.
    unsigned char written[DtPageSpecificTrays::sc_count];
    if (!PdEncodeFromList(list, written, sizeof written, nullptr))
        return false;
    std::memcpy(bytes, written, sizeof written);
    return true;
}
