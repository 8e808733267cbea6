/*
 * Checks at compile time and at run time how a value set pairs values with features. A set built
 * by PdMultiValsOf has thirteen slots: the requested features come first and DtInvalidCoreData
 * fills the rest. A slot applies only if it belongs to a feature, is not marked invalid and, when
 * options are given, passes them. Helpers turn the slots into plain vectors so that order, counts
 * and applied slots can be compared in one step. The last tests pass whole sets to
 * PdConstrainedSet and inspect the record and the changed list.
 */
#include "core/engine/multi_vals.h"

#include <cstddef>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/engine/value_set_catalogue.h"

#include <gtest/gtest.h>

namespace {

// A value set of that type with every value zero or null, all slots as constructed.
template <class MV, std::size_t... K>
MV ZeroValueSet(std::index_sequence<K...>)
{
    // The empty braces value-initialise each slot's own type: a number becomes 0 and a pointer
    // becomes null. One argument is produced per slot, fillers included, because the constructor
    // takes a value for all of them.
    return MV(PdSlotValue_t<typename MV::template Trait_t<K>>{}...);
}
// Supplies the indexes 0 to sc_slotCount - 1 for the overload above, so callers need to name only
// the set type.
template <class MV>
MV ZeroValueSet()
{
    return ZeroValueSet<MV>(std::make_index_sequence<MV::sc_slotCount>{});
}

// Lists the feature names in slot order. Fillers are skipped, so the result has one entry per real
// feature: five names for a set of five features, not thirteen.
template <class MV>
std::vector<std::string> SlotNames()
{
    std::vector<std::string> names;
    PdForEachSlot<MV>([&](auto slot) {
        using Dt = typename MV::template Trait_t<decltype(slot)::value>;
        // The test has to be made at compile time, so that GetFeatureName is not instantiated for
        // a filler trait.
        if constexpr (!sc_isFillerTrait<Dt>)
            names.push_back(Dt::GetFeatureName());
    });
    return names;
}

// The parameter is there only so that the compiler can deduce the pack of set types; its value is
// not used.
template <class... MV>
std::vector<std::size_t> FeatureCounts(PdValueSetTypeList<MV...>)
{
    return {MV::sc_featureCount...};
}

// Each slot's applied flag as the cascade sees it.
template <class MV>
std::vector<bool> AppliedSlots(const MV& values, const PdInstallableOptions* options)
{
    std::vector<bool> applied;
    // One flag is appended per slot visited, fillers included, so the vector of a thirteen-slot
    // set has thirteen entries and its index is the slot number.
    PdForEachSlot<MV>(
        [&](auto slot) { applied.push_back(PdIsMultiValueMemberValid<decltype(slot)::value>(values, options)); });
    return applied;
}

using StapleFold = PdMultiValsOf<DtStaple, DtFold>;

}  // namespace

// With two features, slots 0 and 1 are real and slots 2 to 12 are fillers; the first and the last
// filler are checked.
static_assert(std::is_same<StapleFold::Trait_t<0>, DtStaple>::value, "");
static_assert(std::is_same<StapleFold::Trait_t<2>, DtInvalidCoreData>::value, "");
static_assert(std::is_same<StapleFold::Trait_t<12>, DtInvalidCoreData>::value, "");
static_assert(StapleFold::sc_slotCount == 13 && StapleFold::sc_featureCount == 2, "");
// Byte arrays are taken as a buffer of the feature's full length; texts and numbers as themselves.
static_assert(std::is_same<PdSlotValue_t<DtPageSpecificForms>, const unsigned char (*)[1028]>::value, "");
// The array length is part of the pointer type, so a buffer of 1000 bytes is refused by the
// compiler where 1028 are needed, instead of being read past its end.
static_assert(!std::is_convertible<const unsigned char (*)[1000], PdSlotValue_t<DtPageSpecificForms>>::value, "");
// A plain byte pointer says nothing about its length and must not be accepted for a byte array
// feature either.
static_assert(!std::is_convertible<const unsigned char*, PdSlotValue_t<DtRelayServerSettings>>::value, "");
static_assert(std::is_same<PdSlotValue_t<DtPageSizeName>, const char*>::value, "");
static_assert(std::is_same<PdSlotValue_t<DtCustomPageSizeWidth>, unsigned int>::value, "");
static_assert(std::is_same<PdSlotValue_t<DtInvalidCoreData>, const unsigned char*>::value, "");
// A plain set names itself as its MultiVals_t, so code can ask any set for that type, as the
// profile group test does with PaperProfileMultivals.
static_assert(std::is_same<StapleFold::MultiVals_t, StapleFold>::value, "");

