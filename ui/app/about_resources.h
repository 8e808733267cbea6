#pragma once
// The about panel's resources in the in-memory file system: the banner picture "XRC/AD1" and the
// layout resource "XRC/AD2" that names it as the image ABOUT_IMG_LOGO, loaded into the global
// layout-resource registry. Called once at start-up, before the about panel is made.

// Registers a memory file handler only when none is registered yet.
void InitAboutResources();
