/*
 * Exercises the engine that writes requested feature values into a settings record, runs a rule
 * setter for each accepted one and lists what differs from the starting values. Some tests go
 * through the public entry PdConstrainedSet. Others call PdRunConstrainedSet or PdRunSetterFrame
 * directly and pass small lambdas as slot test and rule setters, so that the order of calls and
 * the touched and changed lists can be watched from inside a running cascade. Later tests cover
 * choices given by index, groups with every slot blocked and values that the installed options
 * forbid.
 */
#include "core/engine/constrained_set.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/value_set_catalogue.h"
#include "core/record/feature_list.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;

// The changed list may hold the same feature more than once, so tests ask for the number of
// entries and not just for presence.
std::size_t CountOf(const TraitList& list, const PdDataTrait& trait)
{
    std::size_t count = 0;
    for (const PdDataTraitReference& reference : list)
        count += reference == PdDataTraitReference(trait) ? 1 : 0;
    return count;
}

// Keeps argument order and repeats, since list equality compares length and order: naming one
// member twice expects two entries.
TraitList ListOf(std::initializer_list<const PdDataTrait*> traits)
{
    TraitList list;
    for (const PdDataTrait* trait : traits)
        list.push_back(PdDataTraitReference(*trait));
    return list;
}

// Expands to one value-initialised argument for each slot index, which gives zero for numbers and
// null for pointers. This lets a group of any make-up be built without knowing its features.
template <class MV, std::size_t... K>
MV ZeroValues(std::index_sequence<K...>)
{
    return MV(PdSlotValue_t<typename MV::template Trait_t<K>>{}...);
}

// GoogleTest constructs a new fixture for each test, so each starts with the default record and an
// empty changed list.
class ConstrainedSetTest : public ::testing::Test {
protected:
    PdCoreData m_record{PdGetCoreDefaults()};
    TraitList m_changed;
};

}  // namespace

TEST_F(ConstrainedSetTest, TrivialSetterWithANewValueListsTheFeatureTwice)
{
    // Picks a value that is sure to differ from the default, because a request for the current
    // value would list nothing.
    const unsigned char newValue = m_record.Member<DtCollate>().Val() == 0 ? 1 : 0;
    PdConstrainedSet<DtCollate>(m_record, newValue, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtCollate>().Val(), newValue);
    // Once from the first pass, once from the trivial rule setter.
    EXPECT_EQ(m_changed, ListOf({&m_record.Member<DtCollate>(), &m_record.Member<DtCollate>()}));
}

TEST_F(ConstrainedSetTest, CurrentValueLeavesTheFeatureOffTheChangedList)
{
    const PdCoreData before = m_record;
    PdConstrainedSet<DtPageSizeName>(m_record, m_record.Member<DtPageSizeName>().Val(), &m_changed, nullptr,
                                     PdConstrainedSetFlags_Verification, nullptr);
    const unsigned int width = m_record.Member<DtCustomPageSizeWidth>().Val();
    PdConstrainedSet<DtCustomPageSizeWidth>(m_record, width, &m_changed, nullptr, PdConstrainedSetFlags_None,
                                            nullptr);
    EXPECT_TRUE(m_changed.empty());
    // Comparing the full image also catches a write to a feature that never reached the changed
    // list.
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
}

TEST_F(ConstrainedSetTest, CallerListKeepsItsEntriesAndNoListIsFine)
{
    // Staple is listed by hand although nothing sets it. The engine must neither clear the
    // caller's list nor drop entries it did not add.
    m_changed.push_back(PdDataTraitReference(m_record.Member<DtStaple>()));
    PdConstrainedSet<DtCollate>(m_record, m_record.Member<DtCollate>().Val(), &m_changed, nullptr,
                                PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_changed, ListOf({&m_record.Member<DtStaple>()}));

    // The changed list is optional: with null in its place the value is still stored.
    PdConstrainedSet<DtCustomPageSizeHeight>(m_record, 123456u, nullptr, nullptr, PdConstrainedSetFlags_None,
                                             nullptr);
    EXPECT_EQ(m_record.Member<DtCustomPageSizeHeight>().Val(), 123456u);
}

