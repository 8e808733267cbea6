/*
 * Pins down the lists of a UI state: how single decisions on the pairs (enabled, disabled) and
 * (shown, hidden) add up, what the queries answer afterwards, and which features a constraints
 * mode makes unusable. Decisions are made through the static DecideOne and DecideAll, which get
 * both lists of a pair, or through Disable and Hide on the state itself. A feature without a
 * decision counts as enabled and shown. Decisions belong to a member of one particular object, so
 * a copied record has to be decided on separately. The last tests read a mode's features by name.
 */
#include "app_model/ui_state/ui_state.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "app_model/ui_state/ui_state_data.h"
#include "core/defaults/core_defaults.h"

namespace {

// A state whose lists a test may pass to DecideOne and DecideAll, as the rule set does.
class DecisionState final : public PdUiStateBase {
public:
    // Left empty: the tests place each decision themselves, and no rule may add to the lists.
    void UpdateTargetUiStates(const PdCoreData&, const PdInstallableOptions&,
                              const PdCustomerSpecificUiConstraintData*) override
    {
    }
    // Hands out the live list, not a copy, so that what DecideOne writes is what the queries read.
    // Both accessors must get the same `enabling` within one decision, or lists of different pairs
    // would be mixed.
    Entries_t& Allowing(bool enabling) { return enabling ? enabled : shown; }
    Entries_t& Restricting(bool enabling) { return enabling ? disabled : hidden; }
};

// RestrictWhole goes through Disable or Hide, the other operations through DecideOne and
// DecideAll. The value matters only for RestrictOne and AllowOne; the table gives 0 elsewhere.
enum Operation_e { RestrictOne, AllowOne, RestrictAll, AllowAll, RestrictWhole };
struct Step {
    Operation_e operation;
    unsigned long value;
};

// A sequence of steps on one feature, starting from an empty state, with the lists and answers
// expected after the last step.
struct DecisionCase {
    const char* name;
    bool enabling;  // the pair (enabled, disabled); else (shown, hidden)
    std::vector<Step> steps;
    const char* allowing;     // the allowing list afterwards
    const char* restricting;  // the restricting list afterwards
    bool feature;             // the query of the whole feature
    std::vector<std::pair<unsigned long, bool>> values;  // queries of single values
};

// What is restricted cannot be allowed again. Restricting a value takes it out of the allowing
// entry but leaves the entry: allow 2, restrict 2 ends as F[] and F[2]. Restricting the whole
// feature drops the allowing entry and replaces single restricted values: restrict 3, restrict all
// ends with F[] in the restricting list alone.
const DecisionCase sc_decisions[] = {
    {"restrict 3 twice", false, {{RestrictOne, 3}, {RestrictOne, 3}}, "", "F[3]", true, {{3, false}, {2, true}}},
    {"restrict 3, restrict all", false, {{RestrictOne, 3}, {RestrictAll, 0}}, "", "F[]", false,
     {{3, false}, {0, false}, {9, false}}},
    {"restrict all, allow 5", false, {{RestrictAll, 0}, {AllowOne, 5}}, "", "F[]", false, {{5, false}}},
    {"restrict all, allow all", true, {{RestrictAll, 0}, {AllowAll, 0}}, "", "F[]", false, {{5, false}}},
    {"restrict 1, allow all", true, {{RestrictOne, 1}, {AllowAll, 0}}, "F[]", "F[1]", true, {{1, false}, {2, true}}},
    {"allow 2, restrict 2", true, {{AllowOne, 2}, {RestrictOne, 2}}, "F[]", "F[2]", true, {{2, false}, {3, true}}},
    {"allow all, restrict 4", true, {{AllowAll, 0}, {RestrictOne, 4}}, "F[]", "F[4]", true, {{4, false}}},
    {"allow 7 twice", true, {{AllowOne, 7}, {AllowOne, 7}}, "F[7]", "", true, {{7, true}}},
    {"allowed values keep the order of their first decision", false,
     {{AllowOne, 7}, {AllowOne, 3}, {AllowOne, 7}, {AllowOne, 0}}, "F[7,3,0]", "", true, {{7, true}}},
    {"restrict 3, allow 3 and 4", true, {{RestrictOne, 3}, {AllowOne, 3}, {AllowOne, 4}}, "F[4]", "F[3]", true,
     {{3, false}, {4, true}}},
    {"restricting one allowed value keeps the others", false,
     {{AllowOne, 2}, {AllowOne, 3}, {RestrictOne, 2}, {RestrictOne, 5}}, "F[3]", "F[2,5]", true,
     {{2, false}, {3, true}, {5, false}}},
    {"disable after allow 2", true, {{AllowOne, 2}, {RestrictWhole, 0}}, "", "F[]", false, {{2, false}}},
    {"hide after allow all", false, {{AllowAll, 0}, {RestrictWhole, 0}}, "", "F[]", false, {{0, false}}},
    {"allow all twice, after allowing a value", true, {{AllowOne, 1}, {AllowAll, 0}, {AllowAll, 0}}, "F[]", "",
     true, {{1, true}}},
    {"restrict 6 and 6 again after a whole restriction", false, {{RestrictAll, 0}, {RestrictOne, 6}}, "", "F[]",
     false, {{6, false}, {1, false}}},
};

TEST(PdUiState, DecisionsOnOnePairFollowTheRestrictionWinsRule)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& f = record.Member<DtStaple>();
    FeatureNames names;
    names.Add(f, "F");
    for (const DecisionCase& c : sc_decisions) {
        SCOPED_TRACE(c.name);
        DecisionState state;
        for (const Step& step : c.steps) {
            // Both lists are needed in each step: an allowance has to respect the restrictions,
            // and a restriction has to withdraw what was allowed.
            PdUiStateBase::Entries_t& allowing = state.Allowing(c.enabling);
            PdUiStateBase::Entries_t& restricting = state.Restricting(c.enabling);
            switch (step.operation) {
            case RestrictOne:
            case AllowOne:
                PdUiStateBase::DecideOne(f, step.operation == RestrictOne, step.value, allowing, restricting);
                break;
            case RestrictAll:
            case AllowAll:
                PdUiStateBase::DecideAll(f, step.operation == RestrictAll, allowing, restricting);
                break;
            case RestrictWhole:
                // Disable and Hide take no lists; the choice of method is what selects the pair.
                if (c.enabling)
                    state.Disable(f);
                else
                    state.Hide(f);
                break;
            }
        }
        EXPECT_EQ(names.Describe(state.Allowing(c.enabling)), c.allowing);
        EXPECT_EQ(names.Describe(state.Restricting(c.enabling)), c.restricting);
        // The other pair is untouched, and its queries answer true.
        EXPECT_TRUE(state.Allowing(!c.enabling).empty());
        EXPECT_TRUE(state.Restricting(!c.enabling).empty());
        // A feature stays usable while only single values are restricted: F[3] in the restricting
        // list gives true for the feature and false for value 3, whereas F[] gives false for both.
        EXPECT_EQ(c.enabling ? state.IsEnabled(f) : state.IsShown(f), c.feature);
        EXPECT_TRUE(c.enabling ? state.IsShown(f) : state.IsEnabled(f));
        for (const auto& value : c.values) {
            EXPECT_EQ(c.enabling ? state.IsEnabled(f, value.first) : state.IsShown(f, value.first), value.second)
                << value.first;
            EXPECT_TRUE(c.enabling ? state.IsShown(f, value.first) : state.IsEnabled(f, value.first));
        }
    }
}

