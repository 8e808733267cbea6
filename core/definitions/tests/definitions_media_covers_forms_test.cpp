// The definition tables of trimming, output tray and image quality; header page, perfect binding
// and covers; page-specific settings, copy protection, cut marks and forms.
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One row of a table. The trait is asked for its definition while the list is being built, before
// any test runs, and the row keeps the address it returned.
struct TableRow {
    const char* name;
    const PdEnumFeature* definition;
    const PdEnumFeature* traitDefinition;  // null where no trait carries the value
};

// Each table file expanded once more, giving its definitions in table order.
#define PD_TRAIT_Record(Name) &Dt##Name::GetFeatureData()
// A row marked None never mentions a Dt type, so the table can hold features that have no trait.
#define PD_TRAIT_None(Name) nullptr
// Uses only the row's place and name. What the other arguments produced is read from the
// definition the name leads to.
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) {#Name, &gc_df##Name, PD_TRAIT_##Where(Name)},
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) \
    {#Name, &gc_df##Name, PD_TRAIT_##Where(Name)},

// A vector rather than an array, so that lists of different lengths share one type and TableTotals
// can point to any of them.
const std::vector<TableRow> sc_trimmingOutputQuality = {
#include "core/definitions/tables/enum_trimming_output_quality.def"
};
const std::vector<TableRow> sc_coversBinding = {
#include "core/definitions/tables/enum_covers_binding.def"
};
const std::vector<TableRow> sc_pageSpecificMarksForms = {
#include "core/definitions/tables/enum_page_specific_marks_forms.def"
};

#undef PD_TRAIT_Record
#undef PD_TRAIT_None
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// Expected numbers for one table, next to the list they are compared with. The four counts are
// plain numbers of one type, so their order in the initialisers matters.
struct TableTotals {
    const char* table;
    const std::vector<TableRow>* rows;
    std::size_t features;
    std::size_t choices;
    std::size_t withoutChoices;
    std::size_t withoutTrait;
};

// Over the three tables this makes 133 features with 590 choices; 47 features have no choices and
// 14 have no trait. Changing a table means changing its line here.
const TableTotals sc_totals[] = {
    {"trimming, output tray, image quality", &sc_trimmingOutputQuality, 32, 349, 0, 1},
    {"header page, perfect binding, covers", &sc_coversBinding, 59, 95, 35, 0},
    {"page-specific, copy protection, marks, forms", &sc_pageSpecificMarksForms, 42, 146, 12, 13},
};

// Joins the lists in the order of sc_totals. Only pointers are copied, so the rows still lead to
// the real definitions and their addresses can be compared.
std::vector<TableRow> AllRows()
{
    std::vector<TableRow> all;
    for (const TableTotals& totals : sc_totals)
        all.insert(all.end(), totals.rows->begin(), totals.rows->end());
    return all;
}

// Accepts ASCII letters, digits and underscores, tested by range so that the locale plays no part.
// Null and empty names are refused; a leading digit is fine, as in "120".
bool IsChoiceName(const char* name)
{
    if (!name || !*name)
        return false;
    for (const char* c = name; *c; ++c) {
        const bool letterOrDigit = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9');
        if (!letterOrDigit && *c != '_')
            return false;
    }
    return true;
}

// The mode must be None too; an entry with a mode but no code does not count as having no codes.
bool HasNoCodes(const PdPdlLanguages& codes)
{
    return !codes.ppdCode && !codes.psCode && !codes.otherCode && !codes.pjlCode &&
           codes.pjlMode == PdPdlLanguages::PjlMode_None;
}

// Only upper-case digits pass: "FF0000" is accepted, "ff0000" and "F00" are not. Null is refused
// before strlen could read it.
bool IsSixHexDigits(const char* code)
{
    if (!code || std::strlen(code) != 6)
        return false;
    for (const char* c = code; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'F')))
            return false;
    return true;
}

