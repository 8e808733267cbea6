/*
 * Exercises the path of tab pages out of a stored record and back: reading them in page order,
 * listing them as rows, turning their pages into text and back, merging edited pages, and writing
 * the result into the record's bytes. Helpers build entries whose text and colour identify them,
 * so a test can follow settings that move to another page. Decoding a written buffer again is how
 * the tests see what was stored. Reading and writing report failure through their return value,
 * and a failed write has to leave the output buffer alone.
 */
#include "core/ranges/tab_page_list.h"

#include "tests/support/tray_list_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Entry_t = PdRangeOf<PdTrayData>;

// Settings other than the print type and the ranges keep their defaults, so a test sets just what
// it is about.
Entry_t Entry(int printType, const PdPageRanges_t& ranges)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.ranges = ranges;
    return entry;
}

// A tab page with settings of its own, so that a test can tell where they went.
Entry_t TabPage(unsigned short page, const std::string& text = "", int insert = PdTPPSInsert_Off, int sheets = 0)
{
    // One page per entry is what Pages() expects, and PdTabPagesText leaves out wider entries.
    Entry_t tab = Entry(PdPPSPrintType_Tab, {PdPageRange(page)});
    // Without text the type and colour stay 0, while with text they become 1 and 4, values that
    // can be recognised after a merge.
    tab.value.tab.tabType = text.empty() ? 0 : 1;
    tab.value.tab.textColor = text.empty() ? 0 : 4;
    tab.value.tab.SetTabText(text);
    tab.value.tab.insert = static_cast<std::uint8_t>(insert);
    // Sheets are added whatever insert says, so a tab page can hold sheets while its insert
    // setting is off.
    for (int k = 0; k < sheets; ++k) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tabSheetValue = static_cast<std::uint16_t>(k);
        sheet.tab.SetTabText(text + " sheet " + std::to_string(k));
        tab.value.insertedTabSheets.push_back(sheet);
    }
    return tab;
}

// Gives the pages in list order, without sorting, so that comparing the result also checks the
// order of the entries. It expects each entry to cover exactly one page.
std::vector<unsigned short> Pages(const PdTrayRanges_t& tabs)
{
    std::vector<unsigned short> pages;
    for (const Entry_t& tab : tabs) {
        EXPECT_EQ(tab.ranges.size(), 1u);
        EXPECT_EQ(tab.ranges.front().from, tab.ranges.front().to);
        pages.push_back(tab.ranges.front().from);
    }
    return pages;
}

// Returns a reference into the list itself, so addresses taken from it can be compared with row
// pointers. k must be below the size of the list.
const Entry_t& At(const PdTrayRanges_t& tabs, std::size_t k)
{
    return *std::next(tabs.begin(), static_cast<long>(k));
}

// Taking the array by reference keeps its length in the type, so sizeof gives the whole member.
// With a plain pointer it would give the size of the pointer.
PdTrayRanges_t Decode(const unsigned char (&bytes)[DtPageSpecificTrays::sc_count])
{
    PdTrayRanges_t list;
    EXPECT_TRUE(PdDecodeToList(bytes, sizeof bytes, list, false, false));
    return list;
}

// A stored list whose count promises entries past the member's end.
PdCoreData RecordReadOnlyInPart()
{
    PdCoreData record = PdTestRecordWith({TabPage(3, "three")});
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    std::memcpy(bytes, record.Member<DtPageSpecificTrays>().Val(), sizeof bytes);
    // The count is stored high byte first, so these two bytes promise 0xFFF0, or 65520 entries,
    // although one was written.
    bytes[3] = 0xFF;  // the count after the magic and the version
    bytes[4] = 0xF0;
    record.Member<DtPageSpecificTrays>().SetVal(bytes);
    PdTrayRanges_t list;
    // Proves that the fixture does what its users need: the tests that expect a refusal would mean
    // nothing if this list could be decoded.
    EXPECT_FALSE(PdDecodeToList(bytes, sizeof bytes, list, false, false));
    return record;
}

