/*
 * Holds the generated text table to the rules its users rely on. One group of tests proves the
 * structure: unique keys, the null end row, the totals of each key kind and the link from a plain
 * row to its qualified variant. A second pins the lookups, with their language columns, fallbacks
 * and media weight conversion. A third compares the texts with quoted strings, with the ranges in
 * the definition tables and with the status column of the data file. Cell and Key read the table
 * directly, so the lookups are measured against the raw cells.
 */
#include "core/text_table/text_table.h"

#include "core/record/definition_records.h"
#include "util/base/unit_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace PdTextTable;

namespace {

PdLanguage_e Language(int value)
{
    return static_cast<PdLanguage_e>(value);
}

// Reads a cell without the lookups under test. Null becomes an empty text, so the end row reads as
// empty; row and column are not checked and must lie inside the table.
std::wstring Cell(unsigned long row, unsigned long column)
{
    const wchar_t* cell = sc_builtInLocalizations[row][column];
    return cell != nullptr ? cell : L"";
}

std::wstring Key(unsigned long row)
{
    return Cell(row, sc_textTableKeyColumn);
}

// A text shorter than the start compares as unequal, so it needs no length check.
bool StartsWith(const std::wstring& text, const std::wstring& start)
{
    return text.compare(0, start.size(), start) == 0;
}

TEST(TextTable, EveryKeyFindsItsOwnRowAndNoKeyRepeats)
{
    std::set<std::wstring> keys;
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(GetKeyName(row), nullptr);
        // Compares the pointers: the key name is the table's own cell and no copy.
        EXPECT_EQ(GetKeyName(row), sc_builtInLocalizations[row][sc_textTableKeyColumn]);
        // A copy, so that the text and not the pointer is matched.
        const std::wstring key = GetKeyName(row);
        EXPECT_TRUE(StartsWith(key, L"L10N_"));
        EXPECT_EQ(FindI18nIdForKey(key.c_str()), row);
        // insert reports false for a key already in the set.
        EXPECT_TRUE(keys.insert(key).second) << "repeated key";
    }
    EXPECT_EQ(FindI18nIdForKey(L"L10N_LBL_LANGUAGE_VERSION"), 0u);
    EXPECT_EQ(FindI18nIdForKey(L"L10N_LBL_LANGUAGE"), 653u);
    EXPECT_EQ(FindI18nIdForKey(L"L10N_OPT_LANGUAGE_KEYS"), 2004u);
    EXPECT_EQ(FindI18nIdForKey(L"L10N_OPT_STAPLE_2STAPLEWIDE"), 44u);

    // Only a whole key in its exact case is found: null, an empty text, the bare prefix, a key one
    // letter short and a lower-case one all give sc_noTextId.
    for (const wchar_t* unknown : {static_cast<const wchar_t*>(nullptr), L"", L"L10N_", L"L10N_LBL_LANGUAG",
                                   L"l10n_lbl_language"})
        EXPECT_EQ(FindI18nIdForKey(unknown), sc_noTextId);
    // The first id past the text rows is refused like the very large ones, so a huge id must not
    // wrap round into the table.
    for (const unsigned long id : {sc_textTableEndRow, sc_textTableRows, sc_noTextId, 1ul << 63})
        EXPECT_EQ(GetKeyName(id), nullptr) << id;
}

TEST(TextTable, EndRowHoldsTenNullCells)
{
    for (unsigned long column = 0; column < sc_textTableColumns; ++column)
        EXPECT_EQ(sc_builtInLocalizations[sc_textTableEndRow][column], nullptr) << column;
    // Null marks the end row alone. A row without a text holds empty strings, so code may read its
    // cells without a null check.
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row)
        for (unsigned long column = 0; column < sc_textTableColumns; ++column)
            ASSERT_NE(sc_builtInLocalizations[row][column], nullptr) << row << ", " << column;
}

