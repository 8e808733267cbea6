// The user's languages from the locale environment: the input holds the values of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, separated by zero bytes (a missing one is unset). Every tag is
// non-empty and carries neither codeset nor modifier; the languages the process
// takes are the tags' languages, each a known one whose record has the tag's language code; the
// driver language they give is one of the driver's.
#include "core/text_table/driver_languages.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/text/os_languages.h"

#include <cstdlib>
#include <string>
#include <vector>

void CheckOsLanguages(const std::uint8_t* data, std::size_t size)
{
    using namespace TlLocalization;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::size_t start = 0;
    for (const char* variable : variables) {
        if (start > input.size()) {
            unsetenv(variable);
            continue;
        }
        const std::size_t end = input.find('\0', start);
        const std::string value = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        setenv(variable, value.c_str(), 1);
        start = end == std::string::npos ? input.size() + 1 : end + 1;
    }

    SetPreferredLanguageTagsProvider(nullptr);
    const std::vector<std::string> tags = GetLinuxPreferredLanguageTags();
    for (const std::string& tag : tags) {
        PD_FUZZ_REQUIRE(!tag.empty());
        PD_FUZZ_REQUIRE(tag.find_first_of(".@") == std::string::npos);
    }
    ResetPreferredLanguagesForTests();
    const std::vector<OsLanguage_e>& languages = GetPreferredLanguages();
    PD_FUZZ_REQUIRE(languages == ParsePreferredLanguages(tags));
    for (const OsLanguage_e language : languages) {
        const OsLanguageInfo* info = GetLanguageLocalInfo(language);
        PD_FUZZ_REQUIRE(info != nullptr);
        // The language code is the tag's first part; a record is only found through it.
        bool named = false;
        for (const std::string& tag : tags)
            named = named || tag.compare(0, tag.find_first_of("-_:"), info->language) == 0;
        PD_FUZZ_REQUIRE(named);
    }
    const int driverLanguage = static_cast<int>(PdDetectDriverLanguage());
    PD_FUZZ_REQUIRE(driverLanguage >= 0 && driverLanguage < sc_driverLanguageCount);
    ResetPreferredLanguagesForTests();
    for (const char* variable : variables)
        unsetenv(variable);
}
