#pragma once
// The crease, crease-side and crease-position steps as data: rows of feature tests with the one
// feature each row sets, the media checks of creasing, folding and stitching, and the four
// position setters as one family.

#include <cstddef>
#include <cstdint>

#include "core/allowances/media_constraint.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/predicates.h"
#include "core/procedures/value_rows.h"
#include "core/record/table_walks.h"
#include "core/setters/finishing_steps.h"

namespace pd_crease_rows {

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

constexpr PdRowTest Crease(PdChoiceMask_t values)
{
    return {&PdRowRead<DtCrease>, values};
}
constexpr PdRowTest Fold(int fold)
{
    return {&PdRowRead<DtFold>, One(fold)};
}
constexpr PdRowTest Direction(int direction)
{
    return {&PdRowRead<DtFoldDirection>, One(direction)};
}
constexpr PdRowTest Side(int side)
{
    return {&PdRowRead<DtCreaseSide>, One(side)};
}
constexpr PdRowTest No2Crease(int option)
{
    return {&PdRowRead<DtNo2CreaseConstraints>, One(option)};
}
constexpr PdRowTest Is(PdRowRead_t read, int value)
{
    return {read, One(value)};
}

constexpr PdChoiceMask_t sc_creaseOn = PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces);
constexpr PdChoiceMask_t sc_creaseOff = One(PdCrease_Off);

}  // namespace pd_crease_rows

// Multi folds against the crease count: one crease goes with the multi centre fold, two with the
// multi letter fold, two with the multi centre fold only on a device without the two-crease limit.
inline constexpr PdFeatureChangeRow sc_creaseMultiFoldRows[] = {
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_2Pieces)),
            pd_crease_rows::No2Crease(PdNo2CreaseConstraints_None))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_3Pieces)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_4Pieces)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_1Piece)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiLetterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_3Pieces)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiLetterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_4Pieces)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiLetterFold)).Becomes(PdFold_None)),
};
static_assert(sizeof(sc_creaseMultiFoldRows) / sizeof(sc_creaseMultiFoldRows[0]) == 6, "six multi-fold rows");

// An inward multi fold is delivered N-to-1 when creased, else divided when delivered face up.
inline constexpr PdFeatureChangeRow sc_creaseOutputOrderRows[] = {
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::sc_creaseOn), pd_crease_rows::Fold(PdFold_MultiLetterFold),
            pd_crease_rows::Direction(PdFoldDirection_Inside))
        .Then(PdHolding<DtNTo1>(pd_crease_rows::One(PdNTo1_False)).Becomes(PdNTo1_True)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::sc_creaseOn), pd_crease_rows::Fold(PdFold_MultiCenterFold),
            pd_crease_rows::Direction(PdFoldDirection_Inside))
        .Then(PdHolding<DtNTo1>(pd_crease_rows::One(PdNTo1_False)).Becomes(PdNTo1_True)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::sc_creaseOff), pd_crease_rows::Fold(PdFold_MultiLetterFold),
            pd_crease_rows::Direction(PdFoldDirection_Inside), pd_crease_rows::Is(&PdRowRead<DtFaceUp>, PdFaceUp_True),
            pd_crease_rows::Is(&PdRowRead<DtNTo1>, PdNTo1_False))
        .Then(PdHolding<DtDivideOutput>(pd_crease_rows::One(PdDivideOutput_False)).Becomes(PdDivideOutput_True)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::sc_creaseOff), pd_crease_rows::Fold(PdFold_MultiCenterFold),
            pd_crease_rows::Direction(PdFoldDirection_Inside), pd_crease_rows::Is(&PdRowRead<DtFaceUp>, PdFaceUp_True),
            pd_crease_rows::Is(&PdRowRead<DtNTo1>, PdNTo1_False))
        .Then(PdHolding<DtDivideOutput>(pd_crease_rows::One(PdDivideOutput_False)).Becomes(PdDivideOutput_True)),
};
static_assert(sizeof(sc_creaseOutputOrderRows) / sizeof(sc_creaseOutputOrderRows[0]) == 4, "four output-order rows");