// The kinds of keys the table's description counts: feature labels, choice texts, qualified
// variants and layout texts by their object kind. The labels are the 473 described ones, the seven
// reasons of the constraint and red-field tooltips, the seven reasons of a failed device read, the
// three libraries a device read may not load and the three reasons a settings file is not loaded;
// the layout labels the described ones, the creep caption and the main dialog's two titles.
TEST(TextTable, KeyKindTotalsProveTheListWhole)
{
    const std::set<std::wstring> objectKinds = {L"LBL", L"BTN", L"GRP", L"LIST", L"RB", L"TT", L"PNL", L"TXT",
                                                L"HINT", L"CHK"};
    std::map<std::wstring, int> kinds;
    std::map<std::wstring, int> layoutKinds;
    std::set<std::wstring> withoutObjectKind;
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        // Splits the key at the underscores: L10N_LBL_LANGUAGE gives L10N, LBL and LANGUAGE. The
        // second part sorts it as label, option or qualified variant; anything else is layout, and
        // there the third part gives the object kind.
        const std::wstring key = Key(row);
        std::vector<std::wstring> parts;
        std::wstringstream stream(key);
        for (std::wstring part; std::getline(stream, part, L'_');)
            parts.push_back(part);
        // Stops before parts[1] and parts[2] are read from a shorter key.
        ASSERT_GE(parts.size(), 3u) << row;
        if (parts[1] == L"LBL" || parts[1] == L"OPT" || parts[1] == L"CUSTOMIZED") {
            ++kinds[parts[1]];
        } else {
            ++kinds[L"layout"];
            if (objectKinds.count(parts[2]) != 0)
                ++layoutKinds[parts[2]];
            else
                withoutObjectKind.insert(key);
        }
    }
    // 493 + 1101 + 83 + 351 make 2028, the number of text rows. A new row changes one of these
    // totals and must be entered here.
    EXPECT_EQ(kinds,
              (std::map<std::wstring, int>{{L"LBL", 493}, {L"OPT", 1101}, {L"CUSTOMIZED", 83}, {L"layout", 351}}));
    // These add up to 347; the four keys named below, which have no object kind, make up the 351
    // layout rows.
    EXPECT_EQ(layoutKinds, (std::map<std::wstring, int>{{L"LBL", 112}, {L"BTN", 73}, {L"GRP", 73}, {L"LIST", 49},
                                                         {L"RB", 16}, {L"TT", 9}, {L"PNL", 9}, {L"TXT", 3},
                                                         {L"HINT", 2}, {L"CHK", 1}}));
    EXPECT_EQ(withoutObjectKind, (std::set<std::wstring>{L"L10N_MAIN_FAVORITESETTINGSLIST_DEFAULT",
                                                         L"L10N_MAIN_FAVORITESETTINGSLIST_UNNAMED",
                                                         L"L10N_PAPERPROFILE_FAVORITESDELIM",
                                                         L"L10N_PAPERPROFILE_SPECIALSDELIM"}));
}

// Every qualified row names another row, and that row's customised id leads back to it.
TEST(TextTable, EveryCustomizedRowQualifiesAnotherRow)
{
    const std::wstring prefix = L"L10N_CUSTOMIZED_";
    int customized = 0;
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        const std::wstring key = Key(row);
        if (!StartsWith(key, prefix))
            continue;
        ++customized;
        // L10N_CUSTOMIZED_X is looked up as L10N_X. A key that is not found gives sc_noTextId,
        // which ends the test.
        const unsigned long plain = FindI18nIdForKey((L"L10N_" + key.substr(prefix.size())).c_str());
        ASSERT_NE(plain, sc_noTextId) << "no plain row for row " << row;
        EXPECT_EQ(GetCustomizedLocId(plain), row);
        EXPECT_EQ(GetFeatureInfoLocId(plain), row);
        EXPECT_EQ(GetCustomizedLocId(row), sc_noTextId) << row;  // no variant of a variant
    }
    // The same 83 as in the key totals, which also shows that the loop met its rows.
    EXPECT_EQ(customized, 83);
}

