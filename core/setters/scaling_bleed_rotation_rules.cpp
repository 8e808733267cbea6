// Rule setters of the features that place the page image on the sheet: scale to fit, zoom, full
// bleed, postcard full bleed, rotation by 180 degrees and blank insertion for booklets. Most of
// their rules are exclusions (while the feature is on, another feature at one of some values goes
// to its neutral value), kept as ordered step lists.

#include "core/allowances/size_allowances.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/rule_predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/shared_rule_procedures.h"
#include "core/setters/page_rule_steps.h"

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
template <PdRuleTest_t test>
bool IsBookletAnd(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return test(record, params) && PdIs<DtLayout>(record, params, PdLayout_Booklet);
}

// What any scaling (scale to fit, or a zoom other than 100) excludes, in this order.
template <PdRuleTest_t isScaled>
constexpr PdRuleStep_t sc_scalingRules[] = {
    &PdReplaceStep<&IsBookletAnd<isScaled>, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &PdReplaceStep<isScaled, DtLayout, PdChoiceMask({PdLayout_CutInTwo}), PdLayout_None>,
    &PdReplaceStep<isScaled, DtTrimLine, PdChoiceMask({PdTrimLine_SolidLine, PdTrimLine_BrokenLine}), PdTrimLine_Off>,
    &PdReplaceStep<isScaled, DtPerfectBindMode, PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1),
                   PdPerfectBindMode_None>,
};
static_assert(sizeof(sc_scalingRules<&IsZoomed>) / sizeof(PdRuleStep_t) == 4, "n-up, cut in two, trim line, binding");

constexpr PdRuleStep_t sc_fullBleedRules[] = {
    &PdReplaceStep<&IsFullBleed, DtScaleToFit, PdChoiceMask({PdScaleToFit_True}), PdScaleToFit_False>,
    &PdReplaceStep<&IsBookletAnd<&IsFullBleed>, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
};
static_assert(sizeof(sc_fullBleedRules) / sizeof(PdRuleStep_t) == 2, "full bleed has two rules");

constexpr PdRuleStep_t sc_postcardFullBleedExclusions[] = {
    &PdReplaceStep<&IsPostcardFullBleed, DtLayout, PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet}),
                   PdLayout_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtDuplex, PdChoiceMask({PdDuplex_True}), PdDuplex_False>,
    &PdReplaceStep<&IsPostcardFullBleed, DtPunch, PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch),
                   PdPunch_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtStaple, PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow),
                   PdStaple_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtFold, PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold), PdFold_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtOffsetCopies, PdChoiceMask({PdOffsetCopies_True}), PdOffsetCopies_False>,
    &PdReplaceStep<&IsPostcardFullBleed, DtPIFrontCoverTray,
                   PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}), PdPIFrontCoverTray_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtPIBackCoverTray,
                   PdChoiceMask({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}), PdPIBackCoverTray_None>,
    &PdReplaceStep<&IsPostcardFullBleed, DtPrintPosition, PdChoiceMask({PdPrintPosition_Middle, PdPrintPosition_Right}),
                   PdPrintPosition_Left>,
};
static_assert(sizeof(sc_postcardFullBleedExclusions) / sizeof(PdRuleStep_t) == 9, "postcard full bleed excludes nine");

constexpr PdRuleStep_t sc_rotate180Rules[] = {
    &PdReplaceStep<&IsRotate180, DtThirdPartyFinisherMode, PdChoiceMask({PdThirdPartyFinisherMode_True}),
                   PdThirdPartyFinisherMode_False>,
    &PdReplaceStep<&IsRotate180, DtThirdPartyFinisherMiddleMode, PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}),
                   PdThirdPartyFinisherMiddleMode_False>,
};
static_assert(sizeof(sc_rotate180Rules) / sizeof(PdRuleStep_t) == 2, "rotation ends both finisher modes");

constexpr PdRuleStep_t sc_blankInsertionRules[] = {
    &PdReplaceStep<&IsBlankInsertion, DtLayout,
                   PdChoiceRange(PdLayout_None, PdLayout_CutInTwo) & ~PdChoiceMask({PdLayout_Booklet}),
                   PdLayout_Booklet>,
    &PdReplaceStep<&IsBlankInsertion, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    &PdReplaceStep<&IsBlankInsertion, DtMixedSize, PdChoiceMask({PdMixedSize_True}), PdMixedSize_False>,
    &PdReplaceStep<&IsBlankInsertion, DtBookletSplitting, PdChoiceMask({PdBookletSplitting_True}),
                   PdBookletSplitting_False>,
};
static_assert(sizeof(sc_blankInsertionRules) / sizeof(PdRuleStep_t) == 4, "blank insertion has four rules");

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
    PdRunRuleSetterFrame<DtScaleToFit>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdReplaceStep<&IsScaleToFit, DtFullBleed, PdChoiceMask({PdFullBleed_True}), PdFullBleed_False>(r, p);
        PdRunRuleSteps(sc_scalingRules<&IsScaleToFit>, r, p);
    });
}

template <>
void ConstrainedSetEx<DtZoom>(PdCoreData& record, DtZoom::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtZoom>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        // Whatever the zoom, also 100.
        ReleaseFullBleedTheZoomLeavesNoRoomFor(r, p);
        PdRunRuleSteps(sc_scalingRules<&IsZoomed>, r, p);
    });
}

template <>
void ConstrainedSetEx<DtFullBleed>(PdCoreData& record, DtFullBleed::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtFullBleed>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunRuleSteps(sc_fullBleedRules, r, p);
    });
}

template <>
void ConstrainedSetEx<DtPostcardFullBleed>(PdCoreData& record, DtPostcardFullBleed::ConstMember_t value,
                                           PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtPostcardFullBleed>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunRuleSteps(sc_postcardFullBleedExclusions, r, p);
        CheckPageSizeConstraints(r, p);
        const auto isOn = [&p](const PdCoreData& current) { return IsPostcardFullBleed(current, p); };
        FitToPaperSizeConstraint(r, p, isOn, sc_postcardFullBleedConstraint, BestSizePostcard);
    });
}

template <>
void ConstrainedSetEx<DtRotate180>(PdCoreData& record, DtRotate180::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtRotate180>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunRuleSteps(sc_rotate180Rules, r, p);
    });
}

template <>
void ConstrainedSetEx<DtBookletBlankInsertion>(PdCoreData& record, DtBookletBlankInsertion::ConstMember_t value,
                                               PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtBookletBlankInsertion>(record, value, params,
                                                  [](PdCoreData& r, PdConstrainedSetExParams& p) {
                                                      PdRunRuleSteps(sc_blankInsertionRules, r, p);
                                                  });
}
