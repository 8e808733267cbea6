/*
 * Checks what happens to the rest of the job when a list of page-specific tray entries is written,
 * and what the list's repeat mode does in turn. Each case builds entries with small makers,
 * encodes them into the stored byte form and hands the address of those bytes to the request.
 * Starting values are put before the request, because the cascade reads them while it runs; the
 * expectations then read what it left. Cases that share a test body are separated by a reset,
 * since they work on one record.
 */
#include "tests/support/rule_setters_test_support.h"

#include <memory>
#include <vector>

#include "core/ranges/tray_list_bytes.h"

#include <gtest/gtest.h>

namespace {

using Entry_t = PdRangeOf<PdTrayData>;

Entry_t MakeEntry(PdPPSPrintType_e type, PdPPSInputSlot_e slot = PdPPSInputSlot_Auto)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(type);
    entry.value.inputSlot = static_cast<std::uint8_t>(slot);
    // The blank sheet's place follows from its type, before the first page, so its entry carries
    // no range. The other types get one range built from 2.
    if (type != PdPPSPrintType_InsertBlankBeforeFstPage)
        entry.ranges.push_back(PdPageRange(2));
    return entry;
}

Entry_t PunchingEntry(PdPPSPunch_e punch)
{
    // The same-as-body type asks for no special printing, so a changed job option can be put down
    // to the punching alone.
    Entry_t entry = MakeEntry(PdPPSPrintType_SameAsBody);
    entry.value.punch = static_cast<std::uint8_t>(punch);
    return entry;
}

Entry_t StaplingEntry(PdPPSStaple_e staple)
{
    Entry_t entry = MakeEntry(PdPPSPrintType_SameAsBody);
    entry.value.staple = static_cast<std::uint8_t>(staple);
    return entry;
}

// The stored form of a list, as the caller hands it to the cascade.
struct ListBytes {
    unsigned char bytes[DtPageSpecificTrays::sc_count] = {};
};

// The caller owns the buffer and must hold it until the request returns, because only an address
// is passed on. A failed encoding is recorded as a non-fatal failure: the test goes on with a
// buffer that starts zero-filled and holds whatever the encoder wrote.
std::unique_ptr<ListBytes> Encode(const PdTrayRanges_t& list)
{
    auto stored = std::make_unique<ListBytes>();
    EXPECT_TRUE(PdEncodeFromList(list, stored->bytes, DtPageSpecificTrays::sc_count, nullptr));
    return stored;
}

class PageSpecificTraysRuleTest : public CoverRuleTest {
protected:
    // The temporary buffer lives until the end of the full expression, so its address is valid
    // during the call and dangles afterwards.
    void RequestList(const PdTrayRanges_t& list) { RequestTogether<DtPageSpecificTrays>(&Encode(list)->bytes); }

    // Mode 0 runs without device data.
    void RequestListIn(const PdTrayRanges_t& list, PdConstraintsMode_e mode)
    {
        RequestTogetherIn<DtPageSpecificTrays>(mode, &Encode(list)->bytes);
    }
};

}  // namespace

TEST_F(PageSpecificTraysRuleTest, RepeatModeSetterClosesWithThePageSpecificCheck)
{
    const RunningSetterChecks checks = RunningSetterChecks::For<DtPageSpecificRepeatMode>(m_record);
    Request<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_On);
    // The whole list is compared, so a second or a different check fails the test just as a
    // missing one does.
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
}

TEST_F(PageSpecificTraysRuleTest, RepeatModeIsSwitchedOffForAnEmptyListOrATab)
{
    const struct {
        bool withEntry;
        bool tab;
        PdConstraintsMode_e mode;
        int expected;
    } cases[] = {
        {false, false, PdConstraintsMode_Normal, PdPageSpecificRepeatMode_Off},
        {true, false, PdConstraintsMode_Normal, PdPageSpecificRepeatMode_On},
        // A tab switches it off only with device data outside the extended mode.
        {true, true, PdConstraintsMode_Normal, PdPageSpecificRepeatMode_On},
        {true, true, PdConstraintsMode_Plix, PdPageSpecificRepeatMode_Off},
        {true, true, PdConstraintsMode_Extended, PdPageSpecificRepeatMode_On},
    };
    int index = 0;
    for (const auto& c : cases) {
        Reset();
        // Starting from On makes Off visible as the work of the rule. The starting value has to be
        // put again in each pass because of the reset before it.
        Put<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_On);
        PdTrayRanges_t list;
        if (c.withEntry)
            list.push_back(MakeEntry(c.tab ? PdPPSPrintType_Tab : PdPPSPrintType_PrintSingleSided));
        // Row 0 still sends its empty list: the setter has to run with zero entries to switch the
        // mode off.
        RequestListIn(list, c.mode);
        EXPECT_EQ(Get<DtPageSpecificRepeatMode>(), c.expected) << RuleCase(index);
        ++index;
    }
}

