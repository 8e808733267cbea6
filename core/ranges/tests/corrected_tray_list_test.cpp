/*
 * Builds records from short entry lists, decodes them with a correction type and a mode, and
 * compares the print type, insert value and pages of what comes out. The cases cover which entries
 * a record allows, how inserted tab sheets become entries and move later pages, and when like
 * entries merge. Most tests go through Corrected, which also demands a full read; the last three
 * call the merge, slot and position functions directly.
 */
#include "core/ranges/corrected_tray_list.h"

#include <gtest/gtest.h>

#include "tests/support/tray_list_records.h"

#include <vector>

namespace
{
using Entry_t = PdRangeOf<PdTrayData>;

constexpr auto kFilter = PdSetupCodeMode_Filter;
constexpr auto kJobFile = PdSetupCodeMode_JobFile;

// What is not given here keeps the PdTrayData default, so entries differ only in what a test
// names.
Entry_t Entry(int printType, const PdPageRanges_t& ranges, int slot = 0)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.value.inputSlot = static_cast<std::uint8_t>(slot);
    entry.ranges = ranges;
    return entry;
}

// A tab entry on the given pages with `sheets` inserted tab sheets of tab type 0.
Entry_t Tab(int insert, unsigned short page, int sheets, int pageMode = 0)
{
    Entry_t entry = Entry(PdPPSPrintType_Tab, {PdPageRange(page)});
    entry.value.tab.insert = static_cast<std::uint8_t>(insert);
    entry.value.tab.pageMode = static_cast<std::uint8_t>(pageMode);
    // Each sheet gets its own text, so it can still be told apart once it has become an entry.
    for (int i = 0; i < sheets; ++i)
    {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tab.tabText = "sheet " + std::to_string(i);
        entry.value.insertedTabSheets.push_back(sheet);
    }
    return entry;
}

// An empty record (not the defaults) with page-specific settings and tabs allowed.
PdCoreData Record(const PdTrayRanges_t& list)
{
    return PdTestRecordWith(list, PdCoreData());
}

// The parts of an entry that expected lists compare. The tables write them as numbers: print type
// 5 is a tab, 3 single-sided and 4 double-sided; insert 1 is before the page and 2 after it.
struct Seen
{
    int printType;
    int insert;
    PdPageRanges_t ranges;
};

std::vector<Seen> Summary(const PdTrayRanges_t& list)
{
    std::vector<Seen> seen;
    for (const Entry_t& entry : list)
        seen.push_back({entry.value.printType, entry.value.tab.insert, entry.ranges});
    return seen;
}

void ExpectSummary(const PdTrayRanges_t& list, const std::vector<Seen>& expected)
{
    const std::vector<Seen> seen = Summary(list);
    // The loop below indexes both lists with the same i, so a different length has to stop here.
    // ASSERT ends only this helper, not the test that called it.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i].printType, expected[i].printType) << i;
        EXPECT_EQ(seen[i].insert, expected[i].insert) << i;
        EXPECT_EQ(seen[i].ranges, expected[i].ranges) << i;
    }
}

PdTrayRanges_t Corrected(const PdCoreData& record, ePPSCorrectionType correction, PdSetupCodeMode_e mode)
{
    // The list starts with a stray entry on page 99, which no test expects, so a decode that added
    // to the list instead of replacing it would be noticed.
    PdTrayRanges_t list = {Entry(0, {PdPageRange(99)})};
    EXPECT_TRUE(PdDecodeToCorrectedList(record, list, correction, mode));
    return list;
}

const PdPageRanges_t P(unsigned short from, unsigned short to)
{
    return {PdPageRange(from, to)};
}
const PdPageRanges_t P(unsigned short page)
{
    return {PdPageRange(page)};
}
} // namespace

TEST(PdCorrectedTrayListTest, NothingWhenPageSpecificSettingsAreNotAllowed)
{
    PdCoreData record = Record({Entry(PdPPSPrintType_PrintSingleSided, P(2))});
    // The layout alone empties the list although an entry is stored. The call still returns true,
    // since a list with nothing allowed was read in full.
    record.Member<DtLayout>().Set(PdLayout_AdhBinding);
    EXPECT_TRUE(Corrected(record, PPSCorrection_Display, kFilter).empty());
}

