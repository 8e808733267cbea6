/*
 * Checks the layout rule table in isolation: given a record, installed options and customer data,
 * which features and values stay enabled. A test starts from the core defaults, sets the few
 * fields its rules react to and builds a fresh state through LayoutState. A feature or value
 * without an entry counts as enabled, so where it matters that a rule spoke, the tests also look
 * into the enabled and disabled lists.
 */
#include "app_model/ui_state/ui_rule_tables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/defaults/core_defaults.h"
#include "core/paper/final_page_size.h"
#include "tests/support/paper_profiles.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// The decisions the layout table alone makes.
TableState LayoutState(const PdCoreData& record, const PdInstallableOptions& options,
                       const PdCustomerSpecificUiConstraintData* data)
{
    // No other table reaches this state, so entries found later come from the layout rules. They
    // refer to members of the given record, which has to live as long as the state.
    TableState state(PdGetLayoutUiRules());
    state.UpdateTargetUiStates(record, options, data);
    return state;
}

// The entries of the named features only, in list order.
std::string DescribeNamed(const FeatureNames& names, const Entries_t& entries)
{
    // NameOf answers "?" for a feature without a name. Dropping those keeps the text independent
    // of rows about other features, while the kept entries stay in their order.
    Entries_t named;
    for (const PdConstrainedEnums& entry : entries)
        if (names.NameOf(entry.trait) != "?")
            named.push_back(entry);
    return names.Describe(named);
}

struct Named {
    const char* name;
    const PdDataTrait& trait;
};

// A null pointer means that no rule decided the feature, which IsEnabled cannot reveal because it
// answers true in that case too.
const PdConstrainedEnums* EntryOf(const Entries_t& entries, const PdDataTrait& feature)
{
    for (const PdConstrainedEnums& entry : entries)
        if (entry.trait == PdDataTraitReference(feature))
            return &entry;
    return nullptr;
}

TEST(LayoutUiRules, CutInTwoLeavesTheTargetSizesTheTrimmerCuts)
{
    struct Case {
        PdPageSize_e pageSize;
        std::vector<unsigned long> enabled;
    };
    // Auto depends on the sheet it leads to. SRA3 and TabloidExtra are among the sizes kept, so
    // Auto stays with them, while a page size of A4 would give an A4 sheet and Auto is disabled.
    // The paper profile stays in all three cases.
    const Case cases[] = {
        {PdPageSize_SRA3,
         {PdTargetPaperSize_Auto, PdTargetPaperSize_PaperProfile, PdTargetPaperSize_SRA3,
          PdTargetPaperSize_TabloidExtra}},
        {PdPageSize_TabloidExtra,
         {PdTargetPaperSize_Auto, PdTargetPaperSize_PaperProfile, PdTargetPaperSize_SRA3,
          PdTargetPaperSize_TabloidExtra}},
        {PdPageSize_A4, {PdTargetPaperSize_PaperProfile, PdTargetPaperSize_SRA3, PdTargetPaperSize_TabloidExtra}},
    };
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageSize);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtLayout>().Set(PdLayout_CutInTwo);
        record.Member<DtPageSize>().Set(c.pageSize);
        // With the target "Auto" the record's own final sheet is the one "Auto" gives.
        ASSERT_TRUE(PdIsEqual<DtTargetPaperSize>(record, &options, PdTargetPaperSize_Auto));
        // Stops the test if the record no longer leads to the page size itself, since the expected
        // lists would then rest on a wrong final sheet.
        ASSERT_EQ(PdGetFinalPageSize(record).pageSize, c.pageSize);

        const TableState state = LayoutState(record, options, data.Get());
        std::vector<unsigned long> enabled;
        // Asks about each size of the enumeration, so one left enabled by mistake shows up as
        // well. Counting up also fixes the order in which the cases must list their sizes.
        for (unsigned long size = 0; size < DtTargetPaperSize::GetFeatureData().optionCount; ++size)
            if (state.IsEnabled(record.Member<DtTargetPaperSize>(), size))
                enabled.push_back(size);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST(LayoutUiRules, TargetSizeLoopOnlyAllowsWhileTheMediaAllowsEverySize)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const TableState state = LayoutState(record, options, data.Get());

    // The enabled entry holds Auto first and then the run from A3 to OVLetterTab without a gap.
    // Comparing lists makes the order part of the expectation.
    std::list<unsigned long> expected = {PdTargetPaperSize_Auto};
    for (unsigned long size = PdTargetPaperSize_A3; size <= PdTargetPaperSize_OVLetterTab; ++size)
        expected.push_back(size);
    const PdConstrainedEnums* allowed = EntryOf(state.GetEnabled(), record.Member<DtTargetPaperSize>());
    ASSERT_NE(allowed, nullptr);
    EXPECT_EQ(allowed->values, expected);
    EXPECT_EQ(EntryOf(state.GetDisabled(), record.Member<DtTargetPaperSize>()), nullptr);
}