TEST(TextTable, CustomizedAndFeatureInfoIds)
{
    EXPECT_EQ(GetCustomizedLocId(102), 106u);
    EXPECT_EQ(GetFeatureInfoLocId(102), 106u);
    // Row 901 is empty in itself and its variant 1331 holds the words, so a caller that shows the
    // text on its own has to go by the feature info id.
    EXPECT_EQ(GetFeatureInfoLocId(901), 1331u);
    EXPECT_EQ(LocalizeFeature(Language(3), 901), L"");
    EXPECT_NE(LocalizeFeature(Language(3), 1331), L"");
    // Without a variant the two functions differ: one gives sc_noTextId, the other hands the id
    // back unchanged, even an id outside the table.
    for (const unsigned long id : {0ul, 653ul, sc_textTableEndRow, sc_textTableRows, sc_noTextId}) {
        EXPECT_EQ(GetCustomizedLocId(id), sc_noTextId) << id;
        EXPECT_EQ(GetFeatureInfoLocId(id), id) << id;
    }
}

TEST(TextTable, EachLanguageReadsItsColumn)
{
    // PdLanguage_e 0 to 8: US English, French, Italian, German, Spanish, Simplified Chinese,
    // Korean, Traditional Chinese, Japanese.
    const unsigned long columns[9] = {0, 2, 3, 4, 5, 7, 8, 6, 1};
    for (int language = 0; language < 9; ++language)
        for (const unsigned long id : {0ul, 1ul, 2ul, 653ul, 1331ul, 2004ul}) {
            EXPECT_EQ(LocalizeFeature(Language(language), id), Cell(id, columns[language])) << language << ", " << id;
            // Again a comparison of pointers: this lookup returns the cell itself, while
            // LocalizeFeature returns a text of equal content.
            EXPECT_EQ(LocalizeFeatureInTable(Language(language), id), sc_builtInLocalizations[id][columns[language]]);
        }
    EXPECT_EQ(LocalizeFeature(Language(8), 2), L"日本語");
    EXPECT_EQ(LocalizeFeature(Language(7), 2), L"中國傳統");
    EXPECT_EQ(LocalizeFeature(Language(5), 1), L"0x0004");
    // Automatic, values past it and negative ones read US English.
    for (const int language : {9, 10, 200, -1, -200})
        EXPECT_EQ(LocalizeFeature(Language(language), 3), L"English") << language;
}

TEST(TextTable, IdsOutsideTheTextRowsGiveEmptyTexts)
{
    // -1 and 9 have no column of their own, so an unknown language and an unknown id are also
    // tried together.
    for (int language = -1; language <= 9; ++language)
        for (const unsigned long id : {sc_noTextId, sc_textTableEndRow, sc_textTableRows, 1ul << 63}) {
            EXPECT_EQ(LocalizeFeature(Language(language), id), L"") << language << ", " << id;
            const wchar_t* inTable = LocalizeFeatureInTable(Language(language), id);
            // The pointer lookups give an empty string for such ids and not null, so the result
            // can be read at once. The assertion guards the dereference below.
            ASSERT_NE(inTable, nullptr);
            EXPECT_EQ(*inTable, L'\0');
        }
    EXPECT_EQ(std::wstring(GetAdditionalLocalization(1029)), Cell(1029, 0));
    for (const unsigned long id : {sc_noTextId, sc_textTableEndRow, sc_textTableRows}) {
        ASSERT_NE(GetAdditionalLocalization(id), nullptr);
        EXPECT_EQ(*GetAdditionalLocalization(id), L'\0');
    }
}

TEST(TextTable, LanguageRowsHoldEachColumnsOwnTexts)
{
    // Table column order: US English, Japanese, French, Italian, German, Spanish, Traditional
    // Chinese, Simplified Chinese, Korean.
    const std::vector<std::vector<std::wstring>> byColumn = {
        {L"US - 129", L"JA - 129", L"FR - 129", L"IT - 129", L"DE - 129", L"ES - 129", L"TW - 129", L"CN - 129",
         L"KO - 129"},
        {L"0x0409", L"0x0411", L"0x040C", L"0x0410", L"0x0407", L"0x040A", L"0x7C04", L"0x0004", L"0x0412"},
        {L"English", L"日本語", L"Français", L"Italiano", L"Deutsch", L"Español", L"中國傳統", L"简体中文", L"한국어"},
    };
    for (unsigned long row = 0; row < byColumn.size(); ++row)
        for (unsigned long column = 0; column < 9; ++column)
            EXPECT_EQ(Cell(row, column), byColumn[row][column]) << row << ", " << column;
    // Rows 3 to 11 name each language in that language, whichever column is read; index 0 belongs
    // to row 3.
    const std::wstring sameInAll[] = {L"English", L"Français", L"Deutsch", L"Italiano", L"日本語", L"Español",
                                      L"中國傳統", L"简体中文", L"한국어"};
    for (unsigned long row = 3; row <= 11; ++row)
        for (unsigned long column = 0; column < 9; ++column)
            EXPECT_EQ(Cell(row, column), sameInAll[row - 3]) << row << ", " << column;
}

