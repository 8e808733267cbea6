/*
 * Checks the paper size rules of an entry directly, together with the helpers that replace a
 * refused size and look up its dimensions. The tests build sized entries, pass a list of running
 * kinds and compare which field gave way: the staple, the print type, the feed direction, the slot
 * or, as a replacement, the size itself. A kind in that list protects its field, and an empty list
 * stops both the size check and the media check. The helper tests call their functions without the
 * surrounding check, so they supply the changed flag, the basis size and the device list
 * themselves.
 */
#include "core/checks/pps_page_size_check.h"
#include "core/checks/pps_media_check.h"

#include "core/checks/tests/pps_check_fixture.h"

namespace {

TEST_F(PageSizeMediaChecks, NothingRunsWithoutARunningKind)
{
    PdPpsEntry_t entry = SizedEntry(PdPageSize_A5);
    // A stapled A5 entry on an envelope tray gives both checks something to repair, so only the
    // empty list can explain that nothing happens.
    entry.value.staple = PdPPSStaple_1StapleLeft;
    Put<DtMediaTypeTray2>(PdMediaTypeAuto_Envelope);
    const PdPpsEntry_t before = entry;
    PdPpsRunningKinds_t empty;
    EXPECT_FALSE(CheckPpsPageSizeConstraints(Inputs(), entry, empty));
    EXPECT_FALSE(CheckPpsMediaDataConstraints(Inputs(), entry, empty));
    EXPECT_TRUE(entry.value == before.value);
}

TEST_F(PageSizeMediaChecks, AllowedEntriesAreLeftAlone)
{
    PdPpsEntry_t entry = SizedEntry(PdPageSize_A4);
    entry.value.staple = PdPPSStaple_1StapleLeft;
    const PdPpsEntry_t before = entry;
    EXPECT_FALSE(CheckPpsPageSizeConstraints(Inputs(), entry, m_running));
    EXPECT_FALSE(CheckPpsMediaDataConstraints(Inputs(), entry, m_running));
    EXPECT_TRUE(entry.value == before.value);
    // The fixture's list holds only the unused kind: enough to let the checks run, yet it protects
    // none of the fields compared here. It must still be intact after both calls.
    EXPECT_EQ(m_running, PdPpsRunningKinds_t{PdCheckPps_Unused});
}

// One row of the chain table. The running member becomes the single element of the running list,
// and so names the field the check may not change.
struct ChainCase {
    const char* name;
    PdPageSize_e size;
    PdPPSPrintType_e type;
    std::uint8_t staple;
    std::uint8_t feed;
    long long jobStaple;
    long long jobDuplex;
    PdCheckPpsConstraints_e running;
    bool changed;
    std::uint8_t expectedType;
    std::uint8_t expectedStaple;
    std::uint8_t expectedFeed;
    bool keepsSize;
    bool onAutomaticTray;  // no tray row applies
};

TEST_F(PageSizeMediaChecks, ChainRowsRepairByTrialOrFeedDirection)
{
    // The first two rows show the trial. A stapled A5 entry first tries the body's staple: with an
    // unstapled job that fits and is kept. In a job with a left staple it would still be refused,
    // so the entry gets None and the size survives. B5 is refused only when fed short edge, so
    // there the staple stays and the feed direction returns to automatic.
    const ChainCase cases[] = {
        {"A5 stapled, job without staples: follows the body", PdPageSize_A5, PdPPSPrintType_PrintSingleSided,
         PdPPSStaple_1StapleLeft, 0, PdStaple_None, PdDuplex_False, PdCheckPps_Unused, true,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_SameAsBody, 0, true, false},
        {"A5 stapled in a stapled job: the body would cost the size, so none", PdPageSize_A5,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_1StapleLeft, 0, PdStaple_1StapleLeft, PdDuplex_False,
         PdCheckPps_Unused, true, PdPPSPrintType_PrintSingleSided, PdPPSStaple_None, 0, true, false},
        {"A5 stapled while the staple changes: nothing", PdPageSize_A5, PdPPSPrintType_PrintSingleSided,
         PdPPSStaple_1StapleLeft, 0, PdStaple_None, PdDuplex_False, PdCheckPps_Staple, false,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_1StapleLeft, 0, true, false},
        {"tab paper two-sided in a one-sided job", PdPageSize_OVA4Tab1, PdPPSPrintType_PrintDoubleSided,
         PdPPSStaple_SameAsBody, 0, PdStaple_None, PdDuplex_False, PdCheckPps_Unused, true,
         PdPPSPrintType_SameAsBody, PdPPSStaple_SameAsBody, 0, true, false},
        {"tab paper two-sided in a two-sided job", PdPageSize_OVA4Tab1, PdPPSPrintType_PrintDoubleSided,
         PdPPSStaple_SameAsBody, 0, PdStaple_None, PdDuplex_True, PdCheckPps_Unused, true,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_SameAsBody, 0, true, false},
        {"B5 stapled, fed short edge: only the feed direction gives way", PdPageSize_B5,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_1StapleLeft, PdPPSFeedDir_ShortEdge, PdStaple_None,
         PdDuplex_False, PdCheckPps_Unused, true,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_1StapleLeft, PdPPSFeedDir_Auto, true, false},
        {"A6 fed long edge while the feed changes: nothing", PdPageSize_A6, PdPPSPrintType_PrintSingleSided,
         PdPPSStaple_SameAsBody, PdPPSFeedDir_LongEdge, PdStaple_None, PdDuplex_False, PdCheckPps_FeedDir, false,
         PdPPSPrintType_PrintSingleSided, PdPPSStaple_SameAsBody, PdPPSFeedDir_LongEdge, true, true},
    };
    for (const ChainCase& c : cases) {
        Put<DtStaple>(c.jobStaple);
        Put<DtDuplex>(c.jobDuplex);
        PdPpsEntry_t entry = SizedEntry(c.size, c.type);
        entry.value.staple = c.staple;
        entry.value.feedDirection = c.feed;
        // The A6 row uses the automatic slot so that no tray rule can interfere with a feed
        // direction that is itself protected.
        const std::uint8_t slot = c.onAutomaticTray ? PdPPSInputSlot_Auto : PdPPSInputSlot_Tray2;
        entry.value.inputSlot = slot;
        PdPpsRunningKinds_t running{c.running};
        EXPECT_EQ(CheckPpsPageSizeConstraints(Inputs(), entry, running), c.changed) << c.name;
        EXPECT_EQ(entry.value.printType, c.expectedType) << c.name;
        EXPECT_EQ(entry.value.staple, c.expectedStaple) << c.name;
        EXPECT_EQ(entry.value.feedDirection, c.expectedFeed) << c.name;
        EXPECT_EQ(entry.value.pageSize == c.size, c.keepsSize) << c.name;
        // No row may solve its conflict by moving to another slot.
        EXPECT_EQ(entry.value.inputSlot, slot) << c.name;
        EXPECT_EQ(running, PdPpsRunningKinds_t{c.running}) << c.name;
    }
}

TEST_F(PageSizeMediaChecks, SlotRowMovesTheEntryToTheAutomaticTray)
{
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(16);
    PdPpsEntry_t entry = SizedEntry(PdPageSize_A5);
    // Replaces the slot the entry was built with by Tray1. The running list does not hold the slot
    // kind, so the slot is free to move and A5 can be kept.
    entry.value.inputSlot = PdPPSInputSlot_Tray1;
    EXPECT_TRUE(CheckPpsPageSizeConstraints(Inputs(), entry, m_running));
    EXPECT_EQ(entry.value.inputSlot, PdPPSInputSlot_Auto);
    EXPECT_EQ(entry.value.pageSize, PdPageSize_A5);
}

TEST_F(PageSizeMediaChecks, AddedConstraintReplacesTheSizeUnlessTheSizeIsChanging)
{
    const PdPaperSizeConstraint_e staple = static_cast<PdPaperSizeConstraint_e>(26);
    PdPpsEntry_t entry = SizedEntry(PdPageSize_A5);
    // The function reports through this flag rather than by a return value, so it is set back to
    // false before each call; otherwise an earlier true could hide a missing change.
    bool changed = false;
    // The size is not protected here, so the refused A5 is replaced by the body's size.
    AddConstraintPpsPaperSize(Inputs(), entry, m_running, changed, staple);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(entry.value.IsPageSizeSameAsBody());

    // While the size changes only the feed direction may: B5 is refused fed short edge only.
    PdPpsRunningKinds_t sizeRunning{PdCheckPps_PaperSize};
    PdPpsEntry_t b5 = SizedEntry(PdPageSize_B5);
    b5.value.feedDirection = PdPPSFeedDir_ShortEdge;
    changed = false;
    AddConstraintPpsPaperSize(Inputs(), b5, sizeRunning, changed, staple);
    EXPECT_TRUE(changed);
    EXPECT_EQ(b5.value.feedDirection, PdPPSFeedDir_Auto);
    EXPECT_EQ(b5.value.pageSize, PdPageSize_B5);

    // A5 with a staple is refused whatever the feed direction, so changing the direction would
    // gain nothing. With the size protected the entry must stay exactly as it is, including its
    // short edge feed.
    PdPpsEntry_t a5 = SizedEntry(PdPageSize_A5);
    a5.value.feedDirection = PdPPSFeedDir_ShortEdge;
    const PdPpsEntry_t before = a5;
    changed = false;
    AddConstraintPpsPaperSize(Inputs(), a5, sizeRunning, changed, staple);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(a5.value == before.value);
}

TEST_F(PageSizeMediaChecks, BestSizeIsLetterA4OrTheBodys)
{
    const PdPaperSizeConstraint_e staple = static_cast<PdPaperSizeConstraint_e>(26);
    const PdPaperSizeConstraint_e refusesA4 = static_cast<PdPaperSizeConstraint_e>(5);
    PdFinalPageSize basis;
    basis.pageSize = PdPageSize_Legal;

    PdPpsEntry_t entry = SizedEntry(PdPageSize_A5);
    entry.value.paperProfileIndex = 9;
    // With Legal as the basis the replacement is Letter. Code, width and height must all change
    // with it, since dimensions left over from A5 would contradict the new size, while the profile
    // number 9 is not touched.
    SetBestSizeBasedOn(m_record, nullptr, entry, basis, staple, nullptr);
    EXPECT_EQ(entry.value.pageSize, PdPageSize_Letter);
    EXPECT_EQ(entry.value.paperSizeCode, "Letter");
    EXPECT_EQ(TlDimension(entry.value.width, entry.value.height),
              PdGetPaperSizeExtensions(PdPageSize_Letter, 1000, PdGetPaperSizeAccuracy_Micrometres));
    EXPECT_EQ(entry.value.paperProfileIndex, 9);

    Put<DtPageSize>(PdPageSize_Letter);
    // This 26 is a page size and has nothing to do with the constraint of the same number above,
    // which belongs to another enumeration.
    basis.pageSize = static_cast<PdPageSize_e>(26);
    PdPpsEntry_t custom = SizedEntry(PdPageSize_A5);
    SetBestSizeBasedOn(m_record, nullptr, custom, basis, refusesA4, nullptr);
    // The job is on Letter, so A4 has to be written into the entry explicitly.
    EXPECT_EQ(custom.value.pageSize, PdPageSize_A4);
    EXPECT_EQ(custom.value.paperSizeCode, "A4");

    Put<DtPageSize>(PdPageSize_A4);
    PdPpsEntry_t body = SizedEntry(PdPageSize_A5);
    SetBestSizeBasedOn(m_record, nullptr, body, basis, staple, nullptr);
    // The same basis now meets an A4 job. As the body already has the chosen size, the entry
    // follows the body instead of naming A4 itself.
    EXPECT_TRUE(body.value.IsPageSizeSameAsBody());
}

TEST_F(PageSizeMediaChecks, PaperExtensionsPreferTheDeviceListButNeverForCustom)
{
    // Holds one entry for size 26 and two for Letter with different dimensions, so both the
    // exception and the choice among duplicates can be seen.
    std::list<PdPageSizeData> sizes(3);
    auto it = sizes.begin();
    it->pageSize = static_cast<PdPageSize_e>(26);
    it->width = 100000;
    it->height = 200000;
    (++it)->pageSize = PdPageSize_Letter;
    it->width = 215000;
    it->height = 279000;
    (++it)->pageSize = PdPageSize_Letter;
    // An impossible size of 1 by 2, so a lookup that took the last match instead of the first
    // would be noticed at once.
    it->width = 1;
    it->height = 2;

    // The list does hold 100000 by 200000 for this size, yet the result must be 0 by 0: its
    // dimensions are not taken from the list.
    EXPECT_EQ(SafeGetPaperExtensions(&sizes, static_cast<PdPageSize_e>(26)), TlDimension(0, 0));
    EXPECT_EQ(SafeGetPaperExtensions(&sizes, PdPageSize_Letter), TlDimension(215000, 279000));
    // A4 is not in the list, so the built-in table answers, in micrometres like the list.
    EXPECT_EQ(SafeGetPaperExtensions(&sizes, PdPageSize_A4),
              PdGetPaperSizeExtensions(PdPageSize_A4, 1000, PdGetPaperSizeAccuracy_Micrometres));
    // A null list is allowed and leads to the same built-in dimensions, given here as plain
    // numbers so that the test does not rest on the table alone.
    EXPECT_EQ(SafeGetPaperExtensions(nullptr, PdPageSize_A4), TlDimension(210000, 297000));
}

}  // namespace
