/*
 * Runs the inner constraint check on single page-specific entries and compares the fields it
 * leaves behind. A test first puts job settings, installable options or device lists into the
 * shared fixture, then builds an entry, names the kind of field that changed, and runs the check,
 * which edits the entry in place. The settings must therefore be in place before the call, and an
 * entry needed for a second run is copied before the first. Direct calls to
 * CheckInnerPpsConstraints also pass the list of running kinds, which must come back as it was
 * given. The last test drops exact results and only asks that many mixed inputs come to an end.
 */
#include "core/checks/pps_inner_checks.h"

#include "core/definitions/feature_families.h"
#include "core/procedures/pps_entry_terms.h"
#include "tests/support/pps_test_support.h"

namespace {

using InnerChecks = PpsTest;

// A page-specific slot holds embossed paper only through the job media of the tray it feeds
// from, and only for Auto, Tray1 to Tray9 and MBT: the post inserter's slots never do.
TEST_F(InnerChecks, EmbossedMediaOfASlotIsThatOfItsOwnTray)
{
    // Rewrites the media type of the automatic tray and of the trays in PdTrays_t on each call, so
    // the embossed setting of the previous loop pass is gone and one tray at most is embossed.
    const auto embossOnly = [this](PdUniversalTray_e embossed) {
        // The argument only carries a type: the tray's key and its media type setting are read
        // from decltype(member), so one generic lambda serves trays of different types.
        const auto put = [&](auto member) {
            using Tray = decltype(member);
            Put<typename Tray::MediaType>(Tray::sc_key == embossed ? PdMediaTypeAuto_Embossed
                                                                   : PdMediaTypeAuto_Plain);
        };
        put(PdTray<PdUniversalTray_Auto>{});
        PdForEachMember(PdTrays_t{}, put);
    };
    // Goes past MBT up to the second post inserter tray, so the trays that must never report
    // embossed media are tried as well.
    for (unsigned int tray = PdUniversalTray_Auto; tray <= PdUniversalTray_PITray2; ++tray) {
        embossOnly(static_cast<PdUniversalTray_e>(tray));
        // Starts at the no-slot value so that the comparison below has a defined operand whatever
        // the conversion does with the tray.
        PdPPSInputSlot_e own = sc_noPPSInputSlot;
        PdConvertTray(static_cast<PdUniversalTray_e>(tray), own);
        // The bound is inclusive, so the no-slot value is queried too. With MBT embossed only the
        // slot converted from MBT may answer true; with PITray1 embossed no slot may, not even its
        // own, because the tray lies above MBT.
        for (unsigned int slot = PdPPSInputSlot_Auto; slot <= sc_noPPSInputSlot; ++slot)
            EXPECT_EQ(PdPpsSlotHasEmbossedMedia(m_record, slot),
                      slot == static_cast<unsigned int>(own) && tray <= PdUniversalTray_MBT)
                << "embossed tray " << tray << ", slot " << slot;
    }
}

TEST_F(InnerChecks, KindsThatRunNothingLeaveEntryAndRunningListAlone)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_PITray1);
    // A printing entry with a count of 3 is one that a whole-entry run would reset to 0, as the
    // insertion table below shows. An unchanged count therefore proves that no repair ran, not
    // that there was nothing to repair.
    entry.value.multiInsertionCount = 3;
    const PdPpsEntry_t before = entry;
    for (PdCheckPpsConstraints_e kind : {PdCheckPps_None, PdCheckPps_InputSlotWithProfile}) {
        // Seeded with another kind and rebuilt for each pass, so both an added and a wrongly
        // removed element would show.
        PdPpsRunningKinds_t running = {PdCheckPps_Staple};
        EXPECT_FALSE(CheckInnerPpsConstraints(Inputs(), entry, running, kind)) << kind;
        EXPECT_EQ(running, PdPpsRunningKinds_t{PdCheckPps_Staple});
        EXPECT_TRUE(entry.value == before.value);
    }
    EXPECT_FALSE(Inner(entry, PdCheckPps_None));
    EXPECT_TRUE(entry.value == before.value);
    EXPECT_FALSE(Inner(entry, PdCheckPps_Unused));
}