TEST(PdCorrectedTrayListTest, TabsInsertedAfterShiftTheLaterPages)
{
    // The two sheets after page 3 take pages 4 and 5, so 6-8 becomes 8-10, while page 1 and the
    // tab page stay where they are.
    const PdCoreData record = Record({Entry(PdPPSPrintType_PrintSingleSided, P(1)), Tab(PdTPPSInsert_After, 3, 2),
                                      Entry(PdPPSPrintType_PrintDoubleSided, P(6, 8))});
    const PdTrayRanges_t list = Corrected(record, PPSCorrection_Display, kFilter);
    ExpectSummary(list, {{3, 0, P(1)}, {5, 0, P(3)}, {5, 2, P(4)}, {5, 2, P(5)}, {4, 0, P(8, 10)}});
    // Each tab takes the tab tray and the next position of its set.
    int position = 1;
    for (const Entry_t& entry : list)
        if (entry.value.IsTab())
        {
            EXPECT_EQ(entry.value.inputSlot, PdPPSInputSlot_Tray3);
            EXPECT_EQ(entry.value.tab.tabPosition, position++);
            // The sheets are entries of their own now; left inside the page as well, they would
            // appear twice.
            EXPECT_TRUE(entry.value.insertedTabSheets.empty());
        }
    // The third entry is the first inserted sheet, which keeps its own text.
    EXPECT_EQ(std::next(list.begin(), 2)->value.tab.tabText, "sheet 0");
}

TEST(PdCorrectedTrayListTest, TabExpansionCases)
{
    struct Case
    {
        const char* name;
        PdTrayRanges_t stored;
        ePPSCorrectionType correction;
        PdSetupCodeMode_e mode;
        std::vector<Seen> expected;
    };
    // For display in filter mode each inserted sheet takes a page of its own. Two sheets before
    // page 3 land on 3 and 4, which moves the tab page to 5 and a later 7 to 9. With page mode 1
    // the tab page has no entry, but its sheets shift later pages just the same. Where two
    // insertions add up, the sheet after 2 moves 5 to 6, the sheet before it takes that 6, its
    // page goes to 7, and 9 becomes 11.
    const Case cases[] = {
        {"before: sheets on the page, the page after them",
         {Tab(PdTPPSInsert_Before, 3, 2), Entry(2, P(7))}, PPSCorrection_Display, kFilter,
         {{5, 1, P(3)}, {5, 1, P(4)}, {5, 0, P(5)}, {2, 0, P(9)}}},
        {"after without a tab page: only the sheets",
         {Tab(PdTPPSInsert_After, 3, 2, 1), Entry(2, P(7))}, PPSCorrection_Display, kFilter,
         {{5, 2, P(4)}, {5, 2, P(5)}, {2, 0, P(9)}}},
        {"before without a tab page: only the sheets",
         {Tab(PdTPPSInsert_Before, 3, 1, 1), Entry(2, P(7))}, PPSCorrection_Display, kFilter,
         {{5, 1, P(3)}, {2, 0, P(8)}}},
        {"insertion without sheets is dropped",
         {Tab(PdTPPSInsert_After, 3, 0), Tab(PdTPPSInsert_Before, 4, 0), Entry(2, P(7))}, PPSCorrection_Display,
         kFilter, {{2, 0, P(7)}}},
        {"two insertions add up",
         {Tab(PdTPPSInsert_After, 2, 1), Tab(PdTPPSInsert_Before, 5, 1), Tab(PdTPPSInsert_Off, 9, 0)},
         PPSCorrection_Display, kFilter,
         {{5, 0, P(2)}, {5, 2, P(3)}, {5, 1, P(6)}, {5, 0, P(7)}, {5, 0, P(11)}}},
        {"tab dictionary: sheets before the next page, nothing shifted",
         {Tab(PdTPPSInsert_After, 3, 2), Entry(2, P(7))}, PPSCorrection_TabDictionary, kFilter,
         {{5, 0, P(3)}, {5, 1, P(4)}, {5, 1, P(4)}, {2, 0, P(7)}}},
        {"job files keep the tab pages, other entries still move",
         {Tab(PdTPPSInsert_After, 3, 2), Entry(2, P(7))}, PPSCorrection_Display, kJobFile,
         {{5, 0, P(3)}, {5, 2, P(3)}, {5, 2, P(3)}, {2, 0, P(9)}}},
        {"job files before",
         {Tab(PdTPPSInsert_Before, 3, 1), Entry(2, P(7))}, PPSCorrection_Display, kJobFile,
         {{5, 1, P(3)}, {5, 0, P(3)}, {2, 0, P(8)}}},
    };
    // With the tab dictionary correction both sheets name page 4, the page they go before, and 7
    // stays 7. In a job file the tab page and its sheets all stay on page 3, yet the entry on 7
    // still moves by the two sheets to 9.
    for (const Case& c : cases)
    {
        // The comparison sits in a shared helper, so only this trace tells which case failed.
        SCOPED_TRACE(c.name);
        ExpectSummary(Corrected(Record(c.stored), c.correction, c.mode), c.expected);
    }
}

