/*
 * Checks which combinations of creasing, crease side, face up and N to 1 are valid without a fold,
 * and how an invalid one is repaired. Job writes a four-value State into a record, FixIf puts
 * chosen features on the touched list so that the repair has to work around them, and Read and
 * Text turn the outcome into a string to compare. The repair cases walk through the invalid
 * combinations and, for each, fix more features to reach the next way out.
 */
#include "core/procedures/crease_fold_check.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "tests/support/constraints_seam_recorder.h"

#include <gtest/gtest.h>

namespace {

// Each value is a bit of its own, so a case can combine them: FixNTo1 | FixFaceUp is 8 + 4 = 12,
// and the loop tests the bits one by one.
enum Fixed : unsigned int { None = 0, FixCrease = 1, FixSide = 2, FixFaceUp = 4, FixNTo1 = 8 };

// Creasing, crease side, face up, N to 1; creasing on is two creases, to show any number counts.
struct State {
    // The order matters, because the case tables, Read and Text all rely on it: {On, Front, T, F}
    // is creased, front side, face up, 1 to N.
    int crease, side, faceUp, nTo1;
};

constexpr int On = PdCrease_2Pieces;
constexpr int Off = PdCrease_Off;
constexpr int Front = PdCreaseSide_Front;
constexpr int Back = PdCreaseSide_Back;
constexpr int F = PdFaceUp_False;
constexpr int T = PdFaceUp_True;

PdCoreData Job(int fold, const State& state)
{
    // The values are written straight into the record and not through the constrained setters, so
    // an invalid combination can be the starting state.
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtFold>().Set(static_cast<PdFold_e>(fold));
    record.Member<DtCrease>().Set(static_cast<PdCrease_e>(state.crease));
    record.Member<DtCreaseSide>().Set(static_cast<PdCreaseSide_e>(state.side));
    record.Member<DtFaceUp>().Set(static_cast<PdFaceUp_e>(state.faceUp));
    record.Member<DtNTo1>().Set(static_cast<PdNTo1_e>(state.nTo1));
    return record;
}

template <class Dt>
void FixIf(bool fix, PdCoreData& record, PdConstrainedSetExParams& params)
{
    // A feature on the touched list counts as already set in this cascade, so the repair may not
    // change it.
    if (fix)
        params.m_touched.push_back(PdDataTraitReference(record.Member<Dt>()));
}

State Read(const PdCoreData& record)
{
    return {record.Member<DtCrease>().Val(), record.Member<DtCreaseSide>().Val(), record.Member<DtFaceUp>().Val(),
            record.Member<DtNTo1>().Val()};
}

std::string Text(const State& s)
{
    // State has no comparison or print operator; as text, a mismatch shows both states in the test
    // output.
    return std::to_string(s.crease) + "/" + std::to_string(s.side) + "/" + std::to_string(s.faceUp) + "/" +
           std::to_string(s.nTo1);
}

}  // namespace

TEST(CreaseCheck, ValidCombinations)
{
    // With creasing off, the side must be Back, and face down with N to 1 is refused. With
    // creasing on, two combinations are valid: Front, face up, 1 to N, and Back, face down, N to
    // 1. The number of creases makes no difference.
    const struct {
        State state;
        bool valid;
    } cases[] = {
        {{Off, Back, F, F}, true},    {{Off, Back, T, F}, true},    {{Off, Back, T, T}, true},
        {{On, Front, T, F}, true},    {{On, Back, F, T}, true},     {{PdCrease_1Piece, Back, F, T}, true},
        {{PdCrease_4Pieces, Front, T, F}, true}, {{Off, Back, F, T}, false}, {{Off, Front, F, F}, false},
        {{On, Front, F, F}, false},   {{On, Back, T, T}, false},    {{On, Back, T, F}, false},
    };
    for (const auto& c : cases) {
        const PdCoreData record = Job(PdFold_None, c.state);
        PdCoreData copy = record;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, copy);
        EXPECT_EQ(IsValidCheckCreaseNTo1FoldFaceUpCombination(record, params), c.valid) << Text(c.state);
    }
}

