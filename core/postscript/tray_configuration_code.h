#pragma once
// The value of the TrayConfiguration entry: a PostScript dictionary with the media of Tray1 to
// Tray9 and MBT, each written as the PostScript codes of the tray's own media choices.

#include <string>

#include "core/record/core_data.h"

// The tray that feeds the main paper profile takes the profile's media instead of its own.
std::string PdGetTrayConfigurationValue(const PdCoreData& record);
