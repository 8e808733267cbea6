#pragma once
// Which tray the perfect-binding cover or a post-inserter cover comes from.

#include <list>

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// What a post-inserter tray is wanted for.
enum GetFirstAvailablePostInserter_e : int {
    GetFirstAvailablePostInserter_PerfectBindCover = 0,
    GetFirstAvailablePostInserter_PostInserterCover = 1,
};

// The preferred normal tray when it qualifies (fully known media the cover allows, provided by
// the options), else the first that does; without one PBTray for blank covers, else no tray.
PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(const PdCoreData& record, const PdInstallableOptions* options,
                                                   PdPerfectBindTray_e preferred, bool withCrease);

// The first post-inserter tray the options provide for the purpose, else PdUniversalTray_None;
// the unprovided ones are appended to `unavailable` when given.
PdUniversalTray_e PdGetFirstAvailablePostInserter(const PdInstallableOptions& options,
                                                  std::list<PdUniversalTray_e>* unavailable,
                                                  GetFirstAvailablePostInserter_e purpose);
