#pragma once
// Preferences and a print system of the check's own: values from the input that name queues or
// configuration files reach neither the user's files nor the machine's print scheduler. The
// folders are set while the object lives; the scheduler stays unreachable for the process.

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <cstdlib>
#include <string>

class FuzzPrivateSurroundings {
public:
    FuzzPrivateSurroundings()
    {
        static const TempFolder s_preferences;
        static const bool s_noScheduler = setenv("CUPS_SERVER", "/nonexistent/pd-fuzz-no-scheduler", 1) == 0;
        static_cast<void>(s_noScheduler);
        TlSetUserPreferencesFolder(s_preferences.Path());
        TlSetSystemPreferencesFolder(s_preferences.Path());
    }
    ~FuzzPrivateSurroundings()
    {
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }
    FuzzPrivateSurroundings(const FuzzPrivateSurroundings&) = delete;
    FuzzPrivateSurroundings& operator=(const FuzzPrivateSurroundings&) = delete;
};