// The US English texts that are quoted wherever their rows are used.
TEST(TextTable, QuotedRowsHoldTheirTexts)
{
    // A failure here means that a text was changed or that rows have moved, which would shift the
    // fixed ids in these tests too.
    const struct {
        unsigned long row;
        const wchar_t* text;
    } quoted[] = {
        {28, L"On"},
        {102, L"(1)"},
        {106, L"Crease Position (1)"},
        {120, L"Paper Size"},
        {286, L"Off"},
        {455, L"Default"},
        {650, L"Settings files (*.pdcfg)|*.pdcfg"},
        {651, L"Default Settings"},
        {652, L"Untitled"},
        {653, L"Language"},
        {654, L"Metric"},
        {655, L"U.S."},
        {677, L"Quick Print"},
        {685, L"Unit"},
        {710, L"mm"},
        {755, L"Keychain"},
        {835, L"Page Settings"},
        {889, L"Custom"},
        {970, L"Tab Insertion"},
        {1020, L"mm / Side [0.0…50.0]"},
        {1021, L"mm / Side [0.00…5.00]"},
        {1026, L"inch / Side [0.00…1.97]"},
        {1027, L"inch / Side [0.000…0.197]"},
        {1029, L"g/m²"},
        {1030, L"Duodecimo"},
        {1031, L"A-Book"},
        {1032, L"B-Book"},
        {1033, L"Octavo"},
        {1034, L"Bond"},
        {1035, L"Book"},
        {1036, L"Bristol"},
        {1037, L"Cover"},
        {1038, L"Index"},
        {1039, L"Tag"},
        {1041, L"mm / Sheet [-250.0…250.0]"},
        {1042, L"inch / Sheet [-9.84…9.84]"},
        {1097, L"Cover Size"},
        {1331, L"(Screen Frequency) Cyan"},
        {1344, L"No."},
        {1472, L"Verification has succeeded."},
        {1473, L"Check if the settings are correct."},
        {1474, L"The specified User Name is not registered in Main Body."},
        {1475, L"The access to Main Body is restricted for the specified User Name."},
        {1476, L"The specified Password of User Name is not correct."},
        {1477, L"The specified User Authentication server is not found, or the specified setting of User "
               L"Authentication Server is not correct."},
        {1478, L"DNS error happened."},
        {1479, L"User Authentication server could not be found."},
        {1480, L"Authentication by User Authentication server has failed."},
        {1481, L"Check if the settings are correct."},
        {1482, L"User Authentication server is busy."},
        {1483, L"Access permission error has happened."},
        {1484, L"The specified Account Name in Account Track has not been registered."},
        {1485, L"The specified Account Name in Account Track is restricted from access to Main Body."},
        {1486, L"The specified Password of Account Track is not correct."},
        {1522, L"52-61 g/m²"},
        {1536, L"45-52 kg"},
        {1692, L"(2-Color Printing) Cyan"},
        {1831, L"This value got automatically changed by another feature."},
        {1832, L"Some values got automatically changed by another feature."},
        {1833, L"Changing this value also changed another feature."},
        {1839, L"Please reorganize panels in the order you want to see in the print dialog."},
    };
    for (const auto& entry : quoted)
        EXPECT_EQ(LocalizeFeature(Language(0), entry.row), entry.text) << "row " << entry.row << " " << Key(entry.row);
}

