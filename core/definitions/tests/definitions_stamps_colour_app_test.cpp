/*
 * Checks the enum feature definitions that four .def tables produce: how many there are, how their
 * choice slots are filled, and which PPD and PJL codes they carry. The tables are expanded twice
 * under different macro definitions, first into lists of names and addresses, then into pairs that
 * set a trait's lookup beside the definition it should reach. The lists feed the sweeping tests,
 * which hold general rules over whole tables, while the later tests pin exact values of single
 * features. The tests only read the definitions and share no changing state, so they can run in
 * any order.
 */
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Definition {
    const char* name;
    // Points at the global definition itself, so tests can compare identity as well as content.
    // Building the lists takes addresses only and reads nothing from the features.
    const PdEnumFeature* feature;
};

// Each table expanded into the list of its definitions, in build order.
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) {#Name, &gc_df##Name},
// Takes one argument fewer because a row without choices has no default. Both macros must exist
// before a table is included, since a table may mix the two kinds of row.
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) {#Name, &gc_df##Name},

const std::vector<Definition> s_stampsAuthOutputTabs = {
#include "core/definitions/tables/enum_stamps_auth_output_tabs.def"
};
const std::vector<Definition> s_colourMode = {
#include "core/definitions/tables/enum_colour_mode.def"
};
const std::vector<Definition> s_colourManagement = {
#include "core/definitions/tables/enum_colour_management.def"
};
const std::vector<Definition> s_applicationSettings = {
#include "core/definitions/tables/enum_application_settings.def"
};

#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// The same tables once more, pairing each settings-record row with its trait's lookup.
struct Lookup {
    const char* name;
    // Result of calling the trait, taken when RecordLookups runs.
    const PdEnumFeature* viaTrait;
    const PdEnumFeature* definition;
};
#define PD_LOOKUP_ROW_Record(Name) {#Name, &Dt##Name::GetFeatureData(), &gc_df##Name},
// App and None rows expand to nothing, so they add no element and need no Dt type. A row's Where
// word is pasted onto the macro name, so a word other than Record, App or None would not compile.
#define PD_LOOKUP_ROW_App(Name)
#define PD_LOOKUP_ROW_None(Name)
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_LOOKUP_ROW_##Where(Name)
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) PD_LOOKUP_ROW_##Where(Name)

// Including the tables inside the braces turns each Record row into one initializer element,
// trailing comma included. The macros from the first expansion had to be undefined before they
// could get this second meaning.
std::vector<Lookup> RecordLookups()
{
    return {
#include "core/definitions/tables/enum_stamps_auth_output_tabs.def"
#include "core/definitions/tables/enum_colour_mode.def"
#include "core/definitions/tables/enum_colour_management.def"
#include "core/definitions/tables/enum_application_settings.def"
    };
}

#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// Expected size of one table. The totals are written by hand, so adding or removing a row or a
// choice in a .def file means changing them here too.
struct TableTotals {
    const char* table;
    const std::vector<Definition>* definitions;
    unsigned int features;
    unsigned int choices;
};

const TableTotals s_tables[] = {
    {"stamps, authentication, output method, tabs", &s_stampsAuthOutputTabs, 43, 182},
    {"colour mode and print information", &s_colourMode, 27, 63},
    {"colour management", &s_colourManagement, 37, 83},
    {"application settings", &s_applicationSettings, 14, 36},
};

// Joins the four lists in the order of s_tables, which gives 43 + 27 + 37 + 14 = 121 entries when
// the totals hold. The entries are copied, but their pointers still lead to the global
// definitions.
std::vector<Definition> AllDefinitions()
{
    std::vector<Definition> all;
    for (const TableTotals& table : s_tables)
        all.insert(all.end(), table.definitions->begin(), table.definitions->end());
    return all;
}

