#pragma once
// The about box's embedded resources.

// Registers them with the application's XRC resources.
void InitAboutResources();
