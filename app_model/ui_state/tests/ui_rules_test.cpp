/*
 * Checks how UI rules turn a print record, the installed options and a constraints mode into four
 * lists: enabled, disabled, shown and hidden. One group of tests runs whole passes through
 * UpdateTargetUiStates, where the mode's unusable features are decided first, the rule tables
 * follow in a fixed order and the installed options' rules come last. The other group calls
 * PdApplyUiRules on small constexpr tables and compares the resulting lists as text. An entry
 * refers to a member of one particular object, so a decision has to be queried on the same record
 * it was made for.
 */
#include "app_model/ui_state/ui_rules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/tests/app_seam_recorder.h"
#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/defaults/core_defaults.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// Keeps the first occurrence of each feature, so the order of the input survives. The joined list
// of read-only and hidden features can name one feature twice, while a state's list holds a single
// entry for it.
std::list<PdDataTraitReference> WithoutRepeats(const std::list<PdDataTraitReference>& features)
{
    std::list<PdDataTraitReference> result;
    for (const PdDataTraitReference& feature : features)
        if (!PdIsTraitInTraits(result, *feature.Get()))
            result.push_back(feature);
    return result;
}

// Reduces entries to their features. An entry that lists single values is reported as a failure on
// the way, since the callers expect features restricted as a whole; EXPECT_TRUE does not abort, so
// the list is still completed.
std::list<PdDataTraitReference> TraitsOf(const Entries_t& entries)
{
    std::list<PdDataTraitReference> result;
    for (const PdConstrainedEnums& entry : entries) {
        EXPECT_TRUE(entry.values.empty());
        result.push_back(entry.trait);
    }
    return result;
}

// Puts the lists into one string in the order enabled, disabled, shown, hidden, so that one
// comparison of before and after covers both pairs.
std::string Describe(const PdUiState& state)
{
    FeatureNames names;
    return names.Describe(state.GetEnabled()) + "|" + names.Describe(state.GetDisabled()) + "|" +
           names.Describe(state.GetShown()) + "|" + names.Describe(state.GetHidden());
}

// Sample features of one mode. Both groups must be disabled and differ only in whether the feature
// is still shown. The members are functions because the table exists before a test has picked the
// record whose members are meant.
struct ModeCase {
    PdConstraintsMode_e mode;
    std::vector<const PdDataTrait* (*)(const PdCoreData&)> disabledShown;
    std::vector<const PdDataTrait* (*)(const PdCoreData&)> disabledHidden;
};

// Gives the table one function per feature type, all with the same signature. The pointer leads
// into the record passed in and is valid only while that record lives.
template <class Dt>
const PdDataTrait* MemberOf(const PdCoreData& record)
{
    return &record.Member<Dt>();
}

// A feature can change groups with the mode: DtPageSize is disabled but shown in Normal and
// Extended, and hidden as well in Plix.
const ModeCase sc_modes[] = {
    {PdConstraintsMode_Normal,
     {&MemberOf<DtOrientation>, &MemberOf<DtNumCopies>, &MemberOf<DtPageSize>, &MemberOf<DtCustomPageSizeHeight>},
     {&MemberOf<DtPosterPrint>, &MemberOf<DtPageRangeFrom>, &MemberOf<DtPdfPassword>, &MemberOf<DtAddShowpage>}},
    {PdConstraintsMode_Plix,
     {&MemberOf<DtTab1SpaceAbove>, &MemberOf<DtTab2TextPosition>},
     {&MemberOf<DtPageSize>, &MemberOf<DtPageSizeName>, &MemberOf<DtBookletBlankInsertion>, &MemberOf<DtNUpCount>,
      &MemberOf<DtAppend>}},
    {PdConstraintsMode_Extended,
     {&MemberOf<DtTab1FontName>, &MemberOf<DtPageSize>, &MemberOf<DtCustomPageSizeWidth>},
     {&MemberOf<DtNUpCount>, &MemberOf<DtJobForm>, &MemberOf<DtPrepend>}},
};

// The frame over tables without rows: of the restrictions only those of the features the mode makes
// unusable are left, and those of the installed options' rules, which follow them on (shown,
// hidden) (the media rules only allow with the default media).
const PdUiRuleSet sc_noRules{};

