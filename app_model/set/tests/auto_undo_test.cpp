/*
 * Checks the automatic undo: when the same feature is changed twice in a row, what the first
 * change made follow is set back before the second takes effect. Most tests first run a whole
 * change through a scripted cascade, which leaves a history entry with a snapshot and a count.
 * They then either run a second change and read the notifications, the call state and the history,
 * or call BeforeSet directly to see the restore before any cascade covers it. Some edit the record
 * behind the model's back in between, so that it differs from the snapshot in a chosen way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app_model/set/tests/set_test_support.h"

namespace {

constexpr auto Recorded = PdAppModel::AutoUndoRecord;
constexpr auto AddToLast = PdAppModel::AutoUndoAddToLast;

// The change of A (gutter) makes B (creep) follow in the scripted cascade; C (zoom) is a feature of
// its own.
class AutoUndoTest : public SetTestBase {
protected:
    // The values used must be allowed under the fresh model's installed options, and A and B must
    // start at 0, because the tests take 0 as the value a restore leads back to.
    void SetUp() override
    {
        for (int value : {0, 1, 2, 6})
            ASSERT_FALSE(IsConstrainedToInstallableOptions<DtGutter>(value, m_model->GetInstallableOptions()));
        ASSERT_FALSE(IsConstrainedToInstallableOptions<DtZoom>(7, m_model->GetInstallableOptions()));
        ASSERT_EQ(Member<DtGutter>().Val(), 0);
        ASSERT_EQ(Member<DtCreep>().Val(), 0);
    }

public:
    // B := 5 whenever A is not 0.
    void CreepFollowsAnyGutter()
    {
        // The rule never puts B back to 0, so a B that returns from 5 to 0 shows the restore at
        // work and not the cascade.
        m_cascade.rules = [](PdCoreData& record) {
            if (record.Member<DtGutter>().Val() != 0)
                record.Member<DtCreep>().SetVal(5);
        };
    }
    // B := 5 only for A = 1.
    void CreepFollowsGutterOne()
    {
        // Going from A = 1 to A = 2, this rule leaves B wherever the restore put it, whereas the
        // rule above sets it to 5 again.
        m_cascade.rules = [](PdCoreData& record) {
            if (record.Member<DtGutter>().Val() == 1)
                record.Member<DtCreep>().SetVal(5);
        };
    }

protected:
    std::string Names(const Traits& traits)
    {
        std::string names;
        // One letter for each reference, in list order and with duplicates kept, so one string
        // comparison checks features, order and count together; a feature other than the three
        // shows as "?".
        for (const PdDataTraitReference& trait : traits)
            names += trait == Member<DtGutter>() ? "A" : trait == Member<DtCreep>() ? "B" : trait == Member<DtZoom>() ? "C" : "?";
        return names;
    }

    // Puts `bytes` at the start of the feature's member in `record`, leaving the rest.
    template <class Dt>
    static void WriteBytes(PdCoreData& record, const char* bytes, std::size_t count)
    {
        // Writing to the image goes past Set: no history entry, no count and no notification. The
        // caller must keep `count` within the member, as nothing here checks it.
        std::memcpy(record.GetImage() + PdCoreDataMemberOf<Dt>::offset, bytes, count);
    }
    template <class Dt>
    static bool SameMemberBytes(const PdCoreData& a, const PdCoreData& b)
    {
        const std::size_t offset = PdCoreDataMemberOf<Dt>::offset;
        // Compares all bytes of the member, also those behind a text's terminator, which the
        // undo's own equality ignores.
        return std::memcmp(a.GetImage() + offset, b.GetImage() + offset, sizeof(Dt)) == 0;
    }
};

}  // namespace

TEST_F(AutoUndoTest, FirstRecordedChangeMakesOneEntryAndRestoresNothing)
{
    PdAppModel::UndoDataFunctors_t restores;
    // The list starts with C in it so that both clearing and replacing it would show.
    Traits reverted{Member<DtZoom>()};
    const PdCoreData before = Record();
    EXPECT_FALSE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, &reverted));
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(Names(reverted), "C") << "no entry of this feature: the reverted list is left alone";
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_TRUE(Newest().trait == Member<DtGutter>());
    EXPECT_EQ(Newest().changedCount, 0u);
    EXPECT_EQ(Newest().flag, Recorded);
    EXPECT_TRUE(Newest().changedList.empty());
    // With nothing restored, the snapshot is the record exactly as it was before the call.
    EXPECT_EQ(std::memcmp(Newest().coreData.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);

    Traits changed{Member<DtGutter>(), Member<DtCreep>()};
    // AfterSet takes the count from the list's length, 2 here; the record itself was not changed.
    m_model->AfterSet(Recorded, Member<DtGutter>(), changed);
    EXPECT_EQ(Newest().changedCount, 2u);
}

// Only the newest entry can be undone. When A is changed the second time the newest entry is C's,
// so A gets a further entry instead of replacing its first, and the history reads A, C, A.
TEST_F(AutoUndoTest, AnotherFeatureInBetweenRestoresNothing)
{
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    Scripted<DtZoom>(7);
    Scripted<DtGutter>(2);
    EXPECT_EQ(Member<DtCreep>().Val(), 5);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 3u);
    const PdDataTrait* traits[] = {&Member<DtGutter>(), &Member<DtZoom>(), &Member<DtGutter>()};
    std::size_t i = 0;
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory())
        EXPECT_EQ(entry.trait.Get(), traits[i++]);
    EXPECT_FALSE(m_model->GetTraitsToUpdateWithinCallToSet().IsTraitToBeSet(Member<DtGutter>()).IsSet(PdAppModel::UndoInCall));
}

// A change that touched only its own feature (count 1) leaves nothing to restore; the entry is
// replaced all the same, and what top-level follow-ups changed after it is handed on.
TEST_F(AutoUndoTest, CountOneRestoresNothingAndHandsOnTheFollowUps)
{
    Scripted<DtGutter>(0);  // the current value: nothing changes, count 0
    Scripted<DtZoom>(7, AddToLast);
    // 0 from the change of A plus 1 from the follow-up C. The 1 also shows that C was not 7
    // before, so it now differs from the snapshot.
    ASSERT_EQ(Newest().changedCount, 1u);
    ASSERT_EQ(Names(Newest().changedList), "C");

    PdAppModel::UndoDataFunctors_t restores;
    // B is put in beforehand to show that the entry's follow-up list replaces the contents and is
    // not appended to them.
    Traits reverted{Member<DtCreep>()};
    EXPECT_FALSE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, &reverted));
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(Member<DtZoom>().Val(), 7u) << "count 1: nothing is compared";
    EXPECT_EQ(Names(reverted), "C");
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_EQ(Newest().changedCount, 0u);
    EXPECT_TRUE(Newest().changedList.empty());
}

// Through Set the reverted follow-ups are filed as follow-ups of the new change.
TEST_F(AutoUndoTest, RevertedFollowUpsBecomeFollowUpsOfTheNewChange)
{
    Scripted<DtGutter>(0);
    Scripted<DtZoom>(7, AddToLast);
    Scripted<DtGutter>(2);
    // The third change cleared the call state, so C can be here only through the reverted list and
    // not from its own earlier call.
    EXPECT_EQ(Names(*m_model->GetTraitsOfCurrentCallToSet(PdAppModel::FollowUpTraits)), "C");
    EXPECT_EQ(Names(*m_model->GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits)), "A");
}

TEST_F(AutoUndoTest, CountTwoRestoresEveryDifferingFeatureWithItsRecord)
{
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    ASSERT_EQ(Newest().changedCount, 2u);

    PdAppModel::UndoDataFunctors_t restores;
    // C is put in so that the replacement by an empty list can be seen.
    Traits reverted{Member<DtZoom>()};
    EXPECT_TRUE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, &reverted));
    EXPECT_EQ(Member<DtGutter>().Val(), 0);
    EXPECT_EQ(Member<DtCreep>().Val(), 0);
    EXPECT_TRUE(reverted.empty()) << "replaced by the entry's empty list";
    Traits restored;
    PdAppModel::Convert(restored, restores);
    EXPECT_EQ(Names(restored), "AB") << "record order";

    // Each record holds its feature's value from before the restore.
    PdCoreData probe = Record();
    probe.Member<DtGutter>().SetVal(1);
    probe.Member<DtCreep>().SetVal(5);
    for (const auto& restore : restores)
        EXPECT_TRUE(restore->IsEqual(probe));
    for (const auto& restore : restores)
        EXPECT_FALSE(restore->IsEqual(Record()));

    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_EQ(Newest().changedCount, 0u);
    EXPECT_EQ(Newest().coreData.Member<DtCreep>().Val(), 0) << "the new snapshot holds the restored values";
}

// The second change of A: B is set back first; whether B is reported depends on where the new
// cascade leaves it.
TEST_F(AutoUndoTest, RestoredFeatureIsReportedOnlyWhenItEndsElsewhere)
{
    struct Case {
        void (AutoUndoTest::*rules)();
        int creepAfter;
        const char* notified;
    };
    // In both cases the first change leaves A = 1, B = 5 and the second starts by restoring 0, 0.
    // Under the first rule B ends at 5 again, the value its restore record kept, so it is dropped
    // from the changes. Under the second it stays at 0, differs from 5 and is reported after A.
    const Case cases[] = {
        {&AutoUndoTest::CreepFollowsAnyGutter, 5, "A"},
        {&AutoUndoTest::CreepFollowsGutterOne, 0, "AB"},
    };
    for (const Case& c : cases) {
        // A new model gives each case an empty history and fresh values; otherwise the second case
        // would begin by undoing the first one's change.
        m_model = std::make_unique<PdAppModel>();
        m_notifications.clear();
        (this->*c.rules)();
        Scripted<DtGutter>(1);
        Scripted<DtGutter>(2);
        EXPECT_EQ(Member<DtCreep>().Val(), c.creepAfter);
        ASSERT_EQ(m_notifications.size(), 2u);
        EXPECT_EQ(Names(m_notifications.back().changed), c.notified);
        EXPECT_EQ(Names(*m_model->GetTraitsOfCurrentCallToSet(PdAppModel::ChangedTraits)), c.notified);
        ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
        // The count is taken after the net change is worked out, so it equals the number of
        // features notified: 1, then 2.
        EXPECT_EQ(Newest().changedCount, std::string(c.notified).size());
        EXPECT_EQ(Newest().coreData.Member<DtGutter>().Val(), 0) << "snapshot after the restore";
    }
}

TEST_F(AutoUndoTest, CountTwoWithAnEqualRecordRestoresNothingButReplacesTheEntry)
{
    CreepFollowsAnyGutter();
    Scripted<DtZoom>(7);
    Scripted<DtGutter>(1);
    // Puts the record back by assignment, so the entry still has its count of 2 and the comparison
    // runs but finds no difference.
    Record() = Newest().coreData;

    PdAppModel::UndoDataFunctors_t restores;
    EXPECT_FALSE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr));
    EXPECT_TRUE(restores.empty());
    // C's entry and the new one of A, which took the place of A's earlier entry.
    ASSERT_EQ(m_model->GetUndoHistory().size(), 2u);
    EXPECT_EQ(Newest().changedCount, 0u);
    EXPECT_TRUE(Newest().trait == Member<DtGutter>());
}

// Texts count up to their terminator, byte arrays to their last byte; a restore copies the whole
// member.
TEST_F(AutoUndoTest, EqualityFollowsTheStorageKindAndRestoresCopyWholeMembers)
{
    CreepFollowsAnyGutter();
    // Written before the change so that the snapshot holds "zz" behind the terminator, while the
    // record gets "yy" afterwards.
    WriteBytes<DtPIComment>(Record(), "abc\0zz", 6);
    Scripted<DtGutter>(1);
    WriteBytes<DtPIComment>(Record(), "abc\0yy", 6);
    PdAppModel::UndoDataFunctors_t restores;
    m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr);
    Traits restored;
    PdAppModel::Convert(restored, restores);
    EXPECT_EQ(Names(restored), "AB") << "texts equal up to their terminator are not restored";
    // Offset 4 is the first byte behind the terminator; it would be 'z' again had the member been
    // copied back.
    EXPECT_EQ(Record().GetImage()[PdCoreDataMemberOf<DtPIComment>::offset + 4], 'y');

    // A text differing before its terminator, and a byte array differing in its last byte.
    Scripted<DtGutter>(1);
    // A copy, because BeforeSet replaces the newest entry and its snapshot with it.
    const PdCoreData snapshot = Newest().coreData;
    WriteBytes<DtPIComment>(Record(), "abd\0yy", 6);
    // Flipping one bit makes the last byte differ whatever it held.
    Record().GetImage()[PdCoreDataMemberOf<DtChapterPages>::offset + sizeof(DtChapterPages) - 1] ^= 1;
    // BeforeSet appends to the restore list, so the records of the first round have to go before
    // the count below.
    restores.clear();
    EXPECT_TRUE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr));
    PdAppModel::Convert(restored, restores);
    // A, B, the text and the byte array.
    ASSERT_EQ(restored.size(), 4u);
    EXPECT_TRUE(SameMemberBytes<DtPIComment>(Record(), snapshot)) << "every byte, after the terminator too";
    EXPECT_TRUE(SameMemberBytes<DtChapterPages>(Record(), snapshot));
}

TEST_F(AutoUndoTest, VersionWordAndFavouritesHeaderAreNeitherComparedNorRestored)
{
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    // Makes all features equal to the snapshot, so only the version word and the favourites header
    // set next can differ.
    Record() = Newest().coreData;
    Record().SetVersion(Record().GetVersion() + 1);
    Record().GetFavoriteSettingsData().SetIndex(9);
    Record().GetFavoriteSettingsData().SetNameChecksum(0xdeadbeef);
    const PdCoreData before = Record();

    PdAppModel::UndoDataFunctors_t restores;
    EXPECT_FALSE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr));
    // The first 9 bytes lie in front of the features the undo walks.
    EXPECT_EQ(std::memcmp(Record().GetImage(), before.GetImage(), 9), 0);

    // This time A and B really are restored, and the header values must survive that as well.
    Scripted<DtGutter>(1);
    Record().SetVersion(7);
    EXPECT_TRUE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr));
    EXPECT_EQ(Record().GetVersion(), 7u);
    EXPECT_EQ(Record().GetFavoriteSettingsData().GetIndex(), 9u);
    EXPECT_EQ(Record().GetFavoriteSettingsData().GetNameChecksum(), 0xdeadbeefu);
}

TEST_F(AutoUndoTest, ConvertReplacesTheListWithTheRestoredFeatures)
{
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    PdAppModel::UndoDataFunctors_t restores;
    m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr);
    // Two entries of C that must be gone afterwards, even when there are no restore records at
    // all.
    Traits out{Member<DtZoom>(), Member<DtZoom>()};
    PdAppModel::Convert(out, restores);
    EXPECT_EQ(Names(out), "AB");
    PdAppModel::Convert(out, PdAppModel::UndoDataFunctors_t());
    EXPECT_TRUE(out.empty());
}

// Changes made while another change notifies never start an entry of their own: the count grows,
// the follow-up list does not.
TEST_F(AutoUndoTest, NestedChangesAddTheirCountOnly)
{
    bool nested = false;
    m_listener = [&](const Notification&) {
        if (nested)
            return;
        // Set before the nested change, since that change notifies this same listener and would
        // otherwise start another one without end.
        nested = true;
        Scripted<DtZoom>(7, Recorded);
        // The nested Set has closed by now, so only the outer one still counts.
        EXPECT_EQ(m_model->GetSetDepth(), 1u);
    };
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    ASSERT_TRUE(nested);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    EXPECT_TRUE(Newest().trait == Member<DtGutter>());
    EXPECT_EQ(Newest().changedCount, 3u) << "2 of its own, 1 of the nested change";
    EXPECT_TRUE(Newest().changedList.empty());
    ASSERT_EQ(m_notifications.size(), 2u);
    EXPECT_EQ(m_notifications[1].depth, 2u);
}

// At depth 2 even a recorded change of the newest entry's feature, with count 2, leaves the history
// and the reverted list alone.
TEST_F(AutoUndoTest, DirectCallsAtDepthTwoChangeNothingButTheCount)
{
    bool checked = false;
    m_listener = [&](const Notification& notification) {
        // The first notification, at depth 1, starts a change of C; that change's own notification
        // arrives at depth 2 and runs the direct calls below.
        if (notification.depth == 1 && !checked) {
            Scripted<DtZoom>(7);
            return;
        }
        if (notification.depth != 2 || checked)
            return;
        checked = true;
        // With A's entry the newest and a count of at least 2, a top-level call would restore;
        // only the depth prevents it here.
        ASSERT_GE(Newest().changedCount, 2u);
        const PdCoreData before = Record();
        PdAppModel::UndoDataFunctors_t restores;
        Traits reverted{Member<DtCreep>()};
        EXPECT_FALSE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, &reverted));
        EXPECT_TRUE(restores.empty());
        EXPECT_EQ(m_model->GetUndoHistory().size(), 1u);
        EXPECT_EQ(Names(reverted), "B");
        EXPECT_EQ(std::memcmp(Record().GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
        const std::uint64_t count = Newest().changedCount;
        m_model->AfterSet(Recorded, Member<DtGutter>(), Traits{Member<DtCreep>(), Member<DtZoom>()});
        EXPECT_EQ(Newest().changedCount, count + 2);
        EXPECT_TRUE(Newest().changedList.empty());
    };
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    // The expectations sit in the listener, so the test would pass without running them if no
    // notification came at depth 2.
    EXPECT_TRUE(checked);
}

TEST_F(AutoUndoTest, TopLevelFollowUpAddsCountAndFeatures)
{
    Scripted<DtZoom>(7, AddToLast);
    EXPECT_TRUE(m_model->GetUndoHistory().empty()) << "nothing to add to";
    Scripted<DtGutter>(1);
    // 8 and not 7, because C is already 7 and an unchanged value would add nothing to the count.
    Scripted<DtZoom>(8, AddToLast);
    Scripted<DtCreep>(3, AddToLast);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 1u);
    // 1 for A, which no rule makes B follow here, and 1 for each of the two follow-ups; the list
    // names them in the order of the calls.
    EXPECT_EQ(Newest().changedCount, 3u);
    EXPECT_EQ(Names(Newest().changedList), "CB");
}

// One walk over the record: when every feature differs from the snapshot, each of the 513 is
// restored once, in record order, and the record's features end as the snapshot's, byte for byte.
TEST_F(AutoUndoTest, RestoreWalksEveryFeatureOfTheRecord)
{
    static_assert(PdCoreDataFeatures_t::sc_count == 513, "the record has 513 features");
    CreepFollowsAnyGutter();
    Scripted<DtGutter>(1);
    // Copied before BeforeSet replaces the entry it belongs to.
    const PdCoreData snapshot = Newest().coreData;
    // No zero byte anywhere: every number differs, and no text is terminated, so none is equal.
    std::memset(Record().GetImage() + 9, 0x5a, sizeof(PdCoreData) - 9);

    PdAppModel::UndoDataFunctors_t restores;
    EXPECT_TRUE(m_model->BeforeSet(Recorded, Member<DtGutter>(), restores, nullptr));
    ASSERT_EQ(restores.size(), 513u);
    Traits restored;
    PdAppModel::Convert(restored, restores);
    EXPECT_TRUE(restored.front() == Member<DtPageSize>());
    EXPECT_TRUE(restored.back() == Member<DtCoreDataLoadedFromPdUi>());
    EXPECT_TRUE(std::is_sorted(restored.begin(), restored.end()));
    // Compares everything behind the 9 header bytes in one go, so a byte the walk missed would
    // still hold the fill value.
    EXPECT_EQ(std::memcmp(Record().GetImage() + 9, snapshot.GetImage() + 9, sizeof(PdCoreData) - 9), 0);
}
