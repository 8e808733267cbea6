/*
 * Tests the choice-list definitions generated from two tables, one of installable options and one
 * of page layout features. The tables are expanded twice under different macros: first into rows
 * that point at the built definitions, then into pairs that also hold the address a trait returns.
 * Shared helpers count those rows, group them by their Where column and check the rules common to
 * every definition. The remaining tests pin individual names, codes, text ids and enumerator
 * values that the general rules would not catch. The rows store addresses, so the tests read the
 * definitions themselves and not copies.
 */
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One definition of a table file, as its row names it.
struct TableRow {
    const char* name;
    // The table's Where column as text: "Option", "OptionWithoutLookup", "Record" or "None". It
    // tells whether a trait exists for the row, and the tests select rows by it.
    const char* where;
    const PdEnumFeature* definition;
};

// A definition reached through its trait, beside the one the table built.
struct LookupCase {
    const char* name;
    const char* where;
    // Address of the object that GetFeatureData() returned. It is compared with the address in
    // definition, so an equal copy of the definition would not pass.
    const PdEnumFeature* throughTrait;
    const PdEnumFeature* definition;
};

// Codes, Label and Default are dropped here on purpose: the checks read those values from the
// built definition. Features without choices use a second macro because their rows have no Default
// column.
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) {#Name, #Where, &gc_df##Name},
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) {#Name, #Where, &gc_df##Name},
// The macros must be in force at the include and undefined after the second table, because the
// same table files are expanded again below with another meaning.
const std::vector<TableRow> sc_installableOptionRows = {
#include "core/definitions/tables/enum_installable_options.def"
};
const std::vector<TableRow> sc_pageLayoutRows = {
#include "core/definitions/tables/enum_page_layout.def"
};
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// Where is passed along only to be turned into text. An Option row goes through the Record macro
// but still stores "Option", which lets a later test count the options apart from the page layout
// records.
#define PD_LOOKUP_CASE_Record(Where, Name) {#Name, #Where, &Dt##Name::GetFeatureData(), &gc_df##Name},
#define PD_LOOKUP_CASE_Option(Where, Name) PD_LOOKUP_CASE_Record(Where, Name)
// Expands to nothing, so the row adds no case and Dt##Name::GetFeatureData is not mentioned for
// it. The None variant below works the same way.
#define PD_LOOKUP_CASE_OptionWithoutLookup(Where, Name)
#define PD_LOOKUP_CASE_None(Where, Name)
// Pasting Where into the macro name chooses the variant per row. A new Where value in a table
// needs its own PD_LOOKUP_CASE_ macro here, otherwise the expansion does not compile.
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_LOOKUP_CASE_##Where(Where, Name)
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) PD_LOOKUP_CASE_##Where(Where, Name)
const std::vector<LookupCase> sc_lookupCases = {
#include "core/definitions/tables/enum_installable_options.def"
#include "core/definitions/tables/enum_page_layout.def"
};
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// Trait names from the record's own option list. They are kept as text so that they can be
// compared with the names in the definition table.
const char* const sc_installedOptionTraits[] = {
#define PD_INSTALLABLE_OPTION(Name) #Name,
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
};

// Choices whose PJL mode is stated apart from the general rule.
struct StatedMode {
    const char* feature;
    unsigned int choice;
    PdPdlLanguages::PjlMode_e mode;
};
// Choice 0 of MainPaperProfileType has no PJL value but still has the mode Always. The general
// rule would expect None for it, so it has to be listed here.
const StatedMode sc_statedModes[] = {
    {"MainPaperProfileType", 0, PdPdlLanguages::PjlMode_Always},
};

// Compares two texts that may be null. Null equals only null: Same(nullptr, "") is false and
// Same(nullptr, nullptr) is true.
bool Same(const char* a, const char* b)
{
    // std::strcmp must not receive a null pointer, so when either side is null the pointers
    // themselves are compared.
    return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
}

// True only when the four codes are null and the mode is None. An empty text counts as a code, and
// so does a mode left set without a code.
bool NoCodes(const PdPdlLanguages& codes)
{
    return codes.ppdCode == nullptr && codes.psCode == nullptr && codes.otherCode == nullptr &&
           codes.pjlCode == nullptr && codes.pjlMode == PdPdlLanguages::PjlMode_None;
}

