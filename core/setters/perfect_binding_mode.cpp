// The perfect-binding mode: binding switches off the finishing, layout and output options it
// excludes, moves covers to trays that suit the mode, resets the binder's own settings when it
// is switched off and drops unsuitable trimming profiles; then the page size is fitted to the
// binder, the book-block and cover media are checked, and the page-specific check closes.

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/perfect_binding_media_check.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/cover_steps.h"
#include "core/setters/finishing_steps.h"
#include "core/setters/page_steps.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_perfectBindingPageSizes = static_cast<PdPaperSizeConstraint_e>(40);
constexpr PdMediaDataConstraint_e sc_bookBlockMedia = static_cast<PdMediaDataConstraint_e>(33);
// 10 mm in ten-thousandths of a millimetre.
constexpr unsigned int sc_defaultSpine = 100000;
constexpr unsigned int sc_fullZoom = 100;

constexpr PdChoiceMask_t sc_bindingModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_printedCoverModes = PdChoiceRange(PdPerfectBindMode_1In1Port, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");
static_assert(int{PdFrontCoverTray_Tray9} == int{PdBackCoverTray_Tray9} &&
                  int{PdFrontCoverTray_MBT} == int{PdBackCoverTray_MBT},
              "front and back cover trays number their trays alike");

long long Mode(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtPerfectBindMode>().Val());
}

bool IsBindingOn(const PdCoreData& record)
{
    return Mode(record) != PdPerfectBindMode_None;
}

// Step 3: what binding switches off, in this order. ZFold stays.
constexpr PdValueRow sc_bindingSwitchOffRows[] = {
    PdWhileKey(sc_bindingModes).Then(PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_True})).Becomes(PdFaceUp_False)),
    PdWhileKey(sc_bindingModes).Then(PdHolding<DtCollate>(PdChoiceMask({PdCollate_Group})).Becomes(PdCollate_Sort)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtOffsetCopies>(PdChoiceMask({PdOffsetCopies_True})).Becomes(PdOffsetCopies_False)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtSeparation>(PdChoiceMask({PdSeparation_True})).Becomes(PdSeparation_False)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtScaleToFit>(PdChoiceMask({PdScaleToFit_True})).Becomes(PdScaleToFit_False)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtStaple>(PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow)).Becomes(PdStaple_None)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtPunch>(PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch)).Becomes(PdPunch_None)),
    PdWhileKey(sc_bindingModes)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag,
                                              PdFold_DoubleParallel, PdFold_GateFold, PdFold_MultiLetterFold,
                                              PdFold_MultiCenterFold}))
                  .Becomes(PdFold_None)),
};
static_assert(sizeof(sc_bindingSwitchOffRows) / sizeof(sc_bindingSwitchOffRows[0]) == 8, "rows 3a to 3h");

enum class TrimRowCondition_e : unsigned char { BindingOn, BindingOffWithoutMultiCenterFold };

// Steps 19 to 21: a trimming profile whose mode is one of `modes` is dropped. A profile has one
// mode, so testing the modes one by one in the listed order comes to testing membership.
struct TrimProfileRow {
    TrimRowCondition_e condition;
    bool coverProfile;  // DtTrimUnitCoverProfileId, else DtTrimUnitProfileId
    PdChoiceMask_t modes;
};

constexpr TrimProfileRow sc_trimProfileRows[] = {
    {TrimRowCondition_e::BindingOn, false, PdChoiceMask({PdTrimmingMode_CardCutting, PdTrimmingMode_Advanced})},
    {TrimRowCondition_e::BindingOn, true,
     PdChoiceMask({PdTrimmingMode_CutInTwo, PdTrimmingMode_CardCutting, PdTrimmingMode_Advanced})},
    {TrimRowCondition_e::BindingOffWithoutMultiCenterFold, true,
     PdChoiceMask({PdTrimmingMode_SquareCut, PdTrimmingMode_CutInTwo, PdTrimmingMode_CardCutting,
                   PdTrimmingMode_Advanced})},
};
static_assert(sizeof(sc_trimProfileRows) / sizeof(sc_trimProfileRows[0]) == 3, "steps 19 to 21");

