/*
 * Expands the finishing table and the tray and paper table a second time, into lists of rows that
 * pair each name with its definition and the trait that should return it. General tests walk both
 * lists to check totals, the layout of used and unused slots, and that each trait returns the
 * definition itself. The remaining tests pin single features, or build tray feature names from a
 * kind and a tray and look them up in the list. The lists are filled through macros that must be
 * defined before the tables are included and are removed again afterwards.
 */
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Lookup_t = const PdEnumFeature& (*)();

struct TableEntry {
    const char* name;
    const PdEnumFeature* definition;
    // Kept as a function and called inside the test, so building the list runs no trait code.
    Lookup_t lookup;  // null where no trait carries the value
};

// The two tables expanded once more, into the list of their definitions in build order.
#define PD_TEST_LOOKUP_Record(Name) &Dt##Name::GetFeatureData
// The row's first argument is pasted onto the macro name and picks this form or the one above.
// This form drops the name, so a row marked None needs no trait type to exist.
#define PD_TEST_LOOKUP_None(Name) nullptr
// Codes, label and default are ignored here; the tests read them from the finished definition.
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) {#Name, &gc_df##Name, PD_TEST_LOOKUP_##Where(Name)},
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) \
    {#Name, &gc_df##Name, PD_TEST_LOOKUP_##Where(Name)},
const TableEntry sc_finishing[] = {
#include "core/definitions/tables/enum_finishing.def"
};
const TableEntry sc_trayPaper[] = {
#include "core/definitions/tables/enum_tray_paper.def"
};
#undef PD_TEST_LOOKUP_Record
#undef PD_TEST_LOOKUP_None
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES

// Returns a new list by value. A range-for over the call keeps that list alive until the loop
// ends.
std::vector<TableEntry> AllEntries()
{
    std::vector<TableEntry> all(std::begin(sc_finishing), std::end(sc_finishing));
    all.insert(all.end(), std::begin(sc_trayPaper), std::end(sc_trayPaper));
    return all;
}

// Taking the table by reference to an array lets the compiler supply its length N; passed as a
// pointer it could not be walked with range-for.
template <std::size_t N>
unsigned int CountChoices(const TableEntry (&table)[N])
{
    unsigned int total = 0;
    for (const TableEntry& entry : table)
        total += entry.definition->optionCount;
    return total;
}

template <std::size_t N>
unsigned int CountWithoutChoices(const TableEntry (&table)[N])
{
    unsigned int total = 0;
    for (const TableEntry& entry : table)
        total += entry.definition->optionCount == 0 ? 1 : 0;
    return total;
}

// Compares text, not pointers, because callers put the name together at run time. An unknown name
// gives null, which callers must check before use.
const PdEnumFeature* FindTrayPaper(const std::string& name)
{
    for (const TableEntry& entry : sc_trayPaper)
        if (name == entry.name)
            return entry.definition;
    return nullptr;
}

// A mode without a code also counts as a code here, so an entry passes only if its mode is None as
// well.
bool HasNoCodes(const PdPdlLanguages& codes)
{
    return codes.ppdCode == nullptr && codes.psCode == nullptr && codes.otherCode == nullptr &&
           codes.pjlCode == nullptr && codes.pjlMode == PdPdlLanguages::PjlMode_None;
}

// A leading digit is allowed, as in "13x19" or "1Staple", because the enumerators put a prefix
// before the name.
bool IsChoiceName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_'))
            return false;
    return true;
}

// Name endings of the features that exist once per tray: "FeedDir" and "PBTray" give
// "FeedDirPBTray". Auto is left out because it is the reference that the trays are compared with.
const char* const sc_trays[] = {"Tray1", "Tray2", "Tray3",   "Tray4",   "Tray5", "Tray6", "Tray7",
                                "Tray8", "Tray9", "PITray1", "PITray2", "MBT",   "PBTray"};

}  // namespace

TEST(FinishingTrayDefinitions, TotalsMatchTheDescribedTables)
{
    // These totals change with the tables, so adding or removing a row or a choice means updating
    // them here.
    EXPECT_EQ(std::size(sc_finishing), 26u);
    EXPECT_EQ(CountChoices(sc_finishing), 104u);
    EXPECT_EQ(CountWithoutChoices(sc_finishing), 0u);

    // 109 is 8 kinds for 13 trays, which makes 104, plus the 5 Auto features.
    EXPECT_EQ(std::size(sc_trayPaper), 109u);
    EXPECT_EQ(CountChoices(sc_trayPaper), 686u);
    EXPECT_EQ(CountWithoutChoices(sc_trayPaper), 39u);
}

