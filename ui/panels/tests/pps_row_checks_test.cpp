#include "ui/panels/pps_row_checks.h"

#include "ui/panels/tests/trays_pps_test_support.h"

#include "core/allowances/general_allowances.h"

#include <wx/settings.h>

#include <memory>

namespace {

// A record of its own with the default installed options and no device lists.
class PpsRowChecksTest : public ::testing::Test {
protected:
    PdPpsCheckInputs Inputs() const { return PdPpsCheckInputs{*m_record, &m_options, nullptr, nullptr, nullptr}; }
    void StoreInRecord(const PdTrayRanges_t& list)
    {
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        ASSERT_TRUE(PdEncodeFromList(list, bytes, sizeof bytes, nullptr));
        m_record->Member<DtPageSpecificTrays>().Set(bytes);
    }
    std::vector<PdPpsRowState_e> Judge(const std::vector<const PdPpsEntry_t*>& rows, std::size_t judged = 0,
                                       const PdPpsEntry_t* edited = nullptr) const
    {
        return PdJudgePpsRows(Inputs(), rows, judged, edited, false);
    }
    // One entry of `count` five-digit single pages, 19 of which fill one 113-character line.
    static PdPpsEntry_t FiveDigitPages(std::size_t count)
    {
        PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, "");
        for (std::size_t i = 0; i < count; ++i)
            entry.ranges.push_back(PdPageRange(static_cast<unsigned short>(10001 + 2 * i)));
        return entry;
    }

    std::unique_ptr<PdCoreData> m_record = std::make_unique<PdCoreData>();
    PdInstallableOptions m_options;
};

PdPpsEntry_t FromPiTray(PdPPSInputSlot_e slot, const char* pages)
{
    return Entry(PdPPSPrintType_InsertBlankSheet, pages, slot);
}

TEST_F(PpsRowChecksTest, EntriesOfSomeKindsShareTheirPagesAndOthersGiveThemUp)
{
    const PdPpsEntry_t tab = Tab("3", PdTPPSInsert_After, 1);
    PdPpsEntry_t sheet = Entry(PdPPSPrintType_InsertTabAfter, "3");
    const struct {
        const char* what;
        PdPpsEntry_t a;
        PdPpsEntry_t b;
        bool coexist;
        const char* remaining;
    } cases[] = {
        {"a blank sheet after a page and the page", Entry(PdPPSPrintType_InsertBlankSheet, "3"),
         Entry(PdPPSPrintType_PrintSingleSided, "3"), true, "3"},
        {"... the other way round", Entry(PdPPSPrintType_PrintSingleSided, "3"),
         Entry(PdPPSPrintType_InsertBlankSheet, "3"), true, "3"},
        {"blank sheets from both post-inserter trays", FromPiTray(PdPPSInputSlot_PITray1, "3"),
         FromPiTray(PdPPSInputSlot_PITray2, "3"), true, "3"},
        {"blank sheets from one post-inserter tray", FromPiTray(PdPPSInputSlot_PITray1, "3"),
         FromPiTray(PdPPSInputSlot_PITray1, "3"), false, ""},
        {"a blank sheet from a tray and one from the post inserter", FromPiTray(PdPPSInputSlot_Tray1, "3"),
         FromPiTray(PdPPSInputSlot_PITray1, "3"), true, "3"},
        {"two blank sheets from trays", FromPiTray(PdPPSInputSlot_Tray1, "3-4"),
         FromPiTray(PdPPSInputSlot_Tray2, "3"), false, ""},
        {"a tab and its sheet", tab, sheet, true, "3"},
        {"a sheet and its tab", sheet, tab, true, "3"},
        {"pages that overlap", Entry(PdPPSPrintType_PrintSingleSided, "3-5"),
         Entry(PdPPSPrintType_PrintDoubleSided, "1-10"), false, "1-2,6-10"},
        {"pages that do not", Entry(PdPPSPrintType_PrintSingleSided, "3-5"),
         Entry(PdPPSPrintType_PrintDoubleSided, "6-10"), true, "untouched"},
    };
    for (const auto& c : cases) {
        PdPageRanges_t remaining = Pages("99");
        EXPECT_EQ(PdCheckPageConstraints(c.a, c.b, {}, &remaining), c.coexist) << c.what;
        EXPECT_EQ(remaining, std::string(c.remaining) == "untouched" ? Pages("99") : Pages(c.remaining)) << c.what;
    }
    EXPECT_FALSE(PdCheckPageConstraints(Entry(PdPPSPrintType_SameAsBody, "4"),
                                        Entry(PdPPSPrintType_PrintSingleSided, "4"), {}, nullptr));
}