// Works out the PJL mode a choice should have from its feature. For NUpCount, whose feature mode
// is PostScriptJobsOnly, choice 0 has no PJL value and gives None, while choice 1 has one and
// gives PostScriptJobsOnly.
PdPdlLanguages::PjlMode_e ExpectedChoiceMode(const char* feature, unsigned int choice, const PdEnumFeature& def)
{
    // The stated exceptions come first, because the null test below would otherwise settle
    // MainPaperProfileType choice 0 as None.
    for (const StatedMode& stated : sc_statedModes)
        if (std::strcmp(stated.feature, feature) == 0 && stated.choice == choice)
            return stated.mode;
    if (def.options[choice].languages.pjlCode == nullptr)
        return PdPdlLanguages::PjlMode_None;
    // Only the two restricted modes pass from feature to choice. Any other feature mode, None
    // included, gives Always, as for the PageSize choices, which carry PJL values under a feature
    // without a PJL code.
    const auto featureMode = def.languages.pjlMode;
    return featureMode == PdPdlLanguages::PjlMode_PostScriptJobsOnly ||
                   featureMode == PdPdlLanguages::PjlMode_OtherJobsOnly
               ? featureMode
               : PdPdlLanguages::PjlMode_Always;
}

// Checks the rules shared by both tables for one definition. A failed ASSERT leaves only this
// helper, so the calling loop still goes on to the next row.
void ExpectKeepsInvariants(const TableRow& row)
{
    SCOPED_TRACE(row.name);
    const PdEnumFeature& def = *row.definition;
    // Fatal, because the loops below use optionCount as a bound for indexing options.
    ASSERT_LE(def.optionCount, PdEnumFeature::sc_maxOptions);
    EXPECT_EQ(def.languages.psCode, nullptr);
    EXPECT_EQ(def.languages.otherCode, nullptr);
    // A feature without choices still has a defined slot 0, with sc_noTextId and no name, so code
    // that reads options[defaultIndex] finds an empty choice there.
    if (def.optionCount == 0) {
        EXPECT_EQ(def.defaultIndex, 0u);
        EXPECT_EQ(def.options[0].textId, sc_noTextId);
        EXPECT_EQ(def.options[0].name, nullptr);
        EXPECT_TRUE(NoCodes(def.options[0].languages));
    } else {
        EXPECT_LT(def.defaultIndex, def.optionCount);
    }
    std::set<std::string> names;
    for (unsigned int i = 0; i < def.optionCount; ++i) {
        SCOPED_TRACE(i);
        const PdEnumChoice& choice = def.options[i];
        // Fatal, since the next lines read the name's first character and build a std::string from
        // it.
        ASSERT_NE(choice.name, nullptr);
        EXPECT_NE(choice.name[0], '\0');
        EXPECT_TRUE(names.insert(choice.name).second) << "duplicate choice name " << choice.name;
        EXPECT_EQ(choice.languages.psCode, nullptr);
        EXPECT_EQ(choice.languages.otherCode, nullptr);
        EXPECT_EQ(choice.languages.pjlMode, ExpectedChoiceMode(row.name, i, def));
    }
    // Covers the unused slots. With 13 choices it starts at slot 13; with none it starts at slot
    // 1, because slot 0 is held to sc_noTextId above and not to 0. std::max needs both arguments
    // of one type, hence 1u.
    for (unsigned int i = std::max(def.optionCount, 1u); i < PdEnumFeature::sc_maxOptions; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(def.options[i].textId, 0u);
        EXPECT_EQ(def.options[i].name, nullptr);
        EXPECT_TRUE(NoCodes(def.options[i].languages));
    }
}

struct Totals {
    unsigned int features = 0;
    unsigned int choices = 0;
    unsigned int withoutChoices = 0;
};

Totals TotalsOf(const std::vector<TableRow>& rows)
{
    Totals totals;
    for (const TableRow& row : rows) {
        ++totals.features;
        totals.choices += row.definition->optionCount;
        // Features without choices are counted apart because they add nothing to the choice total
        // and would go unnoticed there.
        totals.withoutChoices += row.definition->optionCount == 0 ? 1 : 0;
    }
    return totals;
}