TEST_F(InnerChecks, EveryRunLeavesTheRunningListAsItFoundIt)
{
    // The kinds are walked by number, so a kind with a value above 13 is not covered until this
    // bound is raised.
    for (int kind = 0; kind <= 13; ++kind) {
        PdPpsEntry_t entry = Entry(PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_MBT);
        // 300 sheets on the bypass with a staple set gives several kinds something to repair, so
        // the list is tested on runs that do work as well as on idle ones.
        entry.value.multiInsertionCount = 300;
        entry.value.staple = PdPPSStaple_1StapleLeft;
        PdPpsRunningKinds_t running = {PdCheckPps_FeedDir};
        // The result is ignored on purpose: whether the entry changes depends on the kind, while
        // the list must be restored either way.
        CheckInnerPpsConstraints(Inputs(), entry, running, static_cast<PdCheckPpsConstraints_e>(kind));
        EXPECT_EQ(running, PdPpsRunningKinds_t{PdCheckPps_FeedDir}) << kind;
    }
}

// One row of the table below: the entry's starting fields, the kind that changed, then the
// expected fields. Rows are filled by position, so a new member has to be added to the rows at the
// same place. The two range flags only say whether the entry has pages, not which ones.
struct InsertionCase {
    const char* name;
    PdPPSPrintType_e type;
    PdPPSInputSlot_e slot;
    std::uint16_t count;
    bool ranges;
    PdCheckPpsConstraints_e kind;
    PdPPSPrintType_e expectedType;
    PdPPSInputSlot_e expectedSlot;
    std::uint16_t expectedCount;
    bool expectedRanges;
};

// Which field wins depends on which one changed.
TEST_F(InnerChecks, PrintTypeCountSlotAndRangesFollowTheChangedField)
{
    // The rows come in pairs with equal input and a different kind. A printing entry with count 3
    // loses the count in a whole-entry run, but becomes a blank sheet insertion when the count was
    // what changed. 300 sheets on the bypass move to the automatic slot in a whole-entry run; if
    // the slot was just chosen it stays and the count drops to 250.
    const InsertionCase cases[] = {
        {"printing entry, whole entry", PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, 3, true, PdCheckPps_All,
         PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, 0, true},
        {"printing entry, count changed", PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, 3, true,
         PdCheckPps_MultiInsertionCount, PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Tray2, 3, true},
        {"blank sheet without count, whole entry", PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Tray2, 0, true,
         PdCheckPps_All, PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Tray2, 1, true},
        {"blank sheet without count, count changed", PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Tray2, 0, true,
         PdCheckPps_MultiInsertionCount, PdPPSPrintType_SameAsBody, PdPPSInputSlot_Tray2, 0, true},
        {"300 blank sheets on the bypass, whole entry", PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_MBT, 300, true,
         PdCheckPps_All, PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Auto, 300, true},
        {"300 blank sheets on the bypass, slot changed", PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_MBT, 300,
         true, PdCheckPps_InputSlot, PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_MBT, 250, true},
        {"blank before the first page with pages, type changed", PdPPSPrintType_InsertBlankBeforeFstPage,
         PdPPSInputSlot_Tray2, 1, true, PdCheckPps_PrintType, PdPPSPrintType_InsertBlankBeforeFstPage,
         PdPPSInputSlot_Tray2, 1, false},
        {"blank before the first page with pages, pages changed", PdPPSPrintType_InsertBlankBeforeFstPage,
         PdPPSInputSlot_Tray2, 1, true, PdCheckPps_PageRanges, PdPPSPrintType_InsertBlankSheet, PdPPSInputSlot_Tray2,
         1, true},
    };
    for (const InsertionCase& c : cases) {
        PdPpsEntry_t entry = Entry(c.type, c.slot);
        // Emptied first so that the row's flag alone decides whether the entry has pages.
        entry.ranges.clear();
        if (c.ranges)
            entry.ranges.push_back(PdPageRange(4));
        entry.value.multiInsertionCount = c.count;
        // Required of every row, so a case in which nothing should change does not fit this table.
        EXPECT_TRUE(Inner(entry, c.kind)) << c.name;
        EXPECT_EQ(entry.value.printType, c.expectedType) << c.name;
        EXPECT_EQ(entry.value.inputSlot, c.expectedSlot) << c.name;
        EXPECT_EQ(entry.value.multiInsertionCount, c.expectedCount) << c.name;
        EXPECT_EQ(!entry.ranges.empty(), c.expectedRanges) << c.name;
    }
}