// Square folding against the crease count and the two-crease device flag.
inline constexpr PdFeatureChangeRow sc_creaseSquareFoldRows[] = {
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_1Piece)))
        .Then(PdHolding<DtSquareFold>(pd_crease_rows::One(PdSquareFold_True)).Becomes(PdSquareFold_False)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_2Pieces)),
            pd_crease_rows::No2Crease(PdNo2CreaseConstraints_None))
        .Then(PdHolding<DtSquareFold>(pd_crease_rows::One(PdSquareFold_True)).Becomes(PdSquareFold_False)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_2Pieces)), pd_crease_rows::Fold(PdFold_MultiCenterFold),
            pd_crease_rows::No2Crease(PdNo2CreaseConstraints_Installed))
        .Then(PdHolding<DtSquareFold>(pd_crease_rows::One(PdSquareFold_False)).Becomes(PdSquareFold_True)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_3Pieces)))
        .Then(PdHolding<DtSquareFold>(pd_crease_rows::One(PdSquareFold_True)).Becomes(PdSquareFold_False)),
    PdWhile(pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_4Pieces)))
        .Then(PdHolding<DtSquareFold>(pd_crease_rows::One(PdSquareFold_True)).Becomes(PdSquareFold_False)),
};
static_assert(sizeof(sc_creaseSquareFoldRows) / sizeof(sc_creaseSquareFoldRows[0]) == 5, "five square-fold rows");

// The media checks of creasing: when the guard holds and the job's media fails the constraint,
// the yielding feature gives way to its off value, or the media source does. A row names the
// crease values it is checked for; it runs once per value, in ascending order, with the guard
// "crease equals that value".
using PdMediaRepair_t = void (*)(PdCoreData& record, PdConstrainedSetExParams& params,
                                 PdMediaDataConstraint_e constraint, unsigned int offValue);

struct PdCreaseMediaCheckRow {
    PdChoiceMask_t creaseValues;
    PdRowTest other;
    PdMediaDataConstraint_e constraint;
    PdMediaRepair_t repair;
    unsigned int offValue;
};

// The media repair with the row's yielding feature.
template <class Dt>
void PdRepairMediaAs(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaDataConstraint_e constraint,
                     unsigned int offValue)
{
    RepairMedia<Dt>(record, params, constraint, static_cast<typename Dt::ConstMember_t>(offValue));
}

inline constexpr PdCreaseMediaCheckRow sc_creaseMediaCheckRows[] = {
    {pd_crease_rows::sc_creaseOff, pd_crease_rows::Fold(PdFold_MultiLetterFold), PdMediaDataConstraint_e{20},
     &PdRepairMediaAs<DtFold>, PdFold_None},
    {pd_crease_rows::sc_creaseOff, pd_crease_rows::Fold(PdFold_MultiCenterFold), PdMediaDataConstraint_e{21},
     &PdRepairMediaAs<DtFold>, PdFold_None},
    {pd_crease_rows::sc_creaseOn, pd_crease_rows::Fold(PdFold_MultiLetterFold), PdMediaDataConstraint_e{18},
     &PdRepairMediaAs<DtFold>, PdFold_None},
    {pd_crease_rows::sc_creaseOn, pd_crease_rows::Is(&PdRowRead<DtStitch>, PdStitch_2Positions),
     PdMediaDataConstraint_e{22}, &PdRepairMediaAs<DtStitch>, PdStitch_None},
    {pd_crease_rows::sc_creaseOn, pd_crease_rows::Is(&PdRowRead<DtStitch>, PdStitch_4Positions),
     PdMediaDataConstraint_e{22}, &PdRepairMediaAs<DtStitch>, PdStitch_None},
    {pd_crease_rows::sc_creaseOn, pd_crease_rows::Fold(PdFold_MultiCenterFold), PdMediaDataConstraint_e{19},
     &PdRepairMediaAs<DtCrease>, PdCrease_Off},
    {pd_crease_rows::sc_creaseOn, pd_crease_rows::Fold(PdFold_None), PdMediaDataConstraint_e{8},
     &PdRepairMediaAs<DtCrease>, PdCrease_Off},
};
static_assert(sizeof(sc_creaseMediaCheckRows) / sizeof(sc_creaseMediaCheckRows[0]) == 7, "seven media-check rows");

static_assert(PdSumOver(sc_creaseMediaCheckRows,
                        [](const PdCreaseMediaCheckRow& row) { return PdChoiceCount(row.creaseValues); }) == 22,
              "the seven rows make 22 media checks");

