#include "core/definitions/tray_table.h"

#include "core/definitions/feature_definitions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
const char* const sc_universalTrayNames[] = {"Auto",  "Tray1", "Tray2", "Tray3",   "Tray4",   "Tray5",  "Tray6",
                                             "Tray7", "Tray8", "Tray9", "MBT",     "PITray1", "PITray2", "PBTray"};

// A tray feature and how its value converts; HeaderPage has no conversion and reads the table.
struct TrayColumn {
    const char* feature;
    PdTrayColumn_e column;
    const PdEnumFeature& definition;
    PdUniversalTray_e (*convert)(int value);
};

PdUniversalTray_e HeaderPageThroughTable(int value)
{
    for (const auto& row : trayMaps) {
        if (row[PdTrayColumn_HeaderPage] == value)
            return static_cast<PdUniversalTray_e>(row[PdTrayColumn_UniversalTray]);
    }
    return PdUniversalTray_None;
}

template <class Tray_e>
PdUniversalTray_e ConvertAs(int value)
{
    return PdConvertTray(static_cast<Tray_e>(value));
}

const TrayColumn sc_trayColumns[] = {
    {"InputSlot", PdTrayColumn_InputSlot, gc_dfInputSlot, ConvertAs<PdInputSlot_e>},
    {"PIFrontCoverTray", PdTrayColumn_PIFrontCoverTray, gc_dfPIFrontCoverTray, ConvertAs<PdPIFrontCoverTray_e>},
    {"PIBackCoverTray", PdTrayColumn_PIBackCoverTray, gc_dfPIBackCoverTray, ConvertAs<PdPIBackCoverTray_e>},
    {"PPSInputSlot", PdTrayColumn_PPSInputSlot, gc_dfPPSInputSlot, ConvertAs<PdPPSInputSlot_e>},
    {"HeaderPage", PdTrayColumn_HeaderPage, gc_dfHeaderPage, HeaderPageThroughTable},
    {"FrontCoverTray", PdTrayColumn_FrontCoverTray, gc_dfFrontCoverTray, ConvertAs<PdFrontCoverTray_e>},
    {"BackCoverTray", PdTrayColumn_BackCoverTray, gc_dfBackCoverTray, ConvertAs<PdBackCoverTray_e>},
    {"Tab1Tray", PdTrayColumn_Tab1Tray, gc_dfTab1Tray, ConvertAs<PdTab1Tray_e>},
    {"Tab2Tray", PdTrayColumn_Tab2Tray, gc_dfTab2Tray, ConvertAs<PdTab2Tray_e>},
    {"PerfectBindTray", PdTrayColumn_PerfectBindTray, gc_dfPerfectBindTray, ConvertAs<PdPerfectBindTray_e>},
};
}  // namespace

TEST(TrayTable, EachChoiceConvertsToTheTrayOfItsName)
{
    // The choice names of the tray features are the universal trays' names, so the table and the
    // definitions must agree; "None" choices stand in no row.
    for (const TrayColumn& column : sc_trayColumns) {
        for (unsigned int choice = 0; choice < column.definition.optionCount; ++choice) {
            const char* name = column.definition.options[choice].name;
            const PdUniversalTray_e tray = column.convert(static_cast<int>(choice));
            if (std::strcmp(name, "None") == 0) {
                EXPECT_EQ(tray, PdUniversalTray_None) << column.feature << " " << name;
                continue;
            }
            ASSERT_GE(tray, 0) << column.feature << " " << name;
            ASSERT_LT(tray, PdUniversalTray_None) << column.feature << " " << name;
            EXPECT_STREQ(sc_universalTrayNames[tray], name) << column.feature << " choice " << choice;
        }
    }
}

TEST(TrayTable, NoneCellsHoldTheOptionCount)
{
    // Any cell that is no choice of its feature must be exactly the feature's "none" value.
    for (const TrayColumn& column : sc_trayColumns) {
        for (unsigned int row = 0; row < sc_trayTableRows; ++row) {
            const std::int32_t cell = trayMaps[row][column.column];
            EXPECT_GE(cell, 0) << column.feature << " row " << row;
            EXPECT_LE(cell, static_cast<std::int32_t>(column.definition.optionCount))
                << column.feature << " row " << row;
        }
    }
}