// A tab whose page is printed on the body leaves its page to every entry but another tab.
TEST_F(PpsRowChecksTest, ATabPrintedOnTheBodyKeepsItsPageBesideOtherEntries)
{
    const PdPpsEntry_t onBody = Tab("3", PdTPPSInsert_Before, 1, PdTPPSPageMode_NoTab);
    const PdPpsEntry_t page = Entry(PdPPSPrintType_PrintSingleSided, "3");
    const PdTrayRanges_t stored{onBody};
    EXPECT_TRUE(PdCheckPageConstraints(onBody, page, stored, nullptr));
    EXPECT_TRUE(PdCheckPageConstraints(page, onBody, stored, nullptr));
    EXPECT_FALSE(PdCheckPageConstraints(onBody, page, {}, nullptr)) << "its own entry decides";
    EXPECT_FALSE(PdCheckPageConstraints(onBody, Tab("3", PdTPPSInsert_Off, 0), stored, nullptr));
    ASSERT_NE(GetMainOfTabInsertion(stored, page), nullptr);
    EXPECT_EQ(GetMainOfTabInsertion(stored, Entry(PdPPSPrintType_PrintSingleSided, "4")), nullptr);
}

TEST_F(PpsRowChecksTest, OtherRowsGiveUpPagesAndTakeTheEditedRowsHoles)
{
    m_options.Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    PdPpsEntry_t edited = Entry(PdPPSPrintType_PrintSingleSided, "3-5");
    edited.value.punch = PdPPSPunch_3Holes;
    PdPpsEntry_t wide = Entry(PdPPSPrintType_PrintDoubleSided, "1-10");
    wide.value.punch = PdPPSPunch_2Holes;
    PdPpsEntry_t inside = Entry(PdPPSPrintType_SameAsBody, "4");
    PdPpsEntry_t apart = Entry(PdPPSPrintType_SameAsBody, "20");
    apart.value.punch = PdPPSPunch_4Holes;
    PdPpsEntry_t unpunched = Entry(PdPPSPrintType_SameAsBody, "30");
    unpunched.value.punch = PdPPSPunch_None;
    const std::vector<PdPpsEntry_t*> rows{&wide, &edited, &inside, nullptr, &apart, &unpunched};
    EXPECT_EQ(PdResolvePpsOverlaps(Inputs(), rows, 1),
              (std::vector<PdPpsOverlap_e>{PpsOverlap_Changed, PpsOverlap_Kept, PpsOverlap_Emptied, PpsOverlap_Kept,
                                           PpsOverlap_Changed, PpsOverlap_Kept}));
    EXPECT_EQ(wide.ranges, Pages("1-2,6-10"));
    EXPECT_EQ(wide.value.punch, PdPPSPunch_3Holes);
    EXPECT_EQ(apart.ranges, Pages("20"));
    EXPECT_EQ(apart.value.punch, PdPPSPunch_3Holes);
    EXPECT_EQ(unpunched.value.punch, PdPPSPunch_None);
}