TEST(FinishingTrayDefinitions, EveryDefinitionKeepsTheSlotInvariants)
{
    for (const TableEntry& entry : AllEntries()) {
        SCOPED_TRACE(entry.name);
        const PdEnumFeature& feature = *entry.definition;
        // This must stop the test, since the loops below use optionCount to index the options
        // array.
        ASSERT_LE(feature.optionCount, PdEnumFeature::sc_maxOptions);
        EXPECT_EQ(feature.languages.otherCode, nullptr);
        // A PJL key and a PJL mode come together: either both are set or neither is.
        EXPECT_EQ(feature.languages.pjlCode == nullptr, feature.languages.pjlMode == PdPdlLanguages::PjlMode_None);

        // An empty feature still marks slot 0 with sc_noTextId, so that slot is checked here and
        // not with the unused ones.
        if (feature.optionCount == 0) {
            EXPECT_EQ(feature.defaultIndex, 0u);
            EXPECT_EQ(feature.options[0].textId, sc_noTextId);
            EXPECT_EQ(feature.options[0].name, nullptr);
            EXPECT_TRUE(HasNoCodes(feature.options[0].languages));
        } else {
            EXPECT_LT(feature.defaultIndex, feature.optionCount);
        }

        // Choices take over the feature's mode only if it limits the kind of job. Under any other
        // mode, including None, a choice with a PJL code has PjlMode_Always.
        const PdPdlLanguages::PjlMode_e valueMode =
            feature.languages.pjlMode == PdPdlLanguages::PjlMode_PostScriptJobsOnly ||
                    feature.languages.pjlMode == PdPdlLanguages::PjlMode_OtherJobsOnly
                ? feature.languages.pjlMode
                : PdPdlLanguages::PjlMode_Always;
        std::set<std::string> names;
        for (unsigned int slot = 0; slot < feature.optionCount; ++slot) {
            SCOPED_TRACE(slot);
            const PdEnumChoice& choice = feature.options[slot];
            // Has to stop the test on a null name, because the next line builds a std::string from
            // it.
            ASSERT_TRUE(IsChoiceName(choice.name));
            EXPECT_TRUE(names.insert(choice.name).second) << "repeated choice name " << choice.name;
            EXPECT_EQ(choice.languages.otherCode, nullptr);
            // A choice without a PJL code has the mode None, even in a feature limited to one kind
            // of job.
            EXPECT_EQ(choice.languages.pjlMode,
                      choice.languages.pjlCode != nullptr ? valueMode : PdPdlLanguages::PjlMode_None);
        }
        // Slots from optionCount on must be blank: with 3 choices the check starts at slot 3. An
        // empty feature starts at 1, as its slot 0 is not blank.
        for (unsigned int slot = feature.optionCount == 0 ? 1 : feature.optionCount;
             slot < PdEnumFeature::sc_maxOptions; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(feature.options[slot].textId, 0u);
            EXPECT_EQ(feature.options[slot].name, nullptr);
            EXPECT_TRUE(HasNoCodes(feature.options[slot].languages));
        }
    }
}

TEST(FinishingTrayDefinitions, EveryTraitReachesItsOwnDefinition)
{
    for (const TableEntry& entry : AllEntries()) {
        SCOPED_TRACE(entry.name);
        // Addresses are compared, so a trait returning an equal copy would fail. A further row
        // without a trait fails in the else branch until it is named there.
        if (entry.lookup != nullptr)
            EXPECT_EQ(&entry.lookup(), entry.definition);
        else
            EXPECT_STREQ(entry.name, "ThirdPartyFinisherModePpd");
    }
}

TEST(FinishingTrayDefinitions, EnumeratorsAreTheChoiceIndexes)
{
    // Enumerators are used directly as indexes into options, so their values must follow the order
    // of the choices. Moving a choice in a table shows up here at compile time.
    static_assert(PdStaple_1Staple == 3, "");
    static_assert(PdPunch_GBCDoubleStreampunch == 5, "");
    static_assert(PdTargetPaperSize_PaperProfile == 1 && PdTargetPaperSize_OVLetterTab == 27, "");
    static_assert(PdThirdPartyFinisherModePpd_Terminal == 2, "");
    static_assert(PdMediaColorPBTray_Custom == 13 && PdWeightUnitMBT_lb6 == 10, "");
    EXPECT_STREQ(gc_dfTargetPaperSize.options[PdTargetPaperSize_13x19].name, "13x19");
    EXPECT_STREQ(gc_dfFold.options[PdFold_MultiCenterFold].languages.pjlCode, "MULTICENTERFOLD");
}