TEST(TabPageList, RowsAreTheSheetsBeforeEachPageThePageAndTheSheetsAfterIt)
{
    const PdTrayRanges_t tabs = {TabPage(2, "two", PdTPPSInsert_Before, 2), TabPage(5, "five"),
                                 TabPage(7, "seven", PdTPPSInsert_After, 1),
                                 // Sheets of a page that inserts nothing are no rows.
                                 TabPage(9, "nine", PdTPPSInsert_Off, 3)};
    // The expected rows hold addresses inside tabs, so tabs has to stay alive and unchanged until
    // the rows have been compared.
    const Entry_t& two = At(tabs, 0);
    const Entry_t& seven = At(tabs, 2);
    const struct {
        const Entry_t* page;
        // Null for the row of the tab page itself.
        const PdTrayData* sheet;
    } rows[] = {{&two, &two.value.insertedTabSheets[0]},
                {&two, &two.value.insertedTabSheets[1]},
                {&two, nullptr},
                {&At(tabs, 1), nullptr},
                {&seven, nullptr},
                {&seven, &seven.value.insertedTabSheets[0]},
                {&At(tabs, 3), nullptr}};
    // Page 2 gives three rows, page 5 one, page 7 two and page 9 one, seven in all. The sheets of
    // page 9 do not count because its insert setting is off.
    ASSERT_EQ(PdCountTabListRows(tabs), std::size(rows));
    for (unsigned long n = 0; n < std::size(rows); ++n) {
        const PdTabListRow row = PdGetTabListRow(tabs, n);
        EXPECT_EQ(row.page, rows[n].page) << n;
        EXPECT_EQ(row.sheet, rows[n].sheet) << n;
        // The row points at the settings to edit: those of the sheet if it has one, otherwise
        // those of the page.
        EXPECT_EQ(row.subData, rows[n].sheet != nullptr ? &rows[n].sheet->tab : &rows[n].page->value.tab) << n;
    }
    // An index equal to the row count is past the end and gives a row without a page.
    EXPECT_EQ(PdGetTabListRow(tabs, std::size(rows)).page, nullptr);
    EXPECT_EQ(PdCountTabListRows({}), 0u);

    // The walk stops where the visitor says and reports that it did.
    PdTrayRanges_t editable = tabs;
    // Returning false ends the walk. The first row is a sheet of page 2, so the visitor stops
    // there after changing that one colour, and the walk returns true to say it was stopped.
    EXPECT_TRUE(PdForEachTabListRow(editable, [](PdTabSubData& subData, Entry_t&, PdTrayData* sheet, unsigned long) {
        subData.textColor = 9;
        return sheet == nullptr;
    }));
    EXPECT_EQ(editable.front().value.insertedTabSheets[0].tab.textColor, 9);
    // The second sheet comes after the stop and was not visited.
    EXPECT_NE(editable.front().value.insertedTabSheets[1].tab.textColor, 9);
}

TEST(TabPageList, ReadingKeepsTheTabPagesInPageOrder)
{
    // The tab pages are stored as 9 before 4, with other kinds of entry around them, so both the
    // filtering and the sorting show.
    const PdCoreData record = PdTestRecordWith({Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(1, 3)}),
                                                TabPage(9, "nine"), Entry(PdPPSPrintType_InsertBlankSheet,
                                                                          {PdPageRange(4)}),
                                                TabPage(4, "four", PdTPPSInsert_After, 2)});
    // This old page 20 must be gone after the read.
    PdTrayRanges_t tabs = {TabPage(20)};
    ASSERT_TRUE(PdReadTabPages(record, tabs));
    EXPECT_EQ(Pages(tabs), (std::vector<unsigned short>{4, 9}));
    EXPECT_EQ(tabs.front().value.tab.GetTabText(), "four");
    EXPECT_EQ(tabs.front().value.insertedTabSheets.size(), 2u);

    // With the tab image shift a tab printed on the body is no tab page, and the others lose their
    // insertions.
    Entry_t onBody = TabPage(6);
    // Page 6 counts as a tab page in other settings; it is this page mode together with the image
    // shift that excludes it.
    onBody.value.tab.pageMode = PdTPPSPageMode_NoTab;
    PdCoreData shifted = PdTestRecordWith({TabPage(9, "nine"), TabPage(4, "four", PdTPPSInsert_After, 2), onBody});
    shifted.Member<DtTabImageShift>().SetVal(PdTabImageShift_True);
    ASSERT_TRUE(PdReadTabPages(shifted, tabs));
    EXPECT_EQ(Pages(tabs), (std::vector<unsigned short>{4, 9}));
    // Page 4 was stored with two sheets, and the image shift removes them on reading.
    EXPECT_TRUE(tabs.front().value.insertedTabSheets.empty());

    // A list that cannot be decoded whole is reported as a failure, so a caller does not take part
    // of it for the full set.
    EXPECT_FALSE(PdReadTabPages(RecordReadOnlyInPart(), tabs));
}

