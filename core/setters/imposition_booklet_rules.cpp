// The rule setters of booklet-like imposition: quality, gutter, creep and its unit, booklet
// splitting and mixed page sizes. Each moves a layout that cannot carry it to Booklet.

#include "core/allowances/size_allowances.h"
#include "core/engine/whole_job_checks.h"
#include "core/setters/page_rule_steps.h"

namespace {

// Applies the follow-up rules when one of seven booklet features is set. Each ConstrainedSetEx
// specialization hands the new value and its rule table to RunImpositionSetter, which runs the
// rules inside the common setter frame. A rule is a plain function pointer; for most, the
// condition, the clashing values and the replacement are template arguments, so the tables are
// fixed at compile time. Rules see only the record and the params, and through them the effects of
// earlier rules. Where two features exclude each other, both tables carry a rule, and the one
// being set prevails.
constexpr PdChoiceMask_t sc_allLayouts = PdChoiceRange(PdLayout_None, PdLayout_CutInTwo);
// Leaving Booklet out means the replacement target never matches its own rule. Creep, the
// all-sheets unit and splitting use this mask because they accept no other layout.
constexpr PdChoiceMask_t sc_layoutsButBooklet = sc_allLayouts & ~PdChoiceMask({PdLayout_Booklet});

// --- Imposition quality -------------------------------------------------------------------------

bool IsHighQuality(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtImposQuality>(record, params, PdImposQuality_High);
}

// High-quality 2in1 may carry a gutter, so quality and layout are tested together before the
// gutter is reset.
bool IsNormalQuality2in1(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtImposQuality>(record, params, PdImposQuality_Normal) &&
           PdIs<DtLayout>(record, params, PdLayout_2in1);
}

void DropUnfitFullBleed(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The final page size is worked out afresh from the record, so the allowance reflects the
    // current page settings rather than those before the rules ran.
    const PdFinalPageSize finalPage = PdGetFinalPageSize(record);
    const bool allowed = PdIsFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                              record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(),
                                              finalPage, record.Member<DtImposQuality>(), record.Member<DtLayout>(),
                                              record.Member<DtZoom>(), GetConstraintsMode(params));
    // The touchable test lets a full bleed that must not change survive a negative answer; without
    // it this rule would override the restriction.
    if (!allowed && PdIs<DtFullBleed>(record, params, PdFullBleed_True) && params.IsTouchable<DtFullBleed>(record))
        PdSetFeature<DtFullBleed>(record, params, PdFullBleed_False);
}

// Keep the full bleed rule behind the layout rule, whose outcome it reads. A change to high
// quality on 8Repeat gives Booklet first, and full bleed is then tested against Booklet. At normal
// quality neither replacement applies, and only a 2in1 layout has its gutter set to 0.
constexpr PdRuleStep_t sc_imposQualityRules[] = {
    &PdReplaceStep<IsHighQuality, DtLayout,
                   PdChoiceMask({PdLayout_None, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat,
                                 PdLayout_4Repeat, PdLayout_8Repeat, PdLayout_CutInTwo}),
                   PdLayout_Booklet>,
    &PdResetNumberStep<IsNormalQuality2in1, DtGutter, 0>,
    &PdReplaceStep<IsHighQuality, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &DropUnfitFullBleed,
    &CheckPpsConstraints,
};

// --- Gutter -------------------------------------------------------------------------------------

bool HasGutter(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    // Any gutter other than 0 counts, so setting the gutter to 0 changes neither the layout nor
    // the N-up count.
    return !PdIs<DtGutter>(record, params, 0);
}

// Limits the 2in1 rule to normal quality: a gutter on 2in1 moves the layout to Booklet there, but
// leaves 2in1 in place at high quality.
bool HasGutterAtNormalQuality(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return HasGutter(record, params) && PdIs<DtImposQuality>(record, params, PdImposQuality_Normal);
}