TEST(PdCorrectedTrayListTest, EntriesWithoutPagesAreDroppedExceptBeforeTheFirstPage)
{
    // An insertion before the first page has its place without page numbers, while a single-sided
    // entry without pages applies to nothing.
    const PdCoreData record = Record({Entry(PdPPSPrintType_InsertBlankBeforeFstPage, {}),
                                      Entry(PdPPSPrintType_PrintSingleSided, {}), Entry(2, P(4))});
    ExpectSummary(Corrected(record, PPSCorrection_Display, kFilter), {{1, 0, {}}, {2, 0, P(4)}});
}

TEST(PdCorrectedTrayListTest, EntriesTheRecordDoesNotAllowAreRemoved)
{
    // No tab here carries sheets, so no page shifts and a kept entry still has its stored pages.
    // The first three entries differ only in their slot, which brings out the rules that look at
    // the slot.
    const PdTrayRanges_t stored = {
        Entry(PdPPSPrintType_InsertBlankBeforeFstPage, {}, PdPPSInputSlot_Auto),
        Entry(PdPPSPrintType_InsertBlankBeforeFstPage, {}, PdPPSInputSlot_Tray1),
        Entry(PdPPSPrintType_InsertBlankBeforeFstPage, {}, PdPPSInputSlot_PITray1),
        Entry(PdPPSPrintType_InsertBlankSheet, P(2), PdPPSInputSlot_Tray1),
        Entry(PdPPSPrintType_PrintSingleSided, P(3), PdPPSInputSlot_PITray2),
        Entry(PdPPSPrintType_PrintDoubleSided, P(4), PdPPSInputSlot_Tray1),
        Tab(PdTPPSInsert_Off, 5, 0),
    };
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*change)(PdCoreData&);
        std::vector<int> kept;  // indices into `stored`
    };
    // With 2 in 1 or 4 in 1 only two insertions before the first page stay, those from the
    // automatic slot and from PITray1. A booklet keeps all three and the double-sided entry.
    // Envelopes leave just the two entries that use a PITray slot.
    const Case cases[] = {
        {"all allowed", [](PdCoreData&) {}, {0, 1, 2, 3, 4, 5, 6}},
        {"no tabs", [](PdCoreData& r) { r.Member<DtFold>().Set(PdFold_CenterFold); }, {0, 1, 2, 3, 4, 5}},
        {"2 in 1", [](PdCoreData& r) { r.Member<DtLayout>().Set(PdLayout_2in1); }, {0, 2}},
        {"4 in 1", [](PdCoreData& r) { r.Member<DtLayout>().Set(PdLayout_4in1Vertical); }, {0, 2}},
        {"booklet", [](PdCoreData& r) { r.Member<DtLayout>().Set(PdLayout_Booklet); }, {0, 1, 2, 5}},
        {"envelopes", [](PdCoreData& r) { r.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Envelope); }, {2, 4}},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, so one change cannot reach the next.
        PdCoreData record = Record(stored);
        c.change(record);
        const PdTrayRanges_t list = Corrected(record, PPSCorrection_Display, kFilter);
        std::vector<int> kept;
        for (const Entry_t& entry : list)
        {
            int index = 0;
            for (const Entry_t& original : stored)
            {
                // Tabs are matched without their slot, because the correction gives them the tab
                // tray. An entry that matches nothing gets index 7, which no case expects.
                if (original.value.printType == entry.value.printType &&
                    (entry.value.IsTab() || original.value.inputSlot == entry.value.inputSlot) &&
                    original.ranges == entry.ranges)
                    break;
                ++index;
            }
            kept.push_back(index);
        }
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(PdCorrectedTrayListTest, OutputMergesLikeEntries)
{
    Entry_t other = Entry(2, P(9), PdPPSInputSlot_Tray2);
    // Shares print type and tray with the entries that merge, so only its count of 2 keeps it
    // apart.
    Entry_t counted = Entry(2, P(11), PdPPSInputSlot_Tray1);
    counted.value.multiInsertionCount = 2;
    // Stored in the order 5-6, 9, 2, 11, 7. The three like entries become one that holds 2 and
    // 5-7, where 5-6 and 7 have closed up, and it comes first by its lowest page.
    const PdCoreData record = Record({Entry(2, P(5, 6), PdPPSInputSlot_Tray1), other, Entry(2, P(2), PdPPSInputSlot_Tray1),
                                      counted, Entry(2, P(7), PdPPSInputSlot_Tray1)});
    ExpectSummary(Corrected(record, PPSCorrection_Output, kFilter),
                  {{2, 0, {PdPageRange(2), PdPageRange(5, 7)}}, {2, 0, P(9)}, {2, 0, P(11)}});
    // Display keeps them apart.
    EXPECT_EQ(Corrected(record, PPSCorrection_Display, kFilter).size(), 5u);
}

