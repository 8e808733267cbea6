// Collation and divided output: grouped output gives up what needs the copies sorted, divided output
// needs sorted output, and divided output and its section size keep each other consistent.

#include "core/engine/setter_registry.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/nup_count_groups.h"
#include "core/setters/page_steps.h"

namespace {

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});
constexpr PdChoiceMask_t sc_multiUpLayouts =
    PdChoiceMask({PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_CutInTwo});
constexpr PdChoiceMask_t sc_multiFolds = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_posterModes = PdChoiceRange(PdPosterPrint_Central, PdPosterPrint_CentralDivided);
constexpr PdChoiceMask_t sc_numberedTrays = PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_Tray9);
constexpr PdChoiceMask_t sc_bypassTray = PdChoiceMask({PdFrontCoverTray_MBT});
static_assert(int{PdFrontCoverTray_Tray1} == int{PdBackCoverTray_Tray1} &&
                  int{PdFrontCoverTray_Tray9} == int{PdBackCoverTray_Tray9} &&
                  int{PdFrontCoverTray_MBT} == int{PdBackCoverTray_MBT},
              "both cover trays number their trays alike");

template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

bool IsDivided(const PdCoreData& record)
{
    return ValueOf<DtDivideOutput>(record) == PdDivideOutput_True;
}

bool HasCutInTwoProfile(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo);
}

// Sets a touchable count Dt other than `value` to `value`.
template <class Dt>
void ResetCount(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int value)
{
    if (ValueOf<Dt>(record) != value && params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

void CollationSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Every step applies to grouped output only; no step can set collation while they run.
    if (ValueOf<DtCollate>(record) != PdCollate_Group)
        return;
    PdSetWhenHolding<DtLayout>(record, params, sc_multiUpLayouts, PdLayout_None);
    PdSetWhenHolding<DtNUpCount>(record, params, sc_nUpOtherThanOne, PdNUpCount_1);
    PdSetWhenHolding<DtFold>(record, params, sc_multiFolds, PdFold_None);
    PdSetWhenHolding<DtDivideOutput>(record, params, sc_true, PdDivideOutput_False);
    PdSetWhenHolding<DtFrontCoverTray>(record, params, sc_numberedTrays, PdFrontCoverTray_None);
    PdSetWhenHolding<DtBackCoverTray>(record, params, sc_numberedTrays, PdBackCoverTray_None);
    PdSetWhenHolding<DtFrontCoverTray>(record, params, sc_bypassTray, PdFrontCoverTray_None);
    PdSetWhenHolding<DtBackCoverTray>(record, params, sc_bypassTray, PdBackCoverTray_None);
    PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_perfectBindModes, PdPerfectBindMode_None);
    PdSetWhenHolding<DtSeparation>(record, params, sc_true, PdSeparation_False);
    if (PdIsPlugInMode(params))
        PdSetWhenHolding<DtPosterPrint>(record, params, sc_posterModes, PdPosterPrint_Off);
}

void DivideOutputSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!IsDivided(record))
        ResetCount<DtDivideOutputPages>(record, params, 1);
    if (IsDivided(record))
        PdSetWhenHolding<DtSeparation>(record, params, sc_true, PdSeparation_False);
    if (IsDivided(record))
        PdSetWhenHolding<DtCollate>(record, params, PdChoiceMask({PdCollate_Group}), PdCollate_Sort);
    if (IsDivided(record))
        PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_TrimmerSub}), PdOutputBin_Auto);
    // Divided sections are stapled, unless a multi fold takes the sheets.
    if (!PdIsInMask(sc_multiFolds, ValueOf<DtFold>(record)) && IsDivided(record))
        PdSetWhenHolding<DtStaple>(record, params, PdChoiceMask({PdStaple_None}), PdStaple_1Staple);
    if (PdIsPlugInMode(params) && IsDivided(record))
        PdSetWhenHolding<DtPosterPrint>(record, params, sc_posterModes, PdPosterPrint_Off);
    if (ValueOf<DtDivideOutput>(record) == PdDivideOutput_False &&
        PdIsInMask(sc_multiFolds, ValueOf<DtFold>(record)) &&
        ValueOf<DtFoldDirection>(record) == PdFoldDirection_Inside && ValueOf<DtCrease>(record) == PdCrease_Off &&
        ValueOf<DtFaceUp>(record) == PdFaceUp_True)
        PdSetWhenHolding<DtNTo1>(record, params, sc_false, PdNTo1_True);
    if (HasCutInTwoProfile(record, params) && IsDivided(record))
        PdSetWhenHolding<DtLayout>(record, params, PdChoiceMask({PdLayout_CutInTwo}), PdLayout_None);
    if (IsDivided(record))
        PdDropTrimProfileOfMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo);
}

void SectionSizeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (ValueOf<DtDivideOutputPages>(record) != 1 && !IsDivided(record) && params.IsTouchable<DtDivideOutput>(record))
        ConstrainedSetExWrapper(record, record.Member<DtDivideOutput>(),
                                static_cast<DtDivideOutput::ConstMember_t>(PdDivideOutput_True), params);
}

}  // namespace

PD_SETTER(DtCollate, &CollationSteps)
PD_SETTER(DtDivideOutput, &DivideOutputSteps)
PD_SETTER(DtDivideOutputPages, &SectionSizeSteps)
