// The setters of booklet-like imposition: quality, gutter, creep and its unit, booklet
// splitting and mixed page sizes. Each moves a layout that cannot carry it to Booklet.

#include "core/allowances/size_allowances.h"
#include "core/engine/whole_job_checks.h"
#include "core/setters/page_steps.h"

namespace {

// Settles seven booklet features after one of them changes, each through its own constexpr table
// of steps over the record. Most steps pair a condition on the changed feature with a mask of
// clashing values and the value that replaces them; the rest are plain functions for number
// resets, limits and whole-job checks. The steps share nothing but the record and the params, so
// what one writes is what a later one reads. Several tables undo each other's feature, as
// splitting and mixed size do, so the feature being set wins over the one set before.
constexpr PdChoiceMask_t sc_allLayouts = PdChoiceRange(PdLayout_None, PdLayout_CutInTwo);
// Booklet is taken out of the mask so that a record already on Booklet does not match and is left
// alone. The range relies on PdLayout_None and PdLayout_CutInTwo being the ends of the layout
// choices; a layout numbered outside them would escape these steps.
constexpr PdChoiceMask_t sc_layoutsButBooklet = sc_allLayouts & ~PdChoiceMask({PdLayout_Booklet});

// --- Imposition quality -------------------------------------------------------------------------

bool IsHighQuality(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtImposQuality>(record, params, PdImposQuality_High);
}

// Both tests are needed because 2in1 loses its gutter at normal quality only; at high quality the
// pair is allowed.
bool IsNormalQuality2in1(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtImposQuality>(record, params, PdImposQuality_Normal) &&
           PdIs<DtLayout>(record, params, PdLayout_2in1);
}

// Judges full bleed from the page size, quality, layout and zoom in the record at that moment, so
// it has to follow the steps that may change the layout.
void DropUnfitFullBleed(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdFinalPageSize finalPage = PdGetFinalPageSize(record);
    const bool allowed = PdIsFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                              record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(),
                                              finalPage, record.Member<DtImposQuality>(), record.Member<DtLayout>(),
                                              record.Member<DtZoom>(), GetConstraintsMode(params));
    // Full bleed is written only when it is disallowed, switched on and touchable. One that may
    // not be touched stays on even though the allowance refuses it.
    if (!allowed && PdIs<DtFullBleed>(record, params, PdFullBleed_True) && params.IsTouchable<DtFullBleed>(record))
        PdSetFeature<DtFullBleed>(record, params, PdFullBleed_False);
}

// The layout step comes first because the full bleed step reads its result. With high quality on
// 4in1Horizontal, the layout becomes Booklet, the N-up count becomes 1, and full bleed is then
// judged for Booklet. 2in1 is not in the mask, so high quality keeps it; at normal quality it
// stays too, but its gutter goes to 0.
constexpr PdSetterStep sc_imposQualitySteps[] = {
    PdWhile(IsHighQuality)
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_None, PdLayout_4in1Horizontal, PdLayout_4in1Vertical,
                                                PdLayout_2Repeat, PdLayout_4Repeat, PdLayout_8Repeat,
                                                PdLayout_CutInTwo}))
                  .Becomes(PdLayout_Booklet)),
    &PdResetNumberStep<IsNormalQuality2in1, DtGutter, 0>,
    PdWhile(IsHighQuality).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    &DropUnfitFullBleed,
    &CheckPpsConstraints,
};

// --- Gutter -------------------------------------------------------------------------------------

bool HasGutter(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtGutter>(record, params, 0);
}

// Separates 2in1 from the layouts that lose to a gutter at either quality. Here the gutter wins
// and 2in1 gives way, whereas a change of quality keeps 2in1 and resets the gutter.
bool HasGutterAtNormalQuality(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return HasGutter(record, params) && PdIs<DtImposQuality>(record, params, PdImposQuality_Normal);
}

// A gutter stays with AdhBinding, Booklet, high-quality 2in1, the repeat and reverse-repeat layouts
// and CutInTwo.
constexpr PdSetterStep sc_gutterSteps[] = {
    PdWhile(HasGutter).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_None})).Becomes(PdLayout_Booklet)),
    PdWhile(HasGutterAtNormalQuality)
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2in1})).Becomes(PdLayout_Booklet)),
    PdWhile(HasGutter)
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat,
                                                PdLayout_8Repeat}))
                  .Becomes(PdLayout_Booklet)),
    PdWhile(HasGutter).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
};

// --- Creep and its unit -------------------------------------------------------------------------

// At most 5 mm per sheet, 50 mm over all sheets, in the unit of the creep's definition.
long long CreepLimit(const PdCoreData& record)
{
    // Widened to long long before the multiplication, so that the limit and the creep are compared
    // in one type.
    const long long unitValue = DtCreep::GetFeatureData().unitValue;
    // With a unitValue of 10, for example, the limit is 500 for all sheets and 50 for any other
    // unit.
    return record.Member<DtCreepInputUnit>() == PdCreepInputUnit_AllSheets ? 50 * unitValue : 5 * unitValue;
}

// The comparison is strict: a creep equal to the limit passes, which keeps a clamped value from
// triggering another change.
bool IsCreepAboveLimit(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtCreep>().Val()) > CreepLimit(record);
}

bool IsAllSheets(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtCreepInputUnit>(record, params, PdCreepInputUnit_AllSheets);
}

bool HasCreep(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtCreep>(record, params, 0);
}

