#pragma once
// Which paper trays the installed paper feed units provide. Every feature that chooses a tray
// judges it by this one table.

#include "core/record/installable_options.h"

// Tray1 to Tray9 are 0 to 8, MBT (the bypass tray) is 9.
constexpr unsigned int sc_availabilityTrayCount = 10;

// True when the tray does not exist with the installed feed units; any tray outside 0 to 9 is
// not forbidden here.
bool PdIsTrayForbidden(unsigned int tray, const PdInstallableOptions& options);
