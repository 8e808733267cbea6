// Setters of the features that place the page image on the sheet: scale to fit, zoom, full
// bleed, postcard full bleed, rotation by 180 degrees and blank insertion for booklets. Most of
// their steps are exclusions (while the feature is on, another feature at one of some values goes
// to its neutral value), kept as ordered step lists.

#include "core/allowances/size_allowances.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/page_steps.h"

namespace {

template <class Dt, int on>
bool IsOn(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Dt>(record, params, on);
}

bool IsScaleToFit(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsOn<DtScaleToFit, PdScaleToFit_True>(record, params);
}

bool IsZoomed(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtZoom>(record, params, 100);
}

bool IsFullBleed(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsOn<DtFullBleed, PdFullBleed_True>(record, params);
}

bool IsPostcardFullBleed(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsOn<DtPostcardFullBleed, PdPostcardFullBleed_True>(record, params);
}

bool IsRotate180(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsOn<DtRotate180, PdRotate180_True>(record, params);
}

bool IsBlankInsertion(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsOn<DtBookletBlankInsertion, PdBookletBlankInsertion_True>(record, params);
}

// Inside a booklet, scaling or bleeding pages leaves no room for several pages per side.
template <PdStepTest_t test>
bool IsBookletAnd(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return test(record, params) && PdIs<DtLayout>(record, params, PdLayout_Booklet);
}

// What any scaling (scale to fit, or a zoom other than 100) excludes, in this order.
template <PdStepTest_t isScaled>
constexpr PdSetterStep sc_scalingSteps[] = {
    PdWhile(&IsBookletAnd<isScaled>).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    PdWhile(isScaled).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_CutInTwo})).Becomes(PdLayout_None)),
    PdWhile(isScaled)
        .Then(PdHolding<DtTrimLine>(PdChoiceMask({PdTrimLine_SolidLine, PdTrimLine_BrokenLine}))
                  .Becomes(PdTrimLine_Off)),
    PdWhile(isScaled)
        .Then(PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1))
                  .Becomes(PdPerfectBindMode_None)),
};
static_assert(sizeof(sc_scalingSteps<&IsZoomed>) / sizeof(PdSetterStep) == 4, "n-up, cut in two, trim line, binding");

constexpr PdSetterStep sc_fullBleedSteps[] = {
    PdWhile(&IsFullBleed).Then(PdHolding<DtScaleToFit>(PdChoiceMask({PdScaleToFit_True})).Becomes(PdScaleToFit_False)),
    PdWhile(&IsBookletAnd<&IsFullBleed>).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
};
static_assert(sizeof(sc_fullBleedSteps) / sizeof(PdSetterStep) == 2, "full bleed has two steps");

constexpr PdSetterStep sc_postcardFullBleedExclusions[] = {
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet})).Becomes(PdLayout_None)),
    PdWhile(&IsPostcardFullBleed).Then(PdHolding<DtDuplex>(PdChoiceMask({PdDuplex_True})).Becomes(PdDuplex_False)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtPunch>(PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch)).Becomes(PdPunch_None)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtStaple>(PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow)).Becomes(PdStaple_None)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtFold>(PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtOffsetCopies>(PdChoiceMask({PdOffsetCopies_True})).Becomes(PdOffsetCopies_False)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtPIFrontCoverTray>(PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}))
                  .Becomes(PdPIFrontCoverTray_None)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtPIBackCoverTray>(PdChoiceMask({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}))
                  .Becomes(PdPIBackCoverTray_None)),
    PdWhile(&IsPostcardFullBleed)
        .Then(PdHolding<DtPrintPosition>(PdChoiceMask({PdPrintPosition_Middle, PdPrintPosition_Right}))
                  .Becomes(PdPrintPosition_Left)),
};
static_assert(sizeof(sc_postcardFullBleedExclusions) / sizeof(PdSetterStep) == 9, "postcard full bleed excludes nine");

constexpr PdSetterStep sc_rotate180Steps[] = {
    PdWhile(&IsRotate180)
        .Then(PdHolding<DtThirdPartyFinisherMode>(PdChoiceMask({PdThirdPartyFinisherMode_True}))
                  .Becomes(PdThirdPartyFinisherMode_False)),
    PdWhile(&IsRotate180)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}))
                  .Becomes(PdThirdPartyFinisherMiddleMode_False)),
};
static_assert(sizeof(sc_rotate180Steps) / sizeof(PdSetterStep) == 2, "rotation ends both finisher modes");

constexpr PdSetterStep sc_blankInsertionSteps[] = {
    PdWhile(&IsBlankInsertion)
        .Then(PdHolding<DtLayout>(PdChoiceRange(PdLayout_None, PdLayout_CutInTwo) & ~PdChoiceMask({PdLayout_Booklet}))
                  .Becomes(PdLayout_Booklet)),
    PdWhile(&IsBlankInsertion).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    PdWhile(&IsBlankInsertion)
        .Then(PdHolding<DtMixedSize>(PdChoiceMask({PdMixedSize_True})).Becomes(PdMixedSize_False)),
    PdWhile(&IsBlankInsertion)
        .Then(PdHolding<DtBookletSplitting>(PdChoiceMask({PdBookletSplitting_True})).Becomes(PdBookletSplitting_False)),
};
static_assert(sizeof(sc_blankInsertionSteps) / sizeof(PdSetterStep) == 4, "blank insertion has four steps");

// The postcard full-bleed paper-size table.
constexpr PdPaperSizeConstraint_e sc_postcardFullBleedConstraint = static_cast<PdPaperSizeConstraint_e>(7);

void ReleaseFullBleedTheZoomLeavesNoRoomFor(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!IsFullBleed(record, params) || !params.IsTouchable<DtFullBleed>(record))
        return;
    if (!PdIsFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                              record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(),
                              PdGetFinalPageSize(record), record.Member<DtImposQuality>(), record.Member<DtLayout>(),
                              record.Member<DtZoom>(), GetConstraintsMode(params)))
        PdSetFeature<DtFullBleed>(record, params, PdFullBleed_False);
}

}  // namespace

template <>
void ConstrainedSetEx<DtScaleToFit>(PdCoreData& record, DtScaleToFit::ConstMember_t value,
                                    PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtScaleToFit>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdReplaceStep<&IsScaleToFit, DtFullBleed, PdChoiceMask({PdFullBleed_True}), PdFullBleed_False>(r, p);
        PdRunSteps(sc_scalingSteps<&IsScaleToFit>, r, p);
    });
}

template <>
void ConstrainedSetEx<DtZoom>(PdCoreData& record, DtZoom::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtZoom>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        // Whatever the zoom, also 100.
        ReleaseFullBleedTheZoomLeavesNoRoomFor(r, p);
        PdRunSteps(sc_scalingSteps<&IsZoomed>, r, p);
    });
}

PD_SETTER(DtFullBleed, [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_fullBleedSteps, r, p); })

template <>
void ConstrainedSetEx<DtPostcardFullBleed>(PdCoreData& record, DtPostcardFullBleed::ConstMember_t value,
                                           PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPostcardFullBleed>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunSteps(sc_postcardFullBleedExclusions, r, p);
        CheckPageSizeConstraints(r, p);
        const auto isOn = [&p](const PdCoreData& current) { return IsPostcardFullBleed(current, p); };
        FitToPaperSizeConstraint(r, p, isOn, sc_postcardFullBleedConstraint, BestSizePostcard);
    });
}

PD_SETTER(DtRotate180, [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_rotate180Steps, r, p); })

PD_SETTER(DtBookletBlankInsertion,
          [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_blankInsertionSteps, r, p); })
