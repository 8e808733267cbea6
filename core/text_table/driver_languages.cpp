/*
 * Translates between the driver's language numbers, LANGIDs and the operating system's languages.
 * Two sources feed it: the mapping table below for OS languages, and row 1 of the text table for
 * LANGIDs, which the reverse lookup scans. Detection passes the user's preference list through the
 * mapping table, and the info record joins both sources with the choice in the language
 * definition. A search for a driver language that finds nothing returns US English.
 */
#include "core/text_table/driver_languages.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_search.h"
#include "core/text_table/text_table.h"

#include <cstdlib>
#include <string>

namespace {

using TlLocalization::OsLanguage_e;

constexpr OsLanguage_e sc_end = TlLocalization::OsLanguage_Unknown;

constexpr unsigned long sc_langIdRow = 1;

OsLanguage_e Os(int value)
{
    return static_cast<OsLanguage_e>(value);
}

// Counts the built-in languages and the additional ones, so the search by LANGID also reaches
// languages numbered from 9.
int LanguageCount()
{
    return sc_driverLanguageCount + static_cast<int>(GetAdditionalLanguagesCount());
}

}  // namespace

const PdLanguageMapping sc_languageMappings[sc_driverLanguageCount] = {
    {PdLanguage_USEnglish, Os(0), {Os(1), sc_end}},
    {PdLanguage_Japanese, Os(2), {sc_end, sc_end}},
    {PdLanguage_German, Os(3), {sc_end, sc_end}},
    {PdLanguage_French, Os(4), {sc_end, sc_end}},
    {PdLanguage_Italian, Os(5), {sc_end, sc_end}},
    {PdLanguage_Spanish, Os(6), {sc_end, sc_end}},
    {PdLanguage_SimplifiedChinese, Os(13), {sc_end, sc_end}},
    {PdLanguage_TraditionalChinese, Os(12), {sc_end, sc_end}},
    {PdLanguage_Korean, Os(14), {sc_end, sc_end}},
};

unsigned short GetLangId(PdLanguage_e language)
{
    const std::wstring wide = PdTextTable::LocalizeFeature(language, sc_langIdRow);
    // The row holds ASCII digits; anything else ends the number.
    std::string text;
    for (const wchar_t c : wide)
        text += c < 0x80 ? static_cast<char>(c) : '?';
    // Base 16 accepts the 0x prefix: "0x0409" gives 0x0409. A text that does not begin with a hex
    // number gives 0.
    return static_cast<unsigned short>(std::strtoul(text.c_str(), nullptr, 16) & 0xFFFFu);
}

PdLanguage_e GetLanguageFromLangId(unsigned short langId)
{
    for (int language = 0; language < LanguageCount(); ++language)
        if (GetLangId(static_cast<PdLanguage_e>(language)) == langId)
            return static_cast<PdLanguage_e>(language);
    return PdLanguage_USEnglish;
}

TlLocalization::OsLanguage_e PdLanguageToOsLanguage(PdLanguage_e language)
{
    for (const PdLanguageMapping& mapping : sc_languageMappings)
        if (mapping.language == language)
            return mapping.primary;
    return TlLocalization::GetLanguageEnum(GetLangId(language));
}

PdLanguage_e PdGetDriverLanguageForOsLanguages(const std::vector<TlLocalization::OsLanguage_e>& languages)
{
    for (const OsLanguage_e preferred : languages) {
        // The preferences are the outer loop, so the user's order wins over the table's: Korean
        // before German gives Korean, although German stands earlier in the table.
        for (const PdLanguageMapping& mapping : sc_languageMappings) {
            if (mapping.primary == preferred)
                return mapping.language;
            for (const OsLanguage_e further : mapping.further) {
                // Leaving at the end mark before comparing keeps a preference of sc_end from
                // matching an unused slot.
                if (further == sc_end)
                    break;
                if (further == preferred)
                    return mapping.language;
            }
        }
    }
    return PdLanguage_USEnglish;
}

PdLanguage_e PdDetectDriverLanguage()
{
    return PdGetDriverLanguageForOsLanguages(TlLocalization::GetPreferredLanguages());
}

PdDriverLanguageInfo PdGetDriverLanguageInfo(PdLanguage_e language)
{
    PdDriverLanguageInfo info;
    const int value = static_cast<int>(language);
    // The value indexes both the options and the column array, so it must lie inside each.
    if (value < 0 || value >= sc_driverLanguageCount || static_cast<unsigned int>(value) >= gc_dfLanguage.optionCount)
        return info;
    const PdEnumChoice& choice = gc_dfLanguage.options[value];
    info.choiceName = choice.name;
    info.ppdValue = choice.languages.GetFirstAvailablePdlCode();
    info.choiceTextRow = choice.textId;
    info.column = PdTextTable::sc_languageColumns[value];
    info.langId = GetLangId(language);
    info.osLanguage = PdLanguageToOsLanguage(language);
    return info;
}
