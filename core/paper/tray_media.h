#pragma once
// The media of a tray, of one of the record's paper profiles, and of the main paper source.

#include "core/definitions/tray_table.h"
#include "core/paper/media_data.h"
#include "core/record/core_data.h"

// One of the record's paper profiles.
enum PaperProfileType_e : int {
    PaperProfileType_Main = 0,
    PaperProfileType_PerfectBindCover = 1,
    PaperProfileType_PIFrontCover = 2,
    PaperProfileType_FrontCover = 3,
    PaperProfileType_BackCover = 4,
    PaperProfileType_PIBackCover = 5,
};

// Mode 0 lets the main paper profile decide when one is chosen.
enum GetCurrentMediaDataMode_e : int {
    GetCurrentMediaDataMode_ProfileFirst = 0,
    GetCurrentMediaDataMode_TrayOnly = 1,
};

// Trays without media features of their own (Auto, the perfect binder's, none) read the
// automatic tray's.
PdMediaData PdGetMediaData(PdUniversalTray_e tray, const PdCoreData& record);
// Any media for no profile (index 0) or a type naming none; the weight unit is always any.
PdMediaData PdGetPaperProfileMediaData(const PdCoreData& record, PaperProfileType_e type);
PdMediaData PdGetCurrentMediaData(const PdCoreData& record, GetCurrentMediaDataMode_e mode);
