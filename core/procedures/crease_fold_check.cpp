#include "core/procedures/crease_fold_check.h"

#include <cstddef>
#include <iterator>

#include "core/definitions/definition_enums.h"
#include "core/engine/check_call_report.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"

namespace {

// The four features the check reads and repairs.
enum class Feature { Crease, CreaseSide, FaceUp, NTo1 };

template <class Dt>
bool IsFree(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return params.IsTouchable<Dt>(record);
}

template <class Dt>
void SetFeature(PdCoreData& record, int value, PdConstrainedSetExParams& params)
{
    ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

struct FeatureAccess {
    bool (*isTouchable)(const PdCoreData&, const PdConstrainedSetExParams&);
    void (*set)(PdCoreData&, int, PdConstrainedSetExParams&);
};

// In the order of Feature.
constexpr FeatureAccess sc_features[] = {
    {&IsFree<DtCrease>, &SetFeature<DtCrease>},
    {&IsFree<DtCreaseSide>, &SetFeature<DtCreaseSide>},
    {&IsFree<DtFaceUp>, &SetFeature<DtFaceUp>},
    {&IsFree<DtNTo1>, &SetFeature<DtNTo1>},
};

const FeatureAccess& Access(Feature feature)
{
    return sc_features[static_cast<std::size_t>(feature)];
}

// Creasing on is any number of creases.
struct Combination {
    bool creasing;
    int side;
    int faceUp;
    int nTo1;
};

constexpr Combination sc_validCombinations[] = {
    {false, PdCreaseSide_Back, PdFaceUp_False, PdNTo1_False},
    {false, PdCreaseSide_Back, PdFaceUp_True, PdNTo1_False},
    {false, PdCreaseSide_Back, PdFaceUp_True, PdNTo1_True},
    {true, PdCreaseSide_Front, PdFaceUp_True, PdNTo1_False},
    {true, PdCreaseSide_Back, PdFaceUp_False, PdNTo1_True},
};
static_assert(std::size(sc_validCombinations) == 5, "five valid combinations");

struct Change {
    Feature feature;
    int value;
};

// Applies when every feature named is touchable; makes its one or two changes in order.
struct Alternative {
    unsigned int freeCount;
    Feature free[2];
    unsigned int changeCount;
    Change changes[2];
};

struct RepairRow {
    Combination when;
    unsigned int alternativeCount;
    Alternative alternatives[3];
};

constexpr Feature C = Feature::Crease;
constexpr Feature S = Feature::CreaseSide;
constexpr Feature F = Feature::FaceUp;
constexpr Feature N = Feature::NTo1;

constexpr RepairRow sc_repairRows[] = {
    {{false, PdCreaseSide_Back, PdFaceUp_False, PdNTo1_True},
     2,
     {{1, {N}, 1, {{N, PdNTo1_False}}}, {1, {F}, 1, {{F, PdFaceUp_True}}}}},
    {{true, PdCreaseSide_Front, PdFaceUp_False, PdNTo1_False},
     3,
     {{1, {F}, 1, {{F, PdFaceUp_True}}},
      {2, {S, N}, 2, {{S, PdCreaseSide_Back}, {N, PdNTo1_True}}},
      {2, {S, C}, 1, {{C, PdCrease_Off}}}}},
    {{true, PdCreaseSide_Front, PdFaceUp_False, PdNTo1_True},
     2,
     {{2, {N, F}, 2, {{F, PdFaceUp_True}, {N, PdNTo1_False}}}, {1, {S}, 1, {{S, PdCreaseSide_Back}}}}},
    {{true, PdCreaseSide_Front, PdFaceUp_True, PdNTo1_True},
     3,
     {{1, {N}, 1, {{N, PdNTo1_False}}},
      {2, {S, F}, 2, {{S, PdCreaseSide_Back}, {F, PdFaceUp_False}}},
      {2, {S, C}, 1, {{C, PdCrease_Off}}}}},
    {{true, PdCreaseSide_Back, PdFaceUp_False, PdNTo1_False},
     3,
     {{1, {N}, 1, {{N, PdNTo1_True}}},
      {2, {S, C}, 1, {{C, PdCrease_Off}}},
      {2, {F, S}, 2, {{F, PdFaceUp_True}, {S, PdCreaseSide_Front}}}}},
    {{true, PdCreaseSide_Back, PdFaceUp_True, PdNTo1_False},
     2,
     {{1, {S}, 1, {{S, PdCreaseSide_Front}}}, {2, {N, F}, 2, {{F, PdFaceUp_False}, {N, PdNTo1_True}}}}},
    {{true, PdCreaseSide_Back, PdFaceUp_True, PdNTo1_True},
     3,
     {{1, {F}, 1, {{F, PdFaceUp_False}}},
      {2, {S, N}, 2, {{S, PdCreaseSide_Front}, {N, PdNTo1_False}}},
      {2, {S, C}, 1, {{C, PdCrease_Off}}}}},
};
static_assert(std::size(sc_repairRows) == 7, "seven repair rows");

bool IsCombination(const PdCoreData& record, const PdInstallableOptions* options, const Combination& combination)
{
    const bool creasing = !PdIsEqual<DtCrease>(record, options, PdCrease_Off);
    return creasing == combination.creasing && PdIsEqual<DtCreaseSide>(record, options, combination.side) &&
           PdIsEqual<DtFaceUp>(record, options, combination.faceUp) &&
           PdIsEqual<DtNTo1>(record, options, combination.nTo1);
}

bool IsApplicable(const PdCoreData& record, const PdConstrainedSetExParams& params, const Alternative& alternative)
{
    for (unsigned int i = 0; i < alternative.freeCount; ++i)
        if (!Access(alternative.free[i]).isTouchable(record, params))
            return false;
    return true;
}

void Repair(PdCoreData& record, PdConstrainedSetExParams& params, const RepairRow& row)
{
    for (unsigned int a = 0; a < row.alternativeCount; ++a) {
        const Alternative& alternative = row.alternatives[a];
        if (!IsApplicable(record, params, alternative))
            continue;
        for (unsigned int i = 0; i < alternative.changeCount; ++i)
            Access(alternative.changes[i].feature).set(record, alternative.changes[i].value, params);
        return;
    }
}

}  // namespace

bool IsValidCheckCreaseNTo1FoldFaceUpCombination(const PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const Combination& combination : sc_validCombinations)
        if (IsCombination(record, params.m_installableOptions, combination))
            return true;
    return false;
}

void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReportCheckCall("CheckCreaseNTo1FoldFaceUpConstraints", record, &params);
    const PdInstallableOptions* const options = params.m_installableOptions;
    if (!PdIsEqual<DtFold>(record, options, PdFold_None))
        return;
    if (PdIsEqual<DtCrease>(record, options, PdCrease_Off) &&
        PdIsEqual<DtCreaseSide>(record, options, PdCreaseSide_Front))
        return;
    if (IsValidCheckCreaseNTo1FoldFaceUpCombination(record, params))
        return;
    // Each row sees the record as the earlier ones and their cascades left it.
    for (const RepairRow& row : sc_repairRows)
        if (IsCombination(record, options, row.when))
            Repair(record, params, row);
}