// G is disabled first and keeps its place at the front of the list, whatever is decided on F
// later.
TEST(PdUiState, EachListHoldsOneEntryPerFeatureInTheOrderOfFirstDecision)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& f = record.Member<DtStaple>();
    const PdDataTrait& g = record.Member<DtPunch>();
    FeatureNames names;
    names.Add(f, "F");
    names.Add(g, "G");
    DecisionState state;
    PdUiStateBase::DecideAll(g, true, state.Allowing(true), state.Restricting(true));
    PdUiStateBase::DecideOne(f, true, 2, state.Allowing(true), state.Restricting(true));
    PdUiStateBase::DecideOne(f, true, 1, state.Allowing(true), state.Restricting(true));
    // Dropped, because G is already restricted as a whole; the enabled list gets no entry for it.
    PdUiStateBase::DecideOne(g, false, 1, state.Allowing(true), state.Restricting(true));
    PdUiStateBase::DecideOne(f, false, 3, state.Allowing(true), state.Restricting(true));
    // Widens the existing entry with the values 2 and 1 to the whole feature instead of adding
    // another, and removes the allowance for value 3. That leaves "G[] F[]" disabled and nothing
    // enabled.
    state.Disable(f);
    EXPECT_EQ(names.Describe(state.GetDisabled()), "G[] F[]");
    EXPECT_EQ(names.Describe(state.GetEnabled()), "");
    EXPECT_FALSE(state.IsEnabled(g));
    EXPECT_FALSE(state.IsEnabled(f));
}