TEST(TextTable, OnlyTheListedRowsAreEmptyAndThenInEveryLanguage)
{
    // 33 rows in all: 662 and the 32 from 893 to 924.
    std::set<unsigned long> expected = {662};
    for (unsigned long row = 893; row <= 924; ++row)
        expected.insert(row);
    std::set<unsigned long> empty;
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        int emptyColumns = 0;
        for (unsigned long column = 0; column < 9; ++column)
            emptyColumns += Cell(row, column).empty() ? 1 : 0;
        // A row is empty in all nine languages or in none, so a missing translation cannot pass as
        // an intended gap.
        EXPECT_TRUE(emptyColumns == 0 || emptyColumns == 9) << "row " << row << " is empty in some languages only";
        if (emptyColumns == 9)
            empty.insert(row);
    }
    EXPECT_EQ(empty, expected);
}

TEST(TextTable, WeightMapRowsNameTheirClassInEachUnit)
{
    const wchar_t* classes[sc_weightClasses] = {L"NOSET", L"THIN", L"NORMAL", L"THICK", L"THICK2", L"THICK3",
        L"THICK4", L"THICK5", L"THICK6", L"THICK7", L"THICK8", L"THICK9", L"THICK10", L"THICK11"};
    // The position is the unit number that the conversion takes, so GM2 is 0 and LB1 is 5.
    const wchar_t* units[sc_weightUnits] = {L"GM2", L"KG1", L"KG2", L"KG3", L"KG4", L"LB1", L"LB2", L"LB3",
                                            L"LB4", L"LB5", L"LB6"};
    for (unsigned long weightClass = 0; weightClass < sc_weightClasses; ++weightClass)
        for (unsigned long unit = 0; unit < sc_weightUnits; ++unit) {
            const unsigned long id = WeightMap[weightClass].ids[unit];
            // Builds the expected key from the two names: class 1 in unit 0 must be
            // L10N_OPT_MEDIAWEIGHT_THIN_GM2.
            EXPECT_EQ(Key(id), std::wstring(L"L10N_OPT_MEDIAWEIGHT_") + classes[weightClass] + L"_" + units[unit]);
            // Every id leads to its class in every unit.
            for (int target = 0; target < static_cast<int>(sc_weightUnits); ++target)
                EXPECT_EQ(PdConvertMediaWeightLocalizationId(id, static_cast<PdWeightUnitAuto_e>(target)),
                          WeightMap[weightClass].ids[target]);
        }
}

TEST(TextTable, MediaWeightConversion)
{
    const auto unit = [](int value) { return static_cast<PdWeightUnitAuto_e>(value); };
    // From 1522 on, each unit has a block of 14 ids: 1522 + 5 * 14 is 1592, the same class in unit
    // 5. 228 belongs to a class outside these blocks; its unit 10 is 238.
    EXPECT_EQ(PdConvertMediaWeightLocalizationId(1522, unit(5)), 1592u);
    EXPECT_EQ(PdConvertMediaWeightLocalizationId(1592, unit(0)), 1522u);
    EXPECT_EQ(PdConvertMediaWeightLocalizationId(228, unit(10)), 238u);
    EXPECT_EQ(PdConvertMediaWeightLocalizationId(1535, unit(1)), 1549u);  // thick 11 after the skipped id
    // 1534 sits inside the first block and 1576, 42 further on, at the same place in the block of
    // unit 3. Both belong to no class, so no unit gives a result.
    for (int value = -1; value <= 12; ++value) {
        EXPECT_EQ(PdConvertMediaWeightLocalizationId(1534, unit(value)), sc_noTextId) << value;  // thick 10 R
        EXPECT_EQ(PdConvertMediaWeightLocalizationId(1534 + 14 * 3, unit(value)), sc_noTextId) << value;
    }
    // Units run from 0 to 10; these other values read as unit 0.
    for (const int outside : {11, 12, 200, -1})
        EXPECT_EQ(PdConvertMediaWeightLocalizationId(1592, unit(outside)), 1522u) << outside;
    // Includes the ids next to the valid ones on either side: 1676 is 1522 + 11 * 14, the first
    // after the last block.
    for (const unsigned long id : {0ul, 227ul, 239ul, 1521ul, 1676ul, sc_noTextId})
        EXPECT_EQ(PdConvertMediaWeightLocalizationId(id, unit(0)), sc_noTextId) << id;
}