TEST_F(InnerChecks, AnEntryTheJobAllowsIsLeftAlone)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    const PdPpsEntry_t before = entry;
    // The counterpart to the repair tables: a whole-entry run must report false when nothing needs
    // repair, otherwise a caller could not tell a corrected entry from an untouched one.
    EXPECT_FALSE(Inner(entry, PdCheckPps_All));
    EXPECT_TRUE(entry.value == before.value);
}

// One row of the finishing table. The punch and staple members share one integer type, so swapping
// two of them in a row still compiles and shows up only as a failing expectation.
struct FinishingCase {
    const char* name;
    PdPunchUnit_e punchUnit;
    PdStapler_e stapler;
    PdBinding_e binding;
    std::uint8_t punch;
    std::uint8_t staple;
    PdCheckPpsConstraints_e kind;
    std::uint8_t expectedPunch;
    std::uint8_t expectedStaple;
};

// Unavailable finishing falls back to its neighbour when that is offered, else to the body's.
TEST_F(InnerChecks, UnavailablePunchesAndStaplesFallBack)
{
    // With punch unit ZV_221_24, 3 holes become 4; with ZV_221_23, 4 become 3; with ZV_221_2
    // neither is offered, so the entry follows the body. For staples the binding matters too:
    // stapler ZV_207 turns the right staple into the plain corner staple on a left binding, and
    // the corner staple into the left one on a top binding.
    const FinishingCase cases[] = {
        {"3 holes unavailable, 4 available", PdPunchUnit_ZV_221_24, PdStapler_None, PdBinding_Left,
         PdPPSPunch_3Holes, PdPPSStaple_SameAsBody, PdCheckPps_Punch, PdPPSPunch_4Holes, PdPPSStaple_SameAsBody},
        {"3 and 4 holes unavailable", PdPunchUnit_ZV_221_2, PdStapler_None, PdBinding_Left, PdPPSPunch_3Holes,
         PdPPSStaple_SameAsBody, PdCheckPps_Punch, PdPPSPunch_SameAsBody, PdPPSStaple_SameAsBody},
        {"4 holes unavailable, 3 available", PdPunchUnit_ZV_221_23, PdStapler_None, PdBinding_Left,
         PdPPSPunch_4Holes, PdPPSStaple_SameAsBody, PdCheckPps_Punch, PdPPSPunch_3Holes, PdPPSStaple_SameAsBody},
        {"no punch unit at all", PdPunchUnit_None, PdStapler_None, PdBinding_Left, PdPPSPunch_2Holes,
         PdPPSStaple_SameAsBody, PdCheckPps_Punch, PdPPSPunch_SameAsBody, PdPPSStaple_SameAsBody},
        {"only the corner staple on a side binding", PdPunchUnit_None, PdStapler_ZV_207, PdBinding_Left,
         PdPPSPunch_SameAsBody, PdPPSStaple_1StapleRight, PdCheckPps_Staple, PdPPSPunch_SameAsBody,
         PdPPSStaple_1Staple},
        {"corner staple on a top binding", PdPunchUnit_None, PdStapler_ZV_207, PdBinding_Top, PdPPSPunch_SameAsBody,
         PdPPSStaple_1Staple, PdCheckPps_Staple, PdPPSPunch_SameAsBody, PdPPSStaple_1StapleLeft},
        {"no stapler at all", PdPunchUnit_None, PdStapler_None, PdBinding_Left, PdPPSPunch_SameAsBody,
         PdPPSStaple_2StaplesWide, PdCheckPps_Staple, PdPPSPunch_SameAsBody, PdPPSStaple_SameAsBody},
    };
    // The punch unit and stapler of a row are installable options, so the options have to take
    // part in the check.
    m_withOptions = true;
    for (const FinishingCase& c : cases) {
        // Starts each row from default options, so no setting from the row before can make a
        // finishing available.
        m_options = PdInstallableOptions();
        m_options.Member<DtPunchUnit>().SetVal(static_cast<unsigned char>(c.punchUnit));
        m_options.Member<DtStapler>().SetVal(static_cast<unsigned char>(c.stapler));
        Put<DtBinding>(c.binding);
        PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
        entry.value.punch = c.punch;
        entry.value.staple = c.staple;
        EXPECT_TRUE(Inner(entry, c.kind)) << c.name;
        // Both fields are compared in every row, which also proves that a punch repair leaves the
        // staple alone and the other way round.
        EXPECT_EQ(entry.value.punch, c.expectedPunch) << c.name;
        EXPECT_EQ(entry.value.staple, c.expectedStaple) << c.name;
    }
}