TEST(TrayTable, Conversions)
{
    EXPECT_EQ(PdConvertTray(PdFrontCoverTray_None), PdUniversalTray_None);
    EXPECT_EQ(PdConvertTray(PdBackCoverTray_MBT), PdUniversalTray_MBT);
    EXPECT_EQ(PdConvertTray(PdTab1Tray_Tray1), PdUniversalTray_Tray1);
    EXPECT_EQ(PdConvertTray(PdTab2Tray_MBT), PdUniversalTray_MBT);
    EXPECT_EQ(PdConvertTray(PdPerfectBindTray_PBTray), PdUniversalTray_PBTray);
    EXPECT_EQ(PdConvertTray(PdPIFrontCoverTray_PITray2), PdUniversalTray_PITray2);
    EXPECT_EQ(PdConvertTray(PdInputSlot_Auto), PdUniversalTray_Auto);
    EXPECT_EQ(PdConvertTray(PdPPSInputSlot_PITray1), PdUniversalTray_PITray1);
}

TEST(TrayTable, NoneCellsTakePartInTheSearch)
{
    // The first row holding the value wins, a "none" cell like any other.
    EXPECT_EQ(PdConvertTray(static_cast<PdInputSlot_e>(11)), PdUniversalTray_PITray1);
    EXPECT_EQ(PdConvertTray(static_cast<PdPIFrontCoverTray_e>(3)), PdUniversalTray_Auto);
    EXPECT_EQ(PdConvertTray(static_cast<PdPIBackCoverTray_e>(3)), PdUniversalTray_Auto);
    EXPECT_EQ(PdConvertTray(static_cast<PdPPSInputSlot_e>(13)), PdUniversalTray_PBTray);
    EXPECT_EQ(PdConvertTray(static_cast<PdFrontCoverTray_e>(11)), PdUniversalTray_Auto);
    EXPECT_EQ(PdConvertTray(static_cast<PdTab1Tray_e>(10)), PdUniversalTray_Auto);
    EXPECT_EQ(PdConvertTray(static_cast<PdPerfectBindTray_e>(13)), PdUniversalTray_Auto);
}

TEST(TrayTable, ValuesNoRowHoldsGiveNoTray)
{
    for (int value : {-1, 14, 255, 100000}) {
        EXPECT_EQ(PdConvertTray(static_cast<PdInputSlot_e>(value)), PdUniversalTray_None) << value;
        EXPECT_EQ(PdConvertTray(static_cast<PdTab2Tray_e>(value)), PdUniversalTray_None) << value;
        EXPECT_EQ(PdConvertTray(static_cast<PdPerfectBindTray_e>(value)), PdUniversalTray_None) << value;
    }
}

TEST(TrayTable, UniversalTrayToPageSpecificSlot)
{
    EXPECT_EQ(static_cast<unsigned int>(sc_noPPSInputSlot), gc_dfPPSInputSlot.optionCount);
    for (int tray = 0; tray < 13; ++tray) {
        PdPPSInputSlot_e slot = sc_noPPSInputSlot;
        PdConvertTray(static_cast<PdUniversalTray_e>(tray), slot);
        EXPECT_EQ(slot, tray);
        EXPECT_STREQ(gc_dfPPSInputSlot.options[slot].name, sc_universalTrayNames[tray]);
    }
    for (int tray : {13, 14, -1, 99}) {
        PdPPSInputSlot_e slot = PdPPSInputSlot_Tray1;
        PdConvertTray(static_cast<PdUniversalTray_e>(tray), slot);
        EXPECT_EQ(slot, sc_noPPSInputSlot) << tray;
    }
}

TEST(TrayTable, PostInserterTrays)
{
    for (int tray = -1; tray <= 15; ++tray)
        EXPECT_EQ(PdIsPiTray(static_cast<PdUniversalTray_e>(tray)), tray == 11 || tray == 12) << tray;
}