TEST(TextTable, CheckAndCrossSymbols)
{
    EXPECT_EQ(GetUnicodeSymbol(UnicodeSymbol_CheckMark), L"\u2714");
    EXPECT_EQ(GetUnicodeSymbol(UnicodeSymbol_Cross), L"\u2718");
    // Values without a symbol give an empty text.
    EXPECT_EQ(GetUnicodeSymbol(static_cast<UnicodeSymbol_e>(2)), L"");
    EXPECT_EQ(GetUnicodeSymbol(static_cast<UnicodeSymbol_e>(-1)), L"");
}

// The numeric definitions with a length presentation, read from the definition tables.
struct MeasuringDefinition {
    const char* name;
    long long minimum;
    long long maximum;
    // Stored bounds are whole numbers; for a length, dividing by this gives the value in
    // millimetres.
    unsigned int unitValue;
    PdRangeOptions options;
};
// Includes the definition tables with PD_RANGE_FEATURE expanded to one entry each, so a new
// numeric definition joins the test by itself. If it is a length, the label count checked below
// has to follow.
const MeasuringDefinition sc_rangeDefinitions[] = {
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    {#Name, Min, Max, Unit, PdRangeOptions::Options},
#include "core/definitions/tables/all_tables.def"
#undef PD_RANGE_FEATURE
};

// One bound as the label must show it: the exact value, and the decimals the definition allows.
struct Bound {
    double exact;
    unsigned long maxDecimals;
};

// True when `shown` is `bound` to at most its allowed decimals, rounded either way by less than
// one step of the last decimal shown.
bool ShowsBound(const std::wstring& shown, const Bound& bound)
{
    const std::size_t point = shown.find(L'.');
    const unsigned long decimals =
        point == std::wstring::npos ? 0 : static_cast<unsigned long>(shown.size() - point - 1);
    wchar_t* end = nullptr;
    const double value = std::wcstod(shown.c_str(), &end);
    // The whole text must be a number: an empty one, one with characters left over or one with too
    // many decimals fails.
    if (shown.empty() || end != shown.c_str() + shown.size() || decimals > bound.maxDecimals)
        return false;
    // With 1.9685 as the bound, 1.97 is off by 0.0015, less than the step of 0.01, and passes;
    // 1.98 is off by 0.0115 and fails. The 1e-9 keeps a difference of a full step from passing
    // through floating-point error.
    return std::fabs(value - bound.exact) < std::pow(10.0, -static_cast<double>(decimals)) - 1e-9;
}

// Every unit label a length definition names shows the definition's range in its unit:
// "<unit> [min…max]". The quoted texts stand as they are, so a bound may be rounded either way
// and show fewer decimals than the definition allows.
TEST(TextTable, UnitLabelsOfLengthsCarryTheDefinitionsRange)
{
    // Quoted without a range, or with three dots.
    std::set<unsigned long> withoutRange;
    for (unsigned long row = 697; row <= 706; ++row)
        withoutRange.insert(row);
    for (unsigned long row = 713; row <= 722; ++row)
        withoutRange.insert(row);
    const std::set<unsigned long> threeDots = {1852, 1853, 1854, 1855};

    int labels = 0;
    for (const MeasuringDefinition& definition : sc_rangeDefinitions) {
        if (definition.options.type != PdRangeOptions::RangeType_Measuring)
            continue;
        // Scales by 10/254 while the value is still in whole stored units; the division by
        // unitValue comes afterwards, as for millimetres.
        const auto inch = [](long long value) {
            return static_cast<double>(TlConvertFactor<long long>(static_cast<int>(value), 254, 10));
        };
        const struct {
            PdRangeOptions::Group group;
            const wchar_t* unit;
            Bound minimum;
            Bound maximum;
        } labelsOfDefinition[] = {
            {definition.options.first, L"mm",
             {static_cast<double>(definition.minimum) / definition.unitValue, definition.options.first.maxDecimals},
             {static_cast<double>(definition.maximum) / definition.unitValue, definition.options.first.maxDecimals}},
            {definition.options.inch, L"inch",
             {inch(definition.minimum) / definition.unitValue, definition.options.inch.maxDecimals},
             {inch(definition.maximum) / definition.unitValue, definition.options.inch.maxDecimals}},
        };
        for (const auto& label : labelsOfDefinition) {
            const unsigned long row = label.group.unitTextId;
            const std::wstring text = Cell(row, 0);
            SCOPED_TRACE(testing::Message() << definition.name << ", row " << row);
            // Counted before the checks, so a label that fails them still counts towards the 64
            // below.
            ++labels;
            if (withoutRange.count(row) != 0) {
                // These rows must hold the bare unit and nothing more.
                EXPECT_EQ(text, label.unit);
                continue;
            }
            const std::wstring separator = threeDots.count(row) != 0 ? L"..." : L"…";
            const std::size_t open = text.find(L" [");
            const std::size_t middle = text.find(separator);
            // For an empty text the first condition is already true, so back() is not reached.
            if (open == std::wstring::npos || middle == std::wstring::npos || text.back() != L']' || open > middle) {
                ADD_FAILURE() << "no range in " << testing::PrintToString(text);
                continue;
            }
            EXPECT_TRUE(StartsWith(text, label.unit));
            // In "mm / Side [0.0…50.0]" the low bound starts two characters after the space before
            // the bracket and ends at the dots. The high one starts after the separator, be it one
            // character or three, and leaves off the closing bracket.
            const std::wstring low = text.substr(open + 2, middle - open - 2);
            const std::size_t highStart = middle + separator.size();
            const std::wstring high = text.substr(highStart, text.size() - 1 - highStart);
            EXPECT_TRUE(ShowsBound(low, label.minimum)) << "minimum " << label.minimum.exact;
            EXPECT_TRUE(ShowsBound(high, label.maximum)) << "maximum " << label.maximum.exact;
        }
    }
    EXPECT_EQ(labels, 64);  // 32 length definitions, one millimetre and one inch label each
}

// Reports, without failing, how much of the data file is still the US English stand-in, and the
// repeat counts of the plainest texts.
// The status column of every row of the data file, by key.
std::map<std::wstring, std::string> ReadStatuses()
{
    std::map<std::wstring, std::string> statuses;
    std::ifstream data(PD_TEXT_TABLE_DATA_FILE);
    for (std::string line; std::getline(data, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // The key is the first field and the status the last, so the texts between are not split.
        // The key is widened byte by byte, which fits ASCII only.
        const std::string key = line.substr(0, line.find('\t'));
        statuses[std::wstring(key.begin(), key.end())] = line.substr(line.rfind('\t') + 1);
    }
    return statuses;
}

// Indexed by table column. Column 0 is US English and has no tag, so loops over the tags start at
// 1; the null there must not reach a string.
const char* const sc_tags[] = {nullptr, "ja", "fr", "it", "de", "es", "tw", "cn", "ko"};

// Whether a status of the form "same=ja,fr: reason" names the column's tag.
bool IsSameOnPurpose(const std::string& status, unsigned long column)
{
    if (status.compare(0, 5, "same=") != 0)
        return false;
    // For "same=ja,fr: unit" the colon is at 10, so 5 characters from position 5 are taken:
    // "ja,fr". Whole tags are compared.
    std::stringstream tags(status.substr(5, status.find(':') - 5));
    for (std::string tag; std::getline(tags, tag, ',');)
        if (tag == sc_tags[column])
            return true;
    return false;
}

// The printf conversions and line breaks of a text, in order: a translation must carry the same.
std::vector<std::wstring> Placeholders(const std::wstring& text)
{
    std::vector<std::wstring> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n') {
            found.push_back(L"\n");
            continue;
        }
        if (text[i] != L'%')
            continue;
        // Passes over flags, width and precision up to the conversion letter: "%02d of %s" gives
        // "%02d" and "%s".
        std::size_t end = i + 1;
        while (end < text.size() && std::wcschr(L"-+ #0123456789.", text[end]) != nullptr)
            ++end;
        if (end < text.size() && (std::iswalpha(static_cast<wint_t>(text[end])) || text[end] == L'%')) {
            found.push_back(text.substr(i, end - i + 1));
            // Goes on after the conversion, so the second sign of %% does not start another.
            i = end;
        }
    }
    return found;
}