// One portrait page is bound left or right and one landscape page at the top. With two pages per
// side the answers swap: portrait gives top, landscape gives left or right. In these cases
// 16Reverse behaves like one page and 8Reverse like two.
TEST(LayoutUiRules, BookletBindingEdgesFollowOrientationAndNUpOutsidePlixMode)
{
    struct Case {
        PdNUpCount_e nUp;
        PdOrientation_e orientation;
        bool plix;
        bool left, right, top;  // enabled
    };
    const Case cases[] = {
        {PdNUpCount_1, PdOrientation_Port, false, true, true, false},
        {PdNUpCount_1, PdOrientation_Land, false, false, false, true},
        {PdNUpCount_16Reverse, PdOrientation_Port, false, true, true, false},
        {PdNUpCount_2, PdOrientation_Port, false, false, false, true},
        {PdNUpCount_2, PdOrientation_Land, false, true, true, false},
        {PdNUpCount_8Reverse, PdOrientation_Land, false, true, true, false},
        {PdNUpCount_1, PdOrientation_Port, true, true, true, true},
        {PdNUpCount_2, PdOrientation_Land, true, true, true, true},
    };
    const PdInstallableOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nUp << " " << c.orientation << " " << c.plix);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtLayout>().Set(PdLayout_Booklet);
        record.Member<DtNUpCount>().Set(c.nUp);
        record.Member<DtOrientation>().Set(c.orientation);
        const UiStateDataFor data(c.plix ? PdConstraintsMode_Plix : PdConstraintsMode_Normal, c.plix);
        const TableState state = LayoutState(record, options, data.Get());
        const DtBinding& binding = record.Member<DtBinding>();
        EXPECT_EQ(state.IsEnabled(binding, PdBinding_Left), c.left);
        EXPECT_EQ(state.IsEnabled(binding, PdBinding_Right), c.right);
        EXPECT_EQ(state.IsEnabled(binding, PdBinding_Top), c.top);
        // With the PLIX flag the binding rows decide nothing at all.
        if (c.plix) {
            EXPECT_EQ(EntryOf(state.GetEnabled(), binding), nullptr);
            EXPECT_EQ(EntryOf(state.GetDisabled(), binding), nullptr);
        }
        // One page per side keeps scaling; several take it away.
        const bool onePage = c.nUp == PdNUpCount_1;
        // The scaling rows apply in PLIX mode too, as the last two cases show: one page keeps both
        // features, two pages lose them.
        EXPECT_EQ(state.IsEnabled(record.Member<DtScaleToFit>()), onePage);
        EXPECT_EQ(state.IsEnabled(record.Member<DtZoom>()), onePage);
        if (!onePage)
            EXPECT_FALSE(state.IsEnabled(record.Member<DtFullBleed>()));
    }
}

// The finishing depends on the mode of the profile the chosen id leads to. Id 6 finds nothing in a
// list that holds id 5 and is treated like no choice: no punch and no staple, while the divided
// output stays. Square cut allows all three, and cut in two gives up the divided output instead.
TEST(LayoutUiRules, CutInTwoFinishingFollowsTheTrimmingProfile)
{
    struct Case {
        const char* name;
        unsigned short profileId;
        std::vector<PdTrimmingProfile> profiles;
        bool punchAndStaple;  // enabled
        bool divideOutput;
    };
    // In the last case both profiles have id 5. Taking the second, a bypass, would give no punch
    // and a divided output; the expected values are the reverse and so prove that the first match
    // decides.
    const Case cases[] = {
        {"no profile chosen", 0, {{5, "", PdTrimmingMode_SquareCut}}, false, true},
        {"no profiles reported", 5, {}, false, true},
        {"an id the device does not report", 6, {{5, "", PdTrimmingMode_SquareCut}}, false, true},
        {"square cut", 5, {{5, "", PdTrimmingMode_SquareCut}}, true, true},
        {"bypass", 5, {{5, "", PdTrimmingMode_Bypass}}, false, true},
        {"advanced", 5, {{5, "", PdTrimmingMode_Advanced}}, false, true},
        {"card cutting", 5, {{5, "", PdTrimmingMode_CardCutting}}, false, true},
        {"cut in two", 5, {{5, "", PdTrimmingMode_CutInTwo}}, true, false},
        {"the first profile of the id counts", 5,
         {{5, "", PdTrimmingMode_CutInTwo}, {5, "", PdTrimmingMode_Bypass}}, true, false},
    };
    const PdInstallableOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtLayout>().Set(PdLayout_CutInTwo);
        // A staple and no fold: the divided output stays enabled unless the trimming rows restrict it.
        record.Member<DtStaple>().Set(PdStaple_1StapleLeft);
        record.Member<DtFold>().Set(PdFold_None);
        record.Member<DtTrimUnitProfileId>().SetVal(c.profileId);
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.TrimmingProfiles().assign(c.profiles.begin(), c.profiles.end());
        const TableState state = LayoutState(record, options, data.Get());
        EXPECT_EQ(state.IsEnabled(record.Member<DtPunch>()), c.punchAndStaple);
        EXPECT_EQ(state.IsEnabled(record.Member<DtStaple>()), c.punchAndStaple);
        EXPECT_EQ(state.IsEnabled(record.Member<DtDivideOutput>()), c.divideOutput);
    }
}

