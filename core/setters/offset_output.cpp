// Offset output by copies and by sheets, with their counts: offset output clears the sub-tray bins
// and fits the page size to the main bins, offset by sheets rides on offset by copies, and neither
// can offset envelopes.

#include "core/engine/predicates.h"
#include "core/engine/setter_registry.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/finishing_steps.h"

namespace {

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});
constexpr PdChoiceMask_t sc_cutInTwo = PdChoiceMask({PdLayout_CutInTwo});
constexpr PdChoiceMask_t sc_sheetFolds =
    PdChoiceMask({PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold, PdFold_MultiCenterFold,
                  PdFold_MultiLetterFold});
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);

// Envelopes cannot be offset.
constexpr PdMediaDataConstraint_e sc_offsetMedia = PdMediaDataConstraint_e{7};

// The sub trays offset output cannot shift, in the order they are cleared.
constexpr PdOutputBin_e sc_subTrayBins[] = {
    PdOutputBin_Stacker1Sub,     PdOutputBin_Stacker2Sub,    PdOutputBin_MultiFoldSub,
    PdOutputBin_SaddleSub,       PdOutputBin_StaplerSub,     PdOutputBin_BinderSub,
    PdOutputBin_TrimmerSub,      PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub,
};
static_assert(sizeof(sc_subTrayBins) / sizeof(sc_subTrayBins[0]) == 9, "offset output clears nine sub trays");

// The main bins that shift the stack, with the paper-size table each one imposes, in the order the
// page size is fitted to them.
struct OffsetBin {
    PdOutputBin_e bin;
    PdPaperSizeConstraint_e constraint;
};

constexpr OffsetBin sc_offsetBins[] = {
    {PdOutputBin_StaplerMain, PdPaperSizeConstraint_e{8}},
    {PdOutputBin_OpenStacker, PdPaperSizeConstraint_e{9}},
    {PdOutputBin_Stacker1Main, PdPaperSizeConstraint_e{10}},
    {PdOutputBin_Stacker2Main, PdPaperSizeConstraint_e{10}},
};
static_assert(sizeof(sc_offsetBins) / sizeof(sc_offsetBins[0]) == 4, "four main bins fit the page size");

// The trimming modes that cannot deliver an offset stack, in the order they are tested.
constexpr PdTrimmingMode_e sc_unoffsetTrimmingModes[] = {PdTrimmingMode_CardCutting, PdTrimmingMode_Advanced};

template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

template <class Dt>
bool IsOn(const PdCoreData& record)
{
    return ValueOf<Dt>(record) == 1;
}

template <class Dt>
bool IsOff(const PdCoreData& record)
{
    return ValueOf<Dt>(record) == 0;
}

// Sets a touchable Dt that holds anything but `value` to `newValue`.
template <class Dt>
void SetUnlessHolding(PdCoreData& record, PdConstrainedSetExParams& params, long long value, unsigned int newValue)
{
    if (ValueOf<Dt>(record) != value && params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(newValue), params);
}

// Sets a touchable count Dt other than 1 to 1.
template <class Dt>
void ResetCountToOne(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (ValueOf<Dt>(record) != 1 && params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(1), params);
}

template <class Offset>
void ClearSubTrayBins(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdOutputBin_e bin : sc_subTrayBins)
        if (IsOn<Offset>(record))
            PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({bin}), PdOutputBin_Auto);
}

template <class Offset>
void DropUnoffsetTrimmingProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdTrimmingMode_e mode : sc_unoffsetTrimmingModes)
        if (IsOn<Offset>(record))
            PdDropTrimProfileOfMode<DtTrimUnitProfileId>(record, params, mode);
}

// Feed direction, binding side, then the bin back to Auto when that alone keeps the final page
// size, then the target paper size; each only while the offset is on and the bin still chosen.
template <class Offset>
void FitOffsetBins(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const OffsetBin& entry : sc_offsetBins) {
        const PdOutputBin_e bin = entry.bin;
        const PdProcedureCondition_t condition = [bin](const PdCoreData& current) {
            return IsOn<Offset>(current) && ValueOf<DtOutputBin>(current) == bin;
        };
        RunPageSizeSteps(record, params, condition, entry.constraint, BestSizeStandard,
                         PdSwitchedOffFeatureOf<DtOutputBin>());
    }
}

void OffsetCopiesSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtLayout>(record, params, sc_cutInTwo, PdLayout_None);
    // Offset by sheets needs offset by copies.
    if (IsOff<DtOffsetCopies>(record))
        PdSetWhenHolding<DtOffsetPages>(record, params, sc_true, PdOffsetPages_False);
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtPostcardFullBleed>(record, params, sc_true, PdPostcardFullBleed_False);
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtFold>(record, params, sc_sheetFolds, PdFold_None);
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_perfectBindModes, PdPerfectBindMode_None);
    ClearSubTrayBins<DtOffsetCopies>(record, params);
    DropUnoffsetTrimmingProfile<DtOffsetCopies>(record, params);
    // The stapler unit offsets Z-folded sheets; without known options nothing is assumed missing.
    if (params.m_installableOptions != nullptr &&
        !PdIsEqual<DtStapler>(record, params.m_installableOptions, PdStapler_ZV_207) && IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({PdFold_ZFold}), PdFold_None);
    if (IsOff<DtOffsetCopies>(record))
        ResetCountToOne<DtOffsetCopiesCount>(record, params);
    FitOffsetBins<DtOffsetCopies>(record, params);
    // Giving way here runs this setter again, nested, for False; the steps below then see it off.
    if (IsOn<DtOffsetCopies>(record))
        RepairMedia<DtOffsetCopies>(record, params, sc_offsetMedia, PdOffsetCopies_False);
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtThirdPartyFinisherMode>(record, params, sc_true, PdThirdPartyFinisherMode_False);
    if (IsOn<DtOffsetCopies>(record))
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params, sc_true,
                                                         PdThirdPartyFinisherMiddleMode_False);
}

void OffsetPagesSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsOn<DtOffsetPages>(record))
        PdSetWhenHolding<DtLayout>(record, params, sc_cutInTwo, PdLayout_None);
    if (IsOn<DtOffsetPages>(record))
        PdSetWhenHolding<DtOffsetCopies>(record, params, sc_false, PdOffsetCopies_True);
    ClearSubTrayBins<DtOffsetPages>(record, params);
    DropUnoffsetTrimmingProfile<DtOffsetPages>(record, params);
    if (IsOff<DtOffsetPages>(record))
        ResetCountToOne<DtOffsetPagesCount>(record, params);
    // Offsetting every few sheets shifts every copy.
    if (IsOn<DtOffsetPages>(record))
        ResetCountToOne<DtOffsetCopiesCount>(record, params);
    FitOffsetBins<DtOffsetPages>(record, params);
    if (IsOn<DtOffsetPages>(record))
        RepairMedia<DtOffsetPages>(record, params, sc_offsetMedia, PdOffsetPages_False);
}

void OffsetCopiesCountSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (ValueOf<DtOffsetCopiesCount>(record) == 1)
        return;
    SetUnlessHolding<DtOffsetCopies>(record, params, PdOffsetCopies_True, PdOffsetCopies_True);
    if (ValueOf<DtOffsetCopiesCount>(record) != 1)
        SetUnlessHolding<DtOffsetPages>(record, params, PdOffsetPages_False, PdOffsetPages_False);
}

void OffsetPagesCountSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (ValueOf<DtOffsetPagesCount>(record) == 1)
        return;
    SetUnlessHolding<DtOffsetPages>(record, params, PdOffsetPages_True, PdOffsetPages_True);
    if (ValueOf<DtOffsetPagesCount>(record) != 1)
        ResetCountToOne<DtOffsetCopiesCount>(record, params);
}

}  // namespace

PD_SETTER(DtOffsetCopies, &OffsetCopiesSteps)
PD_SETTER(DtOffsetPages, &OffsetPagesSteps)

// Counts are stored as given; the record's verification keeps them in range.
PD_SETTER(DtOffsetCopiesCount, &OffsetCopiesCountSteps)
PD_SETTER(DtOffsetPagesCount, &OffsetPagesCountSteps)