TEST(TabPageList, PageTextIsTheNormalisedPageNumbers)
{
    // The pages are sorted and neighbours joined, so 9, 3, 4, 5 reads 3-5,9.
    EXPECT_EQ(PdTabPagesText({TabPage(9), TabPage(3), TabPage(4), TabPage(5)}), "3-5,9");
    EXPECT_EQ(PdTabPagesText({}), "");
    // Only tab pages of one page are named.
    Entry_t wide = TabPage(20);
    // The entry is still of the tab kind, but with pages 20 to 22 it is left out of the text
    // below.
    wide.ranges = {PdPageRange(20, 22)};
    EXPECT_EQ(PdTabPagesText({TabPage(1), wide}), "1");
}

TEST(TabPageList, PageTextIsCutTo600CharactersAnd100Pages)
{
    std::string text;
    for (int k = 0; k < 300; ++k)
        text += "1,";
    // The expectations below count on this length: three hundred times two characters puts the 7
    // at position 601.
    ASSERT_EQ(text.size(), 600u);
    EXPECT_EQ(PdParseTabPagesText(text + "7"), (PdPageRanges_t{PdPageRange(1)})) << "the 601st character is cut";
    // The first 598 characters end in a comma, so the 7 is the 599th character and a number of its
    // own.
    EXPECT_EQ(PdParseTabPagesText(text.substr(0, 598) + "7"), (PdPageRanges_t{PdPageRange(1), PdPageRange(7)}));
    // Characters, not bytes: 599 two-byte characters and a page still fit.
    std::string wide;
    for (int k = 0; k < 599; ++k)
        wide += "\xC3\xA9";
    // The text is 1199 bytes long but 600 characters, so a cut after 600 bytes would lose the 8.
    EXPECT_EQ(PdParseTabPagesText(wide + "8"), (PdPageRanges_t{PdPageRange(8)}));
    // One more two-byte character pushes the 8 to position 601, and no page is left.
    EXPECT_EQ(PdParseTabPagesText(wide + "\xC3\xA9" + "8"), PdPageRanges_t{});

    EXPECT_EQ(PdParseTabPagesText("1-150"), (PdPageRanges_t{PdPageRange(51, 150)})) << "the lowest pages drop";
    // The x is ignored, blanks around the hyphen do not break the range, and 70000 is lowered to
    // 65535.
    EXPECT_EQ(PdParseTabPagesText("x9;3 - 5, 70000"), (PdPageRanges_t{PdPageRange(3, 5), PdPageRange(9),
                                                                      PdPageRange(65535)}));
}