// The two limit steps act also on a feature the cascade fixed; they end after one exchange, since
// the all-sheets limit is the largest creep there is and a clamped creep sits at, not above, its limit.
void ClampCreepToUnit(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The unit wins here and the creep gives way. With a unitValue of 10, a creep of 200 is cut to
    // 50 when the unit leaves AllSheets, but stands when the unit becomes AllSheets.
    if (IsCreepAboveLimit(record))
        PdSetFeature<DtCreep>(record, params, static_cast<DtCreep::ConstMember_t>(CreepLimit(record)));
}

void WidenUnitToCreep(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The creep wins here and the unit gives way: with a unitValue of 10, a creep of 200 exceeds
    // the 50 per sheet and moves the unit to AllSheets, where 500 is allowed.
    if (IsCreepAboveLimit(record))
        PdSetFeature<DtCreepInputUnit>(record, params, PdCreepInputUnit_AllSheets);
}

// The first two steps apply to AllSheets only, while the clamp checks the creep under either unit.
constexpr PdSetterStep sc_creepInputUnitSteps[] = {
    PdWhile(IsAllSheets).Then(PdHolding<DtLayout>(sc_layoutsButBooklet).Becomes(PdLayout_Booklet)),
    PdWhile(IsAllSheets).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    &ClampCreepToUnit,
};

constexpr PdSetterStep sc_creepSteps[] = {
    PdWhile(HasCreep).Then(PdHolding<DtLayout>(sc_layoutsButBooklet).Becomes(PdLayout_Booklet)),
    PdWhile(HasCreep).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    &WidenUnitToCreep,
};

// --- Booklet splitting --------------------------------------------------------------------------

bool IsSplitting(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtBookletSplitting>(record, params, PdBookletSplitting_True);
}

bool IsNotSplitting(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtBookletSplitting>(record, params, PdBookletSplitting_False);
}

// 1 is the resting page count, the same value the splitting table resets to. The two must agree,
// or switching splitting off would leave a count that asks for it again.
bool HasSplittingPages(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtBookletSplittingPages>(record, params, 1);
}

// Switching splitting off runs only the page count reset; the other steps need splitting on.
constexpr PdSetterStep sc_bookletSplittingSteps[] = {
    PdWhile(IsSplitting).Then(PdHolding<DtLayout>(sc_layoutsButBooklet).Becomes(PdLayout_Booklet)),
    PdWhile(IsSplitting).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    PdWhile(IsSplitting).Then(PdHolding<DtMixedSize>(PdChoiceMask({PdMixedSize_True})).Becomes(PdMixedSize_False)),
    PdWhile(IsSplitting)
        .Then(PdHolding<DtBookletBlankInsertion>(PdChoiceMask({PdBookletBlankInsertion_True}))
                  .Becomes(PdBookletBlankInsertion_False)),
    &PdResetNumberStep<IsNotSplitting, DtBookletSplittingPages, 1>,
    PdWhile(IsSplitting)
        .Then(PdHolding<DtOutputMethod>(PdChoiceMask({PdOutputMethod_SaveInUBAndP})).Becomes(PdOutputMethod_Print)),
};

// A count of 3 switches splitting on, while a count of 1 leaves splitting as it is.
constexpr PdSetterStep sc_bookletSplittingPagesSteps[] = {
    PdWhile(HasSplittingPages)
        .Then(PdHolding<DtBookletSplitting>(PdChoiceMask({PdBookletSplitting_False})).Becomes(PdBookletSplitting_True)),
};

// --- Mixed size ---------------------------------------------------------------------------------

bool IsMixedSize(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtMixedSize>(record, params, PdMixedSize_True);
}

// Every target value but Auto is a size here, the one past the last choice included.
constexpr PdChoiceMask_t sc_targetSizes = PdChoiceRange(1, 28);

// AdhBinding is spared along with Booklet, unlike for creep and splitting, which accept Booklet
// alone.
constexpr PdSetterStep sc_mixedSizeSteps[] = {
    PdWhile(IsMixedSize)
        .Then(PdHolding<DtLayout>(sc_allLayouts & ~PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet}))
                  .Becomes(PdLayout_Booklet)),
    PdWhile(IsMixedSize).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    PdWhile(IsMixedSize).Then(PdHolding<DtTargetPaperSize>(sc_targetSizes).Becomes(PdTargetPaperSize_Auto)),
    PdWhile(IsMixedSize)
        .Then(PdHolding<DtBookletBlankInsertion>(PdChoiceMask({PdBookletBlankInsertion_True}))
                  .Becomes(PdBookletBlankInsertion_False)),
    PdWhile(IsMixedSize)
        .Then(PdHolding<DtBookletSplitting>(PdChoiceMask({PdBookletSplitting_True})).Becomes(PdBookletSplitting_False)),
};

// The table is a template argument, so each table yields its own function with the plain record
// and params signature. That requires tables with static storage, as the namespace-scope constants
// have.
template <const auto& Steps>
void RunImpositionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunSteps(Steps, record, params);
}

}  // namespace

// The table's type does not name its feature, so these lines alone tie each table to the right
// one.
PD_SETTER(DtImposQuality, &RunImpositionSteps<sc_imposQualitySteps>)
PD_SETTER(DtGutter, &RunImpositionSteps<sc_gutterSteps>)
PD_SETTER(DtCreepInputUnit, &RunImpositionSteps<sc_creepInputUnitSteps>)
PD_SETTER(DtCreep, &RunImpositionSteps<sc_creepSteps>)
PD_SETTER(DtBookletSplitting, &RunImpositionSteps<sc_bookletSplittingSteps>)
PD_SETTER(DtBookletSplittingPages, &RunImpositionSteps<sc_bookletSplittingPagesSteps>)
PD_SETTER(DtMixedSize, &RunImpositionSteps<sc_mixedSizeSteps>)
