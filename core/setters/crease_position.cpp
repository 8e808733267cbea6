// The crease side keeps crease, fold and fold direction pressable from that side; the four crease
// positions stay ascending at least one millimetre apart, pushing their neighbours along and
// lowering the crease count when a higher position has no room left.

#include <cstddef>
#include <cstdint>

#include "core/engine/setter_registry.h"
#include "core/procedures/crease_fold_check.h"
#include "core/setters/crease_tables.h"
#include "util/base/value_helpers.h"

namespace {

void CreaseSideSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    PdApplyFeatureRows(sc_creaseSideChangeRows, record, params);
}

// Pushes the next higher position up to one gap above `value`; when its range leaves no room,
// the crease count that needs it is lowered instead.
void PushNextUp(PdCoreData& record, PdConstrainedSetExParams& params, const PdCreasePositionRow& row,
                std::uint32_t value, std::uint32_t gap)
{
    const PdCreasePositionAccess& next = sc_creasePositions[static_cast<std::size_t>(row.forwardTarget)];
    if (!next.isTouchable(record, params))
        return;
    const std::uint32_t nextValue = next.read(record);
    if (nextValue > value && nextValue - value >= gap)
        return;
    const std::uint32_t moved = TlLimit(PdSaturatingAdd(value, gap), next.minimum(), next.maximum());
    if (moved > value && moved - value >= gap) {
        next.set(record, params, moved);
        return;
    }
    PdSetWhenHolding<DtCrease>(record, params, row.loweredCounts, static_cast<unsigned int>(row.loweredTo));
}

void PushPreviousDown(PdCoreData& record, PdConstrainedSetExParams& params, const PdCreasePositionRow& row,
                      std::uint32_t value, std::uint32_t gap)
{
    const PdCreasePositionAccess& previous = sc_creasePositions[static_cast<std::size_t>(row.backwardTarget)];
    const std::uint32_t previousValue = previous.read(record);
    if (previousValue < value && value - previousValue >= gap)
        return;
    if (!previous.isTouchable(record, params))
        return;
    previous.set(record, params,
                 TlLimit(PdSaturatingSubtract(value, gap), previous.minimum(), previous.maximum()));
}

void CreasePositionSteps(PdCoreData& record, PdConstrainedSetExParams& params, std::size_t index, std::uint32_t value)
{
    const PdCreasePositionRow& row = sc_creasePositionRows[index];
    const std::uint32_t gap = PdCreasePositionMinimumGap();
    if (row.forwardTarget != sc_noCreasePosition)
        PushNextUp(record, params, row, value, gap);
    if (row.backwardTarget != sc_noCreasePosition)
        PushPreviousDown(record, params, row, value, gap);
}

template <class Dt, std::size_t Index>
void RunCreasePositionSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<Dt>(record, value, params, [value](PdCoreData& current, PdConstrainedSetExParams& state) {
        CreasePositionSteps(current, state, Index, value);
    });
}

}  // namespace

PD_SETTER(DtCreaseSide, &CreaseSideSteps)
PD_SETTER(DtCreasePosition1Value, &RunCreasePositionSetter<DtCreasePosition1Value, 0>)
PD_SETTER(DtCreasePosition2Value, &RunCreasePositionSetter<DtCreasePosition2Value, 1>)
PD_SETTER(DtCreasePosition3Value, &RunCreasePositionSetter<DtCreasePosition3Value, 2>)
PD_SETTER(DtCreasePosition4Value, &RunCreasePositionSetter<DtCreasePosition4Value, 3>)