// The mode counts as content too: a set of codes with four null pointers but a mode of Always is
// not empty. Strings are tested by pointer, not by length.
bool IsEmpty(const PdPdlLanguages& codes)
{
    return codes.ppdCode == nullptr && codes.psCode == nullptr && codes.otherCode == nullptr &&
           codes.pjlCode == nullptr && codes.pjlMode == PdPdlLanguages::PjlMode_None;
}

}  // namespace

TEST(StampsColourAppDefinitions, TablesHoldTheStatedFeaturesAndChoices)
{
    for (const TableTotals& table : s_tables) {
        unsigned int choices = 0;
        // Sums optionCount over the table, so features without choices add to the feature total
        // but nothing to the choice total.
        for (const Definition& definition : *table.definitions)
            choices += definition.feature->optionCount;
        EXPECT_EQ(table.definitions->size(), table.features) << table.table;
        EXPECT_EQ(choices, table.choices) << table.table;
    }
}

TEST(StampsColourAppDefinitions, EveryDefinitionKeepsTheSlotInvariants)
{
    for (const Definition& definition : AllDefinitions()) {
        SCOPED_TRACE(definition.name);
        const PdEnumFeature& feature = *definition.feature;
        // Must hold before the loops below, which use optionCount as a bound for indexing options.
        // As an ASSERT it ends the whole test at the first failure.
        ASSERT_LE(feature.optionCount, PdEnumFeature::sc_maxOptions);
        for (unsigned int slot = 0; slot < feature.optionCount; ++slot) {
            // Stops the test before strlen could be handed a null name.
            ASSERT_NE(feature.options[slot].name, nullptr) << "slot " << slot;
            EXPECT_NE(std::strlen(feature.options[slot].name), 0u) << "slot " << slot;
        }
        // With no choices, slot 0 still differs from the unused slots: its text id is sc_noTextId,
        // and the default index stays 0 although there is nothing to select.
        if (feature.optionCount == 0) {
            EXPECT_EQ(feature.defaultIndex, 0u);
            EXPECT_EQ(feature.options[0].textId, sc_noTextId);
            EXPECT_EQ(feature.options[0].name, nullptr);
            EXPECT_TRUE(IsEmpty(feature.options[0].languages));
        } else {
            EXPECT_LT(feature.defaultIndex, feature.optionCount);
        }
        // Covers the unused tail of the fixed-size array. A feature with 3 choices is checked from
        // slot 3 on; one with none starts at slot 1, because slot 0 holds sc_noTextId and was
        // checked above.
        for (unsigned int slot = feature.optionCount == 0 ? 1 : feature.optionCount;
             slot < PdEnumFeature::sc_maxOptions; ++slot) {
            EXPECT_EQ(feature.options[slot].textId, 0u) << "slot " << slot;
            EXPECT_EQ(feature.options[slot].name, nullptr) << "slot " << slot;
            EXPECT_TRUE(IsEmpty(feature.options[slot].languages)) << "slot " << slot;
        }
        EXPECT_EQ(feature.languages.otherCode, nullptr);
    }
}

TEST(StampsColourAppDefinitions, ChoiceCarriesPjlModeOnlyWithAPjlValue)
{
    for (const Definition& definition : AllDefinitions()) {
        const PdEnumFeature& feature = *definition.feature;
        // A restricted feature passes its restriction on to its choices; any other mode, None
        // included, gives Always. So the choices of gc_dfEncryptPdf get OtherJobsOnly, while those
        // of gc_dfDestinationProfile get Always although the feature's own mode is None.
        const PdPdlLanguages::PjlMode_e modeWithValue =
            feature.languages.pjlMode == PdPdlLanguages::PjlMode_PostScriptJobsOnly ||
                    feature.languages.pjlMode == PdPdlLanguages::PjlMode_OtherJobsOnly
                ? feature.languages.pjlMode
                : PdPdlLanguages::PjlMode_Always;
        for (unsigned int slot = 0; slot < feature.optionCount; ++slot) {
            const PdPdlLanguages& codes = feature.options[slot].languages;
            // A choice without a PJL code must have the mode None, whatever the mode of its
            // feature.
            EXPECT_EQ(codes.pjlMode, codes.pjlCode != nullptr ? modeWithValue : PdPdlLanguages::PjlMode_None)
                << definition.name << " slot " << slot;
        }
    }
}