TEST(PdCorrectedTrayListTest, JobFileOutputCountsRepeatedTabsAndMergesInsertions)
{
    // Both sheets of one insertion land on the same page: one entry inserted twice.
    PdTrayRanges_t list = Corrected(Record({Tab(PdTPPSInsert_After, 3, 2)}), PPSCorrection_Output, kJobFile);
    // The sheets carry different texts, "sheet 0" and "sheet 1", and still become one entry.
    ExpectSummary(list, {{5, 0, P(3)}, {5, 2, P(3)}});
    // The pages alone cannot show that page 3 gets two sheets, so the count has to.
    EXPECT_EQ(list.back().value.multiInsertionCount, 2);

    // Insertions on different pages merge in the second pass, unless the first is before page 1.
    list = Corrected(Record({Tab(PdTPPSInsert_Before, 3, 1), Tab(PdTPPSInsert_Before, 7, 1)}), PPSCorrection_Output,
                     kJobFile);
    // Sheets join sheets and tab pages join tab pages, so two entries stand for four.
    ExpectSummary(list, {{5, 1, {PdPageRange(3), PdPageRange(7)}}, {5, 0, {PdPageRange(3), PdPageRange(7)}}});
    list = Corrected(Record({Tab(PdTPPSInsert_Before, 1, 1), Tab(PdTPPSInsert_Before, 7, 1)}), PPSCorrection_Output,
                     kJobFile);
    // The sheet before page 1 stays by itself and so does the one before 7, but the tab pages 1
    // and 7 still merge.
    ExpectSummary(list, {{5, 1, P(1)}, {5, 0, {PdPageRange(1), PdPageRange(7)}}, {5, 1, P(7)}});
}

TEST(PdCorrectedTrayListTest, TabImageShiftStripsTabDetails)
{
    // With image shift on, the tab on 3 loses its two sheets, so nothing moves and 7 stays 7. The
    // tab on 4, with page mode 1 and no sheets, drops out altogether.
    PdCoreData record = Record({Tab(PdTPPSInsert_After, 3, 2), Tab(PdTPPSInsert_Off, 4, 0, 1), Entry(2, P(7))});
    record.Member<DtTabImageShift>().Set(PdTabImageShift_True);
    ExpectSummary(Corrected(record, PPSCorrection_Display, kFilter), {{5, 0, P(3)}, {2, 0, P(7)}});
}

