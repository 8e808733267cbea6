#pragma once
// The operating system's languages: the 53 languages a user's preference list may name, how a
// language tag ("en-US", "zh-Hant-TW") is recognised as one of them, and their Windows language
// identifiers (LANGIDs) and POSIX locale names. The user's list is read once per process from a
// provider; on Linux the default provider reads the locale environment.

#include <cstdint>
#include <string>
#include <vector>

namespace TlLocalization {

// 52 is no known language; see sc_osLanguages for the others.
enum OsLanguage_e : int {
    OsLanguage_EnglishUs = 0,
    OsLanguage_English = 1,
    OsLanguage_Japanese = 2,
    OsLanguage_German = 3,
    OsLanguage_French = 4,
    OsLanguage_Italian = 5,
    OsLanguage_Spanish = 6,
    OsLanguage_TraditionalChinese = 12,
    OsLanguage_SimplifiedChinese = 13,
    OsLanguage_Korean = 14,
    OsLanguage_ChineseHongKong = 50,
    OsLanguage_Unknown = 52,
};

constexpr int sc_osLanguageCount = 53;  // 0 to 52, 52 included
constexpr int sc_maxRegions = 6;

// One operating-system language: what the recogniser compares (language code, script code, region
// codes up to the first null), its LANGID and its locale name (null where it has none).
struct OsLanguageInfo {
    const char* language;  // two letters; null only for 52
    const char* script;    // empty when the language names none
    const char* regions[sc_maxRegions];
    std::uint16_t langId;
    const char* locale;
};

// Indexed by OsLanguage_e, 0 to 52.
extern const OsLanguageInfo sc_osLanguages[sc_osLanguageCount];

// The languages in the order the recogniser tries them (52 records: every language but 52); the
// order decides between records of the same language code.
extern const OsLanguage_e sc_recognizerOrder[sc_osLanguageCount - 1];
// The languages in the order LANGIDs are looked up (all 53; 52, with LANGID 0, last).
extern const OsLanguage_e sc_localeOrder[sc_osLanguageCount];

// The language a tag names: split at "-", "_" and ":", the first part the language code (case
// matters), the rest subtags matched against script and region codes. False when no record has
// the language code.
bool ParseLanguageTag(const std::string& tag, OsLanguage_e& language);
// The languages of the tags, in their order; tags that name none add nothing.
std::vector<OsLanguage_e> ParsePreferredLanguages(const std::vector<std::string>& tags);

// Answers the user's language tags, most preferred first.
using PreferredLanguageTagsProvider_t = std::vector<std::string> (*)();
// The Linux form of the user's preference list, as the C library chooses the language of messages:
// the locale messages are shown in is the first of LC_ALL, LC_MESSAGES and LANG set to a non-empty
// value (none: the C locale); outside the C locale ("C", "POSIX") a non-empty LANGUAGE, a colon
// list, counts in its place, up to an entry "C" or "POSIX" (empty entries skipped); otherwise the
// locale itself. The C locale adds nothing (US English); codeset and modifier go, "_" becomes "-";
// Chinese regions get the script subtag that writes them (CN, SG Hans; TW, MO Hant; HK plain
// "zh-Hant").
std::vector<std::string> GetLinuxPreferredLanguageTags();
// One locale name (or LANGUAGE entry) as a tag; empty for "C", "POSIX" and an empty name.
std::string LocaleNameToLanguageTag(const std::string& localeName);

// Replaces the provider (null: GetLinuxPreferredLanguageTags); the list already computed stays
// until ResetPreferredLanguagesForTests.
void SetPreferredLanguageTagsProvider(PreferredLanguageTagsProvider_t provider);
// Forgets the computed list, so that the next GetPreferredLanguages asks the provider again.
void ResetPreferredLanguagesForTests();

// The user's languages, computed on the first call of the process (once, under a lock) and kept;
// may be empty and may name a language twice.
const std::vector<OsLanguage_e>& GetPreferredLanguages();

// The language of the first record (in locale order) with the LANGID's low 16 bits; 52 when none.
OsLanguage_e GetLanguageEnum(unsigned short langId);
// The record of a language 0 to 51; null for any other value.
const OsLanguageInfo* GetLanguageLocalInfo(OsLanguage_e language);
// The language's POSIX locale name ("de_DE"), or null.
const char* GetLocaleInfo(OsLanguage_e language);
// Every language counts as supported.
bool IsLanguageSupportedByOs(OsLanguage_e language);

}  // namespace TlLocalization
