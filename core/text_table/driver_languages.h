#pragma once
// The driver's nine languages and the operating system's: which OS language each driver language
// stands for, the LANGID each has (row 1 of the text table), and the language detected from the
// user's preference list. What the driver knows of a language is kept where it belongs (choice
// name, PPD value and text row in the Language definition, the column in the text table, the LANGID
// in row 1, the OS language in sc_languageMappings); PdGetDriverLanguageInfo gathers it.

#include "core/definitions/definition_enums.h"
#include "core/record/definition_records.h"
#include "util/text/os_languages.h"

#include <cstdint>
#include <vector>

constexpr int sc_driverLanguageCount = 9;

// One driver language with the OS languages that ask for it: the primary one, then up to two
// more, the list ending early at 52.
struct PdLanguageMapping {
    PdLanguage_e language;
    TlLocalization::OsLanguage_e primary;
    TlLocalization::OsLanguage_e further[2];
};
// Tried in this order when a preference is matched to a driver language.
extern const PdLanguageMapping sc_languageMappings[sc_driverLanguageCount];

// The LANGID of the language: row 1 of its column read as a hexadecimal number; a language outside
// the driver's reads US English (0x0409).
unsigned short GetLangId(PdLanguage_e language);
// The first driver language with that LANGID; 0 (US English) when none has it.
PdLanguage_e GetLanguageFromLangId(unsigned short langId);
// The primary OS language of a driver language; any other value gives the OS language of US
// English's LANGID (0).
TlLocalization::OsLanguage_e PdLanguageToOsLanguage(PdLanguage_e language);
// The driver language of the first OS language in the list that has one; 0 when none has.
PdLanguage_e PdGetDriverLanguageForOsLanguages(const std::vector<TlLocalization::OsLanguage_e>& languages);
// The driver language of the user's preference list (TlLocalization::GetPreferredLanguages).
PdLanguage_e PdDetectDriverLanguage();

struct PdDriverLanguageInfo {
    const char* choiceName = nullptr;  // "USEnglish"
    const char* ppdValue = nullptr;    // "English", the PPD's LanguageVersion
    PdTextId_t choiceTextRow = sc_noTextId;
    unsigned long column = 0;  // of the built-in text table
    unsigned short langId = 0;
    TlLocalization::OsLanguage_e osLanguage = TlLocalization::OsLanguage_Unknown;
};
// The language's row of the driver-language table; a value outside 0 to 8 gives an empty record.
PdDriverLanguageInfo PdGetDriverLanguageInfo(PdLanguage_e language);