TEST(PdCorrectedTrayListTest, PartlyStoredListIsReported)
{
    PdCoreData record = Record({Entry(2, P(4))});
    // A count of more entries than the member can hold.
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    // The change is made in a copy of the member's bytes, which SetVal then puts back whole.
    std::copy(record.Member<DtPageSpecificTrays>().Val(), record.Member<DtPageSpecificTrays>().Val() + sizeof bytes,
              bytes);
    bytes[3] = 0xFF;
    bytes[4] = 0xFE;
    record.Member<DtPageSpecificTrays>().SetVal(bytes);
    PdTrayRanges_t list;
    // Corrected cannot be used here, because it expects the read to succeed.
    EXPECT_FALSE(PdDecodeToCorrectedList(record, list, PPSCorrection_Display, kFilter));
}

TEST(PdCorrectedTrayListTest, ShouldMergePpsTrays)
{
    struct Case
    {
        const char* name;
        // Changes one or both of two otherwise like entries before they are compared.
        void (*change)(Entry_t& a, Entry_t& b);
        bool merge;
    };
    // Media, count and tab text may differ, while slot, size, feed, punching, stapling and profile
    // may not. The post-inserter case gives both entries the same slot, so that slot itself rules
    // out the merge, not a difference. The tab type matters only when the entries are tabs.
    const Case cases[] = {
        {"alike", [](Entry_t&, Entry_t&) {}, true},
        {"media and count are not compared",
         [](Entry_t& a, Entry_t&) {
             a.value.media.mediaType = static_cast<PdMediaTypeAuto_e>(1);
             a.value.multiInsertionCount = 4;
             a.value.tab.tabText = "x";
         },
         true},
        {"finish stapling", [](Entry_t& a, Entry_t&) { a.value.finishStapling = 1; }, false},
        {"finish stapling of the other", [](Entry_t&, Entry_t& b) { b.value.finishStapling = 1; }, false},
        {"print type", [](Entry_t& a, Entry_t&) { a.value.printType = 3; }, false},
        {"input slot", [](Entry_t& a, Entry_t&) { a.value.inputSlot = 2; }, false},
        {"post-inserter",
         [](Entry_t& a, Entry_t& b) { a.value.inputSlot = b.value.inputSlot = PdPPSInputSlot_PITray1; }, false},
        {"punch", [](Entry_t& a, Entry_t&) { a.value.punch = 1; }, false},
        {"staple", [](Entry_t& a, Entry_t&) { a.value.staple = 1; }, false},
        {"feed", [](Entry_t& a, Entry_t&) { a.value.feedDirection = 1; }, false},
        {"profile", [](Entry_t& a, Entry_t&) { a.value.paperProfileIndex = 1; }, false},
        {"page size", [](Entry_t& a, Entry_t&) { a.value.pageSize = 1; }, false},
        {"width", [](Entry_t& a, Entry_t&) { a.value.width = 1; }, false},
        {"height", [](Entry_t& a, Entry_t&) { a.value.height = 1; }, false},
        {"paper-size code", [](Entry_t& a, Entry_t&) { a.value.paperSizeCode = "A4"; }, false},
        {"tab type of tabs",
         [](Entry_t& a, Entry_t& b) {
             a.value.printType = b.value.printType = PdPPSPrintType_Tab;
             a.value.tab.tabType = 1;
         },
         false},
        {"tab type of other types", [](Entry_t& a, Entry_t&) { a.value.tab.tabType = 1; }, true},
    };
    for (const Case& c : cases)
    {
        // The pages are 1 and 5 in each case, also where a merge is expected, so different pages
        // do not stand in its way.
        Entry_t a = Entry(PdPPSPrintType_InsertBlankSheet, P(1), PdPPSInputSlot_Tray1);
        Entry_t b = Entry(PdPPSPrintType_InsertBlankSheet, P(5), PdPPSInputSlot_Tray1);
        c.change(a, b);
        EXPECT_EQ(ShouldMergePpsTrays(a, b, true, true, true), c.merge) << c.name;
    }
    // Compared with itself, an entry can be refused only because of the flag that is false; any
    // one of the three is enough.
    const Entry_t a = Entry(PdPPSPrintType_InsertBlankSheet, P(1), PdPPSInputSlot_Tray1);
    EXPECT_FALSE(ShouldMergePpsTrays(a, a, false, true, true));
    EXPECT_FALSE(ShouldMergePpsTrays(a, a, true, false, true));
    EXPECT_FALSE(ShouldMergePpsTrays(a, a, true, true, false));
}

