/*
 * Checks the lists of paper sizes that one tray, or all available trays together, cannot feed. The
 * per-tray tests compare against the table order and tell a list that is cleared from one that is
 * left alone. The combined test changes the paper source step by step, and with it the set of
 * slots that must agree before a size is reported. Lists are seeded with an A3 or Auto entry where
 * the test has to show that old content is dropped or kept.
 */
#include "core/allowances/paper_size_constraint.h"

#include <gtest/gtest.h>

namespace {

PdPaperSizeConstraint Entry(PdTargetPaperSize_e size, PdFeedDir_e feed)
{
    // The four zeros are the width and height bounds. Equality compares them too, so a table entry
    // with other bounds would not match.
    return {size, feed, 0, 0, 0, 0};
}

}  // namespace

TEST(UnavailablePaperSizes, ATrayListsItsTableInOrder)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().SetVal(16);
    std::vector<PdPaperSizeConstraint> out = {Entry(PdTargetPaperSize_A3, PdFeedDir_Auto)};
    PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_Tray1, out, &options);
    // Vector equality depends on order, so reordering the table fails this test even when its
    // content is unchanged.
    const std::vector<PdPaperSizeConstraint> expected = {
        Entry(PdTargetPaperSize_A5, PdFeedDir_Auto),        Entry(PdTargetPaperSize_A6, PdFeedDir_Auto),
        Entry(PdTargetPaperSize_B5, PdFeedDir_ShortEdge),   Entry(PdTargetPaperSize_B6, PdFeedDir_Auto),
        Entry(PdTargetPaperSize_ISOB5, PdFeedDir_ShortEdge), Entry(PdTargetPaperSize_ISOB6, PdFeedDir_Auto),
        Entry(PdTargetPaperSize_Postcard, PdFeedDir_Auto),  Entry(PdTargetPaperSize_Statement, PdFeedDir_Auto),
        Entry(PdTargetPaperSize_8x13, PdFeedDir_Auto),      Entry(PdTargetPaperSize_16K, PdFeedDir_ShortEdge)};
    EXPECT_EQ(out, expected);

    // A tray without entries clears the caller's list.
    PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_Tray7, out, &options);
    EXPECT_TRUE(out.empty());
}

TEST(UnavailablePaperSizes, TraysOutsideTheTrayTablesLeaveTheListAlone)
{
    const std::vector<PdPaperSizeConstraint> before = {Entry(PdTargetPaperSize_A3, PdFeedDir_Auto)};
    // These values fall outside Tray1 to PITray2, so the function returns before it clears the
    // list or looks at the options, which may therefore be null.
    for (PdUniversalTray_e tray : {PdUniversalTray_Auto, PdUniversalTray_PBTray, PdUniversalTray_None,
                                   static_cast<PdUniversalTray_e>(-3)}) {
        std::vector<PdPaperSizeConstraint> out = before;
        PdGetUnavailableTargetPaperSizesForTray(tray, out, nullptr);
        EXPECT_EQ(out, before) << tray;
    }
}

TEST(UnavailablePaperSizes, SizesNoAvailableTrayFeedsCountAutoEntriesInBothDirections)
{
    // Trays 4 to 9 and the bypass feed everything without options.
    std::vector<PdPaperSizeConstraint> out = {Entry(PdTargetPaperSize_A3, PdFeedDir_Auto)};
    PdGetUnavailableTargetPaperSizes(out, nullptr);
    EXPECT_TRUE(out.empty());

    // No paper source: no slot at all.
    PdInstallableOptions options;
    // Seeded again because the call above emptied the list; without the seed an empty result would
    // prove nothing.
    out = {Entry(PdTargetPaperSize_A3, PdFeedDir_Auto)};
    PdGetUnavailableTargetPaperSizes(out, &options);
    EXPECT_TRUE(out.empty());

    // A single ZV-219 unit: Tray1 to Tray3 share one table.
    options.Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219);
    PdGetUnavailableTargetPaperSizes(out, &options);
    // The combined result comes out of a sorted map, so the sizes here follow the enum order, not
    // the table order: 8x13 stands before Statement, the reverse of the tray test.
    std::vector<PdPaperSizeConstraint> expected;
    for (PdTargetPaperSize_e size : {PdTargetPaperSize_A5, PdTargetPaperSize_A6, PdTargetPaperSize_B5,
                                     PdTargetPaperSize_B6, PdTargetPaperSize_ISOB5, PdTargetPaperSize_ISOB6,
                                     PdTargetPaperSize_Postcard, PdTargetPaperSize_8x13, PdTargetPaperSize_Statement,
                                     PdTargetPaperSize_16K}) {
        const bool shortEdgeOnly =
            size == PdTargetPaperSize_B5 || size == PdTargetPaperSize_ISOB5 || size == PdTargetPaperSize_16K;
        // An Auto entry is counted as Auto, long edge and short edge, and sorts in that order.
        // Seven sizes give three entries and three sizes give one, 24 in all.
        if (!shortEdgeOnly) {
            expected.push_back(Entry(size, PdFeedDir_Auto));
            expected.push_back(Entry(size, PdFeedDir_LongEdge));
        }
        expected.push_back(Entry(size, PdFeedDir_ShortEdge));
    }
    EXPECT_EQ(out, expected);

    // A second unit whose trays feed everything leaves nothing shared.
    options.Member<DtPaperSources>().SetVal(PdPaperSources_ZV_217_217);
    PdGetUnavailableTargetPaperSizes(out, &options);
    EXPECT_TRUE(out.empty());
}

TEST(UnavailablePaperSizes, AvailableSlotsAreTheTraysAndTheBypassWithoutOptions)
{
    // The Auto entry must vanish: had it been kept, the size would be 11 and the front would not
    // be Tray1.
    std::list<PdInputSlot_e> slots = {PdInputSlot_Auto};
    PdGetAvailableInputSlots(slots, nullptr);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(slots.front(), PdInputSlot_Tray1);
    EXPECT_EQ(slots.back(), PdInputSlot_MBT);
}