// Collects the row names with exactly this Where value, so "Option" does not also match
// "OptionWithoutLookup". Repeated names collapse in the set, which means a size check also notices
// a duplicate row.
std::set<std::string> NamesWhere(const std::vector<TableRow>& rows, const char* where)
{
    std::set<std::string> names;
    for (const TableRow& row : rows)
        if (std::strcmp(row.where, where) == 0)
            names.insert(row.name);
    return names;
}

}  // namespace

TEST(InstallableOptionDefinitions, TotalsMatchTheTable)
{
    const Totals totals = TotalsOf(sc_installableOptionRows);
    // The 43 rows are the 25 with a lookup, the 16 without one and the 2 marked None that later
    // tests list. Adding a row means changing both places.
    EXPECT_EQ(totals.features, 43u);
    EXPECT_EQ(totals.choices, 163u);
    EXPECT_EQ(totals.withoutChoices, 0u);
}

TEST(PageLayoutDefinitions, TotalsMatchTheTable)
{
    const Totals totals = TotalsOf(sc_pageLayoutRows);
    // 26 Record rows plus Offset, which has no trait. Seven of the 27 have no choices, so the 101
    // choices belong to the other 20.
    EXPECT_EQ(totals.features, 27u);
    EXPECT_EQ(totals.choices, 101u);
    EXPECT_EQ(totals.withoutChoices, 7u);
}

TEST(InstallableOptionDefinitions, EveryDefinitionKeepsTheInvariants)
{
    for (const TableRow& row : sc_installableOptionRows)
        ExpectKeepsInvariants(row);
}

TEST(PageLayoutDefinitions, EveryDefinitionKeepsTheInvariants)
{
    for (const TableRow& row : sc_pageLayoutRows)
        ExpectKeepsInvariants(row);
}

TEST(InstallableOptionDefinitions, EveryInstalledOptionHasOneDefinition)
{
    std::set<std::string> options = NamesWhere(sc_installableOptionRows, "Option");
    const std::set<std::string> withoutLookup = NamesWhere(sc_installableOptionRows, "OptionWithoutLookup");
    // 25 names with a lookup and 16 without make the 41 traits. Comparing whole sets catches a
    // trait without a table row as well as a row without a trait.
    options.insert(withoutLookup.begin(), withoutLookup.end());
    const std::set<std::string> traits(std::begin(sc_installedOptionTraits), std::end(sc_installedOptionTraits));
    EXPECT_EQ(traits.size(), 41u);
    EXPECT_EQ(options, traits);
}

TEST(InstallableOptionDefinitions, SixteenOptionsHaveNoLookup)
{
    const std::set<std::string> expected = {
        "AppeInterpreterEnabled", "BannerTrayUnit", "FactoryDefaultModeFaceUp", "InstallableOptionsConfigured",
        "No2CreaseConstraints", "No2RRStampConstraints", "NonTackCoatedEnabled", "OutputTrayUnit",
        "PostcardFullBleedBit", "ScannerUnit", "ScreenTypeNameImageDot1", "ScreenTypeNameImageDot2",
        "ScreenTypeNameImageError", "ScreenTypeNameTextGraphicsDot1", "ScreenTypeNameTextGraphicsDot2",
        "ToneCurveAdjustmentPerObject"};
    EXPECT_EQ(NamesWhere(sc_installableOptionRows, "OptionWithoutLookup"), expected);
    EXPECT_EQ(NamesWhere(sc_installableOptionRows, "Option").size(), 25u);
}

TEST(OptionsPageDefinitions, DefinitionsWithoutTraitAreNamedDirectly)
{
    // These features can only be reached through their gc_df objects. The extra parentheses keep
    // the commas inside the braces from being read as separate macro arguments.
    EXPECT_EQ(NamesWhere(sc_installableOptionRows, "None"),
              (std::set<std::string>{"DefaultDuplex", "CustomMaxHeight"}));
    EXPECT_EQ(NamesWhere(sc_pageLayoutRows, "None"), (std::set<std::string>{"Offset"}));
    EXPECT_EQ(NamesWhere(sc_pageLayoutRows, "Record").size(), 26u);
}