TEST_F(InnerChecks, FinishStaplingDropsTheDoubleStreampunch)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    entry.value.finishStapling = PdPPSFinishStapling_On;
    entry.value.punch = PdPPSPunch_GBCDoubleStreampunch;
    // An explicit None does not survive either: the run hands both punch and staple back to the
    // body, while finish stapling, the field that changed, keeps its value.
    entry.value.staple = PdPPSStaple_None;
    EXPECT_TRUE(Inner(entry, PdCheckPps_FinishStapling));
    EXPECT_EQ(entry.value.punch, PdPPSPunch_SameAsBody);
    EXPECT_EQ(entry.value.staple, PdPPSStaple_SameAsBody);
    EXPECT_EQ(entry.value.finishStapling, PdPPSFinishStapling_On);
}

TEST_F(InnerChecks, AStreampunchClashesWithTwoStaplesOfTheSameEntry)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    entry.value.punch = PdPPSPunch_GBCStreampunch;
    entry.value.staple = PdPPSStaple_2StaplesWide;
    // Copied while the clash is still there, because the first run edits its entry. Both
    // directions thus start from the same punch and staple.
    PdPpsEntry_t staplesChanged = entry;
    // The field that changed stays; the other one gives way.
    EXPECT_TRUE(Inner(entry, PdCheckPps_Punch));
    EXPECT_EQ(entry.value.punch, PdPPSPunch_GBCStreampunch);
    EXPECT_EQ(entry.value.staple, PdPPSStaple_SameAsBody);
    EXPECT_TRUE(Inner(staplesChanged, PdCheckPps_Staple));
    EXPECT_EQ(staplesChanged.value.staple, PdPPSStaple_2StaplesWide);
    EXPECT_EQ(staplesChanged.value.punch, PdPPSPunch_SameAsBody);
}

TEST_F(InnerChecks, TabPaperFedShortEdgeIsCorrected)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    GiveSize(entry, PdPageSize_OVA4Tab1);
    entry.value.feedDirection = PdPPSFeedDir_ShortEdge;
    // Keeps the tab size with short edge feed for the second half; the run below resets the feed
    // direction of the other entry.
    PdPpsEntry_t feedChanged = entry;

    // With the size as the changed field, the tab size is kept and the feed direction goes back to
    // automatic.
    EXPECT_TRUE(Inner(entry, PdCheckPps_PaperSize));
    EXPECT_EQ(entry.value.feedDirection, PdPPSFeedDir_Auto);
    EXPECT_EQ(entry.value.pageSize, PdPageSize_OVA4Tab1);

    // With the feed direction just chosen, a device size of the plain sheet replaces the tab size.
    m_withDevice = true;
    PdPageSizeData plain;
    plain.pageSize = PdPageSize_A4;
    // Sizes are in micrometres: 210000 by 297000 is 210 mm by 297 mm.
    plain.width = 210000;
    plain.height = 297000;
    // Bounded by the size of the target array, so the name is cut rather than written past its end
    // and is always terminated.
    std::snprintf(plain.name, sizeof(plain.name), "%s", "A4 device");
    m_lists.pageSizes.push_back(plain);
    EXPECT_TRUE(Inner(feedChanged, PdCheckPps_FeedDir));
    EXPECT_EQ(feedChanged.value.pageSize, PdPageSize_A4);
    // The name differs from the plain "A4" on purpose: finding it here proves that the size was
    // taken from the device list and not from a built-in table.
    EXPECT_EQ(feedChanged.value.paperSizeCode, "A4 device");
    EXPECT_EQ(feedChanged.value.width, 210000u);
    EXPECT_EQ(feedChanged.value.feedDirection, PdPPSFeedDir_ShortEdge);
}

