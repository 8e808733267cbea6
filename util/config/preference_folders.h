#pragma once
// Where preference files live: the user's own folder ($XDG_CONFIG_HOME, else ~/.config) and the
// system-wide folder (a build setting, /etc by default). Both may be moved for the process, which
// the tests do to work in temporary folders only.

#include <string>

std::string TlGetUserPreferencesFolder();
std::string TlGetSystemPreferencesFolder();

// An empty folder restores the default.
void TlSetUserPreferencesFolder(const std::string& folder);
void TlSetSystemPreferencesFolder(const std::string& folder);

// The driver's preference file name and its system-wide file, which also holds the MAC lines.
extern const char sc_driverPreferencesName[];
std::string TlGetSystemDriverPreferencesFile();