// An entry's hole count replaces the job's only where the job already punches: 2 holes become 3,
// but none stays none.
TEST_F(PageSpecificTraysRuleTest, JobPunchFollowsTheEntryHoles)
{
    Put<DtPunch>(PdPunch_2Holes);
    RequestList({PunchingEntry(PdPPSPunch_3Holes)});
    EXPECT_EQ(Get<DtPunch>(), PdPunch_3Holes);

    // A tab entry's inserted sheets follow the entry, in list order.
    Reset();
    Put<DtPunch>(PdPunch_3Holes);
    Entry_t tab = MakeEntry(PdPPSPrintType_Tab);
    // The tab entry itself names no hole count, so the count has to come from its inserted sheets.
    tab.value.punch = PdPPSPunch_SameAsBody;
    // Two different counts show which sheet decides. The job starts with 3 holes and the sheets
    // ask for 2 and then 4; ending with 4 means the last sheet wins.
    for (const PdPPSPunch_e punch : {PdPPSPunch_2Holes, PdPPSPunch_4Holes}) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.punch = static_cast<std::uint8_t>(punch);
        tab.value.insertedTabSheets.push_back(sheet);
    }
    RequestList({tab});
    EXPECT_EQ(Get<DtPunch>(), PdPunch_4Holes);

    // A job without punching is not made to punch.
    Reset();
    RequestList({PunchingEntry(PdPPSPunch_3Holes)});
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
}

// Every row starts grouped, so Sort shows that the entry was let through and Group that it was
// skipped.
TEST_F(PageSpecificTraysRuleTest, CollateSortsOnceAnEntryPassesTheFilters)
{
    const struct {
        PdPPSPrintType_e type;
        bool nUp;
        int expected;
    } cases[] = {
        {PdPPSPrintType_PrintDoubleSided, false, PdCollate_Sort},
        {PdPPSPrintType_InsertBlankBeforeFstPage, false, PdCollate_Sort},
        // Grouped output allows neither single-sided entries nor tabs: they are skipped.
        {PdPPSPrintType_PrintSingleSided, false, PdCollate_Group},
        {PdPPSPrintType_Tab, false, PdCollate_Group},
        {PdPPSPrintType_PrintDoubleSided, true, PdCollate_Sort},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtCollate>(PdCollate_Group);
        // Two pages per sheet do not hold a double-sided entry back, so this row ends in Sort like
        // the first.
        if (c.nUp)
            Put<DtNUpCount>(PdNUpCount_2);
        RequestList({MakeEntry(c.type)});
        EXPECT_EQ(Get<DtCollate>(), c.expected) << c.type << " " << c.nUp;
    }

    Reset();
    Put<DtCollate>(PdCollate_Group);
    // With no entry to pass the filters, nothing asks for sorting.
    RequestList({});
    EXPECT_EQ(Get<DtCollate>(), PdCollate_Group);
}

// The blank sheet displaces the front cover of its own kind: from Tray2 it clears the normal cover
// and keeps the post-inserter one, from PITray1 the reverse. With a binder installed the Tray2 row
// also moves the binding cover from Tray4 to the binder's tray.
TEST_F(PageSpecificTraysRuleTest, BlankSheetBeforeTheFirstPageReplacesTheFrontCover)
{
    const struct {
        PdPPSInputSlot_e slot;
        bool binder;
        int expectedFront;
        int expectedPIFront;
        int expectedBindTray;
    } cases[] = {
        {PdPPSInputSlot_Tray2, false, PdFrontCoverTray_None, PdPIFrontCoverTray_PITray1, PdPerfectBindTray_Tray4},
        {PdPPSInputSlot_Tray2, true, PdFrontCoverTray_None, PdPIFrontCoverTray_PITray1, PdPerfectBindTray_PBTray},
        {PdPPSInputSlot_PITray1, false, PdFrontCoverTray_Tray3, PdPIFrontCoverTray_None, PdPerfectBindTray_Tray4},
    };
    int index = 0;
    for (const auto& c : cases) {
        // The rows differ in the installed binder, so each pass starts without options and adds
        // the binder only where the row asks for it.
        ResetWithoutOptions();
        Put<DtInputSlot>(PdInputSlot_Auto);
        if (c.binder)
            Install<DtBinder>(PdBinder_ZV_214);
        Put<DtFrontCoverTray>(PdFrontCoverTray_Tray3);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Put<DtPerfectBindTray>(PdPerfectBindTray_Tray4);
        RequestList({MakeEntry(PdPPSPrintType_InsertBlankBeforeFstPage, c.slot)});
        EXPECT_EQ(Get<DtFrontCoverTray>(), c.expectedFront) << RuleCase(index);
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), c.expectedPIFront) << RuleCase(index);
        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expectedBindTray) << RuleCase(index);
        ++index;
    }
}

