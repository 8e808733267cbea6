#include "core/definitions/tray_table.h"

// "none" cells hold the column feature's option count: InputSlot 11, PIFrontCoverTray and
// PIBackCoverTray 3, PPSInputSlot 13, HeaderPage 12, FrontCoverTray and BackCoverTray 11,
// Tab1Tray and Tab2Tray 10, PerfectBindTray 13. The "None" choices (value 0) of the cover,
// post-inserter cover and header-page trays stand in no row.
// The declaration fixes the row count; a missing row is left zero and fails the order check.
constexpr std::int32_t trayMaps[][PdTrayColumn_Count] = {
    // tray      Input  PIFront PIBack  PPS  Header Front  Back  Tab1  Tab2  PB
    {PdUniversalTray_Auto,      0,  3,  3,  0,  1, 11, 11, 10, 10, 13},
    {PdUniversalTray_Tray1,     1,  3,  3,  1,  2,  1,  1,  0,  0,  0},
    {PdUniversalTray_Tray2,     2,  3,  3,  2,  3,  2,  2,  1,  1,  1},
    {PdUniversalTray_Tray3,     3,  3,  3,  3,  4,  3,  3,  2,  2,  2},
    {PdUniversalTray_Tray4,     4,  3,  3,  4,  5,  4,  4,  3,  3,  3},
    {PdUniversalTray_Tray5,     5,  3,  3,  5,  6,  5,  5,  4,  4,  4},
    {PdUniversalTray_Tray6,     6,  3,  3,  6,  7,  6,  6,  5,  5,  5},
    {PdUniversalTray_Tray7,     7,  3,  3,  7,  8,  7,  7,  6,  6,  6},
    {PdUniversalTray_Tray8,     8,  3,  3,  8,  9,  8,  8,  7,  7,  7},
    {PdUniversalTray_Tray9,     9,  3,  3,  9, 10,  9,  9,  8,  8,  8},
    {PdUniversalTray_MBT,      10,  3,  3, 10, 11, 10, 10,  9,  9,  9},
    {PdUniversalTray_PITray1,  11,  1,  1, 11, 12, 11, 11, 10, 10, 10},
    {PdUniversalTray_PITray2,  11,  2,  2, 12, 12, 11, 11, 10, 10, 11},
    {PdUniversalTray_PBTray,   11,  3,  3, 13, 12, 11, 11, 10, 10, 12},
};

namespace {
constexpr bool RowsFollowTrayOrder()
{
    for (unsigned int row = 0; row < sc_trayTableRows; ++row) {
        if (trayMaps[row][PdTrayColumn_UniversalTray] != static_cast<std::int32_t>(row))
            return false;
    }
    return true;
}
static_assert(RowsFollowTrayOrder(), "one row per universal tray, in tray order");

// A value outside the column's range simply matches no row.
PdUniversalTray_e FindUniversalTray(PdTrayColumn_e column, int value)
{
    for (const auto& row : trayMaps) {
        if (row[column] == value)
            return static_cast<PdUniversalTray_e>(row[PdTrayColumn_UniversalTray]);
    }
    return PdUniversalTray_None;
}
}  // namespace

PdUniversalTray_e PdConvertTray(PdInputSlot_e tray) { return FindUniversalTray(PdTrayColumn_InputSlot, tray); }
PdUniversalTray_e PdConvertTray(PdPIFrontCoverTray_e tray)
{
    return FindUniversalTray(PdTrayColumn_PIFrontCoverTray, tray);
}
PdUniversalTray_e PdConvertTray(PdPIBackCoverTray_e tray)
{
    return FindUniversalTray(PdTrayColumn_PIBackCoverTray, tray);
}
PdUniversalTray_e PdConvertTray(PdPPSInputSlot_e tray) { return FindUniversalTray(PdTrayColumn_PPSInputSlot, tray); }
PdUniversalTray_e PdConvertTray(PdFrontCoverTray_e tray)
{
    return FindUniversalTray(PdTrayColumn_FrontCoverTray, tray);
}
PdUniversalTray_e PdConvertTray(PdBackCoverTray_e tray)
{
    return FindUniversalTray(PdTrayColumn_BackCoverTray, tray);
}
PdUniversalTray_e PdConvertTray(PdTab1Tray_e tray) { return FindUniversalTray(PdTrayColumn_Tab1Tray, tray); }
PdUniversalTray_e PdConvertTray(PdTab2Tray_e tray) { return FindUniversalTray(PdTrayColumn_Tab2Tray, tray); }
PdUniversalTray_e PdConvertTray(PdPerfectBindTray_e tray)
{
    return FindUniversalTray(PdTrayColumn_PerfectBindTray, tray);
}

void PdConvertTray(PdUniversalTray_e tray, PdPPSInputSlot_e& slot)
{
    for (const auto& row : trayMaps) {
        if (row[PdTrayColumn_UniversalTray] == tray) {
            slot = static_cast<PdPPSInputSlot_e>(row[PdTrayColumn_PPSInputSlot]);
            return;
        }
    }
    slot = sc_noPPSInputSlot;
}

bool PdIsPiTray(PdUniversalTray_e tray)
{
    return tray == PdUniversalTray_PITray1 || tray == PdUniversalTray_PITray2;
}
