#pragma once
// The process-wide settings a test of the language changes, put back when the scope ends: the
// process locale, the preference folders (pointed into a temporary folder of the scope's own, so
// that a stored language goes nowhere else) and the provider of the user's preferred languages.
// For the programs that link the utilities themselves.

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"
#include "util/text/os_languages.h"

#include <clocale>
#include <string>

class ScopedLanguageSettings {
public:
    ScopedLanguageSettings() : m_locale(std::setlocale(LC_ALL, nullptr))
    {
        if (!HasOwnPreferenceFolders())
            return;
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
    }
    ~ScopedLanguageSettings()
    {
        std::setlocale(LC_ALL, m_locale.c_str());
        PreferLanguagesOf(nullptr);
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }
    ScopedLanguageSettings(const ScopedLanguageSettings&) = delete;
    ScopedLanguageSettings& operator=(const ScopedLanguageSettings&) = delete;

    // False when the temporary folder could not be made: the preference folders stayed as they were.
    bool HasOwnPreferenceFolders() const { return !m_preferences.Path().empty(); }
    // The user's preferred languages are the provider's from now on (null: the system's).
    static void PreferLanguagesOf(TlLocalization::PreferredLanguageTagsProvider_t provider)
    {
        TlLocalization::SetPreferredLanguageTagsProvider(provider);
        TlLocalization::ResetPreferredLanguagesForTests();
    }

private:
    std::string m_locale;
    TempFolder m_preferences;
};