// The first `count` entries' features.
std::list<PdDataTraitReference> TraitsOfFirst(const Entries_t& entries, std::size_t count)
{
    Entries_t first;
    // A list shorter than `count` is taken whole, and the caller's comparison then fails on the
    // length.
    for (const PdConstrainedEnums& entry : entries)
        if (first.size() < count)
            first.push_back(entry);
    return TraitsOf(first);
}

// The disabled list must match the mode's features completely. Of the hidden list only the front
// is compared, because the installed options' rules append entries of their own.
TEST(UpdateTargetUiStates, DisablesThePermanentlyReadOnlyAndHidesTheHiddenFeaturesOfTheMode)
{
    const PdCoreData& record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    for (const ModeCase& c : sc_modes) {
        SCOPED_TRACE(c.mode);
        const UiStateDataFor data(c.mode);
        PdUiState state;
        state.UpdateTargetUiStates(sc_noRules, record, options, data.Get());
        EXPECT_EQ(TraitsOf(state.GetDisabled()),
                  WithoutRepeats(PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(record, data.Get())));
        const std::list<PdDataTraitReference> unusable =
            GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, data.Get());
        EXPECT_EQ(TraitsOfFirst(state.GetHidden(), unusable.size()), unusable);
        for (auto member : c.disabledShown) {
            EXPECT_FALSE(state.IsEnabled(*member(record)));
            EXPECT_TRUE(state.IsShown(*member(record)));
        }
        for (auto member : c.disabledHidden) {
            EXPECT_FALSE(state.IsEnabled(*member(record)));
            EXPECT_FALSE(state.IsShown(*member(record)));
        }
        // DtDuplex is restricted in none of the three modes. Without this line a pass that
        // disabled and hid everything would get through the second loop above.
        EXPECT_TRUE(state.IsEnabled(record.Member<DtDuplex>()) && state.IsShown(record.Member<DtDuplex>()));

        // A second pass on top of the first adds nothing.
        const std::string first = Describe(state);
        const std::size_t disabled = state.GetDisabled().size();
        state.UpdateTargetUiStates(sc_noRules, record, options, data.Get());
        EXPECT_EQ(Describe(state), first);
        EXPECT_EQ(state.GetDisabled().size(), disabled);
    }
}

// The disabled figure is the mode's read-only part plus its hidden part, less the features named
// in both: 7 + 17 = 24 for Normal, 27 + 13 - 5 = 35 for Plix, 27 + 7 = 34 for Extended. The hidden
// figure is the hidden part alone.
TEST(UpdateTargetUiStates, ModeCountsOfDisabledAndHiddenEntries)
{
    struct Counts {
        PdConstraintsMode_e mode;
        std::size_t disabled;
        std::size_t hidden;
    };
    // Mode 1 names the five page-size features in both parts; they are disabled once. The installed
    // options' rules add hidden entries of their own, none disabled.
    const Counts counts[] = {{PdConstraintsMode_Normal, 24, 17},
                             {PdConstraintsMode_Plix, 35, 13},
                             {PdConstraintsMode_Extended, 34, 7}};
    const PdInstallableOptions options;
    for (const Counts& c : counts) {
        const UiStateDataFor data(c.mode);
        const PdCoreData& record = PdGetCoreDefaults();
        PdUiState state;
        state.UpdateTargetUiStates(sc_noRules, record, options, data.Get());
        EXPECT_EQ(state.GetDisabled().size(), c.disabled) << c.mode;
        const std::list<PdDataTraitReference> unusable =
            GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, data.Get());
        // Counts only the entries for features the mode itself hides. The plain size of the list
        // would also contain what the installed options' rules hid.
        std::size_t hidden = 0;
        for (const PdConstrainedEnums& entry : state.GetHidden())
            hidden += PdIsTraitInTraits(unusable, *entry.trait.Get()) ? 1 : 0;
        EXPECT_EQ(hidden, c.hidden) << c.mode;
    }
}

// A null customer data pointer must leave the state as it is, not clear it: the staple hidden
// beforehand still has to be there afterwards.
TEST(UpdateTargetUiStates, WithoutCustomerDataChangesNothingAndRunsNoRule)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    PdUiState state;
    state.Hide(record.Member<DtStaple>());
    const std::string before = Describe(state);
    AppSeamRecorder recorder;
    state.UpdateTargetUiStates(record, options, nullptr);
    EXPECT_EQ(Describe(state), before);
    EXPECT_TRUE(recorder.Calls().empty());
}

