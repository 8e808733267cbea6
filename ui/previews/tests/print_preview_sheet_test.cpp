/*
 * Checks the pure rules that the print preview derives from a layout before anything is drawn. The
 * first test reads a settings record into a PrintPreviewLayout; the others build layouts directly
 * with TestLayout and ask one rule each: sheet direction, reading order, duplex corner and
 * printable area. No test shares state with another, so they can run in any order.
 */
#include "ui/previews/print_preview_sheet.h"

#include "core/defaults/core_defaults.h"
#include "ui/previews/tests/preview_test_images.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintPreviewSheetTest, TheSettingsComeFromTheRecord)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtLayout>().Set(PdLayout_CutInTwo);
    record.Member<DtNUpCount>().Set(PdNUpCount_9Reverse);
    record.Member<DtOrientation>().Set(PdOrientation_Land);
    record.Member<DtBinding>().Set(PdBinding_Top);
    record.Member<DtDuplex>().Set(PdDuplex_True);
    const PrintPreviewLayout settings = PrintPreviewLayout::FromRecord(record);
    EXPECT_EQ(settings.layout, PdLayout_CutInTwo);
    EXPECT_EQ(settings.nUpCount, PdNUpCount_9Reverse);
    EXPECT_EQ(settings.orientation, PdOrientation_Land);
    EXPECT_EQ(settings.binding, PdBinding_Top);
    EXPECT_TRUE(settings.duplex);
    // The record is read a second time after this change, so the flag has to follow the record in
    // both directions.
    record.Member<DtDuplex>().Set(PdDuplex_False);
    EXPECT_FALSE(PrintPreviewLayout::FromRecord(record).duplex);
}

TEST(PrintPreviewSheetTest, TheSheetLiesAsTheFinalOrientation)
{
    EXPECT_FALSE(IsLandscapeSheet(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left)));
    // Two pages per sheet turn a portrait job onto a landscape sheet.
    EXPECT_TRUE(IsLandscapeSheet(TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port, PdBinding_Left)));
    EXPECT_TRUE(IsLandscapeSheet(TestLayout(PdLayout_4in1Horizontal, PdNUpCount_1, PdOrientation_Land, PdBinding_Left)));
    // 2 in 1 turns the sheet as well, here from landscape to portrait, while 4 in 1 above leaves
    // it as it was.
    EXPECT_FALSE(IsLandscapeSheet(TestLayout(PdLayout_2in1, PdNUpCount_1, PdOrientation_Land, PdBinding_Left)));
}

// A reverse count flips the order except in a booklet, where the binding decides. Binding on the
// right flips single pages, booklets and adhesive binding, but not 4 pages per sheet or 2 in 1.
TEST(PrintPreviewSheetTest, PagesReadBackwardsForReverseCountsRightBoundSinglePagesAndRightBoundBooks)
{
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nUpCount;
        PdBinding_e binding;
        bool reverse;
    } cases[] = {
        {PdLayout_None, PdNUpCount_2Reverse, PdBinding_Left, true},
        {PdLayout_4in1Vertical, PdNUpCount_16Reverse, PdBinding_Left, true},
        {PdLayout_None, PdNUpCount_4, PdBinding_Right, false},
        {PdLayout_None, PdNUpCount_1, PdBinding_Right, true},
        {PdLayout_None, PdNUpCount_1, PdBinding_Top, false},
        {PdLayout_Booklet, PdNUpCount_2Reverse, PdBinding_Left, false},
        {PdLayout_Booklet, PdNUpCount_1, PdBinding_Right, true},
        {PdLayout_AdhBinding, PdNUpCount_1, PdBinding_Right, true},
        {PdLayout_AdhBinding, PdNUpCount_1, PdBinding_Top, false},
        {PdLayout_2in1, PdNUpCount_1, PdBinding_Right, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReverseReadingOrder(TestLayout(c.layout, c.nUpCount, PdOrientation_Port, c.binding)), c.reverse)
            << c.layout << " / " << c.nUpCount << " / " << c.binding;
}

TEST(PrintPreviewSheetTest, ADuplexSheetTurnsUpTheCornerAwayFromTheBinding)
{
    // Without duplex no corner is turned up, and PR_Center stands for that.
    EXPECT_EQ(GetDuplexCornerAlignment(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Right)),
              PR_Center);
    EXPECT_EQ(GetDuplexCornerAlignment(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true)),
              PR_TopLeft);
    // Bound on top, the free corner is at the bottom; the side bindings use the top corner
    // opposite them.
    EXPECT_EQ(GetDuplexCornerAlignment(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true)),
              PR_BottomRight);
    EXPECT_EQ(GetDuplexCornerAlignment(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true)),
              PR_TopRight);
}

TEST(PrintPreviewSheetTest, ThePrintableAreaIsInsetAndNarrowedForSixPages)
{
    const struct {
        wxSize sheet;
        PdLayout_e layout;
        PdNUpCount_e nUpCount;
        // The inset is 9 pixels a side, so 100 x 200 leaves 82 x 182. Six pages take 45 more off
        // the long side, starting 22 further in: 182 - 45 = 137. With 2 in 1 the count of six has
        // no effect.
        wxRect area;
    } cases[] = {
        {wxSize(100, 200), PdLayout_None, PdNUpCount_1, wxRect(9, 9, 82, 182)},
        {wxSize(100, 200), PdLayout_None, PdNUpCount_6, wxRect(9, 9 + 22, 82, 182 - 45)},
        {wxSize(200, 100), PdLayout_None, PdNUpCount_6Reverse, wxRect(9 + 22, 9, 182 - 45, 82)},
        {wxSize(200, 100), PdLayout_2in1, PdNUpCount_6, wxRect(9, 9, 182, 82)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrintableArea(c.sheet, c.layout, c.nUpCount), c.area) << c.sheet.x << " x " << c.sheet.y;
}

}  // namespace