TEST(OptionsPageDefinitions, TraitLookupReachesItsDefinition)
{
    unsigned int options = 0;
    for (const LookupCase& lookup : sc_lookupCases) {
        // Compares addresses, so a trait wired to another feature's definition fails even if both
        // have the same contents.
        EXPECT_EQ(lookup.throughTrait, lookup.definition) << lookup.name;
        options += std::strcmp(lookup.where, "Option") == 0 ? 1 : 0;
    }
    EXPECT_EQ(options, 25u);
    // The 25 options and the 26 page layout records. Rows marked None or OptionWithoutLookup
    // produce no case, so this also checks that the macros left out the right ones.
    EXPECT_EQ(sc_lookupCases.size(), 25u + 26u);
}

// Derives the PPD keyword and choice codes of each unit from its names. Under this rule a choice
// named ZV_219_ZV_211 must carry the code ZV-219-ZV-211.
TEST(InstallableOptionDefinitions, UnitCodesFollowTheirNames)
{
    // Unit models cross the PPD with "-" where the choice names have "_"; these are the exceptions.
    const std::set<std::pair<std::string, unsigned int>> ownCodes = {
        {"MultiHolePunch", 1}, {"EnvelopeFusingUnit", 1}, {"ThirdPartyFinisher", 2}, {"ThirdPartyFinisher", 3}};
    unsigned int units = 0;
    for (const TableRow& row : sc_installableOptionRows) {
        const char* keyword = row.definition->languages.ppdCode;
        // Rows without a keyword have nothing to compare. DefaultDuplex has one, but its two codes
        // are On and Off, so the rule that choice 0 is None cannot apply; it has its own test.
        if (keyword == nullptr || std::strcmp(row.name, "DefaultDuplex") == 0)
            continue;
        SCOPED_TRACE(row.name);
        ++units;
        // TrimmerSubUnit is the one unit whose keyword does not repeat its name: it is QXOpGutter.
        const bool gutter = std::strcmp(row.name, "TrimmerSubUnit") == 0;
        EXPECT_EQ(std::string(keyword), std::string("QXOp") + (gutter ? "Gutter" : row.name));
        EXPECT_STREQ(row.definition->options[0].name, "None");
        EXPECT_STREQ(row.definition->options[0].languages.ppdCode, "None");
        for (unsigned int i = 1; i < row.definition->optionCount; ++i) {
            const PdEnumChoice& choice = row.definition->options[i];
            // Exceptions are keyed by unit name and choice index, so reordering the choices of one
            // of these units means updating ownCodes too.
            if (ownCodes.count({row.name, i}) != 0)
                continue;
            std::string code = choice.name;
            std::replace(code.begin(), code.end(), '_', '-');
            EXPECT_STREQ(choice.languages.ppdCode, code.c_str()) << i;
        }
    }
    // With DefaultDuplex that makes 25 rows with a keyword; the other 18 of the 43 are the
    // capabilities tested next.
    EXPECT_EQ(units, 24u);
}

// Depends on the order of the table: the block from BannerTrayUnit to the end is taken as the
// device capabilities. A row with codes has to go before BannerTrayUnit.
TEST(InstallableOptionDefinitions, DeviceCapabilitiesCarryNoCodesOrTexts)
{
    const auto first = std::find_if(sc_installableOptionRows.begin(), sc_installableOptionRows.end(),
                                    [](const TableRow& row) { return std::strcmp(row.name, "BannerTrayUnit") == 0; });
    // Fatal, because the loop below starts at this row and the distance to the end would otherwise
    // be 0.
    ASSERT_NE(first, sc_installableOptionRows.end());
    EXPECT_EQ(sc_installableOptionRows.end() - first, 18);
    for (auto row = first; row != sc_installableOptionRows.end(); ++row) {
        SCOPED_TRACE(row->name);
        const PdEnumFeature& def = *row->definition;
        EXPECT_TRUE(NoCodes(def.languages));
        // SecurePrintMandatory is the only one of these rows with a label.
        EXPECT_EQ(def.labelTextId, std::strcmp(row->name, "SecurePrintMandatory") == 0 ? 1508u : sc_noTextId);
        for (unsigned int i = 0; i < def.optionCount; ++i) {
            EXPECT_EQ(def.options[i].textId, sc_noTextId) << i;
            EXPECT_TRUE(NoCodes(def.options[i].languages)) << i;
        }
    }
}