TEST(MultiVals, FeatureSlotsStartValidAndFillerSlotsNeverApply)
{
    StapleFold values = ZeroValueSet<StapleFold>();
    // Only slots 0 and 1 may apply here, since StapleFold has two features and the other eleven
    // slots are fillers.
    std::vector<bool> expected(13, false);
    expected[0] = expected[1] = true;
    EXPECT_EQ(AppliedSlots(values, nullptr), expected);

    // Clearing a filler's flag does not make it apply.
    PdSetMultiValueMemberValidity<5>(values, true);
    PdSetMultiValueMemberValidity<12>(values, true);
    // The flag really is cleared, so the unchanged answer on the next line comes from the slot
    // being a filler and not from its flag.
    EXPECT_FALSE(values.IsMarkedInvalid(5));
    EXPECT_EQ(AppliedSlots(values, nullptr), expected);

    // The setter takes validity, while IsMarkedInvalid reports the opposite: false here marks slot
    // 1 invalid, and true below makes it apply again.
    PdSetMultiValueMemberValidity<1>(values, false);
    expected[1] = false;
    EXPECT_EQ(AppliedSlots(values, nullptr), expected);
    PdSetMultiValueMemberValidity<1>(values, true);
    expected[1] = true;
    EXPECT_EQ(AppliedSlots(values, nullptr), expected);
}

// Both features are asked against the same options, yet one may be refused while the other passes.
// The answer depends on the slot's value as well as on the unit installed.
TEST(MultiVals, WithInstalledOptionsEveryFeatureSlotIsAskedOnItsOwn)
{
    PdInstallableOptions nothingInstalled;
    PdInstallableOptions withStapler;
    withStapler.Member<DtStapler>().SetVal(1);
    // Staple 5 needs the stapler; fold 0 (off) is always available; fold 7 needs a folding unit.
    const StapleFold values(5, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr);
    // No slot is marked invalid in this set, so a false for slot 0 can come only from the options.
    EXPECT_FALSE(PdIsMultiValueMemberValid<0>(values, &nothingInstalled));
    EXPECT_TRUE(PdIsMultiValueMemberValid<1>(values, &nothingInstalled));
    // Slot 2 is a filler and stays out with options present, just as it does without them.
    EXPECT_FALSE(PdIsMultiValueMemberValid<2>(values, &nothingInstalled));
    EXPECT_TRUE(PdIsMultiValueMemberValid<0>(values, &withStapler));
    const StapleFold folded(0, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr);
    // The values are now swapped in kind: staple 0 needs no stapler and passes, while fold 7 is
    // refused. This shows that neither slot's answer is fixed by its feature alone.
    EXPECT_TRUE(PdIsMultiValueMemberValid<0>(folded, &nothingInstalled));
    EXPECT_FALSE(PdIsMultiValueMemberValid<1>(folded, &nothingInstalled));
}