TEST(FinishingDefinitions, TargetPaperSizeFillsEverySlot)
{
    const PdEnumFeature& target = DtTargetPaperSize::GetFeatureData();
    // There is no spare slot: one more target size also needs a larger sc_maxOptions.
    EXPECT_EQ(target.optionCount, PdEnumFeature::sc_maxOptions);
    EXPECT_EQ(target.defaultIndex, PdTargetPaperSize_Auto);
    EXPECT_STREQ(target.options[PdTargetPaperSize_Auto].languages.ppdCode, "None");
    EXPECT_STREQ(target.options[PdTargetPaperSize_Auto].languages.pjlCode, "AUTO");
}

TEST(FinishingDefinitions, TargetPaperSizesFollowThePageSizesInOrder)
{
    const PdEnumFeature& page = DtPageSize::GetFeatureData();
    const PdEnumFeature& target = DtTargetPaperSize::GetFeatureData();
    // The 2 extra choices are Auto at 0 and PaperProfile at 1. Page size i therefore sits at i +
    // 2, and a new page size must go into both tables at the same position.
    ASSERT_EQ(target.optionCount, page.optionCount + 2);
    for (unsigned int i = 0; i < page.optionCount; ++i) {
        SCOPED_TRACE(page.options[i].name);
        const PdEnumChoice& size = target.options[i + 2];
        EXPECT_STREQ(size.name, page.options[i].name);
        EXPECT_STREQ(size.languages.ppdCode, page.options[i].languages.ppdCode);
        EXPECT_STREQ(size.languages.pjlCode, page.options[i].languages.pjlCode);
    }
}

TEST(FinishingDefinitions, SomeChoicesHaveNoCodesWhereTheirFeatureHas)
{
    for (const PdEnumFeature* feature : {&gc_dfStaple, &gc_dfTargetPaperSize}) {
        EXPECT_NE(feature->languages.ppdCode, nullptr);
        EXPECT_NE(feature->languages.pjlCode, nullptr);
    }
    EXPECT_STREQ(gc_dfStaple.options[PdStaple_1Staple].name, "1Staple");
    // A valid choice may lack a code in every language, so readers of these features must cope
    // with null codes.
    EXPECT_TRUE(HasNoCodes(gc_dfStaple.options[PdStaple_1Staple].languages));
    EXPECT_TRUE(HasNoCodes(gc_dfTargetPaperSize.options[PdTargetPaperSize_PaperProfile].languages));
}

TEST(FinishingDefinitions, PjlKeyWithoutChoiceValues)
{
    for (const PdEnumFeature* feature : {&gc_dfSlit, &gc_dfCrease, &gc_dfOffsetCopies}) {
        EXPECT_NE(feature->languages.pjlCode, nullptr);
        EXPECT_EQ(feature->languages.pjlMode, PdPdlLanguages::PjlMode_Always);
        // Without this an empty feature would pass, as the loop below would check nothing.
        ASSERT_GT(feature->optionCount, 0u);
        for (unsigned int i = 0; i < feature->optionCount; ++i)
            EXPECT_TRUE(HasNoCodes(feature->options[i].languages)) << feature->options[i].name;
    }
}

TEST(FinishingDefinitions, DefaultsOtherThanTheFirstChoice)
{
    EXPECT_EQ(DtSquareFoldStrength::GetFeatureData().defaultIndex, 2u);
    // The name is checked with the index, so a choice inserted before the default is noticed even
    // if the index stays 2.
    EXPECT_STREQ(gc_dfSquareFoldStrength.options[2].name, "Normal");
    EXPECT_EQ(DtCreaseSide::GetFeatureData().defaultIndex, 1u);
    EXPECT_STREQ(gc_dfCreaseSide.options[1].name, "Back");
}

TEST(FinishingDefinitions, SeveralChoicesShareOnePjlValue)
{
    EXPECT_STREQ(gc_dfPunch.options[PdPunch_None].languages.pjlCode, "OFF");
    // The PJL value tells only whether punching is on; the kind of punch is told by the PPD code,
    // as the two choices below show.
    for (int i = PdPunch_2Holes; i <= PdPunch_GBCDoubleStreampunch; ++i)
        EXPECT_STREQ(gc_dfPunch.options[i].languages.pjlCode, "ON") << i;
    EXPECT_STREQ(gc_dfPunch.options[4].name, "GBCStreampunch");
    EXPECT_STREQ(gc_dfPunch.options[4].languages.ppdCode, "GBCStreampunch");
    EXPECT_STREQ(gc_dfPunch.options[5].name, "GBCDoubleStreampunch");
    EXPECT_STREQ(gc_dfPunch.options[5].languages.ppdCode, "GBCDoubleStreampunch");

    for (int i = 4; i <= 6; ++i)
        EXPECT_STREQ(gc_dfStaple.options[i].languages.pjlCode, "ANY2POINT") << i;
}