TEST(InstallableOptionDefinitions, EveryDefaultIsTheFirstChoice)
{
    for (const TableRow& row : sc_installableOptionRows)
        EXPECT_EQ(row.definition->defaultIndex, 0u) << row.name;
}

// Ties enumerators to table positions and shows names that differ from their codes. The
// enumerators index options directly, so inserting a choice in a table without moving the
// enumerator makes these lines read the wrong slot.
TEST(InstallableOptionDefinitions, StatedChoices)
{
    EXPECT_EQ(DtPaperSources::GetFeatureData().optionCount, 18u);
    EXPECT_STREQ(gc_dfPaperSources.options[PdPaperSources_ZV_219_ZV_211].name, "ZV_219_ZV_211");
    EXPECT_EQ(DtRelayUnit::GetFeatureData().optionCount, 15u);
    EXPECT_EQ(gc_dfRelayUnit.options[PdRelayUnit_ZV_223_223].textId, 1908u);
    // The last of the 15 choices, so index 14. Pinning it shows that no enumerator before it was
    // added or dropped.
    EXPECT_EQ(PdRelayUnit_ZV_208_ZV_230_ZV_223_223_234, 14);

    const PdEnumChoice& envelope = DtEnvelopeFusingUnit::GetFeatureData().options[PdEnvelopeFusingUnit_Installed];
    EXPECT_EQ(PdEnvelopeFusingUnit_Installed, 1);
    EXPECT_STREQ(envelope.name, "Installed");
    EXPECT_STREQ(envelope.languages.ppdCode, "ZV-204");

    const PdEnumChoice& pelion = DtMultiHolePunch::GetFeatureData().options[1];
    EXPECT_STREQ(pelion.name, "Pelion");
    EXPECT_STREQ(pelion.languages.ppdCode, "PELION");

    EXPECT_STREQ(DtTrimmerSubUnit::GetFeatureData().languages.ppdCode, "QXOpGutter");
    // This code keeps its underscores, which is why ThirdPartyFinisher is among the exceptions to
    // the "-" rule.
    EXPECT_STREQ(gc_dfThirdPartyFinisher.options[PdThirdPartyFinisher_ZV_205_Middle].languages.ppdCode,
                 "ZV_205_Middle");
}

TEST(InstallableOptionDefinitions, DefaultDuplexHasNoTexts)
{
    EXPECT_EQ(gc_dfDefaultDuplex.labelTextId, sc_noTextId);
    EXPECT_STREQ(gc_dfDefaultDuplex.languages.ppdCode, "QXOpDefaultDuplex");
    ASSERT_EQ(gc_dfDefaultDuplex.optionCount, 2u);
    EXPECT_STREQ(gc_dfDefaultDuplex.options[PdDefaultDuplex_On].languages.ppdCode, "On");
    EXPECT_STREQ(gc_dfDefaultDuplex.options[PdDefaultDuplex_Off].languages.ppdCode, "Off");
    for (unsigned int i = 0; i < gc_dfDefaultDuplex.optionCount; ++i)
        EXPECT_EQ(gc_dfDefaultDuplex.options[i].textId, sc_noTextId) << i;
}

TEST(InstallableOptionDefinitions, SharedChoiceListsAreTheSame)
{
    // The first text and graphics list serves as the reference for the other three. Only the
    // choice names are compared, not their text ids or codes.
    for (const PdEnumFeature* def : {&gc_dfScreenTypeNameTextGraphicsDot2, &gc_dfScreenTypeNameImageDot1,
                                     &gc_dfScreenTypeNameImageDot2}) {
        ASSERT_EQ(def->optionCount, 10u);
        for (unsigned int i = 0; i < 10; ++i)
            EXPECT_TRUE(Same(def->options[i].name, gc_dfScreenTypeNameTextGraphicsDot1.options[i].name)) << i;
    }
    EXPECT_STREQ(gc_dfScreenTypeNameImageDot2.options[PdScreenTypeNameImageDot2_Line150].name, "Line150");
    for (const PdEnumFeature* def : {&gc_dfNo2RRStampConstraints, &gc_dfNonTackCoatedEnabled,
                                     &gc_dfToneCurveAdjustmentPerObject, &gc_dfNo2CreaseConstraints}) {
        ASSERT_EQ(def->optionCount, 2u);
        EXPECT_STREQ(def->options[1].name, gc_dfCustomMaxHeight.options[1].name);
    }
    // EXPECT_STREQ accepts two null pointers as equal, so this line is what makes the comparisons
    // above mean "Installed" and not merely the same.
    EXPECT_STREQ(gc_dfCustomMaxHeight.options[1].name, "Installed");
}

