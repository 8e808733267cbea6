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

// One row per universal tray, in tray order.
extern const std::int32_t trayMaps[sc_trayTableRows][PdTrayColumn_Count];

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