// A gutter stays with AdhBinding, Booklet, high-quality 2in1, the repeat and reverse-repeat layouts
// and CutInTwo.
constexpr PdRuleStep_t sc_gutterRules[] = {
    &PdReplaceStep<HasGutter, DtLayout, PdChoiceMask({PdLayout_None}), PdLayout_Booklet>,
    &PdReplaceStep<HasGutterAtNormalQuality, DtLayout, PdChoiceMask({PdLayout_2in1}), PdLayout_Booklet>,
    &PdReplaceStep<HasGutter, DtLayout,
                   PdChoiceMask({PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat}),
                   PdLayout_Booklet>,
    &PdReplaceStep<HasGutter, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
};

// --- Creep and its unit -------------------------------------------------------------------------

// At most 5 mm per sheet, 50 mm over all sheets, in the unit of the creep's definition.
long long CreepLimit(const PdCoreData& record)
{
    // unitValue is the number of creep units in one millimetre, so the limits follow the feature's
    // definition if its resolution changes. At 100 units, they are 500 per sheet and 5000 over all
    // sheets.
    const long long unitValue = DtCreep::GetFeatureData().unitValue;
    return record.Member<DtCreepInputUnit>() == PdCreepInputUnit_AllSheets ? 50 * unitValue : 5 * unitValue;
}

// Reads the creep and its unit from the record together, so the answer depends on which of the two
// was written last. A value exactly at the limit is not above it.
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

// The two limit rules act also on a feature the cascade fixed; they end after one exchange, since
// the all-sheets limit is the largest creep there is and a clamped creep sits at, not above, its limit.
void ClampCreepToUnit(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Lowers the creep to the limit of the unit now in the record. At 100 units per millimetre, a
    // creep of 1200 becomes 500 per sheet, yet is untouched under AllSheets.
    if (IsCreepAboveLimit(record))
        PdSetFeature<DtCreep>(record, params, static_cast<DtCreep::ConstMember_t>(CreepLimit(record)));
}

void WidenUnitToCreep(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Keeps the creep and changes the unit instead. At 100 units per millimetre, 1200 is too much
    // per sheet but fits the 5000 of AllSheets, so the clamp for the new unit has nothing left to
    // cut.
    if (IsCreepAboveLimit(record))
        PdSetFeature<DtCreepInputUnit>(record, params, PdCreepInputUnit_AllSheets);
}

// The clamp has no condition on the unit because narrowing the unit is the very case in which an
// existing creep can become too large.
constexpr PdRuleStep_t sc_creepInputUnitRules[] = {
    &PdReplaceStep<IsAllSheets, DtLayout, sc_layoutsButBooklet, PdLayout_Booklet>,
    &PdReplaceStep<IsAllSheets, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &ClampCreepToUnit,
};