// Test rules that report their evaluation; each allows the orientation, which stays disabled.
bool Mark(const PdUiRuleInput&, unsigned long id)
{
    // The condition's choice value serves as the row's number in the trace. Returning false makes
    // the condition fail, and a row whose condition fails allows its items instead of restricting
    // them.
    PdReportAppSeamCall("rule", static_cast<std::int64_t>(id));
    return false;
}

constexpr PdUiRule sc_layoutMarks[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtOrientation>, {}}}, {}, {{&Mark, {1}, false}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtOrientation>, {}}}, {}, {{&Mark, {2}, false}}},
};
// A Hide row writes to the shown and hidden lists. Orientation is disabled but not hidden in
// Normal mode, so this allowance is kept and lands in the shown list.
constexpr PdUiRule sc_finishingMarks[] = {
    {PdUiRule::Hide, {{&PdUiFeature<DtOrientation>, {}}}, {}, {{&Mark, {3}, false}}},
};
// The last rows before and the first after the media rules also allow a feature the media rules do
// not decide, so that the enabled list shows where the media decisions fall.
constexpr PdUiRule sc_outputMarksBeforeMedia[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtOrientation>, {}}, {&PdUiFeature<DtCollate>, {}}}, {}, {{&Mark, {4}, false}}},
};
// Expected enabled list: DtCollate from row 4, then what the media rules allow, DtDuplex among it,
// then DtZoom from row 5. Row 6 adds nothing, as Orientation is already disabled.
constexpr PdUiRule sc_outputMarksAfterMedia[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtOrientation>, {}}, {&PdUiFeature<DtZoom>, {}}}, {}, {{&Mark, {5}, false}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtOrientation>, {}}}, {}, {{&Mark, {6}, false}}},
};

// Two sources are combined: the recorder gives the order in which the rows were evaluated, and the
// positions in the enabled list show where the media rules ran, since those report no calls here.
TEST(UpdateTargetUiStates, RunsTheTablesInOrderWithTheMediaRulesBeforeTheLastOutputRowsAndTheOptionRulesLast)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    // The tables stand in the order they run: layout, finishing, output rows before the media
    // rules, output rows after them.
    const PdUiRuleSet rules{sc_layoutMarks, sc_finishingMarks, sc_outputMarksBeforeMedia, sc_outputMarksAfterMedia};
    AppSeamRecorder recorder;
    PdUiState state;
    state.UpdateTargetUiStates(rules, record, options, data.Get());

    std::vector<std::string> order;
    for (const AppSeamRecorder::Call& call : recorder.Calls())
        order.push_back(call.name == "rule" ? "rule " + std::to_string(call.value) : call.name);
    EXPECT_EQ(order, (std::vector<std::string>{"rule 1", "rule 2", "rule 3", "rule 4", "rule 5", "rule 6"}));

    // The media rules (which allow duplex printing with the default media) ran between rows 4 and 5.
    std::vector<const PdDataTrait*> enabled;
    for (const PdConstrainedEnums& entry : state.GetEnabled())
        enabled.push_back(entry.trait.Get());
    // Index of the feature's entry, or the list's size if there is none. Entries are matched by
    // address, which works because the pass and the queries use the same `record`.
    const auto positionOf = [&enabled](const PdDataTrait& feature) {
        return std::find(enabled.begin(), enabled.end(), &feature) - enabled.begin();
    };
    // Position 0 although three rows ran earlier: the allowances of rows 1 and 2 on Orientation
    // were dropped, and row 3 writes to the other pair.
    EXPECT_EQ(positionOf(record.Member<DtCollate>()), 0);
    EXPECT_LT(positionOf(record.Member<DtCollate>()), positionOf(record.Member<DtDuplex>()));
    EXPECT_LT(positionOf(record.Member<DtDuplex>()), positionOf(record.Member<DtZoom>()));
    EXPECT_EQ(positionOf(record.Member<DtZoom>()) + 1, static_cast<std::ptrdiff_t>(enabled.size()));

    // The read-only features were disabled before any row: the rows' allowing decisions are dropped.
    EXPECT_EQ(positionOf(record.Member<DtOrientation>()), static_cast<std::ptrdiff_t>(enabled.size()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtOrientation>()));
    // A hide row decides on the shown pair; the installed options' rules follow it there, the last
    // hiding the automatic duplex adjustment without a quality optimiser.
    ASSERT_GT(state.GetShown().size(), 1u);
    EXPECT_EQ(state.GetShown().front().trait, PdDataTraitReference(record.Member<DtOrientation>()));
    EXPECT_EQ(state.GetHidden().back().trait, PdDataTraitReference(record.Member<DtAutoDuplexAdjustment>()));
}