TEST(TabPageList, MergingTheSameNumberOfPagesGivesThemInOrder)
{
    // The list starts out of page order on purpose, as the merge has to return it sorted.
    PdTrayRanges_t tabs = {TabPage(7, "seven", PdTPPSInsert_Before, 1), TabPage(5, "five")};
    // Page 5 is in both lists and keeps its tab page, which leaves 7 as the one free to move to 9.
    PdMergeTabPages(tabs, PdParseTabPagesText("5,9"));
    EXPECT_EQ(Pages(tabs), (std::vector<unsigned short>{5, 9}));
    EXPECT_EQ(At(tabs, 0).value.tab.GetTabText(), "five");
    EXPECT_EQ(At(tabs, 1).value.tab.GetTabText(), "seven") << "7 moves to 9 with its settings";
    EXPECT_EQ(At(tabs, 1).value.tab.textColor, 4);
    EXPECT_EQ(At(tabs, 1).value.insertedTabSheets.size(), 1u);
}

TEST(TabPageList, MergingMorePagesMovesTabPagesAndAddsDefaultOnes)
{
    // The search direction depends on how the averages compare. Old pages 2 and 6 average 4 and
    // new pages 5, 10 and 12 average 9, so page 5 takes the tab page of 2 although 6 is nearer.
    // Page 10 then takes 6, and 12 gets a default tab page.
    const struct {
        const char* what;
        std::vector<unsigned short> old;
        const char* text;
        std::vector<unsigned short> pages;
        std::vector<std::string> texts;  // of the merged tab pages in page order
    } cases[] = {
        // The new pages lie below on average: the first new page takes its nearest tab page.
        {"below", {10}, "1-3", {1, 2, 3}, {"10", "", ""}},
        // Above on average: the first tab page found for a new page is kept.
        {"above", {1}, "8-10", {8, 9, 10}, {"1", "", ""}},
        {"above, the nearer later tab page not looked at", {2, 6}, "5,10,12", {5, 10, 12}, {"2", "6", ""}},
        {"kept and moved", {4, 30}, "4,20,21", {4, 20, 21}, {"4", "30", ""}},
        {"all added", {}, "2,6", {2, 6}, {"", ""}},
    };
    for (const auto& c : cases) {
        PdTrayRanges_t tabs;
        // The text of each tab page is its old page number, so after the merge it tells where the
        // settings came from.
        for (unsigned short page : c.old)
            tabs.push_back(TabPage(page, std::to_string(page), PdTPPSInsert_After, 1));
        PdMergeTabPages(tabs, PdParseTabPagesText(c.text));
        EXPECT_EQ(Pages(tabs), c.pages) << c.what;
        // The size check above does not stop the test, so the loop stays within both lists.
        for (std::size_t k = 0; k < tabs.size() && k < c.texts.size(); ++k) {
            const PdTrayData& tab = At(tabs, k).value;
            EXPECT_EQ(tab.tab.GetTabText(), c.texts[k]) << c.what << " " << k;
            if (!c.texts[k].empty())
                continue;
            // A default tab page: kind 5, all settings 0, no sheets.
            EXPECT_EQ(tab.printType, PdPPSPrintType_Tab) << c.what;
            // Comparing with a fresh object covers the tab settings in one go, so an added page
            // cannot carry over anything from its neighbours.
            EXPECT_EQ(tab.tab, PdTabSubData()) << c.what;
            EXPECT_TRUE(tab.insertedTabSheets.empty()) << c.what;
        }
    }
}

TEST(TabPageList, MergingFewerPagesKeepsOrMovesTabPagesAndRemovesTheRest)
{
    // With fewer new pages than old ones, no default tab page is added. Page 10 is 7 away from
    // page 3 and 10 away from page 20, so it takes the settings of 3, and 20 is removed. The text
    // x holds no digit, so it parses to no pages and acts like empty text.
    const struct {
        const char* what;
        std::vector<unsigned short> old;
        const char* text;
        std::vector<unsigned short> pages;
        std::vector<std::string> texts;
    } cases[] = {
        {"kept", {2, 5, 9}, "5", {5}, {"5"}},
        {"moved to the nearest", {3, 20}, "10", {10}, {"3"}},
        {"empty text", {2, 5, 9}, "", {}, {}},
        {"no pages left", {2}, "x", {}, {}},
    };
    for (const auto& c : cases) {
        PdTrayRanges_t tabs;
        for (unsigned short page : c.old)
            tabs.push_back(TabPage(page, std::to_string(page)));
        PdMergeTabPages(tabs, PdParseTabPagesText(c.text));
        EXPECT_EQ(Pages(tabs), c.pages) << c.what;
        for (std::size_t k = 0; k < tabs.size() && k < c.texts.size(); ++k)
            EXPECT_EQ(At(tabs, k).value.tab.GetTabText(), c.texts[k]) << c.what << " " << k;
    }
}