TEST_F(PpsRowChecksTest, RowsAreColouredByTheirState)
{
    const wxColour orange(255, 128, 0);
    const wxColour red(255, 0, 0);
    EXPECT_EQ(PdGetPpsRowColour(PpsRow_Fine), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    for (const PdPpsRowState_e state : {PpsRow_PagesTaken, PpsRow_NoPages})
        EXPECT_EQ(PdGetPpsRowColour(state), orange) << state;
    for (const PdPpsRowState_e state : {PpsRow_AllPagesTaken, PpsRow_NotAllowed, PpsRow_NotStored, PpsRow_TooManyLines})
        EXPECT_EQ(PdGetPpsRowColour(state), red) << state;
}

TEST_F(PpsRowChecksTest, RowsWithoutPagesAreWarnedButABlankSheetBeforeTheFirstPageIsNot)
{
    const PdPpsEntry_t noPages = Entry(PdPPSPrintType_PrintSingleSided, "");
    const PdPpsEntry_t beforeFirst = Entry(PdPPSPrintType_InsertBlankBeforeFstPage, "");
    const PdPpsEntry_t page = Entry(PdPPSPrintType_PrintSingleSided, "2");
    EXPECT_EQ(Judge({&noPages, &beforeFirst, &page, nullptr}),
              (std::vector<PdPpsRowState_e>{PpsRow_NoPages, PpsRow_Fine, PpsRow_Fine, PpsRow_NotAllowed}));
}

TEST_F(PpsRowChecksTest, RowsTheJobDoesNotAllowAreRed)
{
    const PdPpsEntry_t tab = Tab("3", PdTPPSInsert_Off, 0);
    const PdPpsEntry_t page = Entry(PdPPSPrintType_PrintSingleSided, "2");
    const PdPpsEntry_t beforeFirst = Entry(PdPPSPrintType_InsertBlankBeforeFstPage, "");
    const std::vector<const PdPpsEntry_t*> rows{&tab, &page, &beforeFirst};
    ASSERT_EQ(Judge(rows), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_Fine, PpsRow_Fine}));

    m_record->Member<DtCrease>().SetVal(1);
    ASSERT_FALSE(PdAreTabsGenerallyAllowed(*m_record));
    EXPECT_EQ(Judge(rows), (std::vector<PdPpsRowState_e>{PpsRow_NotAllowed, PpsRow_Fine, PpsRow_Fine})) << "crease";

    m_record = std::make_unique<PdCoreData>();
    m_record->Member<DtLayout>().SetVal(PdLayout_2in1);
    EXPECT_EQ(Judge(rows), (std::vector<PdPpsRowState_e>{PpsRow_NotAllowed, PpsRow_NotAllowed, PpsRow_Fine}))
        << "2-in-1";

    m_record = std::make_unique<PdCoreData>();
    m_record->Member<DtLayout>().SetVal(PdLayout_Booklet);
    const PdPpsEntry_t blank = Entry(PdPPSPrintType_InsertBlankSheet, "4");
    const PdPpsEntry_t doubleSided = Entry(PdPPSPrintType_PrintDoubleSided, "5");
    EXPECT_EQ(Judge({&page, &blank, &doubleSided}),
              (std::vector<PdPpsRowState_e>{PpsRow_NotAllowed, PpsRow_NotAllowed, PpsRow_Fine}))
        << "a booklet has no single-sided pages and no blank sheets after a page";
}

TEST_F(PpsRowChecksTest, AnEditNotYetStoredColoursTheRowsItWouldChange)
{
    const PdPpsEntry_t wide = Entry(PdPPSPrintType_PrintDoubleSided, "1-10");
    const PdPpsEntry_t edited = Entry(PdPPSPrintType_PrintSingleSided, "12");
    const PdPpsEntry_t inside = Entry(PdPPSPrintType_SameAsBody, "4");
    const PdPpsEntry_t typed = Entry(PdPPSPrintType_PrintSingleSided, "3-5");
    const std::vector<const PdPpsEntry_t*> rows{&wide, &edited, &inside};
    EXPECT_EQ(Judge(rows, 1, &typed),
              (std::vector<PdPpsRowState_e>{PpsRow_PagesTaken, PpsRow_Fine, PpsRow_AllPagesTaken}));
    const PdPpsEntry_t nothing = Entry(PdPPSPrintType_PrintSingleSided, "");
    EXPECT_EQ(Judge(rows, 1, &nothing), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_NoPages, PpsRow_Fine}));
    EXPECT_EQ(Judge(rows, 7, &typed), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_Fine, PpsRow_Fine}))
        << "a row out of range judges nothing in place";
}

