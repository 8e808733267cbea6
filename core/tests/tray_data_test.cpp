/*
 * Pins how a tray entry classifies itself from its raw fields. A default-built entry stands for
 * "same as the body", and the tests change single fields to see which predicate follows. The print
 * type feeds the tab and insert predicates, the input slot the post inserter one. Each test builds
 * its own entries and shares nothing with the others.
 */
#include "core/paper/tray_data.h"

#include "core/definitions/tray_table.h"

#include <gtest/gtest.h>

TEST(TrayData, DefaultEntryIsSameAsBody)
{
    const PdTrayData entry;
    EXPECT_EQ(entry.printType, 0);
    EXPECT_EQ(entry.pageSize, 26);
    EXPECT_EQ(entry.width, 0u);
    EXPECT_EQ(entry.paperProfileIndex, 0);
    EXPECT_EQ(entry.media, PdMediaData());
    EXPECT_EQ(entry.paperSizeCode, "\xFF");
    EXPECT_TRUE(entry.IsPageSizeSameAsBody());
    EXPECT_FALSE(entry.IsPageSizeByPaperProfile());
    EXPECT_EQ(entry.tab.insert, 0);
    EXPECT_TRUE(entry.tab.tabText.empty());
    EXPECT_TRUE(entry.insertedTabSheets.empty());

    // One changed field is enough to lose the same-as-body state: a width of 100000, or the size
    // code "A4" with the width back at 0.
    PdTrayData sized = entry;
    sized.width = 100000;
    EXPECT_FALSE(sized.IsPageSizeSameAsBody());
    sized = entry;
    sized.paperSizeCode = "A4";
    EXPECT_FALSE(sized.IsPageSizeSameAsBody());
}

TEST(TrayData, PrintTypePredicates)
{
    const struct {
        int type;
        bool tab, blank, tabInsert;
    } cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, true, false},
                 {4, false, false, false}, {5, true, false, false}, {6, true, false, true},
                 {7, true, false, true},   {8, false, false, false}};
    for (const auto& c : cases) {
        PdTrayData entry;
        entry.printType = static_cast<std::uint8_t>(c.type);
        EXPECT_EQ(entry.IsTab(), c.tab) << c.type;
        EXPECT_EQ(entry.IsBlankInsert(), c.blank) << c.type;
        EXPECT_EQ(entry.IsTabInsert(), c.tabInsert) << c.type;
        // Static, so it needs no entry: of the blank inserts 1 and 2, just 1 goes before the first
        // page.
        EXPECT_EQ(PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(c.type)), c.type == 1);
    }
}

TEST(TrayData, PostInserterSlots)
{
    const struct {
        PdUniversalTray_e tray;
        bool postInserter;
    } cases[] = {{PdUniversalTray_PITray1, true}, {PdUniversalTray_PITray2, true}, {PdUniversalTray_Tray1, false},
                 {PdUniversalTray_MBT, false}, {PdUniversalTray_Auto, false}};
    for (const auto& c : cases) {
        PdPPSInputSlot_e slot{};
        // The slot comes from the conversion, so the cases name trays and hold no slot numbers.
        PdConvertTray(c.tray, slot);
        PdTrayData entry;
        entry.inputSlot = static_cast<std::uint8_t>(slot);
        EXPECT_EQ(entry.IsPITray(), c.postInserter) << c.tray;
    }
    PdTrayData entry;
    entry.inputSlot = 200;  // no slot
    EXPECT_FALSE(entry.IsPITray());
}