void DropTrimProfiles(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const TrimProfileRow& row : sc_trimProfileRows) {
        const bool applies = row.condition == TrimRowCondition_e::BindingOn
                                 ? IsBindingOn(record)
                                 : !IsBindingOn(record) && record.Member<DtFold>().Val() != PdFold_MultiCenterFold;
        if (!applies)
            continue;
        if (row.coverProfile)
            PdDropTrimProfileInModes<DtTrimUnitCoverProfileId>(record, params, row.modes);
        else
            PdDropTrimProfileInModes<DtTrimUnitProfileId>(record, params, row.modes);
    }
}

constexpr PdChoiceMask_t sc_blank = PdChoiceMask({PdPerfectBindMode_Blank});
constexpr PdRowTest sc_bindingOn = PdNotAt<DtPerfectBindMode>(PdChoiceMask({PdPerfectBindMode_None}));
constexpr PdRowTest sc_bindingOff = PdAt<DtPerfectBindMode>(PdChoiceMask({PdPerfectBindMode_None}));
constexpr PdRowTest sc_printedCover = PdAt<DtPerfectBindMode>(sc_printedCoverModes);

bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

// Steps 1 and 2: the binder itself.
constexpr PdFeatureChangeRow sc_binderRows[] = {
    PdWhile(PdAt<DtPerfectBindMode>(sc_blank))
        .Then(PdHolding<DtPerfectBindDuplex>(PdChoiceMask({PdPerfectBindDuplex_True}))
                  .Becomes(PdPerfectBindDuplex_False)),
    PdWhile(sc_printedCover)
        .Then(PdHolding<DtPerfectBindTray>(
                  PdChoiceMask({PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2, PdPerfectBindTray_PBTray}))
                  .Becomes(PdPerfectBindTray_Tray1)),
};

void FitBinder(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_binderRows, record, params);
}

// Steps 4 and 5: a printed cover replaces the cover trays, the numbered trays first.
constexpr PdChoiceMask_t sc_numberedCoverTrays = PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_Tray9);
constexpr PdChoiceMask_t sc_bypassCoverTray = PdChoiceMask({PdFrontCoverTray_MBT});
constexpr PdFeatureChangeRow sc_printedCoverRows[] = {
    PdWhile(sc_printedCover).Then(PdHolding<DtFrontCoverTray>(sc_numberedCoverTrays).Becomes(PdFrontCoverTray_None)),
    PdWhile(sc_printedCover).Then(PdHolding<DtBackCoverTray>(sc_numberedCoverTrays).Becomes(PdBackCoverTray_None)),
    PdWhile(sc_printedCover).Then(PdHolding<DtFrontCoverTray>(sc_bypassCoverTray).Becomes(PdFrontCoverTray_None)),
    PdWhile(sc_printedCover).Then(PdHolding<DtBackCoverTray>(sc_bypassCoverTray).Becomes(PdBackCoverTray_None)),
};

// Both post-inserter covers, for the mode as it is before the first.
constexpr PdValueRow sc_printedCoverPostInserterRows[] = {
    PdWhileKey(sc_printedCoverModes).Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None)),
    PdWhileKey(sc_printedCoverModes).Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None)),
};

// Steps 4 to 6: a printed cover replaces the cover trays; a blank one is fed from the binder's
// tray while another cover is chosen.
void FitCovers(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_printedCoverRows, record, params);
    if (Mode(record) == PdPerfectBindMode_Blank &&
        record.Member<DtPerfectBindTray>().Val() != PdPerfectBindTray_PBTray &&
        (record.Member<DtFrontCoverTray>().Val() != PdFrontCoverTray_None ||
         record.Member<DtBackCoverTray>().Val() != PdBackCoverTray_None ||
         record.Member<DtPIFrontCoverTray>().Val() != PdPIFrontCoverTray_None ||
         record.Member<DtPIBackCoverTray>().Val() != PdPIBackCoverTray_None))
        PdSetIfTouchable<DtPerfectBindTray>(record, params, PdPerfectBindTray_PBTray);
    PdApplyValueRows(sc_printedCoverPostInserterRows, Mode(record), record, params);
}

// With the post-inserter a blank cover drops its covers, both for the mode as it is before the first.
constexpr PdValueRow sc_blankCoverPostInserterRows[] = {
    PdWhileKey(sc_blank)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&HasPostInserter),
    PdWhileKey(sc_blank)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None))
        .When(&HasPostInserter),
};