// The driver's rule set ends with the installed options' rules: their decisions close both lists.
TEST(UpdateTargetUiStates, TheDriversRuleSetEndsWithTheInstalledOptionRules)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options;
    options.Member<DtRelayUnit>().Set(PdRelayUnit_ZV_208_ZV_223);
    const UiStateDataFor data(PdConstraintsMode_Plix);
    PdUiState state;
    // This overload takes no rule set and runs the driver's own, unlike the calls above with
    // hand-made tables.
    state.UpdateTargetUiStates(record, options, data.Get());
    EXPECT_FALSE(state.IsShown(record.Member<DtStaple>()));
    // With a value, the query asks about that one choice and not about the input slot as a whole.
    EXPECT_FALSE(state.IsShown(record.Member<DtInputSlot>(), PdInputSlot_Tray1));
    EXPECT_TRUE(state.IsShown(record.Member<DtTargetSettings>()));
    // Row 113 allows the adjustment last, row 112 the image adjustment before it.
    ASSERT_FALSE(state.GetShown().empty());
    EXPECT_EQ(state.GetShown().back().trait, PdDataTraitReference(record.Member<DtAutoDuplexAdjustment>()));
}

// The row engine on small tables. The record has layout "Booklet" and no staple; the options have
// the stapler installed.
bool IsPlix(const PdUiRuleInput& input, unsigned long)
{
    // Looks at the customer data alone and ignores its second argument, so its terms need no
    // choices.
    return input.data.m_constraintsMode == PdConstraintsMode_Plix;
}

// A condition listing several choices is tried once per choice, and each try decides the row's
// items anew. With layout Booklet the three tries allow, restrict and again allow value 1.
constexpr PdUiRule sc_oneOf[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet, PdLayout_2in1}, false}}},
};
// Here the matching choice comes first. Value 1 is restricted before anything allows it and the
// later allowance for None is dropped, so the enabled list gets no entry at all.
constexpr PdUiRule sc_oneOfHoldingFirst[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet, PdLayout_None}, false}}},
};
// Both items are decided for None before either is decided for Booklet. None shows the staple and
// value 3 of the punch. Booklet then hides the staple as a whole, which removes its shown entry,
// and hides value 3, which only empties the punch's shown entry.
constexpr PdUiRule sc_oneOfItemsInOrder[] = {
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStaple>, {}}, {&PdUiFeature<DtPunch>, {3}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, false}}},
};
// In a condition, negation applies to each choice separately, not to the list. "Not Booklet" fails
// and allows value 1, "not None" holds and restricts it, so the row restricts although the layout
// is one of the listed choices.
constexpr PdUiRule sc_notOneOf[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet, PdLayout_None}, true}}},
};
// A failing guard silences a row in both directions. The first row's condition holds and the
// second's does not, yet neither a restriction nor an allowance may appear.
constexpr PdUiRule sc_failingGuard[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}},
     {{&PdUiIs<DtStaple>, {PdStaple_None}, false}}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}},
     {{&PdUiIs<DtStaple>, {PdStaple_1StapleLeft}, false}}},
};
// Both guards hold here, so the conditions decide: the first is true and disables the staple, the
// second is false and enables the punch.
constexpr PdUiRule sc_holdingGuard[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}},
     {{&PdUiIs<DtStaple>, {PdStaple_None}, false}}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}},
     {{&PdUiIs<DtStaple>, {PdStaple_1StapleLeft}, false}}},
};
// Without a condition there is nothing that could fail, so the row restricts. The values 2 and 4
// go into one entry.
constexpr PdUiRule sc_always[] = {
    {PdUiRule::Hide, {{&PdUiFeature<DtPunch>, {2, 4}}}, {}, {}},
};
// A later allowance cannot lift an earlier restriction. The staple is closed as a whole, so
// nothing of it is allowed; of the punch only value 1 is closed, so of the allowed values 1 and 2
// the second remains, giving G[2].
constexpr PdUiRule sc_restrictedThenAllowed[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtStaple>, {}}}, {}, {}},
    {PdUiRule::Disable, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtPunch>, {1}}}, {}, {}},
    {PdUiRule::Disable, {{&PdUiFeature<DtPunch>, {1, 2}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
};
// Hiding the feature as a whole deletes the shown entry made by the first row, unlike restricting
// a single value, which leaves an empty entry behind.
constexpr PdUiRule sc_allowedThenRestricted[] = {
    {PdUiRule::Hide, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
    {PdUiRule::Hide, {{&PdUiFeature<DtStaple>, {}}}, {}, {}},
};
constexpr PdUiRule sc_negated[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, true}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtPunch>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, true}}},
};
// The terms of a conjunction must hold together for the same combination of choices. In the first
// row None fails and Booklet holds, giving allow, then restrict. In the second the staple term
// fails for both layouts, so value 1 is allowed twice and listed once.
constexpr PdUiRule sc_conjunction[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {1}}},
     {},
     {{&PdUiIs<DtStaple>, {PdStaple_None}, false}, {&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, false}}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, false},
      {&PdUiIs<DtStaple>, {PdStaple_1StapleLeft}, false}}},
};
// Features of the installed options can be item and condition alike. With stapler ZV_207 the first
// row hides the stapler, and the second, which asks for None, enables the staple.
constexpr PdUiRule sc_installedOption[] = {
    {PdUiRule::Hide, {{&PdUiFeature<DtStapler>, {}}}, {}, {{&PdUiIs<DtStapler>, {PdStapler_ZV_207}, false}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
};
// The engine test runs in Normal mode, where IsPlix returns false: the plain term allows the
// staple and the negated one disables the punch.
constexpr PdUiRule sc_predicate[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&IsPlix, {}, false}}},
    {PdUiRule::Disable, {{&PdUiFeature<DtPunch>, {}}}, {}, {{&IsPlix, {}, true}}},
};