// The crease side keeps crease, fold and fold direction in a combination the creaser can press.
inline constexpr PdFeatureChangeRow sc_creaseSideChangeRows[] = {
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front))
        .Then(PdHolding<DtCrease>(pd_crease_rows::sc_creaseOff).Becomes(PdCrease_1Piece)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Inside),
            pd_crease_rows::Fold(PdFold_MultiCenterFold))
        .Then(PdHolding<DtCrease>(pd_crease_rows::sc_creaseOff).Becomes(PdCrease_1Piece)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Back), pd_crease_rows::Fold(PdFold_MultiCenterFold),
            pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_1Piece)))
        .Then(PdHolding<DtFoldDirection>(pd_crease_rows::One(PdFoldDirection_Inside)).Becomes(PdFoldDirection_Outside)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Back), pd_crease_rows::Fold(PdFold_MultiCenterFold),
            pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_2Pieces)))
        .Then(PdHolding<DtFoldDirection>(pd_crease_rows::One(PdFoldDirection_Inside)).Becomes(PdFoldDirection_Outside)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Outside),
            pd_crease_rows::Crease(pd_crease_rows::sc_creaseOff))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Outside),
            pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_1Piece)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Inside),
            pd_crease_rows::Fold(PdFold_MultiLetterFold))
        .Then(PdHolding<DtCrease>(pd_crease_rows::sc_creaseOff).Becomes(PdCrease_2Pieces)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Back), pd_crease_rows::Direction(PdFoldDirection_Inside),
            pd_crease_rows::Fold(PdFold_MultiLetterFold))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_2Pieces)).Becomes(PdCrease_Off)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Outside),
            pd_crease_rows::Crease(pd_crease_rows::sc_creaseOff))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiLetterFold)).Becomes(PdFold_None)),
    PdWhile(pd_crease_rows::Side(PdCreaseSide_Front), pd_crease_rows::Direction(PdFoldDirection_Outside),
            pd_crease_rows::Crease(pd_crease_rows::One(PdCrease_2Pieces)))
        .Then(PdHolding<DtFold>(pd_crease_rows::One(PdFold_MultiLetterFold)).Becomes(PdFold_None)),
};
static_assert(sizeof(sc_creaseSideChangeRows) / sizeof(sc_creaseSideChangeRows[0]) == 10, "ten crease-side rows");

// The crease positions 1 to 4 as indexes 0 to 3; -1 names no position.
inline constexpr int sc_noCreasePosition = -1;
inline constexpr std::size_t sc_creasePositionCount = 4;

// One setter of the position family: the next higher position it pushes up (lowering the crease
// count to `loweredTo` when `loweredCounts` holds it and that position cannot move far enough),
// and the next lower position it pushes down.
struct PdCreasePositionRow {
    int forwardTarget;
    PdChoiceMask_t loweredCounts;
    int loweredTo;
    int backwardTarget;
};

inline constexpr PdCreasePositionRow sc_creasePositionRows[sc_creasePositionCount] = {
    {1, PdChoiceMask({PdCrease_2Pieces, PdCrease_3Pieces, PdCrease_4Pieces}), PdCrease_1Piece, sc_noCreasePosition},
    {2, PdChoiceMask({PdCrease_3Pieces, PdCrease_4Pieces}), PdCrease_2Pieces, 0},
    {3, PdChoiceMask({PdCrease_4Pieces}), PdCrease_3Pieces, 1},
    {sc_noCreasePosition, 0, sc_noCreasePosition, 2},
};

// The four position features behind one interface, so the family is written once.
struct PdCreasePositionAccess {
    std::uint32_t (*read)(const PdCoreData& record);
    bool (*isTouchable)(const PdCoreData& record, const PdConstrainedSetExParams& params);
    void (*set)(PdCoreData& record, PdConstrainedSetExParams& params, std::uint32_t value);
    std::uint32_t (*minimum)();
    std::uint32_t (*maximum)();
};

template <class Dt>
struct PdCreasePositionOf {
    static std::uint32_t Read(const PdCoreData& record) { return record.Member<Dt>().Val(); }
    static bool IsTouchable(const PdCoreData& record, const PdConstrainedSetExParams& params)
    {
        return params.IsTouchable<Dt>(record);
    }
    static void Set(PdCoreData& record, PdConstrainedSetExParams& params, std::uint32_t value)
    {
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
    }
    static std::uint32_t Minimum() { return Dt::GetFeatureData().minimum; }
    static std::uint32_t Maximum() { return Dt::GetFeatureData().maximum; }
    static constexpr PdCreasePositionAccess sc_access = {&Read, &IsTouchable, &Set, &Minimum, &Maximum};
};

inline constexpr PdCreasePositionAccess sc_creasePositions[sc_creasePositionCount] = {
    PdCreasePositionOf<DtCreasePosition1Value>::sc_access,
    PdCreasePositionOf<DtCreasePosition2Value>::sc_access,
    PdCreasePositionOf<DtCreasePosition3Value>::sc_access,
    PdCreasePositionOf<DtCreasePosition4Value>::sc_access,
};

// The smallest gap between two creases: one millimetre in the position unit.
std::uint32_t PdCreasePositionMinimumGap();

// Unsigned position arithmetic that stops at the ends of the range instead of wrapping, so a
// stored value below the gap cannot turn into a length near 429 m.
constexpr std::uint32_t PdSaturatingSubtract(std::uint32_t value, std::uint32_t amount)
{
    return value > amount ? value - amount : 0u;
}

constexpr std::uint32_t PdSaturatingAdd(std::uint32_t value, std::uint32_t amount)
{
    return value > UINT32_MAX - amount ? UINT32_MAX : value + amount;
}
