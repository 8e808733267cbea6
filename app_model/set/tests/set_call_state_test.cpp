/*
 * Checks how a model records what one call to Set asked for and caused: three lists of features
 * (requested, changed, follow-ups) and an undo mark. The first case asks a fresh model; the others
 * fill a bare state through Add and read it back through GetTraits, IsTraitToBeSet and
 * IsThereAtLeastOneNonReactiveConstraint. The fixture turns lists into short strings of letters,
 * so that order and repeats can be compared. No case runs a Set or its rules, so the lists passed
 * in are made up and need not fit a real change.
 */
#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using State = PdAppModel::TraitsToUpdateWithinCallToSet;
using Traits = std::list<PdDataTraitReference>;
using Flags = PdAppModel::TraitToBeSet_t;

constexpr auto Record = PdAppModel::AutoUndoRecord;
constexpr auto AddToLast = PdAppModel::AutoUndoAddToLast;
constexpr auto ApplyToHistory = PdAppModel::AutoUndoApplyToHistory;

// Four features of one record, named A to D in the cases.
class SetCallStateTest : public ::testing::Test {
protected:
    const PdDataTrait& A() const { return m_record.Member<DtPageSize>(); }
    const PdDataTrait& B() const { return m_record.Member<DtOrientation>(); }
    const PdDataTrait& C() const { return m_record.Member<DtNumCopies>(); }
    const PdDataTrait& D() const { return m_record.Member<DtPageSizeName>(); }

    // Each list element adds one letter, so order and repeats survive. A feature outside the four
    // gives "?", and a stray entry spoils the comparison instead of going unseen.
    std::string Names(const Traits& traits) const
    {
        std::string names;
        for (const PdDataTraitReference& trait : traits)
            names += trait == A() ? "A" : trait == B() ? "B" : trait == C() ? "C" : trait == D() ? "D" : "?";
        return names;
    }
    // An absent list reads "null" and an empty one "", which keeps a state that was never used
    // apart from one that was cleared.
    std::string List(const State& state, PdAppModel::GetTraitsOfCurrentCallToSet_e which) const
    {
        const std::optional<Traits> traits = state.GetTraits(which);
        return traits ? Names(*traits) : "null";
    }

    // A() to D() return references into this record, so it must outlive their use in a case.
    PdCoreData m_record;
};

}  // namespace

TEST(SetCallState, BeforeAnyCallNothingIsSetAndNoListExists)
{
    const auto model = std::make_unique<PdAppModel>();
    const std::pair<bool, PdAppModel::AutoUndoFlag_e> inSet = model->IsInSet();
    EXPECT_FALSE(inSet.first);
    EXPECT_EQ(inSet.second, PdAppModel::AutoUndoRecord);
    EXPECT_FALSE(model->IsInTopLevelSet());
    EXPECT_TRUE(model->GetTraitsToUpdateWithinCallToSet().IsNotYetUsed());
    EXPECT_EQ(model->IsTraitToBeSet(model->GetCoreData().Member<DtPageSize>()), Flags());
    // Without a call the optional is empty for each number tried, -1 included: no list is handed
    // out, not even an empty one.
    for (int which : {0, 1, 2, 3, -1})
        EXPECT_FALSE(model->GetTraitsOfCurrentCallToSet(static_cast<PdAppModel::GetTraitsOfCurrentCallToSet_e>(which)))
            << which;
    EXPECT_FALSE(model->IsThereAtLeastOneNonReactiveConstraint());
}

// Where one call's lists are filed, by flag and depth: requested, changed, follow-ups.
TEST_F(SetCallStateTest, AddFilesTheListsByFlagAndDepth)
{
    struct Case {
        PdAppModel::AutoUndoFlag_e flag;
        bool topLevel;
        const char* requested;
        const char* changed;
        const char* followUps;
    };
    // The request has a list of its own only at top level with a flag other than AddToLast. In the
    // other four rows it goes to the follow-ups, ahead of those passed in: A before C gives "AC".
    // The changed features are filed alike in all six.
    const Case cases[] = {
        {Record, true, "A", "AB", "C"},
        {ApplyToHistory, true, "A", "AB", "C"},
        {AddToLast, true, "", "AB", "AC"},
        {Record, false, "", "AB", "AC"},
        {ApplyToHistory, false, "", "AB", "AC"},
        {AddToLast, false, "", "AB", "AC"},
    };
    for (const Case& c : cases) {
        State state;
        state.Add(c.flag, c.topLevel, Traits{A()}, Traits{A(), B()}, Traits{C()});
        EXPECT_FALSE(state.IsNotYetUsed());
        EXPECT_EQ(List(state, PdAppModel::RequestedTraits), c.requested) << c.flag << c.topLevel;
        EXPECT_EQ(List(state, PdAppModel::ChangedTraits), c.changed) << c.flag << c.topLevel;
        EXPECT_EQ(List(state, PdAppModel::FollowUpTraits), c.followUps) << c.flag << c.topLevel;
        // The state is in use here, so the missing list is due to the number 3 alone, which
        // selects none of the three.
        EXPECT_FALSE(state.GetTraits(static_cast<PdAppModel::GetTraitsOfCurrentCallToSet_e>(3)));
    }
}