// A guard term that lists choices holds when the feature has one of them (negated: none).
constexpr PdUiRule sc_guardListingChoices[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, false}},
     {}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, true}},
     {}},
};

// Conjunctions joined by "or" decide in turn, each with restrict = itself; a guard holds when one
// of its conjunctions does.
constexpr PdUiRule sc_or[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}, PdUiOr, {&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {1}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}, PdUiOr, {&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
};
// Neighbouring terms bind tighter than PdUiOr. Staple row: Booklet with 1StapleLeft fails and
// shows value 2, then None with ZV_207 holds, hides it and empties the shown entry. Punch row:
// both sides fail, so value 2 is only shown.
constexpr PdUiRule sc_orOfConjunctions[] = {
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStaple>, {2}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtStaple>, {PdStaple_1StapleLeft}, false},
      PdUiOr,
      {&PdUiIs<DtStaple>, {PdStaple_None}, false},
      {&PdUiIs<DtStapler>, {PdStapler_ZV_207}, false}}},
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {2}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false},
      PdUiOr,
      {&PdUiIs<DtStaple>, {PdStaple_None}, false},
      {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
};
// In a guard, PdUiOr gives a single yes or no, not a decision per side. The first row passes
// through its Booklet side and disables the staple; in the second both sides fail and the punch
// stays undecided.
constexpr PdUiRule sc_guardWithOr[] = {
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}, PdUiOr, {&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}},
     {}},
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}, PdUiOr, {&PdUiIs<DtStaple>, {PdStaple_1StapleLeft}, false}},
     {}},
};

// An "or" with nothing on one side would join a conjunction that always holds.
constexpr PdUiRule sc_trailingOr[] = {
    {PdUiRule::Hide, {}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}, PdUiOr}},
};
// Two neighbouring PdUiOr enclose an empty conjunction, which is refused in a guard as well as in
// a condition.
constexpr PdUiRule sc_doubleOrInGuard[] = {
    {PdUiRule::Hide,
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}, PdUiOr, PdUiOr, {&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}},
     {}},
};
// Evaluated while compiling, which needs the tables to be constexpr. sc_always has no terms and
// still passes: an empty list is valid, an empty side of an "or" is not.
static_assert(PdJoinsOnlyConjunctions(sc_or) && PdJoinsOnlyConjunctions(sc_guardWithOr) &&
                  PdJoinsOnlyConjunctions(sc_always),
              "conjunctions on both sides of every or");
static_assert(!PdJoinsOnlyConjunctions(sc_trailingOr) && !PdJoinsOnlyConjunctions(sc_doubleOrInGuard),
              "an empty conjunction is refused");

