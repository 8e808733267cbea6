#include "ui/controls/panel_list_ctrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PageListOrder {
    const char* a;
    const char* b;
    bool aFirst;
    bool bFirst;
};

// a before b, b before a, or neither (the sort keeps their order).
const PageListOrder sc_pageListOrders[] = {
    {"1-3", "2", true, false},           // the first pages decide
    {"1-3", "1-3,5", true, false},       // a list before the longer lists it begins
    {"1-3", "1-4", true, false},         // equal first pages: the last page decides
    {"5-2", "2-5", false, false},        // a range compares as its normalised form
    {"5-2", "3", true, false},           // ... as 2-5
    {"10", "9", false, true},            // as numbers, not as text
    {"1,5", "1,3", false, true},         // the first differing ranges decide
    {"", "1", true, false},              // no pages before any pages
    {"abc", "", false, false},           // no valid list reads as no ranges
    {"3,1", "1,3", false, false},        // the reader orders the ranges
    {"65535", "70000", false, false},    // the highest page caps what lies above it
    {" 1 - 3 ", "1-3", false, false},    // blanks do not count
};

TEST(PageRangeSortTest, PageListsOrderByTheirRangesInTurn)
{
    for (const PageListOrder& c : sc_pageListOrders) {
        EXPECT_EQ(PdCcListCtrl::PageRangeSort::IsPageListLess(c.a, c.b), c.aFirst) << c.a << " < " << c.b;
        EXPECT_EQ(PdCcListCtrl::PageRangeSort::IsPageListLess(c.b, c.a), c.bFirst) << c.b << " < " << c.a;
    }
}

TEST(PageRangeSortTest, TheReaderTakesEveryPageWithoutALimitOnTheirNumber)
{
    const PdPageRanges_t ranges = PdCcListCtrl::PageRangeSort::ReadPageList("7-1,20-65535");
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges.front(), PdPageRange(1, 7));
    EXPECT_EQ(ranges.back(), PdPageRange(20, 65535));
}

}  // namespace