TEST_F(SetCallStateTest, LaterCallsAppendInOrderKeepingDuplicates)
{
    State state;
    state.Add(Record, true, Traits{A()}, Traits{A(), B()}, Traits{});
    state.Add(Record, false, Traits{B()}, Traits{B(), A()}, Traits{D()});
    state.Add(ApplyToHistory, true, Traits{C()}, Traits{C()}, Traits{});
    // B came in below top level, so it is missing here and heads the follow-ups, before D. The
    // changed lists join as AB, BA and C.
    EXPECT_EQ(List(state, PdAppModel::RequestedTraits), "AC");
    EXPECT_EQ(List(state, PdAppModel::ChangedTraits), "ABBAC");
    EXPECT_EQ(List(state, PdAppModel::FollowUpTraits), "BD");
}

// The answer for each feature: a first state where A was requested and also followed up, B changed,
// C only followed up and D untouched; the undo flag adds UndoInCall only where something is given.
TEST_F(SetCallStateTest, IsTraitToBeSetAnswersByList)
{
    State state;
    state.Add(Record, true, Traits{A()}, Traits{A(), B()}, Traits{});
    // AddToLast files A and C as follow-ups even at top level. A now stands in all three lists, B
    // only among the changed and C only among the follow-ups.
    state.Add(AddToLast, true, Traits{A(), C()}, Traits{}, Traits{});
    struct Case {
        const PdDataTrait& feature;
        bool undoInCall;
        unsigned int expected;
    };
    // Being a follow-up counts only on top of requested or changed: A gets the extra bit, while C,
    // which has nothing else, gets 0 and no undo bit either. gc_invalidDataTrait is in no list and
    // gets 0 as well.
    const Case cases[] = {
        {A(), false, PdAppModel::TraitRequested | PdAppModel::TraitFollowUp},
        {A(), true, PdAppModel::TraitRequested | PdAppModel::TraitFollowUp | PdAppModel::UndoInCall},
        {B(), false, PdAppModel::TraitChanged},
        {B(), true, PdAppModel::TraitChanged | PdAppModel::UndoInCall},
        {C(), false, 0},
        {C(), true, 0},
        {D(), true, 0},
        {gc_invalidDataTrait, true, 0},
    };
    for (const Case& c : cases) {
        // The undo mark can be switched back and forth without touching the lists, so one state
        // serves all rows.
        state.SetUndoInCall(c.undoInCall);
        EXPECT_EQ(state.IsTraitToBeSet(c.feature).Get(), c.expected) << Names(Traits{c.feature}) << c.undoInCall;
    }
}

// A requested feature that the cascade also lists as changed answers Requested, never both.
TEST_F(SetCallStateTest, RequestedWinsOverChanged)
{
    State state;
    state.Add(Record, true, Traits{A()}, Traits{A()}, Traits{});
    EXPECT_EQ(state.IsTraitToBeSet(A()), Flags(PdAppModel::TraitRequested));
}

TEST_F(SetCallStateTest, NonReactiveConstraintIsAChangeInNeitherOtherList)
{
    struct Case {
        Traits requested;
        Traits changed;
        Traits followUps;
        bool expected;
    };
    // In the first row B is such a change; in the third it is also a follow-up and no longer
    // counts. The last row has B first, which is excused, and A second, which is not, so the
    // search must go on past the first changed feature.
    const Case cases[] = {
        {Traits{A()}, Traits{A(), B()}, Traits{}, true},
        {Traits{A()}, Traits{A()}, Traits{}, false},
        {Traits{A()}, Traits{A(), B()}, Traits{B()}, false},
        {Traits{A()}, Traits{}, Traits{}, false},
        {Traits{}, Traits{B(), A()}, Traits{B()}, true},
    };
    for (const Case& c : cases) {
        State state;
        EXPECT_FALSE(state.IsThereAtLeastOneNonReactiveConstraint());
        state.Add(Record, true, c.requested, c.changed, c.followUps);
        EXPECT_EQ(state.IsThereAtLeastOneNonReactiveConstraint(), c.expected)
            << Names(c.requested) << "/" << Names(c.changed) << "/" << Names(c.followUps);
    }
}

TEST_F(SetCallStateTest, ClearLeavesAUsedEmptyState)
{
    State state;
    state.Add(Record, true, Traits{A()}, Traits{A(), B()}, Traits{C()});
    state.SetUndoInCall(true);
    state.Clear();
    // Being used is not taken back by Clear. The lists go on existing without content, so List
    // gives "" and not "null", and the undo mark is dropped with them.
    EXPECT_FALSE(state.IsNotYetUsed());
    EXPECT_FALSE(state.IsUndoInCall());
    for (auto which : {PdAppModel::RequestedTraits, PdAppModel::ChangedTraits, PdAppModel::FollowUpTraits})
        EXPECT_EQ(List(state, which), "") << which;
    EXPECT_EQ(state.IsTraitToBeSet(A()), Flags());
    EXPECT_EQ(state.IsTraitToBeSet(B()), Flags());
    EXPECT_FALSE(state.IsThereAtLeastOneNonReactiveConstraint());

    State fresh;
    fresh.Clear();
    EXPECT_TRUE(fresh.IsNotYetUsed()) << "Clear alone does not use the state";
}

// A list handed out is the caller's own: later calls neither change it nor are changed by it.
TEST_F(SetCallStateTest, ListsAreHandedOutAsCopies)
{
    State state;
    state.Add(Record, true, Traits{A()}, Traits{A()}, Traits{});
    std::optional<Traits> requested = state.GetTraits(PdAppModel::RequestedTraits);
    // Reading an empty optional through -> is undefined, so the case must stop here if no list
    // came.
    ASSERT_TRUE(requested);
    requested->push_back(B());
    state.Clear();
    state.Add(Record, true, Traits{C()}, Traits{C()}, Traits{});
    EXPECT_EQ(Names(*requested), "AB");
    EXPECT_EQ(List(state, PdAppModel::RequestedTraits), "C");
}
