// Offset output by copies and by sheets, with their counts: offset output clears the sub-tray bins
// and fits the page size to the main bins, offset by sheets rides on offset by copies, and neither
// can offset envelopes.

#include <iterator>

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

constexpr PdChoiceMask_t sc_on = sc_true;
constexpr PdChoiceMask_t sc_off = sc_false;

// The sub trays offset output cannot shift, one row each in the order they are cleared.
template <class Offset>
constexpr PdFeatureChangeRow SubTrayRow(PdOutputBin_e bin)
{
    return PdWhile(PdAt<Offset>(sc_on)).Then(PdHolding<DtOutputBin>(PdChoiceMask({bin})).Becomes(PdOutputBin_Auto));
}

template <class Offset>
constexpr PdFeatureChangeRow sc_subTrayRows[] = {
    SubTrayRow<Offset>(PdOutputBin_Stacker1Sub),   SubTrayRow<Offset>(PdOutputBin_Stacker2Sub),
    SubTrayRow<Offset>(PdOutputBin_MultiFoldSub),  SubTrayRow<Offset>(PdOutputBin_SaddleSub),
    SubTrayRow<Offset>(PdOutputBin_StaplerSub),    SubTrayRow<Offset>(PdOutputBin_BinderSub),
    SubTrayRow<Offset>(PdOutputBin_TrimmerSub),    SubTrayRow<Offset>(PdOutputBin_RelayUnit3ASub),
    SubTrayRow<Offset>(PdOutputBin_RelayUnit3BSub),
};
static_assert(std::size(sc_subTrayRows<DtOffsetCopies>) == 9, "offset output clears nine sub trays");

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

// Offset by sheets needs offset by copies.
constexpr PdFeatureChangeRow sc_offsetCopiesRows[] = {
    PdWhile(PdAt<DtOffsetCopies>(sc_on)).Then(PdHolding<DtLayout>(sc_cutInTwo).Becomes(PdLayout_None)),
    PdWhile(PdAt<DtOffsetCopies>(sc_off)).Then(PdHolding<DtOffsetPages>(sc_true).Becomes(PdOffsetPages_False)),
    PdWhile(PdAt<DtOffsetCopies>(sc_on))
        .Then(PdHolding<DtPostcardFullBleed>(sc_true).Becomes(PdPostcardFullBleed_False)),
    PdWhile(PdAt<DtOffsetCopies>(sc_on)).Then(PdHolding<DtFold>(sc_sheetFolds).Becomes(PdFold_None)),
    PdWhile(PdAt<DtOffsetCopies>(sc_on))
        .Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
};

// The stapler unit offsets Z-folded sheets; without known options nothing is assumed missing.
bool LacksZFoldOffsetStapler(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return params.m_installableOptions != nullptr &&
           !PdIsEqual<DtStapler>(record, params.m_installableOptions, PdStapler_ZV_207);
}

constexpr PdFeatureChangeRow sc_offsetZFoldRows[] = {
    PdWhile(PdAt<DtOffsetCopies>(sc_on))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None))
        .When(&LacksZFoldOffsetStapler),
};

constexpr PdFeatureChangeRow sc_offsetFinisherRows[] = {
    PdWhile(PdAt<DtOffsetCopies>(sc_on))
        .Then(PdHolding<DtThirdPartyFinisherMode>(sc_true).Becomes(PdThirdPartyFinisherMode_False)),
    PdWhile(PdAt<DtOffsetCopies>(sc_on))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
};

void OffsetCopiesSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_offsetCopiesRows, record, params);
    PdApplyFeatureRows(sc_subTrayRows<DtOffsetCopies>, record, params);
    DropUnoffsetTrimmingProfile<DtOffsetCopies>(record, params);
    PdApplyFeatureRows(sc_offsetZFoldRows, record, params);
    if (IsOff<DtOffsetCopies>(record))
        ResetCountToOne<DtOffsetCopiesCount>(record, params);
    FitOffsetBins<DtOffsetCopies>(record, params);
    // Giving way here runs this setter again, nested, for False; the steps below then see it off.
    if (IsOn<DtOffsetCopies>(record))
        RepairMedia<DtOffsetCopies>(record, params, sc_offsetMedia, PdOffsetCopies_False);
    PdApplyFeatureRows(sc_offsetFinisherRows, record, params);
}

// Offset by sheets switches offset by copies on.
constexpr PdFeatureChangeRow sc_offsetPagesRows[] = {
    PdWhile(PdAt<DtOffsetPages>(sc_on)).Then(PdHolding<DtLayout>(sc_cutInTwo).Becomes(PdLayout_None)),
    PdWhile(PdAt<DtOffsetPages>(sc_on)).Then(PdHolding<DtOffsetCopies>(sc_false).Becomes(PdOffsetCopies_True)),
};

void OffsetPagesSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_offsetPagesRows, record, params);
    PdApplyFeatureRows(sc_subTrayRows<DtOffsetPages>, record, params);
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
