/*
 * Runs whole Set calls on a model and checks what each leaves behind: the current record, the undo
 * history, the deliveries to listeners and the record of the current call. Some cases go through
 * Set with the real rules; others pass a scripted cascade to RunSet, so that known features follow
 * a change. For print features AutoUndoRecord makes or reuses a history entry, AutoUndoAddToLast
 * adds to the newest one and AutoUndoApplyToHistory updates the stored snapshots without an entry
 * of its own. Printer options and application settings depart from this and have their own cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "app_model/member_access.h"
#include "app_model/set/tests/set_test_support.h"

namespace {

constexpr auto Recorded = PdAppModel::AutoUndoRecord;
constexpr auto AddToLast = PdAppModel::AutoUndoAddToLast;
constexpr auto ApplyToHistory = PdAppModel::AutoUndoApplyToHistory;

class SetOperationTest : public SetTestBase {
protected:
    // A feature outside these five becomes "?", so an unexpected one breaks an exact comparison.
    std::string Names(const Traits& traits)
    {
        std::string names;
        for (const PdDataTraitReference& trait : traits) {
            names += trait == Member<DtGutter>()        ? "A"
                     : trait == Member<DtCreep>()       ? "B"
                     : trait == Member<DtZoom>()        ? "C"
                     : trait == Member<DtOrientation>() ? "O"
                     : trait == Member<DtStaple>()      ? "S"
                                                        : "?";
        }
        return names;
    }
    std::string List(PdAppModel::GetTraitsOfCurrentCallToSet_e which)
    {
        const std::optional<Traits> traits = m_model->GetTraitsOfCurrentCallToSet(which);
        return traits ? Names(*traits) : "null";
    }
    // Compares all bytes of the image, so a change shows even in a feature that no case names.
    bool RecordIs(const PdCoreData& expected)
    {
        return std::memcmp(Record().GetImage(), expected.GetImage(), sizeof(PdCoreData)) == 0;
    }
    // The options of a printer with a stapler.
    void InstallStapler() { m_model->Set<DtStapler>(PdStapler_ZV_207, ApplyToHistory); }
};

// Builds a group from one value-initialised slot value per index in K, each of that position's
// feature type. K must run from 0 to the slot count less one, as the caller passes it with
// make_index_sequence.
template <class Group, std::size_t... K>
Group ZeroGroup(std::index_sequence<K...>)
{
    return Group(PdSlotValue_t<typename Group::template Trait_t<K>>{}...);
}

// Adds 1 for each type in the list but 0 for a profile reset. The walk over the groups further
// down skips by the same test, and both must leave out the same types for this total to match the
// number of deliveries counted there.
template <class... MV>
constexpr std::size_t CountSetGroups(PdValueSetTypeList<MV...>)
{
    return (std::size_t{0} + ... + (pd_set_detail::sc_isProfileReset<MV> ? 0 : 1));
}
static_assert(CountSetGroups(PdGroupValueSets_t{}) + CountSetGroups(PdTrayMediaValueSets_t{}) == 96,
              "96 groups go through Set");

}  // namespace

// A value that holds for the whole history reaches every snapshot, oldest first, and each entry's
// count grows by what changed in it; no entry is made or removed.
TEST_F(SetOperationTest, ApplyToHistoryRunsTheCascadeOnEverySnapshot)
{
    // With no history there is only the current record to work on: one run, and no entry for the
    // change.
    Scripted<DtGutter>(9, ApplyToHistory);
    EXPECT_EQ(m_cascade.runs, 1);
    EXPECT_TRUE(m_model->GetUndoHistory().empty());
    EXPECT_EQ(Member<DtGutter>().Val(), 9);

    // Three different features give three entries; repeated changes of one feature would share an
    // entry.
    Scripted<DtGutter>(1);
    Scripted<DtZoom>(7);
    Scripted<DtCreep>(3);
    std::uint64_t counts[3];
    std::size_t i = 0;
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory())
        counts[i++] = entry.changedCount;
    m_cascade.runs = 0;
    // The rule comes in only now, so creep did not follow the gutter while the entries were made.
    m_cascade.rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtGutter>().Val()); };
    Scripted<DtGutter>(4, ApplyToHistory);
    // Three snapshots and the current record make four runs.
    EXPECT_EQ(m_cascade.runs, 4);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 3u);
    i = 0;
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        // A snapshot holds the record from before its change, so the gutters stood at 9, 1 and 1.
        // The call turns each into 4 and the rule moves creep to 4 as well: two features, hence
        // the count plus 2.
        EXPECT_EQ(entry.coreData.Member<DtGutter>().Val(), 4) << i;
        EXPECT_EQ(entry.coreData.Member<DtCreep>().Val(), 4) << i;
        EXPECT_EQ(entry.changedCount, counts[i] + 2) << i << ": gutter and creep changed in the snapshot";
        EXPECT_TRUE(entry.changedList.empty());
        ++i;
    }
    // Each feature is delivered once, though the cascade ran on four records.
    EXPECT_EQ(Names(m_notifications.back().changed), "AB");
}

// Orientation is permanently read-only outside the plug-in mode: its value stays, and its
// listeners hear of it after the cascade's own entries so that they show the unchanged value.
TEST_F(SetOperationTest, PermanentlyReadOnlyValueStaysAndIsStillNotified)
{
    // Has to differ from the present value, or an accepted write would look like a refused one.
    const unsigned char other = Member<DtOrientation>().Val() == 0 ? 1 : 0;
    const PdCoreData before = Record();
    m_model->Set<DtOrientation>(other);
    EXPECT_TRUE(RecordIs(before));
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_EQ(Names(m_notifications[0].changed), "O");

    using Group = PdMultiValsOf<DtGutter, DtOrientation>;
    const Group group(3, other, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
    m_model->RunSet(Recorded, group, m_cascade);
    EXPECT_EQ(Member<DtGutter>().Val(), 3);
    EXPECT_EQ(Member<DtOrientation>().Val(), before.Member<DtOrientation>().Val());
    // The gutter comes from the cascade and stands first; the orientation is added after it
    // although its value stayed.
    EXPECT_EQ(Names(m_notifications.back().changed), "AO");
    EXPECT_EQ(List(PdAppModel::RequestedTraits), "AO") << "a blocked slot is still requested";
    EXPECT_FALSE(group.IsMarkedInvalid(1)) << "the caller's group is left as it was";
}

// Without a stapler no staple value but the default is allowed.
TEST_F(SetOperationTest, ValueTheOptionsForbidIsDroppedWithoutNotification)
{
    const PdCoreData before = Record();
    // Unlike a read-only feature, a forbidden value is neither requested nor delivered. The call
    // itself still counts: it makes a delivery with an empty list and a history entry.
    m_model->Set<DtStaple>(PdStaple_1Staple);
    EXPECT_TRUE(RecordIs(before));
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_EQ(Names(m_notifications[0].changed), "");
    EXPECT_EQ(List(PdAppModel::RequestedTraits), "");
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_TRUE(Newest().trait == Member<DtStaple>()) << "the dropped slot still names the change";

    // Installing with ApplyToHistory adds no history entry. The same staple value now passes, and
    // other features may move with it, so the check looks for S among the letters instead of
    // fixing the whole string.
    InstallStapler();
    m_model->Set<DtStaple>(PdStaple_1Staple);
    EXPECT_EQ(Member<DtStaple>().Val(), static_cast<unsigned>(PdStaple_1Staple));
    EXPECT_NE(Names(m_notifications.back().changed).find('S'), std::string::npos);
}

TEST_F(SetOperationTest, InvalidFirstSlotStillNamesTheChange)
{
    PdMultiValsOf<DtGutter, DtZoom> group(3, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    // Slot 0 is switched off and its gutter stays 0, while slot 1 goes through. The request lists
    // just the zoom, but the entry takes its name from slot 0 whether that slot is valid or not.
    PdSetMultiValueMemberValidity<0>(group, false);
    m_model->RunSet(Recorded, group, m_cascade);
    EXPECT_EQ(Member<DtGutter>().Val(), 0);
    EXPECT_EQ(Member<DtZoom>().Val(), 7u);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_TRUE(Newest().trait == Member<DtGutter>());
    EXPECT_EQ(List(PdAppModel::RequestedTraits), "C");
}

TEST_F(SetOperationTest, UnchangedValueStillMakesAnEntryAndADelivery)
{
    // An equal value is still a valid request, unlike a forbidden one: it is filed as requested,
    // with 0 changes counted and an empty delivery.
    m_model->Set<DtGutter>(Member<DtGutter>().Val());
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_EQ(Newest().changedCount, 0u);
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_TRUE(m_notifications[0].changed.empty());
    EXPECT_EQ(m_notifications[0].flags, 0);
    EXPECT_EQ(List(PdAppModel::RequestedTraits), "A");
}

// A listener that sets a further feature while it is told of a change: the nested call runs at
// depth 2, adds to the current record instead of starting one, and files its request as a follow-up.
TEST_F(SetOperationTest, ListenersNestedSetRunsAtDepthTwoAndFilesFollowUps)
{
    bool nested = false;
    // The nested RunSet calls this same listener again before it returns. The depth check catches
    // that inner delivery, and the nested variable keeps a further outer one from starting a
    // second nested call.
    m_listener = [&](const Notification& notification) {
        if (notification.depth == 2) {
            EXPECT_EQ(m_model->IsInSet(), std::make_pair(true, AddToLast));
            EXPECT_FALSE(m_model->IsInTopLevelSet());
            EXPECT_EQ(List(PdAppModel::RequestedTraits), "A") << "the outer call's record is kept";
            EXPECT_EQ(List(PdAppModel::FollowUpTraits), "C");
            return;
        }
        if (nested)
            return;
        nested = true;
        EXPECT_TRUE(m_model->IsInTopLevelSet());
        m_model->RunSet(AddToLast, OneValue<DtZoom>(7), m_cascade);
        // Back at depth 1 the model still gives AddToLast, because the end of a nested call does
        // not bring back the outer flag. A listener that needs the outer flag has to read it
        // before it calls Set itself.
        EXPECT_EQ(m_model->IsInSet(), std::make_pair(true, AddToLast)) << "the nested call's flag stays";
    };
    m_model->RunSet(Recorded, OneValue<DtGutter>(3), m_cascade);
    ASSERT_EQ(m_notifications.size(), 2u);
    // The outer delivery is logged before its listener runs, so the nested one comes second.
    EXPECT_EQ(m_notifications[1].depth, 2u);
    EXPECT_EQ(List(PdAppModel::RequestedTraits), "A");
    EXPECT_EQ(List(PdAppModel::ChangedTraits), "AC");
    EXPECT_EQ(List(PdAppModel::FollowUpTraits), "C");
    EXPECT_EQ(m_model->IsTraitToBeSet(Member<DtZoom>()).Get(),
              static_cast<unsigned>(PdAppModel::TraitChanged | PdAppModel::TraitFollowUp));
    // A is requested and C is a follow-up, so no changed feature is left over to count.
    EXPECT_FALSE(m_model->IsThereAtLeastOneNonReactiveConstraint());
    // The depth falls to 0, yet the last flag stays readable: only the first half of the pair
    // tells whether a call is running.
    EXPECT_EQ(m_model->IsInSet(), std::make_pair(false, AddToLast));
    EXPECT_EQ(m_model->GetSetDepth(), 0u);
}

// UndoInCall is given while the listeners hear of a change whose undo set something back, and only
// then; the end of a nested call ends it for the rest of the outer notification too.
TEST_F(SetOperationTest, UndoInCallShowsOnlyDuringTheNotificationOfAnUndo)
{
    // Every change of A also changes B, so every repeated change of A has something to set back.
    m_cascade.rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtGutter>().Val()); };
    std::vector<unsigned> seen;
    bool nestOnce = false;
    m_listener = [&](const Notification& notification) {
        // Deliveries of the nested call are passed over, so seen holds only what the outer call's
        // listener reads.
        if (notification.depth != 1)
            return;
        seen.push_back(m_model->IsTraitToBeSet(Member<DtGutter>()).Get());
        if (nestOnce) {
            nestOnce = false;
            m_model->RunSet(AddToLast, OneValue<DtZoom>(7), m_cascade);
            seen.push_back(m_model->IsTraitToBeSet(Member<DtGutter>()).Get());
        }
    };
    // The first change has nothing to set back. The second finds creep at 1 from the first and
    // sets it back before it applies 2, so the listener sees UndoInCall; once the call is over the
    // bit is gone.
    m_model->RunSet(Recorded, OneValue<DtGutter>(1), m_cascade);
    m_model->RunSet(Recorded, OneValue<DtGutter>(2), m_cascade);
    EXPECT_EQ(m_model->IsTraitToBeSet(Member<DtGutter>()), PdAppModel::TraitToBeSet_t(PdAppModel::TraitRequested));
    nestOnce = true;
    m_model->RunSet(Recorded, OneValue<DtGutter>(3), m_cascade);
    const unsigned requested = PdAppModel::TraitRequested;
    const unsigned undone = PdAppModel::TraitRequested | PdAppModel::UndoInCall;
    // In order: gutter 1 without an undo, gutter 2 with one, gutter 3 with one, and gutter 3 again
    // after the nested zoom, which has ended the bit.
    EXPECT_EQ(seen, (std::vector<unsigned>{requested, undone, undone, requested}));
}

// Removing the stapler with flag 0: every snapshot that still staples is set back, the options
// count as configured, and a full refresh ends the change and empties the record of the change.
TEST_F(SetOperationTest, RecordedOptionChangeAdaptsEverySnapshot)
{
    ASSERT_EQ(m_model->GetInstallableOptions().Member<DtInstallableOptionsConfigured>().Val(), 0u);
    InstallStapler();
    EXPECT_EQ(m_model->GetInstallableOptions().Member<DtInstallableOptionsConfigured>().Val(), 1u);
    EXPECT_TRUE(m_model->GetUndoHistory().empty());
    m_model->Set<DtStaple>(PdStaple_1Staple);
    m_model->Set<DtGutter>(2);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 2u);
    const std::uint64_t firstCount = m_model->GetUndoHistory().front().changedCount;
    const std::uint64_t secondCount = Newest().changedCount;
    // The first entry was made by the staple change and keeps the record from before it, which
    // yields the default without spelling out its value.
    const unsigned stapleDefault = m_model->GetUndoHistory().front().coreData.Member<DtStaple>().Val();
    ASSERT_NE(stapleDefault, static_cast<unsigned>(PdStaple_1Staple));

    m_notifications.clear();
    m_model->Set<DtStapler>(PdStapler_None);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 3u);
    auto entry = m_model->GetUndoHistory().begin();
    EXPECT_EQ(entry->changedCount, firstCount) << "nothing to adapt in the first snapshot";
    ++entry;
    // This snapshot was taken just before the gutter change, when one staple was set. Removing the
    // stapler sets it back, so its count must grow by at least one.
    EXPECT_EQ(entry->coreData.Member<DtStaple>().Val(), stapleDefault);
    EXPECT_GT(entry->changedCount, secondCount);
    ++entry;
    EXPECT_TRUE(entry->trait == m_model->GetInstallableOptions().Member<DtStapler>());
    // The entry of the option change is adapted too: its snapshot does not keep the staple that
    // was set when the call began.
    EXPECT_EQ(entry->coreData.Member<DtStaple>().Val(), stapleDefault);
    EXPECT_EQ(Member<DtStaple>().Val(), stapleDefault);
    ASSERT_FALSE(m_notifications.empty());
    EXPECT_EQ(m_notifications.back().flags, 4096);
    EXPECT_TRUE(m_model->GetInstallableOptions().Member<DtStapler>() == PdStapler_None);
    // Emptied but still in use, the same condition that Clear leaves behind.
    EXPECT_FALSE(m_model->GetTraitsToUpdateWithinCallToSet().IsNotYetUsed());
    EXPECT_EQ(List(PdAppModel::ChangedTraits), "") << "the full refresh empties the record of the change";
}

TEST_F(SetOperationTest, OptionChangeForTheWholeHistoryLeavesTheHistoryAlone)
{
    InstallStapler();
    m_model->Set<DtStaple>(PdStaple_1Staple);
    m_model->Set<DtGutter>(2);
    // Taken by value, since the comparison below needs the history as it stood before the option
    // change.
    const std::list<PdAppModel::UpdateData> before = m_model->GetUndoHistory();
    m_model->Set<DtStapler>(PdStapler_None, ApplyToHistory);
    ASSERT_EQ(m_model->GetUndoHistory().size(), before.size());
    auto was = before.begin();
    // The snapshots must match byte for byte, so the second one still holds one staple although
    // the stapler is gone. With the recorded flag, as in the case above, it would have been set
    // back.
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        EXPECT_TRUE(entry.trait == was->trait);
        EXPECT_EQ(entry.changedCount, was->changedCount);
        EXPECT_EQ(std::memcmp(entry.coreData.GetImage(), was->coreData.GetImage(), sizeof(PdCoreData)), 0);
        ++was;
    }
    EXPECT_EQ(m_notifications.back().flags, 4096);
}

// An option change with flag 1 runs at depth 0: its count is added, its features are not.
TEST_F(SetOperationTest, FollowUpOptionChangeAddsTheCountOnly)
{
    m_model->Set<DtGutter>(2);
    const std::uint64_t count = Newest().changedCount;
    m_model->Set<DtStapler>(PdStapler_ZV_207, AddToLast);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    ASSERT_FALSE(m_notifications.back().changed.empty());
    // If the delivery lists n features, the gutter's entry grows by n and stays the only entry.
    EXPECT_EQ(Newest().changedCount, count + m_notifications.back().changed.size());
    EXPECT_TRUE(Newest().changedList.empty());
}

// A setting's change is recorded whatever flag it comes with.
TEST_F(SetOperationTest, ApplicationSettingIgnoresTheFlag)
{
    // Each flag gets a new model and an empty log, so one entry and one delivery are exact
    // figures. Even ApplyToHistory makes an entry here, which it does not do for the gutter.
    for (auto flag : {Recorded, AddToLast, ApplyToHistory}) {
        m_model = std::make_unique<PdAppModel>();
        m_notifications.clear();
        m_model->Set<DtMeasureUnit>(1, flag);
        EXPECT_EQ(m_model->GetCurrentMeasureUnit().Val(), 1u) << flag;
        ASSERT_EQ(m_model->GetUndoHistory().size(), 1u) << flag;
        EXPECT_TRUE(Newest().trait == m_model->GetCurrentMeasureUnit()) << flag;
        EXPECT_EQ(Newest().changedCount, 1u) << flag;
        ASSERT_EQ(m_notifications.size(), 1u) << flag;
        ASSERT_EQ(m_notifications[0].changed.size(), 1u) << flag;
        EXPECT_TRUE(m_notifications[0].changed.front() == m_model->GetCurrentMeasureUnit()) << flag;
        EXPECT_EQ(m_model->GetSetDepth(), 0u);
    }
}

// Every row of the settings list reaches its own setting, through Set and through its setter.
TEST_F(SetOperationTest, EverySettingReachesItsOwnSetter)
{
    std::size_t settings = 0;
// The included list expands these macros once per row, so a row added there is tested here too and
// only the totals of 19 need to follow. The value 1 must arrive in the setting of that very name,
// and that setting must head the delivery.
#define PD_APP_SETTING(Name, Kind, N)                                                          \
    ++settings;                                                                                \
    m_model->Set<Dt##Name>(1, AddToLast);                                                      \
    EXPECT_EQ(PdMember<Dt##Name>(*m_model).Val(), 1u) << #Name;                                \
    EXPECT_TRUE(m_notifications.back().changed.front() == PdMember<Dt##Name>(*m_model)) << #Name;
// Kind is pasted onto the macro's name, so E8 rows take the path of the plain settings and T rows
// the text path. A row of a further kind does not compile until it has a macro of its own.
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_HOST_SETTING_##Kind(Name)
#define PD_APP_HOST_SETTING_E8(Name) PD_APP_SETTING(Name, E8, 0)
// Text goes in through the named setter and is cut to the size of its type less one byte for the
// terminator: a type of 8 bytes would keep the first 7 characters.
#define PD_APP_HOST_SETTING_T(Name)                                                            \
    ++settings;                                                                                \
    m_model->Set##Name("value-" #Name);                                                        \
    EXPECT_STREQ(PdMember<Dt##Name>(*m_model).Val(), std::string("value-" #Name).substr(0, sizeof(Dt##Name) - 1).c_str()) \
        << #Name;                                                                              \
    EXPECT_TRUE(m_notifications.back().changed.front() == PdMember<Dt##Name>(*m_model)) << #Name;
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING_T
#undef PD_APP_HOST_SETTING_E8
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
    EXPECT_EQ(settings, 19u);
    EXPECT_EQ(m_notifications.size(), 19u);
}

// Every group Set takes goes through it; with every slot invalid each makes the entry of its
// leading feature and a delivery, and changes nothing.
template <class... MV>
void ExpectEveryGroupNamesItsChange(PdAppModel& model, const std::vector<Notification>& notifications,
                                    PdValueSetTypeList<MV...>)
{
    // The tag carries only a type, which lets one lambda be called for each type in the list. For
    // a profile reset the if constexpr branch is not even instantiated.
    auto request = [&](auto tag) {
        using Group = typename decltype(tag)::Trait_t;
        if constexpr (!pd_set_detail::sc_isProfileReset<Group>) {
            Group values = ZeroGroup<Group>(std::make_index_sequence<Group::sc_slotCount>{});
            // With all slots switched off the zeros cannot reach the record. What remains to be
            // seen is one delivery and an entry named after slot 0.
            PdForEachSlot<Group>([&](auto slot) { PdSetMultiValueMemberValidity<decltype(slot)::value>(values, false); });
            const PdCoreData before = model.GetCoreData();
            // Read before the call, because the model's deliveries land in this same vector.
            const std::size_t delivered = notifications.size();
            model.Set(PdAppModel::AutoUndoRecord, values);
            EXPECT_EQ(std::memcmp(before.GetImage(), model.GetCoreData().GetImage(), sizeof(PdCoreData)), 0);
            EXPECT_EQ(notifications.size(), delivered + 1);
            EXPECT_TRUE(model.GetUndoHistory().back().trait ==
                        model.GetCoreData().template Member<typename Group::template Trait_t<0>>());
        }
    };
    (request(PdTraitTag<MV>{}), ...);
}

TEST_F(SetOperationTest, EveryCatalogueGroupGoesThroughSet)
{
    ExpectEveryGroupNamesItsChange(*m_model, m_notifications, PdGroupValueSets_t{});
    ExpectEveryGroupNamesItsChange(*m_model, m_notifications, PdTrayMediaValueSets_t{});
    EXPECT_EQ(m_notifications.size(), 96u);
}

// On the engine: trying a colour mode whose rules move many features and going back to the first
// value gives back the record as it was, and the listeners hear of every feature that moved back.
TEST_F(SetOperationTest, TryingAValueAndGoingBackRestoresTheWholeRecordOnTheEngine)
{
    const PdCoreData before = Record();
    const unsigned char original = Member<DtColorMode>().Val();
    ASSERT_NE(original, 2u);
    m_model->Set<DtColorMode>(2);
    Traits moved = m_notifications.back().changed;
    // A delivery can repeat a feature, and unique drops only equal neighbours, so the list is
    // sorted first. After both steps two deliveries can be compared whatever their order and
    // repeats.
    moved.sort();
    moved.unique();
    ASSERT_GE(moved.size(), 3u) << "the colour mode's rules make other features follow";
    // The same feature is set again, so the first change is undone before the new value is
    // applied, and its entry is reused: the history stays at one.
    m_model->Set<DtColorMode>(original);
    EXPECT_TRUE(RecordIs(before));
    Traits movedBack = m_notifications.back().changed;
    movedBack.sort();
    movedBack.unique();
    EXPECT_TRUE(movedBack == moved);
    EXPECT_EQ(m_model->GetUndoHistory().size(), 1u);

    // Without the undo the engine alone does not find the way back.
    m_model = std::make_unique<PdAppModel>();
    m_model->Set<DtColorMode>(2);
    // AddToLast does no undo, so features moved by the value 2 stay moved and the record differs,
    // although the colour mode was asked back to its first value.
    m_model->Set<DtColorMode>(original, AddToLast);
    EXPECT_FALSE(RecordIs(before));
}