TEST(StampsColourAppDefinitions, RecordTraitsReachTheirDefinitions)
{
    // The sum follows table order: 43 of 43 rows, 25 of 27, 36 of 37 and 1 of 14, which leaves out
    // 2 + 1 + 13 = 16 rows. Changing a row's Where word therefore changes this count.
    const std::vector<Lookup> lookups = RecordLookups();
    // All rows except the no-trait ones (3) and the application settings (13).
    EXPECT_EQ(lookups.size(), 43u + 25u + 36u + 1u);
    for (const Lookup& lookup : lookups)
        EXPECT_EQ(lookup.viaTrait, lookup.definition) << lookup.name;
}

TEST(StampsColourAppDefinitions, DateStampHasPjlModeWithoutKey)
{
    const PdEnumFeature& dateStamp = DtDateStamp::GetFeatureData();
    EXPECT_STREQ(dateStamp.languages.ppdCode, "QXDateStamp");
    EXPECT_EQ(dateStamp.languages.pjlCode, nullptr);
    // The feature's mode is independent of its PJL key, unlike a choice's mode, which follows from
    // whether the choice has a PJL code.
    EXPECT_EQ(dateStamp.languages.pjlMode, PdPdlLanguages::PjlMode_Always);
    EXPECT_STREQ(dateStamp.options[PdDateStamp_Off].name, "Off");
    EXPECT_STREQ(dateStamp.options[PdDateStamp_Off].languages.ppdCode, "None");
    EXPECT_EQ(dateStamp.options[PdDateStamp_Off].languages.pjlMode, PdPdlLanguages::PjlMode_None);
}

TEST(StampsColourAppDefinitions, OutputMethodLaterChoicesHaveNoCodes)
{
    const PdEnumFeature& outputMethod = DtOutputMethod::GetFeatureData();
    EXPECT_STREQ(outputMethod.languages.ppdCode, "QXOutputMethod");
    EXPECT_EQ(outputMethod.optionCount, 8u);
    EXPECT_STREQ(outputMethod.options[PdOutputMethod_Hold].languages.ppdCode, "Hold");
    // Walks the enum values as array indexes, both ends included, so this relies on the
    // enumerators from HoldNoRip to Form being consecutive and matching the slot order.
    for (int choice = PdOutputMethod_HoldNoRip; choice <= PdOutputMethod_Form; ++choice) {
        EXPECT_TRUE(IsEmpty(outputMethod.options[choice].languages)) << choice;
        EXPECT_EQ(outputMethod.options[choice].languages.GetFirstAvailablePdlCode(), nullptr) << choice;
    }
}