// Every slot of the feature equals the same slot of the reference.
void ExpectSameChoices(const PdEnumFeature& feature, const PdEnumFeature& reference)
{
    // A failed ASSERT leaves this function but not the calling test, which goes on to its next
    // comparison. Default indexes are left to the caller, because features that share their
    // choices may differ in them.
    ASSERT_EQ(feature.optionCount, reference.optionCount);
    for (unsigned int i = 0; i < reference.optionCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(feature.options[i].textId, reference.options[i].textId);
        EXPECT_STREQ(feature.options[i].name, reference.options[i].name);
        EXPECT_STREQ(feature.options[i].languages.pjlCode, reference.options[i].languages.pjlCode);
        EXPECT_STREQ(feature.options[i].languages.ppdCode, reference.options[i].languages.ppdCode);
        EXPECT_EQ(feature.options[i].languages.pjlMode, reference.options[i].languages.pjlMode);
    }
}

}  // namespace

TEST(MediaCoversFormsDefinitions, TablesMatchTheirStatedTotals)
{
    // The counts start again for each table, so a difference is reported under the table it
    // belongs to.
    for (const TableTotals& totals : sc_totals) {
        SCOPED_TRACE(totals.table);
        std::size_t choices = 0;
        std::size_t withoutChoices = 0;
        std::size_t withoutTrait = 0;
        for (const TableRow& row : *totals.rows) {
            choices += row.definition->optionCount;
            withoutChoices += row.definition->optionCount == 0 ? 1 : 0;
            withoutTrait += row.traitDefinition ? 0 : 1;
        }
        EXPECT_EQ(totals.rows->size(), totals.features);
        EXPECT_EQ(choices, totals.choices);
        EXPECT_EQ(withoutChoices, totals.withoutChoices);
        EXPECT_EQ(withoutTrait, totals.withoutTrait);
    }
}

TEST(MediaCoversFormsDefinitions, EveryTraitReachesItsOwnDefinition)
{
    for (const TableRow& row : AllRows()) {
        // Rows without a trait are passed over here. Their number is fixed in sc_totals, so a
        // trait that goes missing is noticed there.
        if (row.traitDefinition) {
            // Compares addresses: the trait must return the definition itself, and one with equal
            // contents is not enough.
            EXPECT_EQ(row.traitDefinition, row.definition) << row.name;
        }
    }
}

TEST(MediaCoversFormsDefinitions, EveryDefinitionKeepsTheSlotInvariants)
{
    for (const TableRow& row : AllRows()) {
        SCOPED_TRACE(row.name);
        const PdEnumFeature& feature = *row.definition;
        // Stops the test if the count is too large, since the loops below index options with it.
        ASSERT_LE(feature.optionCount, PdEnumFeature::sc_maxOptions);
        EXPECT_EQ(feature.languages.otherCode, nullptr);
        // Either both the PJL key and its mode are set, or neither is.
        EXPECT_EQ(feature.languages.pjlCode != nullptr, feature.languages.pjlMode != PdPdlLanguages::PjlMode_None);
        if (feature.optionCount == 0) {
            EXPECT_EQ(feature.defaultIndex, 0u);
            // Slot 0 of an empty feature carries sc_noTextId, unlike the unused slots, whose
            // textId is 0.
            EXPECT_EQ(feature.options[0].textId, sc_noTextId);
            EXPECT_EQ(feature.options[0].name, nullptr);
            EXPECT_TRUE(HasNoCodes(feature.options[0].languages));
        } else {
            EXPECT_LT(feature.defaultIndex, feature.optionCount);
        }
        // These two modes limit a feature to one kind of job, and its choices have to carry the
        // same limit.
        const bool featureModeApplies = feature.languages.pjlMode == PdPdlLanguages::PjlMode_PostScriptJobsOnly ||
                                        feature.languages.pjlMode == PdPdlLanguages::PjlMode_OtherJobsOnly;
        for (unsigned int i = 0; i < feature.optionCount; ++i) {
            SCOPED_TRACE(i);
            const PdEnumChoice& choice = feature.options[i];
            EXPECT_TRUE(IsChoiceName(choice.name));
            EXPECT_EQ(choice.languages.otherCode, nullptr);
            // The choice's own code is looked at first: without one the mode is None, whatever the
            // feature says. With one, the choice takes the feature's limiting mode if there is
            // one, and PjlMode_Always otherwise.
            const PdPdlLanguages::PjlMode_e expectedMode =
                !choice.languages.pjlCode ? PdPdlLanguages::PjlMode_None
                : featureModeApplies      ? feature.languages.pjlMode
                                          : PdPdlLanguages::PjlMode_Always;
            EXPECT_EQ(choice.languages.pjlMode, expectedMode);
        }
        // The slots after the last choice must be blank: a feature with 27 choices is checked from
        // slot 27. An empty feature starts at slot 1, because its slot 0 was checked above.
        for (unsigned int i = feature.optionCount == 0 ? 1 : feature.optionCount; i < PdEnumFeature::sc_maxOptions;
             ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(feature.options[i].textId, 0u);
            EXPECT_EQ(feature.options[i].name, nullptr);
            EXPECT_TRUE(HasNoCodes(feature.options[i].languages));
        }
    }
}