TEST(LayoutUiRules, WithoutLayoutTheImpositionAndBookletFeaturesAreDisabled)
{
    // The defaults are used as they are, so the asserts below make sure they still describe a
    // record with no layout and one page per side.
    const PdCoreData& record = PdGetCoreDefaults();
    ASSERT_TRUE(PdIsEqual<DtLayout>(record, nullptr, PdLayout_None));
    ASSERT_TRUE(PdIsEqual<DtNUpCount>(record, nullptr, PdNUpCount_1));
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const TableState state = LayoutState(record, options, data.Get());
    const Named disabled[] = {
        {"Gutter", record.Member<DtGutter>()},
        {"CutMarkScope", record.Member<DtCutMarkScope>()},
        {"ImposQuality", record.Member<DtImposQuality>()},
        {"MixedSize", record.Member<DtMixedSize>()},
        {"BookletSplitting", record.Member<DtBookletSplitting>()},
        {"BookletSplittingPages", record.Member<DtBookletSplittingPages>()},
        {"CreepInputUnit", record.Member<DtCreepInputUnit>()},
        {"Creep", record.Member<DtCreep>()},
        {"BookletBlankInsertion", record.Member<DtBookletBlankInsertion>()},
    };
    for (const Named& feature : disabled)
        EXPECT_FALSE(state.IsEnabled(feature.trait)) << feature.name;
    // The imposition rows about these allow them.
    const Named allowed[] = {
        {"PrintPosition", record.Member<DtPrintPosition>()},
        {"Separation", record.Member<DtSeparation>()},
        {"PosterPrint", record.Member<DtPosterPrint>()},
    };
    for (const Named& feature : allowed) {
        EXPECT_TRUE(state.IsEnabled(feature.trait)) << feature.name;
        // IsEnabled would be true without any decision as well, so the entry itself is required to
        // prove that the rows gave permission.
        EXPECT_NE(EntryOf(state.GetEnabled(), feature.trait), nullptr) << feature.name;
    }
}

TEST(LayoutUiRules, PosterDetailsAndSwitchedOffOptions)
{
    struct Case {
        PdPosterPrint_e poster;
        bool horizontalOverlap, verticalOverlap, order;  // enabled
    };
    // Partial behaves like Off. Divided enables all three details, and the central variant just
    // the horizontal overlap.
    const Case cases[] = {
        {PdPosterPrint_Off, false, false, false},
        {PdPosterPrint_Partial, false, false, false},
        {PdPosterPrint_Divided, true, true, true},
        {PdPosterPrint_CentralDivided, true, false, false},
    };
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poster);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPosterPrint>().Set(c.poster);
        // Set in each case, so the checks on back shift and cut marks expect the same answer
        // whatever the poster setting is.
        record.Member<DtDuplex>().Set(PdDuplex_False);
        const TableState state = LayoutState(record, options, data.Get());
        EXPECT_EQ(state.IsEnabled(record.Member<DtHorizontalOverlap>()), c.horizontalOverlap);
        EXPECT_EQ(state.IsEnabled(record.Member<DtVerticalOverlap>()), c.verticalOverlap);
        EXPECT_EQ(state.IsEnabled(record.Member<DtPosterPrintOrder>()), c.order);
        // Single-sided: no separate back shift and no cut marks on the back.
        EXPECT_FALSE(state.IsEnabled(record.Member<DtImageShiftType>(), PdImageShiftType_SeparateFrontBack));
        EXPECT_TRUE(state.IsEnabled(record.Member<DtImageShiftType>(), PdImageShiftType_AllEqual));
        EXPECT_FALSE(state.IsEnabled(record.Member<DtCutMarkDuplex>()));
    }
}

PdPaperProfileData Profile(std::uint16_t number, PdPageSize_e size, std::uint32_t feedDirection)
{
    PdPaperProfileData profile = PaperProfile(number, size);
    profile.feedDirection = feedDirection;
    return profile;
}