// A row whose decisions a function makes: it restricts value 3 of F and allows value 1 of G.
void DecideStapleAndPunch(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    // The two lists are the pair of the row's kind, so the same function fills shown and hidden
    // for a Hide row, enabled and disabled for a Disable row. The second argument is true for
    // restricting.
    PdUiStateBase::DecideOne(input.record.Member<DtStaple>(), true, 3, allowing, restricting);
    PdUiStateBase::DecideOne(input.record.Member<DtPunch>(), false, 1, allowing, restricting);
}

constexpr PdUiRule sc_decideFunction[] = {
    {PdUiRule::Hide, {}, {}, {}, &DecideStapleAndPunch},
};
// With layout Booklet the first row's guard fails and its function has no effect; the second row's
// guard holds, so the function decides on the enabled and disabled lists.
constexpr PdUiRule sc_decideFunctionGuarded[] = {
    {PdUiRule::Disable, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}, {}, &DecideStapleAndPunch},
    {PdUiRule::Disable, {}, {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}}, {}, &DecideStapleAndPunch},
};

// Expected lists as text: a feature's label with its values in brackets, or an empty string for a
// list without entries. In a restricting list F[] means the whole feature; in an allowing list it
// is the whole feature or an entry whose values were all withdrawn.
struct EngineCase {
    const char* name;
    PdUiRuleTable table;
    const char* enabled;
    const char* disabled;
    const char* shown;
    const char* hidden;
};

const EngineCase sc_engineCases[] = {
    // None allows 1, Booklet restricts it (the allowing entry stays, empty), 2in1's allowing is dropped.
    {"one of, holding in the middle", sc_oneOf, "F[]", "F[1]", "", ""},
    {"one of, holding first", sc_oneOfHoldingFirst, "", "F[1]", "", ""},
    {"one of, every item per alternative", sc_oneOfItemsInOrder, "", "", "G[]", "F[] G[3]"},
    {"not one of", sc_notOneOf, "F[]", "F[1]", "", ""},
    {"failing guard decides nothing", sc_failingGuard, "", "", "", ""},
    {"holding guard decides with the condition", sc_holdingGuard, "G[]", "F[]", "", ""},
    {"always restricts", sc_always, "", "", "", "G[2,4]"},
    {"restricted then allowed stays restricted", sc_restrictedThenAllowed, "G[2]", "F[] G[1]", "", ""},
    {"allowed then restricted leaves the allowing list", sc_allowedThenRestricted, "", "", "", "F[]"},
    {"is not", sc_negated, "F[]", "G[]", "", ""},
    {"and with alternatives", sc_conjunction, "F[] G[1]", "F[1]", "", ""},
    {"installed option from the options object", sc_installedOption, "F[]", "", "", "S[]"},
    {"predicate of the customer data", sc_predicate, "F[]", "G[]", "", ""},
    {"guard listing choices", sc_guardListingChoices, "", "F[]", "", ""},
    {"or: one decision set per conjunction, in order", sc_or, "F[]", "F[1] G[1]", "", ""},
    {"or of conjunctions", sc_orOfConjunctions, "", "", "F[] G[2]", "F[2]"},
    {"guard with or", sc_guardWithOr, "", "F[]", "", ""},
    {"decide function on the kind's pair", sc_decideFunction, "", "", "G[1]", "F[3]"},
    {"decide function only under a holding guard", sc_decideFunctionGuarded, "G[1]", "F[3]", "", ""},
};

TEST(PdApplyUiRules, RowsDecideByTheirConditionsAlternativesAndGuardsInOrder)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtLayout>().Set(PdLayout_Booklet);
    record.Member<DtStaple>().Set(PdStaple_None);
    PdInstallableOptions options;
    options.Member<DtStapler>().Set(PdStapler_ZV_207);
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const PdUiRuleInput input{record, options, *data.Get()};
    FeatureNames names;
    names.Add(record.Member<DtStaple>(), "F");
    names.Add(record.Member<DtPunch>(), "G");
    names.Add(options.Member<DtStapler>(), "S");
    for (const EngineCase& c : sc_engineCases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh lists: a restriction left over from one table would make the next
        // table's allowances vanish.
        Entries_t enabled, disabled, shown, hidden;
        PdApplyUiRules(c.table, input, enabled, disabled, shown, hidden);
        EXPECT_EQ(names.Describe(enabled), c.enabled);
        EXPECT_EQ(names.Describe(disabled), c.disabled);
        EXPECT_EQ(names.Describe(shown), c.shown);
        EXPECT_EQ(names.Describe(hidden), c.hidden);
    }
}