TEST(PageLayoutDefinitions, PageSizeCarriesPjlOnEveryChoice)
{
    const PdEnumFeature& pageSize = DtPageSize::GetFeatureData();
    EXPECT_EQ(pageSize.defaultIndex, PdPageSize_A4);
    EXPECT_EQ(PdPageSize_A4, 1);
    EXPECT_STREQ(pageSize.options[pageSize.defaultIndex].name, "A4");
    EXPECT_STREQ(pageSize.languages.ppdCode, "PageSize");
    // The feature has no PJL code of its own; the values sit on the choices, and each one must
    // therefore have both a value and the mode Always.
    EXPECT_EQ(pageSize.languages.pjlCode, nullptr);
    ASSERT_EQ(pageSize.optionCount, 26u);
    for (unsigned int i = 0; i < pageSize.optionCount; ++i) {
        EXPECT_NE(pageSize.options[i].languages.pjlCode, nullptr) << i;
        EXPECT_EQ(pageSize.options[i].languages.pjlMode, PdPdlLanguages::PjlMode_Always) << i;
    }
    // Codes need not match the enumerator names: Tabloid is LEDGER in PJL, and B4 is OVB4 in the
    // PPD.
    EXPECT_STREQ(pageSize.options[PdPageSize_Tabloid].languages.pjlCode, "LEDGER");
    EXPECT_STREQ(pageSize.options[PdPageSize_B4].languages.ppdCode, "OVB4");
}

TEST(PageLayoutDefinitions, DuplexDefaultsToTwoSided)
{
    EXPECT_EQ(DtDuplex::GetFeatureData().defaultIndex, PdDuplex_True);
    EXPECT_EQ(PdDuplex_True, 1);
}

TEST(PageLayoutDefinitions, AutoInputSlotHasOnlyAPjlValue)
{
    const PdEnumFeature& inputSlot = DtInputSlot::GetFeatureData();
    EXPECT_EQ(inputSlot.options[PdInputSlot_Auto].languages.ppdCode, nullptr);
    EXPECT_STREQ(inputSlot.options[PdInputSlot_Auto].languages.pjlCode, "AUTO");
    // Starts after Auto, the one choice allowed to lack a PPD code.
    for (unsigned int i = 1; i < inputSlot.optionCount; ++i) {
        EXPECT_NE(inputSlot.options[i].languages.ppdCode, nullptr) << i;
        EXPECT_NE(inputSlot.options[i].languages.pjlCode, nullptr) << i;
    }
    EXPECT_STREQ(inputSlot.options[PdInputSlot_MBT].languages.pjlCode, "MANUALFEED");
}

// Covers three ways to have no value: a choice with a mode but no PJL code, a single choice with
// no codes under a feature that has one, and a feature with no choices at all.
TEST(PageLayoutDefinitions, MainPaperProfileChoicesWithoutValues)
{
    const PdEnumChoice& general = DtMainPaperProfileType::GetFeatureData().options[PdMainPaperProfileType_General];
    EXPECT_EQ(general.languages.pjlCode, nullptr);
    EXPECT_EQ(general.languages.pjlMode, PdPdlLanguages::PjlMode_Always);

    const PdEnumFeature& index = DtMainPaperProfileIndex::GetFeatureData();
    EXPECT_STREQ(index.languages.pjlCode, "PAPERPROFILEID");
    ASSERT_EQ(index.optionCount, 1u);
    EXPECT_TRUE(NoCodes(index.options[0].languages));

    EXPECT_EQ(DtMainPaperProfileFavoriteSpecial::GetFeatureData().optionCount, 0u);
    EXPECT_STREQ(gc_dfMainPaperProfileFavoriteSpecial.languages.pjlCode, "FAVORITESPECIALID");
}