TEST(PdUiState, AnEmptyStateAnswersTrueEverywhere)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& f = record.Member<DtStaple>();
    const PdUiState state;
    EXPECT_TRUE(state.IsEnabled(f));
    EXPECT_TRUE(state.IsShown(f));
    // Without an entry a single value is not restricted either, whatever number is asked about, up
    // to the largest unsigned long.
    for (unsigned long value : {0UL, 5UL, ~0UL}) {
        EXPECT_TRUE(state.IsEnabled(f, value));
        EXPECT_TRUE(state.IsShown(f, value));
    }
    // With no feature to look at, none is shown, although each single feature of an empty state
    // is.
    EXPECT_FALSE(state.IsAtLeastOneShown({}));
    EXPECT_TRUE(state.IsAtLeastOneShown({f}));
    EXPECT_TRUE(state.GetEnabled().empty() && state.GetDisabled().empty() && state.GetShown().empty() &&
                state.GetHidden().empty());
}

// The const and the non-const accessor must lead to the same state; otherwise a decision made
// through one could not be seen through the other.
TEST(PdUiState, TheModelHoldsOneStateThatStartsEmptyAndKeepsItsDecisions)
{
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& constModel = *model;
    EXPECT_EQ(&constModel.GetTargetUiStates(), &model->GetTargetUiStates());
    EXPECT_TRUE(constModel.GetTargetUiStates().GetDisabled().empty());
    EXPECT_TRUE(constModel.GetTargetUiStates().GetHidden().empty());
    model->GetTargetUiStates().Disable(model->GetCoreData().Member<DtStaple>());
    // The staple is named through the const accessor here and through the other one above, so the
    // core data must be one object as well.
    EXPECT_FALSE(constModel.GetTargetUiStates().IsEnabled(constModel.GetCoreData().Member<DtStaple>()));
}

TEST(PdUiState, AtLeastOneShownNeedsOneFeatureNotHiddenAsAWhole)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& f = record.Member<DtStaple>();
    const PdDataTrait& g = record.Member<DtPunch>();
    const PdDataTrait& h = record.Member<DtFold>();
    DecisionState state;
    state.Hide(f);
    state.Hide(g);
    PdUiStateBase::DecideOne(h, true, 0, state.Allowing(false), state.Restricting(false));
    state.Disable(h);
    EXPECT_FALSE(state.IsAtLeastOneShown({f}));
    EXPECT_FALSE(state.IsAtLeastOneShown({f, g}));
    EXPECT_TRUE(state.IsAtLeastOneShown({f, g, h}));  // only a value of h is hidden; disabling does not hide
    // DtCollate has no entry in any list, which is enough to give true beside a hidden feature.
    EXPECT_TRUE(state.IsAtLeastOneShown({record.Member<DtCollate>(), f}));
}

TEST(PdUiState, ClearEmptiesAllFourLists)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& f = record.Member<DtStaple>();
    const PdDataTrait& g = record.Member<DtPunch>();
    DecisionState state;
    // These five calls put something into each list: enabled f[1], disabled f[2] and g[], shown
    // g[], hidden f[]. A list that was empty beforehand could not show that Clear reaches it.
    PdUiStateBase::DecideOne(f, false, 1, state.Allowing(true), state.Restricting(true));
    PdUiStateBase::DecideOne(f, true, 2, state.Allowing(true), state.Restricting(true));
    PdUiStateBase::DecideAll(g, false, state.Allowing(false), state.Restricting(false));
    state.Hide(f);
    state.Disable(g);
    state.Clear();
    EXPECT_TRUE(state.GetEnabled().empty());
    EXPECT_TRUE(state.GetDisabled().empty());
    EXPECT_TRUE(state.GetShown().empty());
    EXPECT_TRUE(state.GetHidden().empty());
    for (const PdDataTrait* feature : {&f, &g}) {
        EXPECT_TRUE(state.IsEnabled(*feature));
        EXPECT_TRUE(state.IsShown(*feature));
        EXPECT_TRUE(state.IsEnabled(*feature, 2));
    }
}