TEST(MediaCoversFormsDefinitions, DefaultsThatAreNotTheFirstChoice)
{
    // The features are held by reference, so listing them copies no definition.
    const struct {
        const char* name;
        const PdEnumFeature& feature;
        unsigned int defaultIndex;
    } cases[] = {
        {"Resolution", gc_dfResolution, 1},
        {"Thinning", gc_dfThinning, 1},
        {"Enhancement", gc_dfEnhancement, 1},
        {"ScreenTypeTextGraphics", gc_dfScreenTypeTextGraphics, 2},
        {"ScreenFreqCyan", gc_dfScreenFreqCyan, 20},
        {"ScreenAngleCyan", gc_dfScreenAngleCyan, 2},
        {"ScreenAngleMagenta", gc_dfScreenAngleMagenta, 10},
        {"ScreenAngleYellow", gc_dfScreenAngleYellow, 0},
        {"ScreenAngleBlack", gc_dfScreenAngleBlack, 6},
        {"ScreenDotBlack", gc_dfScreenDotBlack, 10},
        {"PerfectBindTrim", gc_dfPerfectBindTrim, 1},
        {"TrimLineSize", gc_dfTrimLineSize, 1},
        {"TrimLineColor", gc_dfTrimLineColor, 3},
        {"CutMarkDuplex", gc_dfCutMarkDuplex, 1},
        {"PrintPosition", gc_dfPrintPosition, 1},
    };
    // Angles rise by 7.5 degrees per slot, so the defaults 2, 10, 0 and 6 stand for 15 degrees for
    // cyan, 75 for magenta, 0 for yellow and 45 for black.
    for (const auto& c : cases)
        EXPECT_EQ(c.feature.defaultIndex, c.defaultIndex) << c.name;
    // The names show what the indexes lead to, so a choice inserted before a default is noticed
    // even where its index was left as it was.
    EXPECT_STREQ(gc_dfScreenFreqCyan.options[gc_dfScreenFreqCyan.defaultIndex].name, "120");
    EXPECT_STREQ(gc_dfScreenDotBlack.options[gc_dfScreenDotBlack.defaultIndex].name, "Round");
    EXPECT_STREQ(gc_dfTrimLineColor.options[gc_dfTrimLineColor.defaultIndex].name, "Black");
    EXPECT_STREQ(gc_dfCutMarkDuplex.options[gc_dfCutMarkDuplex.defaultIndex].name, "OnlyFront");
}

TEST(MediaCoversFormsDefinitions, CustomScreenColoursShareTheirChoices)
{
    const PdEnumFeature* frequencies[] = {&gc_dfScreenFreqCyan, &gc_dfScreenFreqMagenta, &gc_dfScreenFreqYellow,
                                          &gc_dfScreenFreqBlack};
    const PdEnumFeature* angles[] = {&gc_dfScreenAngleCyan, &gc_dfScreenAngleMagenta, &gc_dfScreenAngleYellow,
                                     &gc_dfScreenAngleBlack};
    const PdEnumFeature* dots[] = {&gc_dfScreenDotCyan, &gc_dfScreenDotMagenta, &gc_dfScreenDotYellow,
                                   &gc_dfScreenDotBlack};
    // The sizes are stated for cyan alone; the comparison below carries them over to the other
    // three colours.
    EXPECT_EQ(gc_dfScreenFreqCyan.optionCount, 27u);
    EXPECT_EQ(gc_dfScreenAngleCyan.optionCount, 24u);
    EXPECT_EQ(gc_dfScreenDotCyan.optionCount, 21u);
    // Starts at 1 because cyan, at 0, is the reference.
    for (int colour = 1; colour < 4; ++colour) {
        SCOPED_TRACE(colour);
        ExpectSameChoices(*frequencies[colour], *frequencies[0]);
        ExpectSameChoices(*angles[colour], *angles[0]);
        ExpectSameChoices(*dots[colour], *dots[0]);
        // Frequencies and dots have one default for all colours. Angles are not checked here,
        // because their default depends on the colour.
        EXPECT_EQ(frequencies[colour]->defaultIndex, 20u);
        EXPECT_EQ(dots[colour]->defaultIndex, 10u);
    }
    // Labels of the custom screen have empty texts but are real rows, 901 to 912.
    EXPECT_EQ(gc_dfScreenFreqCyan.labelTextId, 901u);
    // 12 labels for 3 settings in 4 colours, from the frequency of cyan to the dot of black.
    EXPECT_EQ(gc_dfScreenDotBlack.labelTextId, 912u);
}