// Steps 7 to 10: output and page layout; with the post-inserter a blank cover drops its covers.
void FitOutputAndLayout(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsBindingOn(record) && record.Member<DtOutputBin>().Val() != PdOutputBin_Auto)
        PdSetIfTouchable<DtOutputBin>(record, params, PdOutputBin_Auto);
    if (IsBindingOn(record) && record.Member<DtZoom>().Val() != sc_fullZoom)
        PdSetIfTouchable<DtZoom>(record, params, sc_fullZoom);
    if (IsBindingOn(record) && record.Member<DtLayout>().Val() != PdLayout_None)
        PdSetIfTouchable<DtLayout>(record, params, PdLayout_None);
    PdApplyValueRows(sc_blankCoverPostInserterRows, Mode(record), record, params);
}

constexpr PdFeatureChangeRow sc_unboundSlitRows[] = {
    PdWhile(sc_bindingOff)
        .Then(PdHolding<DtPerfectBindSlit>(PdChoiceMask({PdPerfectBindSlit_True})).Becomes(PdPerfectBindSlit_False)),
};

// Steps 11 to 14: the spine width stays only in 2In1 and 3In1 or with a crease while binding.
void FitBinderSettings(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const bool off = !IsBindingOn(record);
    if (off && record.Member<DtPerfectBindTrimSpine>().Val() != sc_defaultSpine)
        PdSetIfTouchable<DtPerfectBindTrimSpine>(record, params, sc_defaultSpine);
    if (PdIsInMask(PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Land), Mode(record)) &&
        record.Member<DtPerfectBindCrease>().Val() == PdPerfectBindCrease_None &&
        record.Member<DtPerfectBindTrimSpine>().Val() != sc_defaultSpine)
        PdSetIfTouchable<DtPerfectBindTrimSpine>(record, params, sc_defaultSpine);
    if (!IsBindingOn(record) && record.Member<DtPerfectBindCrease>().Val() != PdPerfectBindCrease_None)
        PdSetIfTouchable<DtPerfectBindCrease>(record, params, PdPerfectBindCrease_None);
    PdApplyFeatureRows(sc_unboundSlitRows, record, params);
}

// Steps 15 to 18: other finishing.
constexpr PdFeatureChangeRow sc_otherFinishingRows[] = {
    PdWhile(sc_bindingOn)
        .Then(PdHolding<DtCrease>(PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces)).Becomes(PdCrease_Off)),
    PdWhile(sc_bindingOn).Then(PdHolding<DtSlit>(PdChoiceMask({PdSlit_FirstOnly, PdSlit_All})).Becomes(PdSlit_Off)),
    PdWhile(sc_bindingOn).Then(PdHolding<DtPosterPrint>(sc_posterOn).Becomes(PdPosterPrint_Off)).When(&PdInPlugInMode),
    PdWhile(sc_bindingOn)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}))
                  .Becomes(PdThirdPartyFinisherMiddleMode_False)),
};

void FitOtherFinishing(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_otherFinishingRows, record, params);
}

// Steps 22 to 25, each binding mode in turn; a media repair may run this setter again with None.
void FitPageSizeAndBookBlock(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (long long mode = PdPerfectBindMode_Blank; mode <= PdPerfectBindMode_3In1; ++mode)
        RunPageSizeSteps(
            record, params, [mode](const PdCoreData& r) { return Mode(r) == mode; }, sc_perfectBindingPageSizes,
            BestSizeStandard);
    for (long long mode = PdPerfectBindMode_Blank; mode <= PdPerfectBindMode_3In1; ++mode)
        if (Mode(record) == mode)
            RepairMedia<DtPerfectBindMode>(record, params, sc_bookBlockMedia,
                                           static_cast<DtPerfectBindMode::ConstMember_t>(PdPerfectBindMode_None));
}

// Step 26: every cover tray in turn, each read afresh, so a cover moved on to a later tray is
// checked there too. The binder's own tray has no check.
void CheckCoverMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (int tray = PdPerfectBindTray_Tray1; tray <= PdPerfectBindTray_PITray2; ++tray)
        CheckPerfectBindingMedia(record, params, static_cast<PdPerfectBindTray_e>(tray));
}

void RunPerfectBindModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    FitBinder(record, params);
    PdApplyRowsKeyedBy<DtPerfectBindMode>(sc_bindingSwitchOffRows, record, params);
    FitCovers(record, params);
    FitOutputAndLayout(record, params);
    FitBinderSettings(record, params);
    FitOtherFinishing(record, params);
    DropTrimProfiles(record, params);
    FitPageSizeAndBookBlock(record, params);
    CheckCoverMedia(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

PD_SETTER(DtPerfectBindMode, &RunPerfectBindModeSteps)
