#pragma once
// One tray numbering for the many tray-choosing features: each feature's value converts to the
// universal tray through one table, and page-specific input slots convert back.

#include "core/definitions/definition_enums.h"

#include <cstdint>

enum PdUniversalTray_e : std::int32_t {
    PdUniversalTray_Auto = 0,
    PdUniversalTray_Tray1 = 1,
    PdUniversalTray_Tray2 = 2,
    PdUniversalTray_Tray3 = 3,
    PdUniversalTray_Tray4 = 4,
    PdUniversalTray_Tray5 = 5,
    PdUniversalTray_Tray6 = 6,
    PdUniversalTray_Tray7 = 7,
    PdUniversalTray_Tray8 = 8,
    PdUniversalTray_Tray9 = 9,
    PdUniversalTray_MBT = 10,  // the manual feed (multi-bypass) tray
    PdUniversalTray_PITray1 = 11,  // the two post-inserter trays
    PdUniversalTray_PITray2 = 12,
    PdUniversalTray_PBTray = 13,  // the perfect binder's tray
    PdUniversalTray_None = 14,
};

// The bypass tray carries at most this many cover sheets: the cover setters keep the sheet count
// within it, and the cover panel's sheet spins stop there.
constexpr unsigned int sc_bypassTrayMaxSheets = 250;

// The columns of the tray table: the universal tray, then the value of each tray feature that
// means the same tray; a cell holding the feature's option count means the feature cannot
// name that tray.
enum PdTrayColumn_e : int {
    PdTrayColumn_UniversalTray = 0,
    PdTrayColumn_InputSlot,
    PdTrayColumn_PIFrontCoverTray,
    PdTrayColumn_PIBackCoverTray,
    PdTrayColumn_PPSInputSlot,
    PdTrayColumn_HeaderPage,
    PdTrayColumn_FrontCoverTray,
    PdTrayColumn_BackCoverTray,
    PdTrayColumn_Tab1Tray,
    PdTrayColumn_Tab2Tray,
    PdTrayColumn_PerfectBindTray,
    PdTrayColumn_Count,
};

constexpr unsigned int sc_trayTableRows = 14;

// The input slot past its last choice: no slot.
constexpr PdInputSlot_e sc_noInputSlot = static_cast<PdInputSlot_e>(PdInputSlot_MBT + 1);
static_assert(sc_noInputSlot == 11, "the input slot's none value is 11");
// The perfect binder's cover tray past its last choice: no tray.
constexpr PdPerfectBindTray_e sc_noPerfectBindTray = static_cast<PdPerfectBindTray_e>(PdPerfectBindTray_PBTray + 1);
static_assert(sc_noPerfectBindTray == 13, "the cover tray's none value is 13");
// The page-specific input slot past its last choice: no slot.
constexpr PdPPSInputSlot_e sc_noPPSInputSlot = static_cast<PdPPSInputSlot_e>(13);

// One row per universal tray, in tray order; in the header, so that compile-time code (the tray
// family) reads its columns too. "none" cells hold the column feature's option count: InputSlot
// 11, PIFrontCoverTray and PIBackCoverTray 3, PPSInputSlot 13, HeaderPage 12, FrontCoverTray and
// BackCoverTray 11, Tab1Tray and Tab2Tray 10, PerfectBindTray 13. The "None" choices (value 0) of
// the cover, post-inserter cover and header-page trays stand in no row. A missing row is left zero
// and fails the order check below.
inline constexpr std::int32_t trayMaps[sc_trayTableRows][PdTrayColumn_Count] = {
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

namespace pd_detail {
constexpr bool RowsFollowTrayOrder()
{
    for (unsigned int row = 0; row < sc_trayTableRows; ++row) {
        if (trayMaps[row][PdTrayColumn_UniversalTray] != static_cast<std::int32_t>(row))
            return false;
    }
    return true;
}
}  // namespace pd_detail
static_assert(pd_detail::RowsFollowTrayOrder(), "one row per universal tray, in tray order");

// The universal tray of the first row whose column holds the value; PdUniversalTray_None when
// none does.
PdUniversalTray_e PdConvertTray(PdInputSlot_e tray);
PdUniversalTray_e PdConvertTray(PdPIFrontCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdPIBackCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdPPSInputSlot_e tray);
PdUniversalTray_e PdConvertTray(PdFrontCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdBackCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdTab1Tray_e tray);
PdUniversalTray_e PdConvertTray(PdTab2Tray_e tray);
PdUniversalTray_e PdConvertTray(PdPerfectBindTray_e tray);

// The page-specific input slot of a universal tray; the slot's none value (13) for a tray that
// has no row, and for the perfect binder's tray, which no page-specific slot names.
void PdConvertTray(PdUniversalTray_e tray, PdPPSInputSlot_e& slot);

// The post-inserter trays.
bool PdIsPiTray(PdUniversalTray_e tray);