TEST_F(ConstrainedSetTest, TextIsCutAndNullTextOrBufferEmptiesTheFeature)
{
    // Of the 300 characters requested, 127 are kept, and the stored text still ends with a
    // terminator.
    const std::string longName(300, 'x');
    PdConstrainedSet<DtPageSizeName>(m_record, longName.c_str(), &m_changed, nullptr, PdConstrainedSetFlags_None,
                                     nullptr);
    EXPECT_EQ(std::string(m_record.Member<DtPageSizeName>().Val()), std::string(127, 'x'));
    // Null is a request for empty text, not a request to leave the old text alone.
    PdConstrainedSet<DtPageSizeName>(m_record, nullptr, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtPageSizeName>().Val()[0], '\0');

    unsigned char forms[1028];
    // The non-zero fill gives the last check its meaning: byte 1027 is the final one of 1028 and
    // can only read 0 afterwards if the null request cleared the buffer to its end.
    std::memset(forms, 0xAB, sizeof forms);
    PdConstrainedSet<DtPageSpecificForms>(m_record, &forms, &m_changed, nullptr, PdConstrainedSetFlags_None,
                                          nullptr);
    EXPECT_EQ(0, std::memcmp(m_record.Member<DtPageSpecificForms>().Val(), forms, sizeof forms));
    PdConstrainedSet<DtPageSpecificForms>(m_record, nullptr, &m_changed, nullptr, PdConstrainedSetFlags_None,
                                          nullptr);
    EXPECT_EQ(m_record.Member<DtPageSpecificForms>().Val()[1027], 0);
}

