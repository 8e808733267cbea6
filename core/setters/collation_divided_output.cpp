// Collation and divided output: grouped output gives up what needs the copies sorted, divided output
// needs sorted output, and divided output and its section size keep each other consistent.

#include "core/engine/setter_registry.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/nup_count_groups.h"
#include "core/setters/page_steps.h"

namespace {

// Choice 1 and choice 0 of the plain on/off features, shared by division, separation and N-to-1.
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});
constexpr PdChoiceMask_t sc_multiUpLayouts =
    PdChoiceMask({PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_CutInTwo});
constexpr PdChoiceMask_t sc_multiFolds = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
// The ranges are given by their first and last choice, so a choice numbered between the two
// belongs to the mask as well.
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_posterModes = PdChoiceRange(PdPosterPrint_Central, PdPosterPrint_CentralDivided);
constexpr PdChoiceMask_t sc_numberedTrays = PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_Tray9);
constexpr PdChoiceMask_t sc_bypassTray = PdChoiceMask({PdFrontCoverTray_MBT});
// The tray masks above are built from the front cover's choices but are also applied to the back
// cover, which is only right while both features use the same numbers.
static_assert(int{PdFrontCoverTray_Tray1} == int{PdBackCoverTray_Tray1} &&
                  int{PdFrontCoverTray_Tray9} == int{PdBackCoverTray_Tray9} &&
                  int{PdFrontCoverTray_MBT} == int{PdBackCoverTray_MBT},
              "both cover trays number their trays alike");

// The wide signed type lets one comparison serve both enumerated choices and unsigned counts
// without mixing signs.
template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

bool IsDivided(const PdCoreData& record)
{
    return ValueOf<DtDivideOutput>(record) == PdDivideOutput_True;
}

// Has the signature that the table's When condition takes; it limits the CutInTwo layout row to
// records whose selected trim profile has that mode.
bool HasCutInTwoProfile(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo);
}

// Sets a touchable count Dt other than `value` to `value`.
template <class Dt>
void ResetCount(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int value)
{
    // A count that already has the value, or that may not be touched, is left alone. The change
    // goes through the constrained setter and is not written straight into the member.
    if (ValueOf<Dt>(record) != value && params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

constexpr PdChoiceMask_t sc_grouped = PdChoiceMask({PdCollate_Group});
constexpr PdChoiceMask_t sc_divided = PdChoiceMask({PdDivideOutput_True});

// Grouped output gives these up, for the collation as it is when they begin; no row can set the
// collation while they run.
constexpr PdValueRow sc_groupedRows[] = {
    PdWhileKey(sc_grouped).Then(PdHolding<DtLayout>(sc_multiUpLayouts).Becomes(PdLayout_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtFold>(sc_multiFolds).Becomes(PdFold_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtDivideOutput>(sc_true).Becomes(PdDivideOutput_False)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtFrontCoverTray>(sc_numberedTrays).Becomes(PdFrontCoverTray_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtBackCoverTray>(sc_numberedTrays).Becomes(PdBackCoverTray_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtFrontCoverTray>(sc_bypassTray).Becomes(PdFrontCoverTray_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtBackCoverTray>(sc_bypassTray).Becomes(PdBackCoverTray_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_grouped).Then(PdHolding<DtSeparation>(sc_true).Becomes(PdSeparation_False)),
    PdWhileKey(sc_grouped)
        .Then(PdHolding<DtPosterPrint>(sc_posterModes).Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode),
};

// The collation is read once and passed as the key for the whole table. With Group, a front cover
// from Tray3 and a back cover from the bypass tray both end at None; with any other collation no
// row applies.
void CollationSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyValueRows(sc_groupedRows, ValueOf<DtCollate>(record), record, params);
}

// Divided output needs sorted output; divided sections are stapled, unless a multi fold takes the
// sheets; a face-up inward multi fold without crease or division is delivered N-to-1.
constexpr PdFeatureChangeRow sc_dividedRows[] = {
    PdWhile(PdAt<DtDivideOutput>(sc_divided)).Then(PdHolding<DtSeparation>(sc_true).Becomes(PdSeparation_False)),
    PdWhile(PdAt<DtDivideOutput>(sc_divided)).Then(PdHolding<DtCollate>(sc_grouped).Becomes(PdCollate_Sort)),
    PdWhile(PdAt<DtDivideOutput>(sc_divided))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_TrimmerSub})).Becomes(PdOutputBin_Auto)),
    PdWhile(PdNotAt<DtFold>(sc_multiFolds), PdAt<DtDivideOutput>(sc_divided))
        .Then(PdHolding<DtStaple>(PdChoiceMask({PdStaple_None})).Becomes(PdStaple_1Staple)),
    PdWhile(PdAt<DtDivideOutput>(sc_divided))
        .Then(PdHolding<DtPosterPrint>(sc_posterModes).Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode),
    PdWhile(PdAt<DtDivideOutput>(sc_false), PdAt<DtFold>(sc_multiFolds),
            PdAt<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Inside})), PdAt<DtCrease>(PdChoiceMask({PdCrease_Off})),
            PdAt<DtFaceUp>(PdChoiceMask({PdFaceUp_True})))
        .Then(PdHolding<DtNTo1>(sc_false).Becomes(PdNTo1_True)),
    PdWhile(PdAt<DtDivideOutput>(sc_divided))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_CutInTwo})).Becomes(PdLayout_None))
        .When(&HasCutInTwoProfile),
};

// The steps run in three stages whose order matters: the section size is put right first, then the
// rows run, and the trim profile goes last.
void DivideOutputSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // A section size other than 1 switches division on in SectionSizeSteps, so it must not stay
    // behind when division is off. Going from divided output with 5 pages to undivided output sets
    // the size to 1, and that step then finds nothing to do.
    if (!IsDivided(record))
        ResetCount<DtDivideOutputPages>(record, params, 1);
    PdApplyFeatureRows(sc_dividedRows, record, params);
    // The profile is dropped after the rows because the last row takes the CutInTwo layout away
    // only while a profile of that mode is still selected. Division is read again here, as the
    // rows left it.
    if (IsDivided(record))
        PdDropTrimProfileOfMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo);
}

// A size other than 1 switches division on, but a size of 1 does not switch it off. With 4 pages
// and undivided output, division becomes True, and DivideOutputSteps then leaves the 4 as it is.
void SectionSizeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (ValueOf<DtDivideOutputPages>(record) != 1 && !IsDivided(record) && params.IsTouchable<DtDivideOutput>(record))
        ConstrainedSetExWrapper(record, record.Member<DtDivideOutput>(),
                                static_cast<DtDivideOutput::ConstMember_t>(PdDivideOutput_True), params);
}

}  // namespace

// The steps refer to each other's features: grouping gives up division, division asks for sorted
// output, and the section size and division adjust each other. A change to one of the three has to
// be followed through the other two.
PD_SETTER(DtCollate, &CollationSteps)
PD_SETTER(DtDivideOutput, &DivideOutputSteps)
PD_SETTER(DtDivideOutputPages, &SectionSizeSteps)