// The length any translation may have, however short the US English text.
constexpr std::size_t sc_shortTextLimit = 24;

// One character from kana, the CJK ideographs, Hangul or the compatibility ideographs is enough,
// so a text with Latin words in it passes.
bool HoldsCjk(const std::wstring& text)
{
    for (const wchar_t c : text)
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
            (c >= 0xF900 && c <= 0xFAFF))
            return true;
    return false;
}

// Measures each translation against the US English text of its row and gathers what it finds into
// one message, so a single run shows problems from many rows. As for length, a translation of
// "Paper Size", 10 characters, may have 30, while one of "PB" may have 24 and not just 6.
TEST(TextTable, EveryLanguageHoldsItsOwnTexts)
{
    const std::map<std::wstring, std::string> statuses = ReadStatuses();
    // Repeated keys would fall together in the map, so the equal count shows one status per row.
    // at() below throws for a key the file lacks.
    ASSERT_EQ(statuses.size(), sc_textTableEndRow);
    std::ostringstream problems;
    int problemCount = 0;
    const auto problem = [&](unsigned long row, unsigned long column, const char* what) {
        const std::wstring key = Key(row);
        // Each problem is counted but only the first 40 are written, which keeps the message
        // readable.
        if (++problemCount <= 40)
            problems << "\n  row " << row << " (" << std::string(key.begin(), key.end()) << "), " << sc_tags[column]
                     << ": " << what;
    };
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        const std::string& status = statuses.at(Key(row));
        const std::wstring english = Cell(row, 0);
        for (unsigned long column = 1; column < 9; ++column) {
            const std::wstring text = Cell(row, column);
            if (english.empty() || IsSameOnPurpose(status, column))
                continue;  // the generator holds these to the US English text
            if (text.empty())
                problem(row, column, "empty");
            else if (text == english)
                problem(row, column, "the US English text, not listed as the same on purpose");
            // Compared in order, so two conversions swapped by a translation count as a difference
            // too.
            if (Placeholders(text) != Placeholders(english))
                problem(row, column, "placeholders or line breaks differ from US English");
            // The first two rows hold the table's version and each column's language code, not words.
            if ((column == 1 || column >= 6) && row > 1) {
                if (!HoldsCjk(text))
                    problem(row, column, "no CJK text");
            }
            // An abbreviation or a notation of a few characters ("PB", "N to 1") is translated by
            // words: the bound has a floor.
            if (text.size() > std::max<std::size_t>(3 * english.size(), sc_shortTextLimit))
                problem(row, column, "longer than three times the US English text (and 24 characters)");
        }
    }
    EXPECT_EQ(problemCount, 0) << problems.str();
}