// A group as the cascade runs it, with small test rules in place of the real rule setters.
TEST_F(ConstrainedSetTest, GroupWritesEverySlotBeforeAnySetterAndRunsSettersInSlotOrder)
{
    using Group = PdMultiValsOf<DtStaple, DtPunch, DtFold>;
    // The three values fill the leading slots in the order of the group's features; the ten nulls
    // pad the remaining constructor arguments.
    const Group values(1, 2, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    std::vector<std::string> events;
    TraitList touchedAfter;
    // The slot test accepts everything here, so all three features are written and all three
    // setters run.
    PdRunConstrainedSet(
        m_record, values, &m_changed, nullptr, nullptr, [](auto) { return true; },
        [&](auto tag, PdCoreData& record, auto value, PdConstrainedSetExParams& params) {
            using Dt = typename decltype(tag)::Trait_t;
            // The frame stores the value and keeps the feature marked as touched while the rules
            // passed to it run.
            PdRunSetterFrame<Dt>(record, value, params, [&](PdCoreData& r, PdConstrainedSetExParams& p) {
                // Every member already holds its requested value and none is touchable.
                EXPECT_EQ(r.Member<DtStaple>().Val(), 1);
                EXPECT_EQ(r.Member<DtPunch>().Val(), 2);
                EXPECT_EQ(r.Member<DtFold>().Val(), 3);
                EXPECT_FALSE(p.IsTouchable<DtStaple>(r));
                // Fold is already protected while the setter for Staple runs, although its own
                // setter comes last. Without this an earlier rule could overwrite a value the
                // caller asked for.
                EXPECT_FALSE(p.IsTouchable<DtFold>(r));
                events.push_back(std::string("start ") + Dt::GetFeatureName());
                // The type test limits the nested call to the Staple setter, so Collate shows up
                // once in the events. Collate was not requested and is therefore still touchable.
                if (std::is_same<Dt, DtStaple>::value && p.IsTouchable<DtCollate>(r)) {
                    // A dependent setter runs to its end inside the caller's rules.
                    PdRunSetterFrame<DtCollate>(r, 1, p, [&](PdCoreData&, PdConstrainedSetExParams&) {
                        events.push_back("start Collate");
                        events.push_back("end Collate");
                    });
                }
                events.push_back(std::string("end ") + Dt::GetFeatureName());
            });
            // Overwritten after each setter, so the copy that remains shows the state after Fold,
            // the last one.
            touchedAfter = params.m_touched;
        });
    // Collate lies wholly between the start and end of Staple: dependent setters run depth first,
    // before the next slot has its turn.
    const std::vector<std::string> expected = {"start Staple", "start Collate", "end Collate", "end Staple",
                                               "start Punch",  "end Punch",     "start Fold",  "end Fold"};
    EXPECT_EQ(events, expected);
    // Only the requested features remain touched once every setter has ended.
    EXPECT_EQ(touchedAfter,
              ListOf({&m_record.Member<DtStaple>(), &m_record.Member<DtPunch>(), &m_record.Member<DtFold>()}));
}

TEST_F(ConstrainedSetTest, RefusedSlotIsNeitherWrittenListedNorRun)
{
    using Group = PdMultiValsOf<DtStaple, DtPunch>;
    const unsigned char punchBefore = m_record.Member<DtPunch>().Val();
    // One more than the current punch value, so that a write to the refused slot would show in the
    // record.
    const Group values(1, static_cast<unsigned char>(punchBefore + 1), nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> ran;
    // Slots count from zero, so refusing slot 1 blocks Punch and lets Staple through.
    PdRunConstrainedSet(
        m_record, values, &m_changed, nullptr, nullptr, [](auto slot) { return decltype(slot)::value != 1; },
        [&](auto tag, PdCoreData& record, auto value, PdConstrainedSetExParams& params) {
            using Dt = typename decltype(tag)::Trait_t;
            ran.push_back(Dt::GetFeatureName());
            // A refused request does not protect its feature: the rules of other features may
            // still set it.
            EXPECT_TRUE(params.IsTouchable<DtPunch>(record));
            PdTrivialSetter<Dt>(record, value, params);
        });
    EXPECT_EQ(ran, std::vector<std::string>{"Staple"});
    EXPECT_EQ(m_record.Member<DtPunch>().Val(), punchBefore);
    EXPECT_EQ(CountOf(m_changed, m_record.Member<DtPunch>()), 0u);
}

TEST_F(ConstrainedSetTest, FeatureSetBackToItsSnapshotValueEndsOffTheChangedList)
{
    using Group = PdMultiValsOf<DtStaple>;
    const Group values(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr);
    // Only Staple is requested; this feature changes solely through the rule below. Its starting
    // value is kept for the final step back.
    const unsigned int original = m_record.Member<DtOffsetCopiesCount>().Val();
    PdRunConstrainedSet(
        m_record, values, &m_changed, nullptr, nullptr, [](auto) { return true; },
        [&](auto tag, PdCoreData& record, auto value, PdConstrainedSetExParams& params) {
            using Dt = typename decltype(tag)::Trait_t;
            PdRunSetterFrame<Dt>(record, value, params, [&](PdCoreData& r, PdConstrainedSetExParams& p) {
                // Both values differ from the snapshot, so each write adds an entry of its own,
                // which makes two.
                ConstrainedSetExWrapper(r, r.Member<DtOffsetCopiesCount>(), original + 1, p);
                ConstrainedSetExWrapper(r, r.Member<DtOffsetCopiesCount>(), original + 2, p);
                EXPECT_EQ(CountOf(*p.m_changed, r.Member<DtOffsetCopiesCount>()), 2u);
                // Touchable again once its setter returned, so a later rule may set it once more.
                EXPECT_TRUE(p.IsTouchable<DtOffsetCopiesCount>(r));
                // The comparison is with the value from the start of the cascade, not with the
                // previous one. Going from original + 2 back to original therefore counts as no
                // change, and both entries disappear.
                ConstrainedSetExWrapper(r, r.Member<DtOffsetCopiesCount>(), original, p);
            });
        });
    EXPECT_EQ(CountOf(m_changed, m_record.Member<DtOffsetCopiesCount>()), 0u);
    // Staple has two entries while it holds the requested 1: one from the first pass over the
    // slots and one from its setter frame.
    EXPECT_EQ(CountOf(m_changed, m_record.Member<DtStaple>()), m_record.Member<DtStaple>().Val() == 1 ? 2u : 0u);
}

TEST_F(ConstrainedSetTest, RuleSetterFrameLeavesOnlyItsOwnEntryAndComparesWithTheSnapshot)
{
    TraitList changed;
    // Built by hand, without a cascade, so the values the record holds at this point become the
    // snapshot.
    PdConstrainedSetExParams params(changed, nullptr, m_record);
    // Stands for a feature that an outer caller has already touched. The frame must leave this
    // entry in place.
    params.m_touched.push_back(PdDataTraitReference(m_record.Member<DtPageSize>()));
    const unsigned char staple = m_record.Member<DtStaple>().Val();
    PdRunSetterFrame<DtStaple>(m_record, static_cast<unsigned char>(staple + 1), params,
                               [&](PdCoreData& r, PdConstrainedSetExParams& p) {
                                   // The page size from outside plus Staple, which the frame adds
                                   // for the duration of its rules.
                                   EXPECT_EQ(p.m_touched.size(), 2u);
                                   EXPECT_FALSE(p.IsTouchable<DtStaple>(r));
                               });
    EXPECT_EQ(params.m_touched, ListOf({&m_record.Member<DtPageSize>()}));
    EXPECT_EQ(changed, ListOf({&m_record.Member<DtStaple>()}));
    // The record holds staple + 1 by now, so this call does write a new value. The changed list
    // still ends empty because that value equals the snapshot.
    PdRunSetterFrame<DtStaple>(m_record, staple, params, [](PdCoreData&, PdConstrainedSetExParams&) {});
    EXPECT_TRUE(changed.empty());
}

TEST_F(ConstrainedSetTest, FeedDirIsNotTouchableWhileTheMainProfileBringsAPageSize)
{
    TraitList changed;
    PdConstrainedSetExParams params(changed, nullptr, m_record);
    // Baseline: with the default profile the feed direction can be set, so the refusals further
    // down come from what the test changes.
    EXPECT_TRUE(params.IsTouchable<DtFeedDir>(m_record));

    m_record.Member<DtMainPaperProfileIndex>().SetVal(26);
    m_record.Member<DtMainPaperProfileSize>().SetVal(26);
    m_record.Member<DtMainPaperProfileWidth>().SetVal(0);
    m_record.Member<DtMainPaperProfileHeight>().SetVal(0);
    // A profile without a page size of its own answers as any feature.
    EXPECT_TRUE(params.IsTouchable<DtFeedDir>(m_record));
    // The ordinary rule still holds without a profile size: a feature on the touched list is not
    // touchable.
    params.m_touched.push_back(PdDataTraitReference(m_record.Member<DtFeedDir>()));
    EXPECT_FALSE(params.IsTouchable<DtFeedDir>(m_record));
    // Emptied so that the next refusal can only come from the profile.
    params.m_touched.clear();

    // Only width and height change here, and that is enough to turn the answer, with the same
    // index and size codes as before.
    m_record.Member<DtMainPaperProfileWidth>().SetVal(2100000);
    m_record.Member<DtMainPaperProfileHeight>().SetVal(2970000);
    EXPECT_FALSE(params.IsTouchable<DtFeedDir>(m_record));
    // Also in a cascade that never requested the feed direction.
    bool touchableInCascade = true;
    // Only Collate is requested, so the feed direction is not on the touched list. The flag starts
    // as true, so the test would also fail if the setter never ran.
    PdRunConstrainedSet(
        m_record, PdMultiValsOf<DtCollate>(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr),
        nullptr, nullptr, nullptr, [](auto) { return true; },
        [&](auto, PdCoreData& record, auto, PdConstrainedSetExParams& p) {
            touchableInCascade = p.IsTouchable<DtFeedDir>(record);
        });
    EXPECT_FALSE(touchableInCascade);
}

TEST_F(ConstrainedSetTest, CascadeStateTakesTheDeviceDataAndOptions)
{
    PdInstallableOptions options;
    bool sawOptions = false;
    PdRunConstrainedSet(
        m_record, PdMultiValsOf<DtCollate>(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr),
        nullptr, &options, nullptr, [](auto) { return true; },
        [&](auto, PdCoreData& record, auto, PdConstrainedSetExParams& p) {
            // Pointers are compared, not contents: the setter must see the caller's own options
            // object and the very record it was handed, with the null device data passed through
            // unchanged.
            sawOptions = p.m_installableOptions == &options && p.m_printerData == nullptr && p.m_coreData == &record;
        });
    EXPECT_TRUE(sawOptions);
}

TEST_F(ConstrainedSetTest, TargetSettingsByIndexTakesTheChoiceCodeAndIgnoresIndexesPastTheChoices)
{
    TraitList changed;
    PdConstrainedSetExParams params(changed, nullptr, m_record);
    // Starts from a text that is not the expected code, so that the write by index becomes
    // visible.
    m_record.Member<DtTargetSettings>().SetVal("SomeTarget");
    ConstrainedSetExWrapper(m_record, m_record.Member<DtTargetSettings>(), 0ul, params);
    // The feature stores text, so the index is translated into the first available code of that
    // option.
    const char* code = DtTargetSettings::GetFeatureData().options[0].languages.GetFirstAvailablePdlCode();
    EXPECT_TRUE(m_record.Member<DtTargetSettings>() == code);

    m_record.Member<DtTargetSettings>().SetVal("SomeTarget");
    const PdCoreData before = m_record;
    const unsigned long count = DtTargetSettings::GetFeatureData().optionCount;
    // Valid indexes run from 0 to count - 1, which makes count itself the first one past the end.
    // With three choices, 2 would still be taken and 3 ignored.
    for (unsigned long index : {count, count + 1, 1000ul}) {
        ConstrainedSetExWrapper(m_record, m_record.Member<DtTargetSettings>(), index, params);
        // An ignored index must leave SomeTarget in place and not empty the text or fall back to
        // the first choice.
        EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData))) << index;
    }
}