TEST(PdCorrectedTrayListTest, GetTabInputSlot)
{
    // Tray values count from 0: 4 gives Tray5 and 8 gives Tray9, while 9 gives the MBT slot. The
    // larger values 10 and 200 fall back to Tray1, and so does tab type 2 although both members
    // hold 4.
    const struct
    {
        int tabType;
        unsigned char tab1Tray;
        unsigned char tab2Tray;
        PdPPSInputSlot_e slot;
    } cases[] = {
        {0, 0, 5, PdPPSInputSlot_Tray1}, {0, 4, 0, PdPPSInputSlot_Tray5}, {0, 9, 0, PdPPSInputSlot_MBT},
        {0, 10, 0, PdPPSInputSlot_Tray1}, {1, 4, 8, PdPPSInputSlot_Tray9}, {1, 4, 200, PdPPSInputSlot_Tray1},
        {2, 4, 4, PdPPSInputSlot_Tray1},
    };
    for (const auto& c : cases)
    {
        PdCoreData record;
        // Both members are set in each case, so that reading the wrong one shows: type 1 with 4
        // and 8 must give Tray9, not Tray5.
        record.Member<DtTab1Tray>().SetVal(c.tab1Tray);
        record.Member<DtTab2Tray>().SetVal(c.tab2Tray);
        EXPECT_EQ(GetTabInputSlot(record, static_cast<PdTPPSTabType_e>(c.tabType)), c.slot) << c.tabType;
    }
}

TEST(PdCorrectedTrayListTest, FixTabPosition)
{
    PdCoreData record;
    // Sets of three and two tabs make both counters wrap within a few steps.
    record.Member<DtTab1NumOfTabs>().SetVal(3);
    record.Member<DtTab2NumOfTabs>().SetVal(2);
    // A stored position of 0 takes the next one of its set, and each counter holds the position
    // last given. Type 0 counts 1, 2, 3 and starts again at 1. A stored 5 is kept, although the
    // set has only 3, and moves the counter to 5, after which the next tab gets 1. Type 1 has its
    // own counter and wraps after 2. Type 2 stays at 0 and touches neither counter.
    const struct
    {
        int tabType;
        int storedPosition;
        int position;
        int nextTab1;
        int nextTab2;
    } steps[] = {
        {0, 0, 1, 1, 0}, {0, 0, 2, 2, 0}, {1, 0, 1, 2, 1}, {0, 0, 3, 3, 1}, {0, 0, 1, 1, 1},
        {0, 5, 5, 5, 1}, {0, 0, 1, 1, 1}, {1, 2, 2, 1, 2}, {1, 0, 1, 1, 1}, {2, 0, 0, 1, 1},
    };
    // The counters live outside the loop, because each step starts from what the one before it
    // left; the order of the table matters.
    unsigned char nextTab1 = 0;
    unsigned char nextTab2 = 0;
    int step = 0;
    for (const auto& s : steps)
    {
        // The entry is new in each step, so only the counters carry over.
        Entry_t entry = Entry(PdPPSPrintType_Tab, P(1));
        entry.value.tab.tabType = static_cast<std::uint8_t>(s.tabType);
        entry.value.tab.tabPosition = static_cast<std::uint8_t>(s.storedPosition);
        FixTabPosition(record, entry, nextTab1, nextTab2);
        EXPECT_EQ(entry.value.tab.tabPosition, s.position) << step;
        EXPECT_EQ(nextTab1, s.nextTab1) << step;
        EXPECT_EQ(nextTab2, s.nextTab2) << step;
        ++step;
    }
}