TEST_F(PpsRowChecksTest, TheLastRowsTheStoredListHasNoRoomForAreRed)
{
    const PdPpsEntry_t first = Entry(PdPPSPrintType_PrintSingleSided, "2");
    const PdPpsEntry_t huge = FiveDigitPages(4600);
    const PdPpsEntry_t after = Entry(PdPPSPrintType_PrintDoubleSided, "3");
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    ASSERT_FALSE(PdEncodeFromList({first, huge}, bytes, sizeof bytes, nullptr));
    ASSERT_TRUE(PdEncodeFromList({first, after}, bytes, sizeof bytes, nullptr));
    // The last row gives way first, then the huge one; the first two then fit.
    EXPECT_EQ(Judge({&first, &huge, &after}),
              (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_NotStored, PpsRow_NotStored}));
}

TEST_F(PpsRowChecksTest, EveryCoverSetTakesOneLineOfTheLimit)
{
    EXPECT_EQ(PdGetPpsLineLimit(*m_record), 200u);
    m_record->Member<DtFrontCoverTray>().SetVal(1);
    EXPECT_EQ(PdGetPpsLineLimit(*m_record), 199u);
    m_record->Member<DtBackCoverTray>().SetVal(1);
    EXPECT_EQ(PdGetPpsLineLimit(*m_record), 198u);
    m_record->Member<DtPIFrontCoverTray>().SetVal(1);
    m_record->Member<DtPIBackCoverTray>().SetVal(1);
    EXPECT_EQ(PdGetPpsLineLimit(*m_record), 196u);
}

// Pages are written 113 characters to a line: 19 five-digit pages fill one.
TEST_F(PpsRowChecksTest, LinesAreCountedAsTheJobTicketWritesThem)
{
    StoreInRecord({FiveDigitPages(19)});
    EXPECT_EQ(PdCountPpsLines(*m_record, false, 200), 1u);
    StoreInRecord({FiveDigitPages(20)});
    EXPECT_EQ(PdCountPpsLines(*m_record, false, 200), 2u);
    StoreInRecord({Entry(PdPPSPrintType_InsertBlankBeforeFstPage, ""), FiveDigitPages(19 * 3)});
    EXPECT_EQ(PdCountPpsLines(*m_record, false, 200), 4u);
    StoreInRecord({FiveDigitPages(19 * 150)});
    EXPECT_EQ(PdCountPpsLines(*m_record, false, 10), 11u) << "counted up to one past the limit";
}

// With a front and a back cover, 198 lines are the most: one more makes every stored row red.
TEST_F(PpsRowChecksTest, RowsAreRedWhenTheListNeedsMoreLinesThanTheLimit)
{
    m_record->Member<DtFrontCoverTray>().SetVal(1);
    m_record->Member<DtBackCoverTray>().SetVal(1);
    const PdPpsEntry_t other = Entry(PdPPSPrintType_PrintDoubleSided, "1");
    const PdPpsEntry_t noPages = Entry(PdPPSPrintType_PrintDoubleSided, "");
    const PdPpsEntry_t fits = FiveDigitPages(19 * 197);
    EXPECT_EQ(Judge({&other, &fits, &noPages}),
              (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_Fine, PpsRow_NoPages}));
    const PdPpsEntry_t tooMany = FiveDigitPages(19 * 197 + 1);
    EXPECT_EQ(Judge({&other, &tooMany, &noPages}),
              (std::vector<PdPpsRowState_e>{PpsRow_TooManyLines, PpsRow_TooManyLines, PpsRow_NoPages}));
}

}  // namespace