TEST(TrayPaperDefinitions, TrayProfileSizeAndFeedDirectionHaveNoChoices)
{
    unsigned int found = 0;
    for (const char* kind : {"PaperProfileIndex", "TargetPaperSize", "FeedDir"}) {
        for (const char* tray : sc_trays) {
            const std::string name = std::string(kind) + tray;
            SCOPED_TRACE(name);
            const PdEnumFeature* feature = FindTrayPaper(name);
            ASSERT_NE(feature, nullptr);
            ++found;
            EXPECT_EQ(feature->optionCount, 0u);
            EXPECT_EQ(feature->defaultIndex, 0u);
            EXPECT_EQ(feature->labelTextId, sc_noTextId);
            EXPECT_TRUE(HasNoCodes(feature->languages));
        }
    }
    // 3 kinds for 13 trays. This equals the number of tray and paper features without choices, so
    // no other feature of that table is empty.
    EXPECT_EQ(found, 39u);
    EXPECT_EQ(&DtFeedDirPBTray::GetFeatureData(), &gc_dfFeedDirPBTray);
}

// A tray media feature offers the choices of the Auto feature of its kind under PostScript codes;
// only the Auto feature is written to the PPD.
TEST(TrayPaperDefinitions, TrayMediaChoicesMirrorTheAutoFeature)
{
    for (const char* kind : {"MediaType", "MediaWeight", "MediaColor", "MediaPrepunched", "WeightUnit"}) {
        const PdEnumFeature* automatic = FindTrayPaper(std::string(kind) + "Auto");
        ASSERT_NE(automatic, nullptr) << kind;
        for (const char* tray : sc_trays) {
            const std::string name = std::string(kind) + tray;
            SCOPED_TRACE(name);
            const PdEnumFeature* feature = FindTrayPaper(name);
            ASSERT_NE(feature, nullptr);
            EXPECT_TRUE(HasNoCodes(feature->languages));
            EXPECT_EQ(feature->defaultIndex, 0u);
            // Equal counts are needed before the slots are compared one by one. Matching order
            // also means that an index has the same meaning for a tray and for Auto.
            ASSERT_EQ(feature->optionCount, automatic->optionCount);
            for (unsigned int i = 0; i < feature->optionCount; ++i) {
                EXPECT_STREQ(feature->options[i].name, automatic->options[i].name);
                EXPECT_EQ(feature->options[i].textId, automatic->options[i].textId);
                EXPECT_EQ(feature->options[i].languages.ppdCode, nullptr);
            }
        }
    }
}

TEST(TrayPaperDefinitions, TrayMediaTypeChoicesKeepPjlModeWithoutAFeatureKey)
{
    const PdEnumFeature& tray = DtMediaTypeTray1::GetFeatureData();
    EXPECT_EQ(tray.languages.pjlCode, nullptr);
    EXPECT_EQ(tray.languages.pjlMode, PdPdlLanguages::PjlMode_None);
    // The choice has a mode although its feature has none, because the mode follows the choice's
    // own PJL code.
    EXPECT_EQ(tray.options[PdMediaTypeTray1_ColorCopy].languages.pjlMode, PdPdlLanguages::PjlMode_Always);
    EXPECT_STREQ(tray.options[PdMediaTypeTray1_ColorCopy].languages.psCode, "Color");
    EXPECT_STREQ(tray.options[PdMediaTypeTray1_ColorCopy].languages.pjlCode, "COLORCOPY");
}

TEST(TrayPaperDefinitions, PrepunchedCodesDifferInCase)
{
    const PdEnumFeature& tray = DtMediaPrepunchedPITray2::GetFeatureData();
    // PostScript spells its booleans in lower case and is case-sensitive, while the PPD options
    // below use True and False.
    EXPECT_STREQ(tray.options[PdMediaPrepunchedPITray2_False].languages.psCode, "false");
    EXPECT_STREQ(tray.options[PdMediaPrepunchedPITray2_True].languages.psCode, "true");
    const PdEnumFeature& automatic = DtMediaPrepunchedAuto::GetFeatureData();
    EXPECT_STREQ(automatic.languages.ppdCode, "QXMediaPrepunched");
    EXPECT_STREQ(automatic.options[PdMediaPrepunchedAuto_False].languages.ppdCode, "False");
    EXPECT_STREQ(automatic.options[PdMediaPrepunchedAuto_True].languages.ppdCode, "True");
}
