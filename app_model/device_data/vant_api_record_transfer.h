#pragma once
// The web service's description written into the settings record through the Set operation; the
// record's stored values read back are VantApiUiManager::CoreDataToVantApi.

#include "app_model/set/set_state.h"
#include "app_model/ui_state/vant_api_ui.h"

// Writes the description into the record's authentication features as one change that every undo
// step takes over: the controls' stream, the screen id, the authentication mode from the auth type,
// the account track from the track type and, only when the device has no public user, public off.
// False when the controls' stream does not fit its 884 bytes: the stream and the screen id then
// keep their values, the rest is set all the same.
bool PdVantApiToCoreData(const VantApiUiManager& manager, PdSetOperation& set);