TEST(TextTable, ReportsUntranslatedColumnsAndRepeatedTexts)
{
    std::map<std::string, int> untranslated;
    for (const auto& keyAndStatus : ReadStatuses()) {
        const std::string& status = keyAndStatus.second;
        // 13 is the length of "untranslated=".
        if (status.compare(0, 13, "untranslated=") != 0)
            continue;
        // The whole status is searched, which works because none of the eight tags occurs inside
        // the word untranslated itself.
        for (unsigned long column = 1; column < 9; ++column)
            if (status.find(sc_tags[column]) != std::string::npos)
                ++untranslated[sc_tags[column]];
    }
    std::ostringstream report;
    report << "untranslated rows per language:";
    for (unsigned long column = 1; column < 9; ++column) {
        const char* tag = sc_tags[column];
        // A tag that was not counted gets a 0 from operator[].
        report << " " << tag << " " << untranslated[tag];
        RecordProperty(std::string("untranslated_") + tag, untranslated[tag]);
        // A row still marked untranslated fails here; the counts of repeated texts below are only
        // reported.
        EXPECT_EQ(untranslated[tag], 0) << "rows still waiting for their " << tag << " text";
    }
    int off = 0;
    int noSetting = 0;
    for (unsigned long row = 0; row < sc_textTableEndRow; ++row) {
        off += Cell(row, 0) == L"Off" ? 1 : 0;
        noSetting += Cell(row, 0) == L"No Setting" ? 1 : 0;
    }
    RecordProperty("us_english_off", off);
    RecordProperty("us_english_no_setting", noSetting);
    // The expected figures stand in the message and are not compared.
    report << "; US English \"Off\" " << off << " (55 expected), \"No Setting\" " << noSetting << " (42 expected)";
    std::cout << report.str() << std::endl;
}

}  // namespace