TEST_F(InnerChecks, PaperProfileMarkerTakesTheFirstVisibleProfileOrTheBody)
{
    m_withDevice = true;
    PdPaperProfileData hidden;
    hidden.number = 3;
    hidden.hidden = true;
    PdPaperProfileData first;
    first.number = 5;
    first.hidden = false;
    // A copy of the visible profile, so the two differ in number only and the choice between them
    // can rest on nothing but their order.
    PdPaperProfileData second = first;
    second.number = 7;
    // The hidden profile comes first, so simply taking the front of the list would give 3. The
    // expected 5 needs the hidden one skipped and the search stopped before 7.
    m_lists.paperProfiles = {hidden, first, second};

    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    entry.value.paperSizeCode = PdTrayData::PaperProfilePaperSizeCode();
    // Both copies are made before the first run replaces the marker with a real profile.
    PdPpsEntry_t sizeChanged = entry;
    PdPpsEntry_t withoutVisible = entry;

    EXPECT_TRUE(Inner(entry, PdCheckPps_All));
    EXPECT_EQ(entry.value.paperProfileIndex, 5);

    // While the paper size is the field that changed, the marker stays as it is.
    Inner(sizeChanged, PdCheckPps_PaperSize);
    EXPECT_EQ(sizeChanged.value.paperProfileIndex, 0);
    EXPECT_EQ(sizeChanged.value.paperSizeCode, PdTrayData::PaperProfilePaperSizeCode());

    // With no visible profile left the marker cannot be resolved, so the entry drops it and
    // follows the body's paper size, with the index still 0.
    m_lists.paperProfiles = {hidden};
    EXPECT_TRUE(Inner(withoutVisible, PdCheckPps_All));
    EXPECT_EQ(withoutVisible.value.paperProfileIndex, 0);
    EXPECT_EQ(withoutVisible.value.paperSizeCode, PdTrayData::SameAsBodyPaperSizeCode());
}

// Tray 1 of a single second-source unit refuses A5: the size check alone moves the entry away,
// the profile-with-slot kind keeps the slot and fits the size to it.
TEST_F(InnerChecks, SlotWithProfileKeepsTheSlotTheSizeCheckWouldMove)
{
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(16);
    // Differs from the entry's A5, so following the body's size really gives the entry other
    // paper.
    Put<DtPageSize>(PdPageSize_A4);
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray1);
    GiveSize(entry, PdPageSize_A5);
    // Copied before the size check moves the slot, so that both kinds judge the same A5 entry on
    // Tray1.
    PdPpsEntry_t withSlot = entry;

    EXPECT_TRUE(Inner(entry, PdCheckPps_PaperSize));
    EXPECT_EQ(entry.value.inputSlot, PdPPSInputSlot_Auto);
    EXPECT_EQ(entry.value.pageSize, PdPageSize_A5);

    EXPECT_TRUE(Inner(withSlot, PdCheckPps_InputSlotWithProfile));
    EXPECT_EQ(withSlot.value.inputSlot, PdPPSInputSlot_Tray1);
    // The slot is fixed under this kind, so the size is what gives way: A5 is dropped for the
    // body's size.
    EXPECT_TRUE(withSlot.value.IsPageSizeSameAsBody());
}