TEST(CreaseCheck, Repairs)
{
    // The numbers in the names stand for the invalid combinations, and rows with the same number
    // share the starting state. In group 2 the job is creased, front, face down, 1 to N: face up
    // alone is enough; with face up fixed the side turns to Back and N to 1 comes on; with N to 1
    // fixed too, creasing goes off. Creasing off with side Front is invalid as well, but stays as
    // it is.
    const struct {
        const char* name;
        int fold;
        State before;
        unsigned int fixed;
        State after;
    } cases[] = {
        {"a fold leaves everything", PdFold_CenterFold, {On, Front, F, F}, None, {On, Front, F, F}},
        {"a fold leaves everything (2)", PdFold_ZFold, {Off, Back, F, T}, None, {Off, Back, F, T}},
        {"off and front: face down, 1 to N", PdFold_None, {Off, Front, F, F}, None, {Off, Front, F, F}},
        {"off and front: face down, N to 1", PdFold_None, {Off, Front, F, T}, None, {Off, Front, F, T}},
        {"off and front: face up, 1 to N", PdFold_None, {Off, Front, T, F}, None, {Off, Front, T, F}},
        {"off and front: face up, N to 1", PdFold_None, {Off, Front, T, T}, None, {Off, Front, T, T}},
        {"valid stays", PdFold_None, {On, Back, F, T}, None, {On, Back, F, T}},
        {"1: N to 1 off", PdFold_None, {Off, Back, F, T}, None, {Off, Back, F, F}},
        {"1: else face up", PdFold_None, {Off, Back, F, T}, FixNTo1, {Off, Back, T, T}},
        {"1: nothing touchable", PdFold_None, {Off, Back, F, T}, FixNTo1 | FixFaceUp, {Off, Back, F, T}},
        {"2: only face up", PdFold_None, {On, Front, F, F}, None, {On, Front, T, F}},
        {"2: else back and N to 1", PdFold_None, {On, Front, F, F}, FixFaceUp, {On, Back, F, T}},
        // Creasing off turns the side to Back through the crease's own rules.
        {"2: else creasing off", PdFold_None, {On, Front, F, F}, FixFaceUp | FixNTo1, {Off, Back, F, F}},
        {"3: face up and 1 to N", PdFold_None, {On, Front, F, T}, None, {On, Front, T, F}},
        {"3: else back", PdFold_None, {On, Front, F, T}, FixNTo1, {On, Back, F, T}},
        {"4: 1 to N", PdFold_None, {On, Front, T, T}, None, {On, Front, T, F}},
        {"4: else back and face down", PdFold_None, {On, Front, T, T}, FixNTo1, {On, Back, F, T}},
        {"4: else creasing off", PdFold_None, {On, Front, T, T}, FixNTo1 | FixFaceUp, {Off, Back, T, T}},
        {"5: N to 1", PdFold_None, {On, Back, F, F}, None, {On, Back, F, T}},
        {"5: else creasing off", PdFold_None, {On, Back, F, F}, FixNTo1, {Off, Back, F, F}},
        {"5: else face up and front", PdFold_None, {On, Back, F, F}, FixNTo1 | FixCrease, {On, Front, T, F}},
        {"6: front", PdFold_None, {On, Back, T, F}, None, {On, Front, T, F}},
        {"6: side fixed: face down, then N to 1", PdFold_None, {On, Back, T, F}, FixSide, {On, Back, F, T}},
        {"7: face down", PdFold_None, {On, Back, T, T}, None, {On, Back, F, T}},
        {"7: else front and 1 to N", PdFold_None, {On, Back, T, T}, FixFaceUp, {On, Front, T, F}},
        {"7: else creasing off", PdFold_None, {On, Back, T, T}, FixFaceUp | FixNTo1, {Off, Back, T, T}},
        {"7: nothing touchable", PdFold_None, {On, Back, T, T}, FixFaceUp | FixSide, {On, Back, T, T}},
    };
    for (const auto& c : cases) {
        PdCoreData record = Job(c.fold, c.before);
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, record);
        FixIf<DtCrease>(c.fixed & FixCrease, record, params);
        FixIf<DtCreaseSide>(c.fixed & FixSide, record, params);
        FixIf<DtFaceUp>(c.fixed & FixFaceUp, record, params);
        FixIf<DtNTo1>(c.fixed & FixNTo1, record, params);
        // Counted after the case's own entries, so the check must leave the touched list as long
        // as it found it.
        const std::size_t touched = params.m_touched.size();
        CheckCreaseNTo1FoldFaceUpConstraints(record, params);
        // In the row with the side fixed, {On, Back, T, F} first turns face down, which gives the
        // invalid {On, Back, F, F} of group 5, and N to 1 then completes {On, Back, F, T}.
        EXPECT_EQ(Text(Read(record)), Text(c.after)) << c.name;
        // The fold decides whether the check acts at all, but it must never be what gives way.
        EXPECT_EQ(record.Member<DtFold>().Val(), c.fold) << c.name;
        EXPECT_EQ(params.m_touched.size(), touched) << c.name;
    }
}

TEST(CreaseCheck, TwoChangesComeInTheirOrderAndTheCallIsReported)
{
    SeamRecorder seams;
    PdCoreData record = Job(PdFold_None, {On, Back, T, F});
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    // With the side free, turning it to Front would be the whole repair. Fixing it forces the way
    // that needs two changes, so that there is an order to check.
    params.m_touched.push_back(PdDataTraitReference(record.Member<DtCreaseSide>()));
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    // Face down first, then N to 1; the face-up rules may set N to 1 on their own as well, which
    // lists it again.
    std::vector<PdDataTraitReference> order;
    // Only neighbouring repeats are merged: face up, N to 1, N to 1 becomes two entries, while a
    // return to face up after N to 1 would remain and fail the comparison.
    for (const PdDataTraitReference& reference : changed)
        if (order.empty() || order.back() != reference)
            order.push_back(reference);
    const std::vector<PdDataTraitReference> expected = {PdDataTraitReference(record.Member<DtFaceUp>()),
                                                        PdDataTraitReference(record.Member<DtNTo1>())};
    // Comparing the whole list also rules out a change to a third feature.
    EXPECT_EQ(order, expected);
    // The report itself is under test: the rule tests read the check's calls from it.
    ASSERT_FALSE(SeamRecorder::Calls().empty());
    EXPECT_EQ(SeamRecorder::Calls().front().name, "CheckCreaseNTo1FoldFaceUpConstraints");
    EXPECT_EQ(SeamRecorder::Calls().front().record, &record);
    EXPECT_EQ(SeamRecorder::Calls().front().params, &params);
}