TEST(PageLayoutDefinitions, NUpCountPjlOnlyForPostScriptJobs)
{
    const PdEnumFeature& nUp = DtNUpCount::GetFeatureData();
    EXPECT_EQ(nUp.languages.pjlMode, PdPdlLanguages::PjlMode_PostScriptJobsOnly);
    ASSERT_EQ(nUp.optionCount, 13u);
    EXPECT_STREQ(nUp.options[PdNUpCount_1].languages.ppdCode, "None");
    // The choice for one page has a PPD code but no PJL value, so its mode drops to None although
    // the feature's mode is PostScriptJobsOnly. The other 12 choices keep the feature's mode.
    EXPECT_EQ(nUp.options[PdNUpCount_1].languages.pjlCode, nullptr);
    EXPECT_EQ(nUp.options[PdNUpCount_1].languages.pjlMode, PdPdlLanguages::PjlMode_None);
    for (unsigned int i = 1; i < nUp.optionCount; ++i)
        EXPECT_EQ(nUp.options[i].languages.pjlMode, PdPdlLanguages::PjlMode_PostScriptJobsOnly) << i;
    EXPECT_STREQ(nUp.options[PdNUpCount_16Reverse].languages.pjlCode, "N16");
    EXPECT_STREQ(nUp.options[PdNUpCount_16].languages.ppdCode, "16Forward");
}

TEST(PageLayoutDefinitions, RepeatReversalsSharePjlValues)
{
    const PdEnumFeature& layout = DtLayout::GetFeatureData();
    // Fixes the enumerators at both ends of the run so that the literal indices below stay
    // meaningful. Indices 7 and 10 share one PJL value, 8 and 9 the other.
    EXPECT_EQ(PdLayout_2RepeatReverseLeft, 7);
    EXPECT_EQ(PdLayout_2RepeatReverseBottom, 10);
    for (int i : {7, 10})
        EXPECT_STREQ(layout.options[i].languages.pjlCode, "RPT2IN1REV2") << i;
    for (int i : {8, 9})
        EXPECT_STREQ(layout.options[i].languages.pjlCode, "RPT2IN1REV1") << i;
}

TEST(PageLayoutDefinitions, OffsetAndNTo1ShareTheirChoices)
{
    ASSERT_EQ(gc_dfOffset.optionCount, 2u);
    ASSERT_EQ(DtNTo1::GetFeatureData().optionCount, 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        const PdEnumChoice& a = gc_dfOffset.options[i];
        const PdEnumChoice& b = gc_dfNTo1.options[i];
        // Compares text contents, since the two features may hold separate strings. The PJL modes
        // are not part of this comparison.
        EXPECT_TRUE(Same(a.name, b.name) && Same(a.languages.ppdCode, b.languages.ppdCode) &&
                    Same(a.languages.pjlCode, b.languages.pjlCode) && a.textId == b.textId)
            << i;
    }
    EXPECT_STREQ(gc_dfOffset.languages.pjlCode, "JOBOFFSET");
    EXPECT_STREQ(gc_dfNTo1.options[PdNTo1_True].languages.pjlCode, "ON");
}

// Samples labels and codes that cannot be derived from the choice names, such as FACEDOWN for the
// False choice of FaceUp.
TEST(PageLayoutDefinitions, LabelsAndOutputCodes)
{
    EXPECT_EQ(DtPosterPrintOrder::GetFeatureData().labelTextId, 1856u);
    EXPECT_EQ(DtPageSizeType::GetFeatureData().labelTextId, sc_noTextId);
    EXPECT_STREQ(DtFaceUp::GetFeatureData().options[PdFaceUp_True].languages.ppdCode, "FaceUp");
    EXPECT_STREQ(DtFaceUp::GetFeatureData().options[PdFaceUp_False].languages.pjlCode, "FACEDOWN");
    EXPECT_STREQ(DtBinding::GetFeatureData().options[PdBinding_Top].languages.ppdCode, "TopBinding");
    EXPECT_STREQ(DtPosterPrint::GetFeatureData().options[PdPosterPrint_Partial].languages.pjlCode, "UPPERLEFT");
}
