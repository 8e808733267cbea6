#pragma once
// The perfect-binding cover media check of one tray: when perfect binding takes its cover from the
// tray and the cover media (the perfect-bind paper profile's, else the tray's) fails the cover
// constraint (34 with a crease, 35 without), the conflict is resolved in this order of
// preference: drop the profile for the tray's own media, switch the crease off, move the cover to
// another tray, reset the tray's media. Every change runs its feature's setter.

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/engine/constrained_set_params.h"

// `tray` is the tray whose media changed (1 to 12), `coverTray` the cover-tray choice that names
// it, `fallbackCoverTray` where the cover moves. A tray outside 1 to 12 is left alone.
void CheckPerfectBindingMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdUniversalTray_e tray,
                              PdPerfectBindTray_e coverTray, PdPerfectBindTray_e fallbackCoverTray);

// The same for the tray a cover-tray choice names, with that tray's own fallback; nothing for
// PBTray or a value naming no tray.
void CheckPerfectBindingMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdPerfectBindTray_e coverTray);