// A profile's size counts together with the edge that goes in first. With ZV_219, B5 fed long edge
// first is enabled and the same paper fed short edge first is not, while A5 is disabled for both
// edges and also when the direction is not set.
TEST(LayoutUiRules, PaperProfilesBySizeAndFeedDirection)
{
    struct Case {
        const char* name;
        PdPaperSources_e sources;
        PdPaperProfileData profile;
        bool enabled;
    };
    // A single three-tray unit feeds no A5 in any direction and B5 only long edge first; with the
    // bypass as well, the one size no slot feeds is Statement long edge first.
    const Case cases[] = {
        {"any direction, fed long edge first", PdPaperSources_ZV_219, Profile(4, PdPageSize_A5, PdFeedDir_LongEdge),
         false},
        {"any direction, fed short edge first", PdPaperSources_ZV_219, Profile(4, PdPageSize_A5, PdFeedDir_ShortEdge),
         false},
        {"any direction, feed not set", PdPaperSources_ZV_219, Profile(4, PdPageSize_A5, 3), false},
        {"short edge only, fed short edge first", PdPaperSources_ZV_219, Profile(4, PdPageSize_B5, PdFeedDir_ShortEdge),
         false},
        {"short edge only, fed long edge first", PdPaperSources_ZV_219, Profile(4, PdPageSize_B5, PdFeedDir_LongEdge),
         true},
        {"long edge only, fed long edge first", PdPaperSources_ZV_219_ZV_211,
         Profile(4, PdPageSize_Statement, PdFeedDir_LongEdge), false},
        {"long edge only, fed short edge first", PdPaperSources_ZV_219_ZV_211,
         Profile(4, PdPageSize_Statement, PdFeedDir_ShortEdge), true},
        {"a size every slot feeds", PdPaperSources_ZV_219, Profile(4, PdPageSize_A4, PdFeedDir_LongEdge), true},
    };
    const PdCoreData& record = PdGetCoreDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdInstallableOptions options;
        options.Member<DtPaperSources>().Set(c.sources);
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.PaperProfiles().push_back(c.profile);
        const TableState state = LayoutState(record, options, data.Get());
        // The value asked for is the profile's number, 4, and not its position in the list, which
        // is 0. Losing this one profile leaves the feature itself enabled.
        EXPECT_EQ(state.IsEnabled(record.Member<DtMainPaperProfileIndex>(), 4), c.enabled);
        EXPECT_TRUE(state.IsEnabled(record.Member<DtMainPaperProfileIndex>()));
    }
}

TEST(LayoutUiRules, PaperProfilesAreDecidedFiveAtATimeInListOrderByTheirNumbers)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_219);
    UiStateDataFor data(PdConstraintsMode_Normal);
    // Number 7 stands before number 3 so that list order and numeric order differ; [7,3] in the
    // results then proves that list order is kept. Number 7 is the A5 profile, which these paper
    // sources cannot feed.
    data.PaperProfiles() = {Profile(7, PdPageSize_A5, PdFeedDir_LongEdge),
                            Profile(3, PdPageSize_A4, PdFeedDir_LongEdge)};
    FeatureNames names;
    PdCoreData record = PdGetCoreDefaults();
    names.Add(record.Member<DtMainPaperProfileIndex>(), "M");
    names.Add(record.Member<DtFrontCoverPaperProfileIndex>(), "F");
    names.Add(record.Member<DtBackCoverPaperProfileIndex>(), "B");
    names.Add(record.Member<DtPIFrontCoverPaperProfileIndex>(), "P");
    names.Add(record.Member<DtPIBackCoverPaperProfileIndex>(), "Q");

    // No cover tray: only the body's list restricts.
    {
        const TableState state = LayoutState(record, options, data.Get());
        // An entry is created at the first decision that needs it. Profile 7 opens enabled entries
        // for F, B, P and Q but a disabled one for M; profile 3 then adds to those four and opens
        // the enabled entry of M, which therefore comes last.
        EXPECT_EQ(DescribeNamed(names, state.GetEnabled()), "F[7,3] B[7,3] P[7,3] Q[7,3] M[3]");
        EXPECT_EQ(DescribeNamed(names, state.GetDisabled()), "M[7]");
    }
    // The front cover from the first tray, which feeds no A5 either.
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_Tray1);
    {
        const TableState state = LayoutState(record, options, data.Get());
        EXPECT_EQ(DescribeNamed(names, state.GetEnabled()), "B[7,3] P[7,3] Q[7,3] M[3] F[3]");
        EXPECT_EQ(DescribeNamed(names, state.GetDisabled()), "M[7] F[7]");
    }
    // No profiles, no decisions.
    data.PaperProfiles().clear();
    // The empty list must leave the five features without entries, neither allowed nor forbidden
    // explicitly.
    const TableState state = LayoutState(record, options, data.Get());
    EXPECT_EQ(DescribeNamed(names, state.GetEnabled()), "");
    EXPECT_EQ(DescribeNamed(names, state.GetDisabled()), "");
}

}  // namespace