TEST(TabPageList, WritingBackReplacesTheTabEntriesAtTheEnd)
{
    const PdCoreData record = PdTestRecordWith({
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(1, 10)}),
        TabPage(3, "old"),
        Entry(PdPPSPrintType_InsertBlankSheet, {PdPageRange(20)}),
    });
    // This tab page carries a sheet, to show that sheets are written back together with their
    // page.
    Entry_t onBody = TabPage(6, "body", PdTPPSInsert_Before, 1);
    onBody.value.tab.pageMode = PdTPPSPageMode_NoTab;
    const PdTrayRanges_t tabs = {TabPage(4, "four"), onBody};

    unsigned char bytes[DtPageSpecificTrays::sc_count];
    ASSERT_TRUE(PdWriteTabPages(record, tabs, bytes));
    const PdTrayRanges_t list = Decode(bytes);
    // The two entries of other kinds remain and two tab pages are added. The old tab entry for
    // page 3 is gone because the new list takes the place of all stored tab entries.
    ASSERT_EQ(list.size(), 4u);
    // The other entries keep their place; page 4 printed on its tab leaves the single-sided pages,
    // page 6 printed on the body does not.
    EXPECT_EQ(At(list, 0).value.printType, PdPPSPrintType_PrintSingleSided);
    // Page 4 is cut out of 1-10, which splits it into two ranges. Page 6 stays inside the second
    // one.
    EXPECT_EQ(At(list, 0).ranges, (PdPageRanges_t{PdPageRange(1, 3), PdPageRange(5, 10)}));
    EXPECT_EQ(At(list, 1).value.printType, PdPPSPrintType_InsertBlankSheet);
    EXPECT_EQ(At(list, 2).value, tabs.front().value);
    EXPECT_EQ(At(list, 3).value, onBody.value);
    EXPECT_EQ(At(list, 3).value.insertedTabSheets.size(), 1u);

    // No tab pages: only the tab entries go.
    ASSERT_TRUE(PdWriteTabPages(record, {}, bytes));
    // The record is not changed by a write, so this starts again from its three entries and loses
    // the tab entry for page 3.
    EXPECT_EQ(Decode(bytes).size(), 2u);
}

TEST(TabPageList, WritingBackStoresNothingOfAListThatIsNotWhole)
{
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    // A fill pattern makes a partial write visible, even one that stores zeros.
    std::memset(bytes, 0xAB, sizeof bytes);
    // The lambda holds bytes by reference, so each call looks at the buffer as it is then.
    const auto untouched = [&bytes] {
        for (unsigned char byte : bytes)
            if (byte != 0xAB)
                return false;
        return true;
    };
    // A stored list read only in part would lose its unread entries.
    EXPECT_FALSE(PdWriteTabPages(RecordReadOnlyInPart(), {TabPage(4)}, bytes));
    EXPECT_TRUE(untouched());

    // Tab pages that do not fit the member whole.
    PdTrayRanges_t many;
    // The texts alone come to 30 times 900, or 27000 characters. The write has to refuse the list
    // as a whole and not store the first pages that fit.
    for (unsigned short page = 1; page <= 30; ++page)
        many.push_back(TabPage(page, std::string(900, 'x')));
    // The record has no entries of its own, so the tab pages are what takes the space.
    EXPECT_FALSE(PdWriteTabPages(PdTestRecordWith({}), many, bytes));
    EXPECT_TRUE(untouched());
}

}  // namespace