TEST(StampsColourAppDefinitions, PdfJobOptionsGoOnlyToOtherJobs)
{
    for (const PdEnumFeature* feature : {&gc_dfUsePdfVt2FilePath, &gc_dfEncryptPdf, &gc_dfAddShowpage}) {
        EXPECT_EQ(feature->languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
        // Since a choice has a mode other than None only with a PJL code, this also means that
        // every choice of these three features has one.
        for (unsigned int slot = 0; slot < feature->optionCount; ++slot)
            EXPECT_EQ(feature->options[slot].languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
    }
    EXPECT_STREQ(gc_dfEncryptPdf.options[PdEncryptPdf_True].languages.pjlCode, "YES");
    EXPECT_EQ(gc_dfPdfxOutputIntent.languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
}

TEST(StampsColourAppDefinitions, DefaultsAwayFromTheFirstChoice)
{
    // Index and name are checked together, so reordering choices without moving the default is
    // caught: index 4 of gc_dfSetNumberingFontSize must still be the choice named 20pt.
    struct Case {
        const PdEnumFeature* feature;
        unsigned int defaultIndex;
        const char* defaultName;
    };
    const Case cases[] = {
        {&gc_dfSetNumberingFontSize, 4, "20pt"},
        {&gc_dfTab1Position, 1, "Center"},
        {&gc_dfTab2Position, 1, "Center"},
        {&gc_dfRGBConversion, 2, "Source"},
        {&gc_dfRGBSourceProfile, 1, "PrinterDefault"},
        {&gc_dfDestinationProfile, 2, "PrinterDefault"},
        {&gc_dfRGBRenderingIntentText, 2, "Saturation"},
        {&gc_dfUseColorDefaultOptionalSettings, 1, "True"},
        {&gc_dfAllowChangeUserName, 1, "True"},
        {&gc_dfAllowChangeAuthPw, 1, "True"},
        {&gc_dfSnmpV3SecurityLevel, 2, "AuthPriv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.feature->defaultIndex, c.defaultIndex) << c.defaultName;
        EXPECT_STREQ(c.feature->options[c.feature->defaultIndex].name, c.defaultName);
    }
}

TEST(StampsColourAppDefinitions, FeaturesWithoutChoicesKeepTheirLabel)
{
    EXPECT_EQ(gc_dfUserAuthenticationServer.optionCount, 0u);
    EXPECT_EQ(gc_dfUserAuthenticationServer.labelTextId, 1495u);
    for (const PdEnumFeature* feature : {&gc_dfPageSpecificFormsResolution, &gc_dfPageSpecificFormsScreeningMode,
                                         &gc_dfPageSpecificFormsColorMode}) {
        EXPECT_EQ(feature->optionCount, 0u);
        EXPECT_EQ(feature->labelTextId, sc_noTextId);
        EXPECT_TRUE(IsEmpty(feature->languages));
    }
}

TEST(StampsColourAppDefinitions, ColourBarAndJobInfoOffIsPpdNone)
{
    for (const PdEnumFeature* feature : {&gc_dfColorPatch, &gc_dfJobInfo}) {
        EXPECT_NE(feature->languages.ppdCode, nullptr);
        EXPECT_EQ(feature->languages.pjlCode, nullptr);
        EXPECT_EQ(feature->languages.pjlMode, PdPdlLanguages::PjlMode_Always);
        EXPECT_STREQ(feature->options[0].name, "Off");
        EXPECT_STREQ(feature->options[0].languages.ppdCode, "None");
    }
}

TEST(StampsColourAppDefinitions, PrintInformationNamesHaveNoLabel)
{
    EXPECT_EQ(gc_dfPIPrinterName.labelTextId, sc_noTextId);
    EXPECT_EQ(gc_dfPIDeviceName.labelTextId, sc_noTextId);
    EXPECT_STREQ(gc_dfPIDeviceName.languages.ppdCode, "QXCbSwModelName");
    EXPECT_STREQ(gc_dfPIDeviceName.options[1].languages.ppdCode, "True");
    // The combined feature's choice at index 1 carries no codes at all, whereas the same index of
    // gc_dfPIDeviceName carries a PPD value.
    EXPECT_TRUE(IsEmpty(DtPIPrinterAndDeviceName::GetFeatureData().options[1].languages));
}

TEST(StampsColourAppDefinitions, ProfileMarkersAreSingleRawBytes)
{
    struct Case {
        const PdEnumFeature* feature;
        unsigned int choice;
        unsigned char byte;
    };
    const Case cases[] = {
        {&gc_dfDestinationProfile, PdDestinationProfile_NoSet, 0xFF},
        {&gc_dfDestinationProfile, PdDestinationProfile_PrinterDefault, 0xFE},
        {&gc_dfSpotColorTable, PdSpotColorTable_NoSet, 0xFF},
    };
    for (const Case& c : cases) {
        const PdPdlLanguages& codes = c.feature->options[c.choice].languages;
        ASSERT_NE(codes.pjlCode, nullptr);
        EXPECT_EQ(std::strlen(codes.pjlCode), 1u);
        // Plain char may be signed, in which case the byte 0xFF would read as -1 and never equal
        // 255; the cast makes the comparison the same on every platform.
        EXPECT_EQ(static_cast<unsigned char>(codes.pjlCode[0]), c.byte);
        EXPECT_EQ(codes.pjlMode, PdPdlLanguages::PjlMode_Always);
        // The rules copy this code into the profile-name text, so it must come first.
        EXPECT_EQ(codes.GetFirstAvailablePdlCode(), codes.pjlCode);
    }
    EXPECT_EQ(gc_dfDestinationProfile.languages.pjlCode, nullptr);
    EXPECT_EQ(gc_dfDestinationProfile.languages.pjlMode, PdPdlLanguages::PjlMode_None);
    EXPECT_STREQ(gc_dfDestinationProfile.options[PdDestinationProfile_ByPaper].languages.pjlCode, "BYPAPER");
}

TEST(StampsColourAppDefinitions, RgbSourceProfileNoSetIsAnEmptyCode)
{
    const PdPdlLanguages& noSet = DtRGBSourceProfile::GetFeatureData().options[PdRGBSourceProfile_NoSet].languages;
    // Checks for null before comparing text, because a null code means no code at all, which is a
    // different state from a code that is present.
    ASSERT_NE(noSet.pjlCode, nullptr);
    EXPECT_STREQ(noSet.pjlCode, "");
    EXPECT_EQ(noSet.pjlMode, PdPdlLanguages::PjlMode_Always);
    ASSERT_NE(noSet.GetFirstAvailablePdlCode(), nullptr);
    EXPECT_STREQ(noSet.GetFirstAvailablePdlCode(), "");
}

TEST(StampsColourAppDefinitions, FixedProfileAndToneCurveCodes)
{
    struct Case {
        const PdEnumFeature* feature;
        unsigned int choice;
        const char* name;
        const char* pjl;
    };
    // Equal choice names do not imply equal codes: NoSet is OFF for the tone curve but None for
    // the CMYK simulation profile, and PrinterDefault is either DEVICE or DEFAULT. Each feature
    // needs its own row.
    const Case cases[] = {
        {&gc_dfToneCurveTextGraphics, PdToneCurveTextGraphics_SameAsImage, "SameAsImage", "_SAMEASIMAGE"},
        {&gc_dfToneCurveImage, PdToneCurveImage_NoSet, "NoSet", "OFF"},
        {&gc_dfCMYKSimulationProfile, PdCMYKSimulationProfile_NoSet, "NoSet", "None"},
        {&gc_dfRGBDeviceLinkProfileImage, PdRGBDeviceLinkProfileImage_NoSet, "NoSet", "OFF"},
        {&gc_dfCMYKDeviceLinkProfileText, PdCMYKDeviceLinkProfileText_NoSet, "NoSet", "OFF"},
        {&gc_dfCMYKDeviceLinkProfileGraphics, PdCMYKDeviceLinkProfileGraphics_PrinterDefault, "PrinterDefault",
         "DEVICE"},
        {&gc_dfAlternativeColorTable, PdAlternativeColorTable_PrinterDefault, "PrinterDefault", "DEVICE"},
        {&gc_dfAlternativeColor, PdAlternativeColor_PrinterDefault, "PrinterDefault", "DEFAULT"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.feature->options[c.choice].name, c.name);
        EXPECT_STREQ(c.feature->options[c.choice].languages.pjlCode, c.pjl) << c.name;
    }
    EXPECT_EQ(gc_dfToneCurveImage.optionCount, 1u);
    EXPECT_EQ(gc_dfSpotColorTable.optionCount, 1u);
    EXPECT_TRUE(IsEmpty(gc_dfRGBRenderingIntentImage.options[PdRGBRenderingIntentImage_None].languages));
}

TEST(StampsColourAppDefinitions, ChapterModeHasAKeyButNoValues)
{
    EXPECT_STREQ(gc_dfChapterMode.languages.pjlCode, "CHAPTERMODE");
    EXPECT_EQ(gc_dfChapterMode.languages.pjlMode, PdPdlLanguages::PjlMode_Always);
    // The choices must be empty including their mode, even though the feature's own mode is
    // Always.
    for (unsigned int slot = 0; slot < gc_dfChapterMode.optionCount; ++slot)
        EXPECT_TRUE(IsEmpty(gc_dfChapterMode.options[slot].languages));
}

TEST(StampsColourAppDefinitions, LanguagesFollowTheDriverNumbering)
{
    struct Case {
        PdLanguage_e language;
        const char* name;
        PdTextId_t textId;
        const char* ppd;
    };
    // Rows must stay in enum order, because the loop uses one index for the row, the enum value
    // and the option slot. Text ids follow a different order: Italian is index 2 with id 6, German
    // index 3 with id 5.
    const Case cases[] = {
        {PdLanguage_USEnglish, "USEnglish", 3, "English"},
        {PdLanguage_French, "French", 4, "French"},
        {PdLanguage_Italian, "Italian", 6, "Italian"},
        {PdLanguage_German, "German", 5, "German"},
        {PdLanguage_Spanish, "Spanish", 8, "Spanish"},
        {PdLanguage_SimplifiedChinese, "SimplifiedChinese", 10, "SimplChinese"},
        {PdLanguage_Korean, "Korean", 11, "Korean"},
        {PdLanguage_TraditionalChinese, "TraditionalChinese", 9, "TradChinese"},
        {PdLanguage_Japanese, "Japanese", 7, "Japanese"},
    };
    ASSERT_EQ(gc_dfLanguage.optionCount, 9u);
    EXPECT_STREQ(gc_dfLanguage.languages.ppdCode, "LanguageVersion");
    for (unsigned int index = 0; index < 9; ++index) {
        const Case& c = cases[index];
        EXPECT_EQ(static_cast<unsigned int>(c.language), index);
        EXPECT_STREQ(gc_dfLanguage.options[index].name, c.name);
        EXPECT_EQ(gc_dfLanguage.options[index].textId, c.textId) << c.name;
        EXPECT_STREQ(gc_dfLanguage.options[index].languages.ppdCode, c.ppd);
    }
}

TEST(StampsColourAppDefinitions, ApplicationSettingsHaveNoPjlAndOnlyLanguageHasPpd)
{
    for (const Definition& definition : s_applicationSettings) {
        const PdEnumFeature& feature = *definition.feature;
        EXPECT_EQ(feature.languages.pjlCode, nullptr) << definition.name;
        EXPECT_EQ(feature.languages.pjlMode, PdPdlLanguages::PjlMode_None) << definition.name;
        const bool isLanguage = definition.feature == &gc_dfLanguage;
        // Comparing two booleans tests both directions at once: gc_dfLanguage must have a PPD code
        // and every other feature in this table must not. The choices are held to the same rule
        // below.
        EXPECT_EQ(feature.languages.ppdCode != nullptr, isLanguage) << definition.name;
        for (unsigned int slot = 0; slot < feature.optionCount; ++slot) {
            EXPECT_EQ(feature.options[slot].languages.pjlCode, nullptr) << definition.name;
            EXPECT_EQ(feature.options[slot].languages.ppdCode != nullptr, isLanguage) << definition.name;
        }
    }
    EXPECT_EQ(&DtCoreDataLoadedFromPdUi::GetFeatureData(), &gc_dfCoreDataLoadedFromPdUi);
}