TEST(MediaCoversFormsDefinitions, CustomScreenPjlValuesAreTenths)
{
    // The choice named 7 stands for 7.5 degrees and is sent as 75; the frequency 40 is sent as
    // 400.
    EXPECT_STREQ(gc_dfScreenAngleCyan.options[PdScreenAngleCyan_7].languages.pjlCode, "75");
    EXPECT_STREQ(gc_dfScreenFreqCyan.options[PdScreenFreqCyan_40].languages.pjlCode, "400");
    for (unsigned int i = 0; i < gc_dfScreenFreqBlack.optionCount; ++i) {
        const PdEnumChoice& choice = gc_dfScreenFreqBlack.options[i];
        EXPECT_EQ(std::atoi(choice.languages.pjlCode), 10 * std::atoi(choice.name)) << choice.name;
    }
    // Angles go in steps of 7.5 degrees; the name keeps the whole degrees.
    for (unsigned int i = 0; i < gc_dfScreenAngleBlack.optionCount; ++i) {
        // Slot 5 is 37.5 degrees: its PJL value is 5 * 75 = 375, and the integer division 375 / 10
        // gives 37, the number in its name.
        const PdEnumChoice& choice = gc_dfScreenAngleBlack.options[i];
        EXPECT_EQ(std::atoi(choice.languages.pjlCode), static_cast<int>(i) * 75) << choice.name;
        EXPECT_EQ(std::atoi(choice.languages.pjlCode) / 10, std::atoi(choice.name)) << choice.name;
    }
}