// A creep of 0 leaves the layout and N-up count alone. A small creep forces Booklet but keeps its
// unit; only one above the limit widens it.
constexpr PdRuleStep_t sc_creepRules[] = {
    &PdReplaceStep<HasCreep, DtLayout, sc_layoutsButBooklet, PdLayout_Booklet>,
    &PdReplaceStep<HasCreep, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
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

// Treats 1 as no request for splitting. The reset in the splitting rules writes this same number,
// so it cannot switch splitting back on.
bool HasSplittingPages(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtBookletSplittingPages>(record, params, 1);
}

// The rules serve both directions: with splitting on, clashing features are replaced; with it off,
// only the page count returns to 1. Mixed size is switched off here, and the mixed size rules
// switch splitting off in turn; each acts only while its own feature is on, so the two do not
// chase each other.
constexpr PdRuleStep_t sc_bookletSplittingRules[] = {
    &PdReplaceStep<IsSplitting, DtLayout, sc_layoutsButBooklet, PdLayout_Booklet>,
    &PdReplaceStep<IsSplitting, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &PdReplaceStep<IsSplitting, DtMixedSize, PdChoiceMask({PdMixedSize_True}), PdMixedSize_False>,
    &PdReplaceStep<IsSplitting, DtBookletBlankInsertion, PdChoiceMask({PdBookletBlankInsertion_True}),
                   PdBookletBlankInsertion_False>,
    &PdResetNumberStep<IsNotSplitting, DtBookletSplittingPages, 1>,
    &PdReplaceStep<IsSplitting, DtOutputMethod, PdChoiceMask({PdOutputMethod_SaveInUBAndP}), PdOutputMethod_Print>,
};

// Only the switch to True is needed: a count of 4 with splitting off turns it on, and the layout
// follows from the splitting rules.
constexpr PdRuleStep_t sc_bookletSplittingPagesRules[] = {
    &PdReplaceStep<HasSplittingPages, DtBookletSplitting, PdChoiceMask({PdBookletSplitting_False}),
                   PdBookletSplitting_True>,
};

// --- Mixed size ---------------------------------------------------------------------------------

bool IsMixedSize(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtMixedSize>(record, params, PdMixedSize_True);
}

// Every target value but Auto is a size here, the one past the last choice included.
constexpr PdChoiceMask_t sc_targetSizes = PdChoiceRange(1, 28);

// AdhBinding and Booklet can both carry mixed sizes, so neither is in the layout mask. A fixed
// target size goes back to Auto, since pages of different sizes are in play.
constexpr PdRuleStep_t sc_mixedSizeRules[] = {
    &PdReplaceStep<IsMixedSize, DtLayout, sc_allLayouts & ~PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet}),
                   PdLayout_Booklet>,
    &PdReplaceStep<IsMixedSize, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &PdReplaceStep<IsMixedSize, DtTargetPaperSize, sc_targetSizes, PdTargetPaperSize_Auto>,
    &PdReplaceStep<IsMixedSize, DtBookletBlankInsertion, PdChoiceMask({PdBookletBlankInsertion_True}),
                   PdBookletBlankInsertion_False>,
    &PdReplaceStep<IsMixedSize, DtBookletSplitting, PdChoiceMask({PdBookletSplitting_True}), PdBookletSplitting_False>,
};

// N is deduced from the array, so adding a rule to a table needs no count to be updated here. Dt
// must be named by the caller, because it cannot be deduced from the value's member type.
template <class Dt, std::size_t N>
void RunImpositionSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params,
                         const PdRuleStep_t (&rules)[N])
{
    // The rules work on the record and params the frame passes to the callback. The table is
    // captured by reference, which holds because the tables have static storage.
    PdRunRuleSetterFrame<Dt>(record, value, params,
                             [&rules](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunRuleSteps(rules, r, p); });
}

}  // namespace

// The table passed here must be the one for quality: its type carries no feature, so a wrong one
// would still compile.
template <>
void ConstrainedSetEx<DtImposQuality>(PdCoreData& record, DtImposQuality::ConstMember_t value,
                                      PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtImposQuality>(record, value, params, sc_imposQualityRules);
}

template <>
void ConstrainedSetEx<DtGutter>(PdCoreData& record, DtGutter::ConstMember_t value, PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtGutter>(record, value, params, sc_gutterRules);
}

// Besides forcing Booklet for AllSheets, this may lower the creep to fit the unit.
template <>
void ConstrainedSetEx<DtCreepInputUnit>(PdCoreData& record, DtCreepInputUnit::ConstMember_t value,
                                        PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtCreepInputUnit>(record, value, params, sc_creepInputUnitRules);
}

// A large creep is answered by widening the unit, not by cutting the value.
template <>
void ConstrainedSetEx<DtCreep>(PdCoreData& record, DtCreep::ConstMember_t value, PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtCreep>(record, value, params, sc_creepRules);
}

template <>
void ConstrainedSetEx<DtBookletSplitting>(PdCoreData& record, DtBookletSplitting::ConstMember_t value,
                                          PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtBookletSplitting>(record, value, params, sc_bookletSplittingRules);
}

// Setting 1 does not switch splitting off; it merely stops asking for it.
template <>
void ConstrainedSetEx<DtBookletSplittingPages>(PdCoreData& record, DtBookletSplittingPages::ConstMember_t value,
                                               PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtBookletSplittingPages>(record, value, params, sc_bookletSplittingPagesRules);
}

// Switching mixed size off triggers none of its rules, so a layout moved to Booklet earlier is not
// restored.
template <>
void ConstrainedSetEx<DtMixedSize>(PdCoreData& record, DtMixedSize::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    RunImpositionSetter<DtMixedSize>(record, value, params, sc_mixedSizeRules);
}
