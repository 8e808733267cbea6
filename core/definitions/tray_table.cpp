#include "core/definitions/tray_table.h"

namespace {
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
