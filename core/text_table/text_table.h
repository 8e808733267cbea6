#pragma once
// The built-in text table and its lookups. A text id is a row of the table; the no-text id (all
// ones) and every id past the end row give no text. The table is generated from
// built_in_texts.tsv, the one place its texts are written. The settings dialog and the
// print-dialog panel link it; the filter does not, and reaches texts only through the core's
// lookup seam (core/localization/localization.h), whose stand-in knows none.
//
// Everything here lives in the namespace PdTextTable: the core's seam already owns the global
// LocalizeFeature (UTF-8 text, called by the core itself), and the table's own LocalizeFeature
// keeps its name and gives the table's wide text instead.

#include "core/definitions/definition_enums.h"
#include "core/record/definition_records.h"  // sc_noTextId

#include <array>
#include <string>

namespace PdTextTable {

constexpr unsigned long sc_textTableRows = 2029;     // rows 0 to 2027 hold texts, 2028 ends the table
constexpr unsigned long sc_textTableColumns = 10;    // nine languages, then the row's key
constexpr unsigned long sc_textTableKeyColumn = 9;
constexpr unsigned long sc_textTableEndRow = 2028;   // every cell null

// Columns: 0 US English, 1 Japanese, 2 French, 3 Italian, 4 German, 5 Spanish, 6 Traditional
// Chinese, 7 Simplified Chinese, 8 Korean, 9 key. Cells are 32-bit wide texts.
extern const wchar_t* const sc_builtInLocalizations[sc_textTableRows][sc_textTableColumns];

// The table column of a driver language 0 to 8 (PdLanguage_e counts the languages in another
// order than the table stores them).
constexpr unsigned long sc_languageColumns[9] = {0, 2, 3, 4, 5, 7, 8, 6, 1};

enum UnicodeSymbol_e : int { UnicodeSymbol_CheckMark = 0, UnicodeSymbol_Cross = 1 };

// The text of row `id` in the language's column; a language outside 0 to 8 reads US English.
// Empty for the no-text id, ids past the table and empty or null cells.
std::wstring LocalizeFeature(PdLanguage_e language, unsigned long id);

// The print-dialog panel's form of LocalizeFeature: the same cell as a pointer into the table,
// never null (an empty text for ids past the end row, the no-text id and null cells).
const wchar_t* LocalizeFeatureInTable(PdLanguage_e language, unsigned long id);

// The text of an additional language (the second argument is not used): here the US English
// text of row `id`, and an empty text, never null, for the end row and ids past it.
const wchar_t* GetAdditionalLocalization(unsigned long id, unsigned long additionalLanguage = 0);

// The key of row `id`; null for the end row, the no-text id and ids past the table.
const wchar_t* GetKeyName(unsigned long id);

// The row whose key equals `key`, scanning every row; sc_noTextId for null or an unknown key.
unsigned long FindI18nIdForKey(const wchar_t* key);

// The row of the qualified variant of row `id` ("L10N_CUSTOMIZED_" and the key without its
// first five characters); sc_noTextId when it has none.
unsigned long GetCustomizedLocId(unsigned long id);

// GetCustomizedLocId(id) when the row has a qualified variant, else `id`: the id under which a
// label or choice text is shown out of its panel.
unsigned long GetFeatureInfoLocId(unsigned long id);

// One character: U+2714 for the check mark, U+2718 for the cross; empty for any other value.
std::wstring GetUnicodeSymbol(UnicodeSymbol_e symbol);

// The media-weight classes (no setting, thin, normal, thick, thick 2 to thick 11), each with its
// choice text id in the 11 weight units of PdWeightUnitAuto_e (g/m², four kilogram units, six
// pound units). The no-setting row is 228 to 238; the class rows run in blocks of 14 ids per unit
// from row 1522, of which the thirteenth (thick 10 R) belongs to no class.
constexpr unsigned long sc_weightClasses = 14;
constexpr unsigned long sc_weightUnits = 11;
struct WeightMapRow {
    unsigned long ids[sc_weightUnits];
};
constexpr std::array<WeightMapRow, sc_weightClasses> MakeWeightMap()
{
    std::array<WeightMapRow, sc_weightClasses> map{};
    for (unsigned long unit = 0; unit < sc_weightUnits; ++unit) {
        map[0].ids[unit] = 228 + unit;
        for (unsigned long weightClass = 1; weightClass < sc_weightClasses; ++weightClass) {
            const unsigned long inBlock = weightClass == sc_weightClasses - 1 ? 13 : weightClass - 1;
            map[weightClass].ids[unit] = 1522 + 14 * unit + inBlock;
        }
    }
    return map;
}
inline constexpr std::array<WeightMapRow, sc_weightClasses> WeightMap = MakeWeightMap();

// The text id of the same weight class in `unit` (11 or more counts as g/m²); sc_noTextId when
// `id` is in no class.
unsigned long PdConvertMediaWeightLocalizationId(unsigned long id, PdWeightUnitAuto_e unit);

}  // namespace PdTextTable