// The members of `copy` and `otherOptions` equal those of `working` and `options` in value, yet a
// decision on one must not affect the other.
TEST(PdUiState, ADecisionConcernsOnlyTheMemberOfTheObjectItNames)
{
    PdCoreData working = PdGetCoreDefaults();
    const PdCoreData copy = working;
    PdInstallableOptions options;
    const PdInstallableOptions otherOptions = options;
    DecisionState state;
    state.Disable(copy.Member<DtStaple>());
    state.Hide(otherOptions.Member<DtStapler>());
    PdUiStateBase::DecideOne(copy.Member<DtPunch>(), true, 1, state.Allowing(true), state.Restricting(true));

    EXPECT_TRUE(state.IsEnabled(working.Member<DtStaple>()));
    EXPECT_FALSE(state.IsEnabled(copy.Member<DtStaple>()));
    EXPECT_TRUE(state.IsShown(options.Member<DtStapler>()));
    EXPECT_FALSE(state.IsShown(otherOptions.Member<DtStapler>()));
    EXPECT_TRUE(state.IsEnabled(working.Member<DtPunch>(), 1));
    EXPECT_FALSE(state.IsEnabled(copy.Member<DtPunch>(), 1));

    // The working record's member gets entries of its own beside the copy's.
    state.Disable(working.Member<DtStaple>());
    // Staple and punch of the copy plus the staple of the working record make three entries; the
    // stapler went to the hidden list.
    EXPECT_EQ(state.GetDisabled().size(), 3u);
}

// Copying an entry duplicates its values but still refers to the same feature, so the value 3
// added to the copy must not show up in the source.
TEST(PdUiState, CopiesShareNoValueList)
{
    PdCoreData record = PdGetCoreDefaults();
    PdConstrainedEnums entry(record.Member<DtStaple>());
    entry.values = {1, 2};
    PdConstrainedEnums copy = entry;
    copy.values.push_back(3);
    EXPECT_EQ(entry.values, (PdConstrainedEnums::Values_t{1, 2}));
    EXPECT_EQ(copy.trait, entry.trait);
    EXPECT_TRUE(PdConstrainedEnums(record.Member<DtPunch>()).values.empty());
}

// The permanently unusable features, by constraints mode.
struct UnusableCase {
    PdConstraintsMode_e mode;
    // The counts are for the two separate lists; joined, they can name a feature twice.
    std::size_t readOnly;
    std::size_t hidden;
    const char* firstReadOnly;
    const char* firstHidden;
    const char* lastHidden;
};

const UnusableCase sc_unusable[] = {
    {PdConstraintsMode_Normal, 7, 17, "Orientation", "PosterPrint", "AddShowpage"},
    {PdConstraintsMode_Plix, 27, 13, "Tab1SpaceAbove", "NUpCount", "Append"},
    {PdConstraintsMode_Extended, 27, 7, "Tab1SpaceAbove", "NUpCount", "Append"},
    // A mode no producer makes reads the lists of the ordinary dialog.
    {static_cast<PdConstraintsMode_e>(7), 7, 17, "Orientation", "PosterPrint", "AddShowpage"},
};

FeatureNames NamesOfAllFeatures(const PdCoreData& record)
{
    FeatureNames names;
// Expanded once for each feature in the definitions file, so that a feature's label is its own
// name and no list has to be kept here. The macro must exist before the include and is removed
// after it, so that it cannot leak into later code.
#define PD_FEATURE(Name, Kind, N) names.Add(record.Member<Dt##Name>(), #Name);
#include "core/record/features.def"
#undef PD_FEATURE
    return names;
}

// Keeps order and repeats; the comparisons of sequences and the count of doubled page-size
// features depend on both.
std::vector<std::string> NamesOf(const FeatureNames& names, const std::list<PdDataTraitReference>& features)
{
    std::vector<std::string> result;
    for (const PdDataTraitReference& feature : features)
        result.push_back(names.NameOf(feature));
    return result;
}

// Compares each pair once, with j starting behind i so that a name never meets itself. An empty
// list gives true.
bool HasNoDuplicate(const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j])
                return false;
    return true;
}

// The order matters, as the names are compared one by one with the tail of the read-only lists.
const std::vector<std::string> sc_pageSizeFeatures = {"PageSize", "PageSizeName", "PageSizeType",
                                                      "CustomPageSizeWidth", "CustomPageSizeHeight"};