// Both records hold equal values, so only identity can tell their members apart. The entry must
// refer to `copy`, which the rules were given.
TEST(PdApplyUiRules, ItemsNameTheMembersOfTheRecordTheRulesAreGiven)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdCoreData copy = record;
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    Entries_t enabled, disabled, shown, hidden;
    PdApplyUiRules(sc_always, PdUiRuleInput{copy, options, *data.Get()}, enabled, disabled, shown, hidden);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden.front().trait, PdDataTraitReference(copy.Member<DtPunch>()));
    EXPECT_NE(hidden.front().trait, PdDataTraitReference(record.Member<DtPunch>()));
}

// A condition with several choice lists: one alternative per combination, the first list varying
// slowest, each deciding the row's items.
bool TraceTest(const PdUiRuleInput&, unsigned long choice)
{
    // Reports each evaluation and always holds, so that no failing term can cut a combination
    // short.
    PdReportAppSeamCall("test", static_cast<std::int64_t>(choice));
    return true;
}

// Stands where other rows have PdUiFeature. The engine calls it when it decides an item, which
// puts a mark into the trace at that moment.
const PdDataTrait& TraceDecision(const PdCoreData& record, const PdInstallableOptions&)
{
    PdReportAppSeamCall("decide");
    return record.Member<DtStaple>();
}

// Lists of 2, 1 and 2 choices give 2 x 1 x 2 = 4 combinations, hence four decisions.
constexpr PdUiRule sc_twoLists[] = {
    {PdUiRule::Hide,
     {{&TraceDecision, {}}},
     {},
     {{&TraceTest, {1, 2}, false}, {&TraceTest, {3}, false}, {&TraceTest, {4, 5}, false}}},
};

TEST(PdApplyUiRules, TwoChoiceListsGiveEveryCombinationTheFirstVaryingSlowest)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    AppSeamRecorder recorder;
    Entries_t enabled, disabled, shown, hidden;
    PdApplyUiRules(sc_twoLists, PdUiRuleInput{record, options, *data.Get()}, enabled, disabled, shown, hidden);
    std::vector<std::string> trace;
    for (const AppSeamRecorder::Call& call : recorder.Calls())
        trace.push_back(call.name == "test" ? std::to_string(call.value) : call.name);
    // Choice 5 follows directly on the first "decide", without 1 and 3 again: terms ahead of the
    // varying one keep their result. Choice 3 is tested anew only after the first list has moved
    // on to 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"1", "3", "4", "decide", "5", "decide", "2", "3", "4", "decide", "5",
                                               "decide"}));
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(shown.empty());
}

// Disabling in constraints modes 0 and 1, hiding in mode 2.
constexpr PdUiRule sc_disableOrHideWhenExtended[] = {
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtStaple>, {2}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None, PdLayout_Booklet}, false}}},
};

// Only the pair of lists changes with the mode, not the decisions. None allows value 2 and Booklet
// then restricts it, so the pair in use reads F[] and F[2] each time and the other pair stays
// empty.
TEST(PdApplyUiRules, DisableOrHideWhenExtendedHidesOnlyInConstraintsMode2)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtLayout>().Set(PdLayout_Booklet);
    const PdInstallableOptions options;
    FeatureNames names;
    names.Add(record.Member<DtStaple>(), "F");
    for (PdConstraintsMode_e mode : {PdConstraintsMode_Normal, PdConstraintsMode_Plix, PdConstraintsMode_Extended}) {
        SCOPED_TRACE(mode);
        const UiStateDataFor data(mode);
        Entries_t enabled, disabled, shown, hidden;
        PdApplyUiRules(sc_disableOrHideWhenExtended, PdUiRuleInput{record, options, *data.Get()}, enabled, disabled,
                       shown, hidden);
        const bool hides = mode == PdConstraintsMode_Extended;
        EXPECT_EQ(names.Describe(enabled), hides ? "" : "F[]");
        EXPECT_EQ(names.Describe(disabled), hides ? "" : "F[2]");
        EXPECT_EQ(names.Describe(shown), hides ? "F[]" : "");
        EXPECT_EQ(names.Describe(hidden), hides ? "F[2]" : "");
    }
}

// Everything a state's lists hold, to compare two states.
using Snapshot_t = std::vector<std::pair<const PdDataTrait*, PdConstrainedEnums::Values_t>>;