TEST(MultiVals, CopiesCarryValuesAndFlags)
{
    StapleFold values(5, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
    // The flag is changed before the copy is made, so the copy must take it over instead of
    // starting with every feature slot valid.
    PdSetMultiValueMemberValidity<0>(values, false);
    const StapleFold copy = values;
    EXPECT_EQ(copy.Value<1>(), 7);
    EXPECT_TRUE(copy.IsMarkedInvalid(0));
    EXPECT_FALSE(copy.IsMarkedInvalid(1));
}

// Slot order is behaviour and not just layout, because the cascade runs the rules in that order.
// Reordering the features of a group would therefore show here before it changes results
// elsewhere.
TEST(ValueSetCatalogue, SlotOrderOfTheProfileGroups)
{
    const std::vector<std::string> main = {"MainPaperProfileIndex",
                                           "MainPaperProfileFeedDir",
                                           "MainPaperProfileMediaType",
                                           "MainPaperProfileMediaWeight",
                                           "MainPaperProfileMediaColor",
                                           "MainPaperProfileCustomMediaColorName",
                                           "MainPaperProfileMediaPrepunched",
                                           "MainPaperProfileWidth",
                                           "MainPaperProfileHeight",
                                           "MainPaperProfileSize",
                                           "MainPaperProfileType",
                                           "MainPaperProfileFavoriteSpecial"};
    EXPECT_EQ(SlotNames<PaperProfileMultivals<DtMainPaperProfileIndex>::MultiVals_t>(), main);

    // Groups 7 to 12 run the size's rules first and the index's last.
    const std::vector<std::string> reset = {"TargetPaperSize",
                                            "MainPaperProfileSize",
                                            "MainPaperProfileHeight",
                                            "MainPaperProfileWidth",
                                            "MainPaperProfileMediaPrepunched",
                                            "MainPaperProfileCustomMediaColorName",
                                            "MainPaperProfileMediaColor",
                                            "MainPaperProfileMediaWeight",
                                            "MainPaperProfileMediaType",
                                            "MainPaperProfileFeedDir",
                                            "MainPaperProfileIndex"};
    // From the second entry on, this is the main group's order from size back to index, with
    // TargetPaperSize put in front; the profile type and favourite entries are left out.
    EXPECT_EQ(SlotNames<PdMainPaperProfileResetMultiVals_t>(), reset);
    EXPECT_EQ(SlotNames<PdPerfectBindPaperProfileResetMultiVals_t>().front(), "PerfectBindPaperSize");
    EXPECT_EQ(SlotNames<PdPIBackCoverPaperProfileResetMultiVals_t>().front(), "PIBackCoverPaperProfileSize");
    EXPECT_EQ(SlotNames<PdPIBackCoverPaperProfileResetMultiVals_t>().back(), "PIBackCoverPaperProfileIndex");

    const std::vector<std::string> pageSize = {"PageSizeName", "PageSizeType", "CustomPageSizeWidth",
                                               "CustomPageSizeHeight", "PageSize"};
    EXPECT_EQ(SlotNames<PdPageSizeMultiVals_t>(), pageSize);
    const std::vector<std::string> tray = {"MediaWeightPITray2", "PaperProfileIndexPITray2"};
    using PITray2Weight = PdTrayMediaMultiVals_t<DtMediaWeightPITray2, DtPaperProfileIndexPITray2>;
    // The weight comes before the profile index in a tray set, and the filler slots add no names.
    EXPECT_EQ(SlotNames<PITray2Weight>(), tray);
}

TEST(ValueSetCatalogue, FeatureCountsOfEveryGroup)
{
    // The counts stand in the order of PdGroupValueSets_t, so moving, adding or removing a group
    // needs the same change here. A count of 13, as in the third last entry, means that the set
    // has no filler left.
    const std::vector<std::size_t> groups = {12, 12, 12, 12, 12, 12, 11, 11, 10, 10, 10, 10, 5, 5, 2,
                                             4,  4,  3,  5,  5,  5,  4,  4,  3,  5,  8,  6,  13, 4, 6};
    EXPECT_EQ(FeatureCounts(PdGroupValueSets_t{}), groups);
    // Each of the 72 tray sets pairs two features.
    EXPECT_EQ(FeatureCounts(PdTrayMediaValueSets_t{}), std::vector<std::size_t>(72, 2));
}

TEST(ValueSetCatalogue, GroupRequestWritesEveryMember)
{
    PdCoreData record(PdGetCoreDefaults());
    std::list<PdDataTraitReference> changed;
    // The slot takes the address of the entire array, so the length must match the feature's
    // exactly or the call does not compile.
    unsigned char settings[884];
    // A nonzero fill makes bytes that were left at zero visible in the comparison below.
    std::memset(settings, 0x5A, sizeof settings);
    // Five feature values come first in slot order, followed by eight null fillers, which makes
    // thirteen arguments.
    const PdRelayServerMultiVals_t values(&settings, "screen-77", 1, 1, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    PdConstrainedSet<PdRelayServerMultiVals_t>(record, values, &changed, nullptr, PdConstrainedSetFlags_None,
                                               nullptr);
    EXPECT_EQ(0, std::memcmp(record.Member<DtRelayServerSettings>().Val(), settings, sizeof settings));
    EXPECT_STREQ(record.Member<DtRelayServerScreenId>().Val(), "screen-77");
    EXPECT_EQ(record.Member<DtUserAuthentication>().Val(), 1);
    EXPECT_EQ(record.Member<DtAccountTrack>().Val(), 1);
}

// A slot marked invalid must be ignored completely: its value is not stored, its rules do not run
// and it adds nothing to the changed list.
TEST(ValueSetCatalogue, MembersMarkedInvalidKeepTheirValues)
{
    // Only the fold is valid: the set must do exactly what requesting the fold alone does, whatever
    // the fold's own rules change.
    PdCoreData alone(PdGetCoreDefaults());
    std::list<PdDataTraitReference> changedAlone;
    PdConstrainedSet<DtFold>(alone, 1, &changedAlone, nullptr, PdConstrainedSetFlags_None, nullptr);

    PdCoreData record(PdGetCoreDefaults());
    const unsigned char foldDirection = record.Member<DtFoldDirection>().Val();
    // Adding 1 makes the requested fold direction differ from the stored one, even at 255, where
    // the cast wraps to 0. If the slot were applied by mistake, the difference could show.
    PdLayoutFinishingDefaultsMultiVals_t values(1, static_cast<unsigned char>(foldDirection + 1), 1, 1, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr);
    // The set is built with all its features valid, so the flags must be cleared before the call;
    // slot 0, the fold, is left alone.
    PdSetMultiValueMemberValidity<1>(values, false);
    PdSetMultiValueMemberValidity<2>(values, false);
    PdSetMultiValueMemberValidity<3>(values, false);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSet<PdLayoutFinishingDefaultsMultiVals_t>(record, values, &changed, nullptr,
                                                           PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(record.Member<DtFold>().Val(), 1);
    EXPECT_EQ(0, std::memcmp(alone.GetImage(), record.GetImage(), sizeof(PdCoreData)));
    // The lists name members of two records: compare them by place in the record.
    const auto offsets = [](const std::list<PdDataTraitReference>& list, const PdCoreData& owner) {
        // Subtracting the owner's address turns each reference into a byte offset, which is equal
        // for the same feature in two records although the addresses differ.
        std::vector<std::ptrdiff_t> result;
        for (const PdDataTraitReference& reference : list)
            result.push_back(reinterpret_cast<const char*>(reference.Get()) -
                             reinterpret_cast<const char*>(&owner));
        return result;
    };
    // Vectors compare element by element, so the features must also have been reported in the same
    // order.
    EXPECT_EQ(offsets(changed, record), offsets(changedAlone, alone));
}

TEST(ValueSetCatalogue, ASetWithNoAppliedSlotChangesNothing)
{
    PdCoreData record(PdGetCoreDefaults());
    const PdCoreData before = record;
    // The zeros are real requests until the flags are cleared, since a feature slot starts valid
    // whatever its value.
    PdScreenFrequencyMultiVals_t values = ZeroValueSet<PdScreenFrequencyMultiVals_t>();
    // All four features of this group are switched off; the remaining slots are fillers and cannot
    // apply.
    PdSetMultiValueMemberValidity<0>(values, false);
    PdSetMultiValueMemberValidity<1>(values, false);
    PdSetMultiValueMemberValidity<2>(values, false);
    PdSetMultiValueMemberValidity<3>(values, false);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSet<PdScreenFrequencyMultiVals_t>(record, values, &changed, nullptr, PdConstrainedSetFlags_None,
                                                   nullptr);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData)));
}