// Takes the joined list apart: it must be the read-only features followed by the hidden ones, with
// repeats kept.
TEST(PdUiState, PermanentlyReadOnlyFeaturesAreTheReadOnlyThenTheHiddenListOfTheMode)
{
    const PdCoreData record = PdGetCoreDefaults();
    const FeatureNames names = NamesOfAllFeatures(record);
    for (const UnusableCase& c : sc_unusable) {
        SCOPED_TRACE(c.mode);
        const UiStateDataFor data(c.mode);
        const std::vector<std::string> readOnly =
            NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableReadOnly, data.Get()));
        const std::vector<std::string> hidden =
            NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, data.Get()));
        const std::vector<std::string> all =
            NamesOf(names, PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(record, data.Get()));
        // A wrong length ends the test here, because front(), back() and the step of five from the
        // end below need enough elements. The shortest read-only list expected has 7.
        ASSERT_EQ(readOnly.size(), c.readOnly);
        ASSERT_EQ(hidden.size(), c.hidden);
        EXPECT_EQ(readOnly.front(), c.firstReadOnly);
        EXPECT_EQ(hidden.front(), c.firstHidden);
        EXPECT_EQ(hidden.back(), c.lastHidden);
        EXPECT_TRUE(HasNoDuplicate(readOnly));
        EXPECT_TRUE(HasNoDuplicate(hidden));
        // Every read-only list ends with the five page-size features.
        EXPECT_EQ(std::vector<std::string>(readOnly.end() - 5, readOnly.end()), sc_pageSizeFeatures);
        std::vector<std::string> expected = readOnly;
        expected.insert(expected.end(), hidden.begin(), hidden.end());
        EXPECT_EQ(all, expected);
        for (const std::string& name : all)
            EXPECT_NE(name, "?");  // members of the given record
    }
}

// In numbers: Plix hides 13 features; without the five page-size ones and BookletBlankInsertion,
// 13 - 5 - 1 = 7 remain, which are those of Extended in the same order.
TEST(PdUiState, PlixModesShareTheirReadOnlyListAndModeTwoHidesNeitherPageSizeNorBookletBlanks)
{
    const PdCoreData record = PdGetCoreDefaults();
    const FeatureNames names = NamesOfAllFeatures(record);
    const UiStateDataFor plix(PdConstraintsMode_Plix);
    const UiStateDataFor extended(PdConstraintsMode_Extended);
    EXPECT_EQ(NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableReadOnly, plix.Get())),
              NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableReadOnly, extended.Get())));
    std::vector<std::string> withoutPageSize;
    for (const std::string& name :
         NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, plix.Get())))
        if (name != "BookletBlankInsertion" &&
            std::find(sc_pageSizeFeatures.begin(), sc_pageSizeFeatures.end(), name) == sc_pageSizeFeatures.end())
            withoutPageSize.push_back(name);
    EXPECT_EQ(withoutPageSize,
              NamesOf(names, GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, extended.Get())));

    // In mode 1 the five page-size features stand in both parts.
    const std::vector<std::string> all =
        NamesOf(names, PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(record, plix.Get()));
    // Each name counts twice because joining removes no repeats. In a state's disabled list the
    // same features get one entry each.
    for (const std::string& feature : sc_pageSizeFeatures)
        EXPECT_EQ(std::count(all.begin(), all.end(), feature), 2) << feature;
}

TEST(PdUiState, UnusableFeaturesAreMembersOfTheGivenRecordAndEmptyWithoutDataOrForAnotherKind)
{
    const PdCoreData record = PdGetCoreDefaults();
    // Equal in content but a separate object: the list made for `other` must name its members and
    // not those of `record`.
    const PdCoreData other = record;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const std::list<PdDataTraitReference> features =
        PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(other, data.Get());
    EXPECT_EQ(features.front(), PdDataTraitReference(other.Member<DtOrientation>()));
    EXPECT_FALSE(PdIsTraitInTraits(features, record.Member<DtOrientation>()));

    EXPECT_TRUE(PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(record, nullptr).empty());
    // Without customer data there is no mode to pick a list by, so the result is empty for either
    // number.
    for (int kind : {0, 1})
        EXPECT_TRUE(GetUnusableFeatures(record, static_cast<PdUiStateBase::GetUnusableFeatures_e>(kind), nullptr)
                        .empty());
    // Numbers on both sides of that range give an empty list even though data is present.
    for (int kind : {-1, 2})
        EXPECT_TRUE(
            GetUnusableFeatures(record, static_cast<PdUiStateBase::GetUnusableFeatures_e>(kind), data.Get()).empty());
}

}  // namespace