// The single-value entry of each storage kind: the current value changes nothing and lists nothing.
TEST_F(ConstrainedSetTest, EachKindSetToItsCurrentValueChangesNothing)
{
    // The requested values are read from this separate copy, so text and buffer pointers do not
    // point into the record being written.
    const PdCoreData source = m_record;
    auto requestCurrent = [&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const Dt& member = source.Member<Dt>();
        // Byte buffers need a branch of their own because their slot takes a pointer to the whole
        // array, a type that Val() does not return. The compile-time test keeps the unsuitable
        // call from being compiled for the other kinds.
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Bytes) {
            const auto* buffer = reinterpret_cast<PdSlotValue_t<Dt>>(member.Val());
            PdConstrainedSet<Dt>(m_record, buffer, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
        } else {
            PdConstrainedSet<Dt>(m_record, member.Val(), &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
        }
        // The list is never cleared between features, so after one failure the later features
        // report it as well. The first name printed is the one to look at.
        EXPECT_TRUE(m_changed.empty()) << Dt::GetFeatureName();
    };
    PdTraitList<DtPageSize, DtMainPaperProfileIndex, DtJobForm, DtBookletSplittingPages, DtCustomPageSizeWidth,
                DtGutter, DtPageSizeName, DtDestinationProfile, DtPageSpecificTrays>::ForEach(requestCurrent);
    EXPECT_EQ(0, std::memcmp(source.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
}

// Every group of the catalogue goes through the entry; with every slot blocked nothing changes.
template <class... MV>
void ExpectBlockedGroupsChangeNothing(PdCoreData& record, PdValueSetTypeList<MV...>)
{
    // Taken once for all groups: they run one after another on the same record, and a change made
    // by any of them would still show at the end unless a later one undid it.
    const PdCoreData before = record;
    std::list<PdDataTraitReference> changed;
    // Instantiated for each group type by the comma fold below, which runs the groups in the order
    // of the type list.
    auto request = [&](auto values) {
        using Set = decltype(values);
        // With every slot marked invalid the zero values are never applied, so it does not matter
        // whether zero would be a permitted choice.
        PdForEachSlot<Set>([&](auto slot) { PdSetMultiValueMemberValidity<decltype(slot)::value>(values, false); });
        PdConstrainedSet<Set>(record, values, &changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    };
    (request(ZeroValues<MV>(std::make_index_sequence<MV::sc_slotCount>{})), ...);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData)));
}

TEST_F(ConstrainedSetTest, EveryCatalogueGroupWithAllSlotsBlockedChangesNothing)
{
    ExpectBlockedGroupsChangeNothing(m_record, PdGroupValueSets_t{});
    ExpectBlockedGroupsChangeNothing(m_record, PdTrayMediaValueSets_t{});
}

// The cascade against the installed options: a value the options forbid is never stored.

namespace {

// Runs the cascade with the real slot test and a setter run that only records which features ran.
template <class MV>
std::vector<const PdDataTrait*> RunRecordingSetters(PdCoreData& record, const MV& values,
                                                    std::list<PdDataTraitReference>& changed,
                                                    const PdInstallableOptions* options)
{
    // Holds addresses of members inside the caller's record, so the result can be compared with
    // that record's members and is valid only as long as the record lives.
    std::vector<const PdDataTrait*> ran;
    // The setter passed here writes nothing. Whatever changes in the record was therefore stored
    // by the cascade itself before the setters ran.
    PdRunConstrainedSet(
        record, values, &changed, options, nullptr,
        [&](auto slot) { return PdIsMultiValueMemberValid<decltype(slot)::value>(values, options); },
        [&](auto tag, PdCoreData& target, auto, PdConstrainedSetExParams&) {
            using Dt = typename decltype(tag)::Trait_t;
            ran.push_back(&target.Member<Dt>());
        });
    return ran;
}

TEST(ConstrainedSetInstalledOptionsTest, AForbiddenStapleIsDroppedWithoutRunningItsSetter)
{
    PdInstallableOptions withoutStapler;
    // Only the stapler is set to none; the other options keep their initial values.
    withoutStapler.Member<DtStapler>().Set(PdStapler_None);
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    const PdMultiValsOf<DtStaple> values(PdStaple_2StaplesNormal, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    const auto ran = RunRecordingSetters(record, values, changed, &withoutStapler);
    // The slot test refuses the value before anything is written, so there is no setter run, no
    // list entry and no changed byte.
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);

    // The public entry drops it the same way.
    PdConstrainedSet<DtStaple>(record, PdStaple_2StaplesNormal, &changed, &withoutStapler,
                               PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(record.Member<DtStaple>(), PdStaple_None);
    EXPECT_TRUE(changed.empty());
}

TEST(ConstrainedSetInstalledOptionsTest, WithoutOptionsOrWithAStaplerTheValueIsApplied)
{
    PdInstallableOptions withStapler;
    withStapler.Member<DtStapler>().Set(PdStapler_ZV_207);
    // Null options mean that nothing is restricted, so both passes must give the same result.
    for (const PdInstallableOptions* options : {static_cast<const PdInstallableOptions*>(nullptr),
                                                static_cast<const PdInstallableOptions*>(&withStapler)}) {
        // A new record for each pass, since a second request for a value already stored would list
        // no change.
        PdCoreData record = PdGetCoreDefaults();
        std::list<PdDataTraitReference> changed;
        const PdMultiValsOf<DtStaple> values(PdStaple_2StaplesNormal, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const auto ran = RunRecordingSetters(record, values, changed, options);
        ASSERT_EQ(ran.size(), 1u);
        EXPECT_EQ(ran.front(), &record.Member<DtStaple>());
        // The recording setter stores nothing, so this value comes from the first pass over the
        // slots.
        EXPECT_EQ(record.Member<DtStaple>(), PdStaple_2StaplesNormal);
        EXPECT_FALSE(changed.empty());
    }
}

}  // namespace