TEST_F(InnerChecks, WithoutOptionsNoPostInserterSlotIsChosen)
{
    PdPpsEntry_t entry = Entry(PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSInputSlot_Tray2);
    Put<DtLayout>(PdLayout_2in1);
    Inner(entry, PdCheckPps_All);
    // Without the options the inserted blank stays on the slot it was given.
    EXPECT_EQ(entry.value.inputSlot, PdPPSInputSlot_Tray2);

    m_withOptions = true;
    m_options.Member<DtPostInserter>().SetVal(PdPostInserter_ZV_220);
    // A new entry with the same type and slot as the first, so the options are the only difference
    // between the two runs.
    PdPpsEntry_t withOptions = Entry(PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSInputSlot_Tray2);
    Inner(withOptions, PdCheckPps_All);
    // Asks only for some post inserter slot, not for a particular one.
    EXPECT_TRUE(withOptions.value.IsPITray());
}

}  // namespace

namespace {

// Every combination settles: the nested runs end and the list of running kinds is left empty.
TEST_F(InnerChecks, MixedEntriesAndJobsSettle)
{
    const PdPageSize_e sizes[] = {PdPageSize_A5, PdPageSize_A6, PdPageSize_B5, PdPageSize_Legal,
                                  PdPageSize_OVA4Tab1};
    const PdPPSPrintType_e types[] = {PdPPSPrintType_SameAsBody, PdPPSPrintType_InsertBlankSheet,
                                      PdPPSPrintType_PrintDoubleSided, PdPPSPrintType_Tab};
    const std::uint8_t staples[] = {PdPPSStaple_SameAsBody, PdPPSStaple_1StapleLeft, PdPPSStaple_2StaplesWide};
    const std::uint8_t punches[] = {PdPPSPunch_SameAsBody, PdPPSPunch_3Holes, PdPPSPunch_GBCDoubleStreampunch};
    Put<DtPageSize>(PdPageSize_Letter);
    // The options are filled once here, but they take part only in the jobs that switch
    // m_withOptions on.
    m_options.Member<DtMultiHolePunch>().SetVal(PdMultiHolePunch_Pelion);
    m_options.Member<DtPostInserter>().SetVal(PdPostInserter_ZV_220);
    m_options.Member<DtPunchUnit>().SetVal(PdPunchUnit_ZV_221_23);
    m_options.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    // The job number is read as three bits: bit 0 is duplex, bit 1 switches staples and punches
    // together, bit 2 switches the options. Job 5, binary 101, is a duplex job without finishing
    // and with options. Each job runs 5 sizes, 4 types, 3 staples and 3 punches, which is 180
    // entries per feed direction.
    for (int job = 0; job < 8; ++job) {
        m_withOptions = (job & 4) != 0;
        Put<DtDuplex>(job & 1);
        Put<DtStaple>((job & 2) ? PdStaple_2StaplesWide : PdStaple_None);
        Put<DtPunch>((job & 2) ? PdPunch_3Holes : PdPunch_None);
        for (PdPageSize_e size : sizes)
            for (PdPPSPrintType_e type : types)
                for (std::uint8_t staple : staples)
                    for (std::uint8_t punch : punches)
                        for (std::uint8_t feed = 0; feed <= PdPPSFeedDir_ShortEdge; ++feed) {
                            // A post inserter slot is used only in jobs with options, where the
                            // post inserter is installed.
                            PdPpsEntry_t entry =
                                Entry(type, m_withOptions ? PdPPSInputSlot_PITray1 : PdPPSInputSlot_Tray1);
                            GiveSize(entry, size);
                            entry.value.staple = staple;
                            entry.value.punch = punch;
                            entry.value.feedDirection = feed;
                            // The seed stands for a run already under way, so a balanced check
                            // ends with exactly this one element.
                            PdPpsRunningKinds_t running = {PdCheckPps_All};
                            CheckInnerPpsConstraints(Inputs(), entry, running, PdCheckPps_All);
                            // No resulting field is compared, only the size of the list; repairs
                            // that kept triggering each other would never reach this line. ASSERT
                            // ends the test at the first failure instead of reporting every
                            // combination.
                            ASSERT_EQ(running.size(), 1u);
                        }
    }
}

}  // namespace
