#include "util/config/preference_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "util/threading/critical_section.h"

#ifndef TL_SYSTEM_PREFERENCES_FOLDER
#define TL_SYSTEM_PREFERENCES_FOLDER "/etc"
#endif

const char sc_driverPreferencesName[] = "ORVANTI X7700 Printer Driver Preferences";

namespace {

TL_STATIC_CRITICAL_SECTION(PreferenceFolders);

std::string& UserFolderOverride()
{
    static std::string s_folder;
    return s_folder;
}

std::string& SystemFolderOverride()
{
    static std::string s_folder;
    return s_folder;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return std::string();
}

}  // namespace

std::string TlGetUserPreferencesFolder()
{
    {
        TlCriticalSectionLocker lock(s_csPreferenceFolders);
        if (!UserFolderOverride().empty())
            return UserFolderOverride();
    }
    // Relative values are ignored, as the XDG base-directory rules ask.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/')
        return configHome;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

std::string TlGetSystemPreferencesFolder()
{
    TlCriticalSectionLocker lock(s_csPreferenceFolders);
    return SystemFolderOverride().empty() ? std::string(TL_SYSTEM_PREFERENCES_FOLDER) : SystemFolderOverride();
}

void TlSetUserPreferencesFolder(const std::string& folder)
{
    TlCriticalSectionLocker lock(s_csPreferenceFolders);
    UserFolderOverride() = folder;
}

void TlSetSystemPreferencesFolder(const std::string& folder)
{
    TlCriticalSectionLocker lock(s_csPreferenceFolders);
    SystemFolderOverride() = folder;
}

std::string TlGetSystemDriverPreferencesFile()
{
    return TlGetSystemPreferencesFolder() + "/" + sc_driverPreferencesName;
}
