/*
 * Turns text ids into wide texts by indexing one constant table, and goes the other way by
 * searching its key column. Text lookups pass through LocalizeFeatureInTable, which checks the id
 * before CellOf picks the column. Variant lookups build a new key from a row's key and search for
 * it, so they cost a table scan. Weight conversion uses only the id map, not the texts.
 */
#include "core/text_table/text_table.h"

#include "core/definitions/page_size_search.h"

#include <cwchar>

namespace PdTextTable {

namespace {

// Must not exceed the length of sc_languageColumns, which is indexed by any value below this
// bound.
constexpr unsigned long sc_builtInLanguages = 9;
const wchar_t sc_emptyText[] = L"";

// The cell of a language, or null; ids were checked by the caller.
const wchar_t* CellOf(PdLanguage_e language, unsigned long id)
{
    const int value = static_cast<int>(language);
    // Language 5, for example, reads column 7.
    if (value >= 0 && static_cast<unsigned long>(value) < sc_builtInLanguages)
        return sc_builtInLocalizations[id][sc_languageColumns[value]];
    // Only negative values fall below the bound while there are no additional languages.
    if (value < static_cast<long>(sc_builtInLanguages + GetAdditionalLanguagesCount()))
        return GetAdditionalLocalization(id);
    return sc_builtInLocalizations[id][0];
}

}  // namespace

std::wstring LocalizeFeature(PdLanguage_e language, unsigned long id)
{
    // The string can be built directly because the pointer is never null.
    return LocalizeFeatureInTable(language, id);
}

const wchar_t* LocalizeFeatureInTable(PdLanguage_e language, unsigned long id)
{
    // Has to come before CellOf, which indexes the table unchecked.
    if (id >= sc_textTableRows)  // the no-text id included
        return sc_emptyText;
    const wchar_t* cell = CellOf(language, id);
    return cell != nullptr ? cell : sc_emptyText;
}

const wchar_t* GetAdditionalLocalization(unsigned long id, unsigned long)
{
    if (id >= sc_textTableRows || sc_builtInLocalizations[id][0] == nullptr)
        return sc_emptyText;
    return sc_builtInLocalizations[id][0];
}

const wchar_t* GetKeyName(unsigned long id)
{
    if (id >= sc_textTableRows)
        return nullptr;
    return sc_builtInLocalizations[id][sc_textTableKeyColumn];
}

unsigned long FindI18nIdForKey(const wchar_t* key)
{
    if (key == nullptr)
        return sc_noTextId;
    for (unsigned long row = 0; row < sc_textTableRows; ++row) {
        const wchar_t* rowKey = sc_builtInLocalizations[row][sc_textTableKeyColumn];
        // Equal pointers skip the text comparison; null keys, as in the end row, never match. The
        // lowest matching row wins.
        if (rowKey == key || (rowKey != nullptr && std::wcscmp(rowKey, key) == 0))
            return row;
    }
    return sc_noTextId;
}

unsigned long GetCustomizedLocId(unsigned long id)
{
    if (id == sc_noTextId)
        return sc_noTextId;
    static const std::wstring prefix = L"L10N_";
    const wchar_t* key = GetKeyName(id);
    // A wstring must not be built from null, which GetKeyName gives for ids without a key.
    const std::wstring own = key != nullptr ? key : L"";
    // The key's first characters are dropped by length, whatever they are.
    const std::wstring candidate =
        prefix + L"CUSTOMIZED_" + (own.size() > prefix.size() ? own.substr(prefix.size()) : std::wstring());
    // L10N_ABC is searched as L10N_CUSTOMIZED_ABC; a key of five characters or fewer leaves only
    // the bare prefix.
    return FindI18nIdForKey(candidate.c_str());
}

unsigned long GetFeatureInfoLocId(unsigned long id)
{
    const unsigned long customized = GetCustomizedLocId(id);
    return customized != sc_noTextId ? customized : id;
}

std::wstring GetUnicodeSymbol(UnicodeSymbol_e symbol)
{
    switch (symbol) {
    case UnicodeSymbol_CheckMark: return L"\u2714";
    case UnicodeSymbol_Cross: return L"\u2718";
    }
    // Reached by values outside the enumerators.
    return std::wstring();
}

unsigned long PdConvertMediaWeightLocalizationId(unsigned long id, PdWeightUnitAuto_e unit)
{
    const int value = static_cast<int>(unit);
    const unsigned long column = value >= 0 && static_cast<unsigned long>(value) < sc_weightUnits
                                     ? static_cast<unsigned long>(value) : 0;
    // The g/m² column first, then every other column row by row.
    for (const WeightMapRow& row : WeightMap)
        if (row.ids[0] == id)
            return row.ids[column];
    // Id 1553 (1522 + 14 * 2 + 3) is found here in row 4, column 2; for unit 0 it becomes 1525.
    for (const WeightMapRow& row : WeightMap)
        for (unsigned long other = 1; other < sc_weightUnits; ++other)
            if (row.ids[other] == id)
                return row.ids[column];
    return sc_noTextId;
}

}  // namespace PdTextTable