// Copies the values, so the snapshot keeps the old content when a later pass changes the lists.
// Features are kept as addresses.
Snapshot_t SnapshotOf(const Entries_t& entries)
{
    Snapshot_t snapshot;
    for (const PdConstrainedEnums& entry : entries)
        snapshot.emplace_back(entry.trait.Get(), entry.values);
    return snapshot;
}

// Returns the list's size for a missing feature. Such a feature ranks behind all present ones, so
// a check that expects it before another one fails.
std::size_t PositionOf(const Entries_t& entries, const PdDataTrait& feature)
{
    std::size_t position = 0;
    for (const PdConstrainedEnums& entry : entries) {
        if (entry.trait == PdDataTraitReference(feature))
            return position;
        ++position;
    }
    return position;
}

// This row has no condition, so it is bound to leave an entry and marks where the output rows
// begin in the disabled list.
constexpr PdUiRule sc_outputMarker[] = {
    {PdUiRule::Disable, {{&PdUiFeature<DtStapler>, {}}}, {}, {}},
};

TEST(UpdateTargetUiStates, TheDriversTablesFollowTheUnusableFeaturesAndPrecedeTheOutputRows)
{
    PdCoreData record = PdGetCoreDefaults();
    // Layout and crease are set so that each of the two driver tables leaves an entry in the
    // disabled list; otherwise its place in the order could not be seen.
    record.Member<DtLayout>().Set(PdLayout_CutInTwo);
    record.Member<DtCrease>().Set(PdCrease_Off);
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const PdUiRuleSet& driver = PdGetUiRuleSet();
    // The row counts are fixed here, so adding or removing a row in either driver table means
    // changing the number too.
    EXPECT_EQ(driver.layoutRules.size(), 67u);
    EXPECT_EQ(driver.finishingRules.size(), 71u);
    const PdUiRuleSet rules{driver.layoutRules, driver.finishingRules, sc_outputMarker, {}};
    PdUiState state;
    state.UpdateTargetUiStates(rules, record, options, data.Get());

    // The read-only and hidden features of the mode come first, each once.
    const std::list<PdDataTraitReference> readOnly =
        WithoutRepeats(PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(record, data.Get()));
    const std::list<PdDataTraitReference> unusable =
        GetUnusableFeatures(record, PdUiStateBase::UnusableHidden, data.Get());
    std::list<PdDataTraitReference> disabledFirst, hiddenFirst;
    for (const PdConstrainedEnums& entry : state.GetDisabled())
        if (disabledFirst.size() < readOnly.size())
            disabledFirst.push_back(entry.trait);
    for (const PdConstrainedEnums& entry : state.GetHidden())
        if (hiddenFirst.size() < unusable.size())
            hiddenFirst.push_back(entry.trait);
    EXPECT_EQ(disabledFirst, readOnly);
    EXPECT_EQ(hiddenFirst, unusable);
    // Then the layout table (cut in two takes the n-up), the finishing table (no crease, no crease
    // side) and the output rows.
    const std::size_t nUp = PositionOf(state.GetDisabled(), record.Member<DtNUpCount>());
    const std::size_t creaseSide = PositionOf(state.GetDisabled(), record.Member<DtCreaseSide>());
    const std::size_t stapler = PositionOf(state.GetDisabled(), options.Member<DtStapler>());
    // The positions below readOnly.size() belong to the mode, 24 of them in Normal, so an entry
    // made by a table stands at 24 at the earliest.
    EXPECT_LE(readOnly.size(), nUp);
    EXPECT_LT(nUp, creaseSide);
    EXPECT_LT(creaseSide, stapler);
    // The marker closes the list: neither the media rules nor the installed options' rules disable
    // anything after it.
    EXPECT_EQ(stapler + 1, state.GetDisabled().size());

    // A second pass on the same state changes nothing.
    const Snapshot_t lists[] = {SnapshotOf(state.GetEnabled()), SnapshotOf(state.GetDisabled()),
                                SnapshotOf(state.GetShown()), SnapshotOf(state.GetHidden())};
    state.UpdateTargetUiStates(rules, record, options, data.Get());
    EXPECT_EQ(SnapshotOf(state.GetEnabled()), lists[0]);
    EXPECT_EQ(SnapshotOf(state.GetDisabled()), lists[1]);
    EXPECT_EQ(SnapshotOf(state.GetShown()), lists[2]);
    EXPECT_EQ(SnapshotOf(state.GetHidden()), lists[3]);
}

}  // namespace