TEST(MediaCoversFormsDefinitions, PdfRipIsForOtherJobsOnly)
{
    EXPECT_EQ(gc_dfPdfRip.languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
    EXPECT_STREQ(gc_dfPdfRip.languages.pjlCode, "USEAPPE");
    EXPECT_STREQ(gc_dfPdfRip.options[PdPdfRip_Appe].languages.pjlCode, "ON");
    // The limit has to be on the choices as well as on the feature, since each entry carries its
    // own mode.
    EXPECT_EQ(gc_dfPdfRip.options[PdPdfRip_Appe].languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
    EXPECT_EQ(gc_dfPdfRip.options[PdPdfRip_Cpsi].languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
}

TEST(MediaCoversFormsDefinitions, SingleChoiceDefinitions)
{
    const struct {
        const PdEnumFeature& feature;
        const char* choice;
    } cases[] = {
        {gc_dfTrimUnitProfileId, "None"},
        {gc_dfTrimUnitCoverProfileId, "None"},
        {gc_dfTargetSettings, "None"},
        {gc_dfTPPSTabPosition, "PreviousPage"},
        {gc_dfPPSPaperProfile, "None"},
    };
    for (const auto& c : cases) {
        // With a single choice, index 0 is the only valid one and so also the default.
        EXPECT_EQ(c.feature.optionCount, 1u) << c.choice;
        EXPECT_STREQ(c.feature.options[0].name, c.choice);
    }
}

TEST(MediaCoversFormsDefinitions, HeaderPageOffChoiceHasNoCode)
{
    EXPECT_EQ(gc_dfHeaderPage.optionCount, 12u);
    EXPECT_TRUE(HasNoCodes(gc_dfHeaderPage.options[PdHeaderPage_None].languages));
    // With no code in any language there is nothing to return, so callers must expect null for a
    // valid choice.
    EXPECT_EQ(gc_dfHeaderPage.options[PdHeaderPage_None].languages.GetFirstAvailablePdlCode(), nullptr);
    // Starts after None, which is slot 0 and the one choice without a PJL code.
    for (unsigned int i = 1; i < gc_dfHeaderPage.optionCount; ++i) {
        EXPECT_NE(gc_dfHeaderPage.options[i].languages.pjlCode, nullptr) << i;
        EXPECT_EQ(gc_dfHeaderPage.options[i].languages.pjlMode, PdPdlLanguages::PjlMode_Always) << i;
    }
    // The code cannot be derived from the name: the choice MBT is sent as MANUALFEED.
    EXPECT_STREQ(gc_dfHeaderPage.options[PdHeaderPage_MBT].languages.pjlCode, "MANUALFEED");
}

TEST(MediaCoversFormsDefinitions, PjlKeyWithoutChoiceValues)
{
    const struct {
        const char* name;
        const PdEnumFeature& feature;
    } cases[] = {
        {"PerfectBindPaperSize", gc_dfPerfectBindPaperSize},
        {"PerfectBindPaperProfileIndex", gc_dfPerfectBindPaperProfileIndex},
        {"ImageShiftType", gc_dfImageShiftType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.feature.languages.pjlCode, nullptr);
        // Makes sure that the loop below has choices to look at; an empty feature would otherwise
        // pass unnoticed.
        EXPECT_GT(c.feature.optionCount, 0u);
        for (unsigned int i = 0; i < c.feature.optionCount; ++i)
            EXPECT_TRUE(HasNoCodes(c.feature.options[i].languages)) << i;
    }
}

TEST(MediaCoversFormsDefinitions, PerfectBindPortraitAndLandscapeShareTheirPjlValue)
{
    // Orientation is lost in PJL, where both choices send the same value, so a choice cannot be
    // found again from its PJL value alone. The PPD codes keep the two apart.
    const PdEnumChoice& portrait = gc_dfPerfectBindMode.options[PdPerfectBindMode_1In1Port];
    const PdEnumChoice& landscape = gc_dfPerfectBindMode.options[PdPerfectBindMode_1In1Land];
    EXPECT_STREQ(portrait.languages.pjlCode, "1IN1");
    EXPECT_STREQ(landscape.languages.pjlCode, "1IN1");
    EXPECT_STREQ(portrait.languages.ppdCode, "1in1P");
    EXPECT_STREQ(landscape.languages.ppdCode, "1in1L");
}

TEST(MediaCoversFormsDefinitions, PageSpecificPaperSizeCodesAreSingleBytes)
{
    const struct {
        PdPPSPaperSize_e choice;
        const char* name;
        // The code is a raw byte and not readable text, so it is given as a number and compared as
        // one.
        unsigned char byte;
    } cases[] = {
        {PdPPSPaperSize_SameAsBody, "SameAsBody", 0xFF},
        {PdPPSPaperSize_PaperProfile, "PaperProfile", 0xFE},
    };
    EXPECT_EQ(gc_dfPPSPaperSize.optionCount, 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PdEnumChoice& choice = gc_dfPPSPaperSize.options[c.choice];
        EXPECT_STREQ(choice.name, c.name);
        const char* code = choice.languages.GetFirstAvailablePdlCode();
        ASSERT_NE(code, nullptr);
        // The pointers are compared to show that the first available code is the PJL one, not a
        // code of another language with the same text.
        EXPECT_EQ(code, choice.languages.pjlCode);
        // A length of 1 must be certain before code[0] is taken as the whole code.
        ASSERT_EQ(std::strlen(code), 1u);
        // Where plain char is signed, the byte 0xFF reads as -1 and would not equal 255; the cast
        // gives the same value on each platform.
        EXPECT_EQ(static_cast<unsigned char>(code[0]), c.byte);
    }
}

TEST(MediaCoversFormsDefinitions, TrimLineSizeNamesItsSizesInPostScript)
{
    EXPECT_EQ(gc_dfTrimLineSize.optionCount, 27u);
    EXPECT_EQ(gc_dfTrimLineSize.defaultIndex, PdTrimLineSize_A4);
    // Custom must stay the last choice, at index 26, because the loop below uses it as its end.
    EXPECT_EQ(static_cast<unsigned int>(PdTrimLineSize_Custom), gc_dfTrimLineSize.optionCount - 1);
    // Custom names no fixed size, so it has no code in any language.
    EXPECT_EQ(gc_dfTrimLineSize.options[PdTrimLineSize_Custom].languages.GetFirstAvailablePdlCode(), nullptr);
    for (unsigned int i = 0; i < PdTrimLineSize_Custom; ++i) {
        const PdEnumChoice& choice = gc_dfTrimLineSize.options[i];
        ASSERT_NE(choice.languages.psCode, nullptr) << choice.name;
        // Being the same pointer, the first available code is the PostScript one for every fixed
        // size.
        EXPECT_EQ(choice.languages.GetFirstAvailablePdlCode(), choice.languages.psCode) << choice.name;
    }
    // Some codes differ from the choice name and some repeat it: B4 becomes OVB4, while 13x19
    // stays as it is.
    EXPECT_STREQ(gc_dfTrimLineSize.options[PdTrimLineSize_B4].languages.psCode, "OVB4");
    EXPECT_STREQ(gc_dfTrimLineSize.options[PdTrimLineSize_13x19].languages.psCode, "13x19");
}

TEST(MediaCoversFormsDefinitions, FormsAndJobsHaveAKeyForPostScriptJobsButNoChoices)
{
    // These features have a PJL key and a label but no list of values, so code that handles them
    // must not look for a choice.
    const struct {
        const PdEnumFeature& feature;
        const char* pjl;
        PdTextId_t label;
    } keyed[] = {
        {gc_dfJobForm, "TALMOOVERLAYALL", 792},
        {gc_dfPrepend, "TALMOPREPENDJOB", 793},
        {gc_dfAppend, "TALMOAPPENDJOB", 794},
    };
    for (const auto& c : keyed) {
        SCOPED_TRACE(c.pjl);
        EXPECT_EQ(c.feature.optionCount, 0u);
        EXPECT_STREQ(c.feature.languages.pjlCode, c.pjl);
        // The limit to PostScript jobs sits on the feature alone, as there are no choices to carry
        // it.
        EXPECT_EQ(c.feature.languages.pjlMode, PdPdlLanguages::PjlMode_PostScriptJobsOnly);
        EXPECT_EQ(c.feature.labelTextId, c.label);
    }
    // Resolution, screening mode and colour mode for each of the three features above. They have
    // neither key nor label, so nothing can be written from their codes.
    const PdEnumFeature* companions[] = {
        &gc_dfJobFormResolution, &gc_dfJobFormScreeningMode, &gc_dfJobFormColorMode,
        &gc_dfPrependResolution, &gc_dfPrependScreeningMode, &gc_dfPrependColorMode,
        &gc_dfAppendResolution,  &gc_dfAppendScreeningMode,  &gc_dfAppendColorMode,
    };
    for (const PdEnumFeature* companion : companions) {
        EXPECT_EQ(companion->optionCount, 0u);
        EXPECT_TRUE(HasNoCodes(companion->languages));
        EXPECT_EQ(companion->labelTextId, sc_noTextId);
    }
}

TEST(MediaCoversFormsDefinitions, ColoursAreSixHexDigits)
{
    EXPECT_EQ(gc_dfTPPSTabTextColor.optionCount, 15u);
    // Both features keep their colours as PostScript codes in the same form, so one check serves
    // them.
    for (const PdEnumFeature* feature : {&gc_dfTPPSTabTextColor, &gc_dfTrimLineColor}) {
        for (unsigned int i = 0; i < feature->optionCount; ++i)
            EXPECT_TRUE(IsSixHexDigits(feature->options[i].languages.psCode)) << feature->options[i].name;
    }
    EXPECT_STREQ(gc_dfTPPSTabTextColor.options[PdTPPSTabTextColor_Black].languages.psCode, "000000");
    // Red is FF0000, so the first two digits are the red part.
    EXPECT_STREQ(gc_dfTPPSTabTextColor.options[PdTPPSTabTextColor_Red].languages.psCode, "FF0000");
    EXPECT_STREQ(gc_dfTrimLineColor.options[PdTrimLineColor_Black].languages.psCode, "000000");
}