TEST_F(PageSpecificTraysRuleTest, BlankSheetFromANormalTrayEndsATwoInOneLayout)
{
    const struct {
        PdPPSInputSlot_e slot;
        int expected;
    } cases[] = {
        {PdPPSInputSlot_Tray2, PdLayout_None},
        {PdPPSInputSlot_PITray1, PdLayout_2in1},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtLayout>(PdLayout_2in1);
        RequestList({MakeEntry(PdPPSPrintType_InsertBlankBeforeFstPage, c.slot)});
        EXPECT_EQ(Get<DtLayout>(), c.expected) << c.slot;
    }

    // A layout requested in the same change stays.
    Reset();
    // The buffer needs a name here because its address is passed in a later statement; a temporary
    // would be gone by then.
    const auto stored = Encode({MakeEntry(PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSInputSlot_Tray2)});
    // On its own this list would end the layout, as in the first row above. A feature named in the
    // request is not overwritten by the rule.
    RequestTogether<DtLayout, DtPageSpecificTrays>(PdLayout_2in1, &stored->bytes);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_2in1);
}

TEST_F(PageSpecificTraysRuleTest, BinderCoverOptionsGiveWayOnlyWithABinder)
{
    const struct {
        bool options;
        bool binder;
        bool expectedReset;
    } cases[] = {
        {true, true, true},
        {true, false, false},
        {false, false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        ResetWithoutOptions();
        // The stapler is an option that is not a binder. It separates a machine with some options
        // from one with a binder, and the second row shows that options alone reset nothing.
        if (c.options)
            Install<DtStapler>(1);
        if (c.binder)
            Install<DtBinder>(PdBinder_ZV_214);
        // All three start away from the values they would be reset to, so a reset shows in each:
        // the spine trim, for example, goes from 150000 to 100000.
        Put<DtPerfectBindTrim>(PdPerfectBindTrim_True);
        Put<DtPerfectBindDuplex>(PdPerfectBindDuplex_True);
        Put<DtPerfectBindTrimSpine>(150000);
        RequestList({PunchingEntry(PdPPSPunch_2Holes)});
        EXPECT_EQ(Get<DtPerfectBindTrim>(), c.expectedReset ? PdPerfectBindTrim_False : PdPerfectBindTrim_True)
            << RuleCase(index);
        EXPECT_EQ(Get<DtPerfectBindDuplex>(), c.expectedReset ? PdPerfectBindDuplex_False : PdPerfectBindDuplex_True)
            << RuleCase(index);
        EXPECT_EQ(Get<DtPerfectBindTrimSpine>(), c.expectedReset ? 100000 : 150000) << RuleCase(index);
        ++index;
    }
}

// The last row is the control: an entry without punch or staple leaves all three job options as
// they were.
TEST_F(PageSpecificTraysRuleTest, EntryFinishingSwitchesOffJobFinishing)
{
    const struct {
        Entry_t entry;
        int perfectBind;
        int crease;
        int fold;
    } cases[] = {
        // Punched and stapled sheets cannot be bound, creased or folded.
        {PunchingEntry(PdPPSPunch_2Holes), PdPerfectBindMode_None, PdCrease_Off, PdFold_None},
        {StaplingEntry(PdPPSStaple_1StapleLeft), PdPerfectBindMode_None, PdCrease_Off, PdFold_None},
        {MakeEntry(PdPPSPrintType_PrintSingleSided), PdPerfectBindMode_2In1, PdCrease_2Pieces, PdFold_CenterFold},
    };
    int index = 0;
    for (const auto& c : cases) {
        Reset();
        // These three are put directly because the mode's own setter would switch off the crease
        // and the centre fold. Only so can they stand side by side until the list is requested.
        Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
        Put<DtCrease>(PdCrease_2Pieces);
        Put<DtFold>(PdFold_CenterFold);
        RequestList({c.entry});
        EXPECT_EQ(Get<DtPerfectBindMode>(), c.perfectBind) << RuleCase(index);
        EXPECT_EQ(Get<DtCrease>(), c.crease) << RuleCase(index);
        EXPECT_EQ(Get<DtFold>(), c.fold) << RuleCase(index);
        ++index;
    }
}

TEST_F(PageSpecificTraysRuleTest, TraysSetterMakesNoClosingCheck)
{
    // Collate is watched too, because the list moves it through its own setter. The change from
    // Group to Sort proves that the cascade did run, so an empty list of checks means something.
    const RunningSetterChecks checks = RunningSetterChecks::For<DtPageSpecificTrays, DtCollate>(m_record);
    Put<DtCollate>(PdCollate_Group);
    RequestList({MakeEntry(PdPPSPrintType_PrintDoubleSided)});
    EXPECT_EQ(Get<DtCollate>(), PdCollate_Sort);
    EXPECT_TRUE(checks.Names().empty());
}
