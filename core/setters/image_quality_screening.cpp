// Image quality and screening: automatic image adjustment with its patch position, resolution,
// screening mode and screen types, the image-processing switches, CIE colour and the PDF
// interpreter. Forms stored with another resolution or screening mode are dropped.

#include <tuple>

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_frame.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/colour_steps.h"
#include "core/setters/form_companion_rows.h"
#include "core/setters/form_drop_steps.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

namespace {

// Keeps the job consistent after an image adjustment, screening, CIE colour or PDF interpreter
// feature changes. The PD_SETTER lines at the end tie a feature to its step function, which reads
// the new value from the record and moves conflicting features to a choice that fits. Several
// conflicts are handled from both sides, so the side whose setter runs keeps its value and the
// other yields: custom screening turns the screen switches off, while a switch turned on brings
// back the fixed screen. The functions share no state but the record and params, and a later step
// sees what an earlier one changed.
constexpr PdPaperSizeConstraint_e sc_imageAdjustmentPaper = static_cast<PdPaperSizeConstraint_e>(71);
constexpr PdMediaDataConstraint_e sc_imageAdjustmentMedia = static_cast<PdMediaDataConstraint_e>(41);

// Wraps PdIs with the value as a template argument, so that the address of an instance can serve
// as the condition of a PdReplaceStep.
template <class Dt, int value>
bool IsValue(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Dt>(record, params, value);
}

// A form whose stored companion (its resolution or screening mode) differs from the job's value is
// dropped; the page-specific forms are emptied whole. Companions are compared as stored bytes.
template <class Own, class Companions>
void DropFormsOnCompanions(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Captures the record by reference, so the job's value is read at each call rather than once.
    // With the job at 1, a form stored with 0 differs and goes, while one stored with 1 stays. A
    // form that has just brought the job to its own value therefore matches here and survives.
    const auto differs = [&record](long long companion) {
        return companion != static_cast<long long>(record.Member<Own>().Val());
    };
    PdDropFormByCompanion<DtJobForm, typename Companions::JobForm_t>(record, params, differs);
    PdDropFormByCompanion<DtAppend, typename Companions::Append_t>(record, params, differs);
    PdDropFormByCompanion<DtPrepend, typename Companions::Prepend_t>(record, params, differs);
    PdDropPageSpecificFormsByCompanion<typename Companions::PageSpecificForms_t>(record, params, differs);
}

// Steps 6 to 13 for one adjustment mode: the page size follows constraint 71, the media follows
// constraint 41 or the adjustment gives up to Off.
template <int mode>
void FollowAdjustmentConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The condition is handed over instead of being tested here. The lambda needs no capture,
    // because mode is a template argument, and it judges the record it is given.
    FollowPaperSizeConstraint(record, params, sc_imageAdjustmentPaper, BestSizeStandard,
                              [](const PdCoreData& current) {
                                  return PdIsEqual<DtAutoImageAdjustment>(current.Member<DtAutoImageAdjustment>(),
                                                                          mode);
                              });
}

template <int mode>
void FollowAdjustmentMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The mode is read anew on each call. Once the media step for one mode has given the
    // adjustment up to Off, the call for the other mode finds no match and does nothing.
    if (PdIs<DtAutoImageAdjustment>(record, params, mode))
        FollowMediaConstraint<DtAutoImageAdjustment>(
            record, params, static_cast<DtAutoImageAdjustment::ConstMember_t>(PdAutoImageAdjustment_Off),
            sc_imageAdjustmentMedia);
}

void RunAutoImageAdjustmentSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Neither of these two modes goes with a patch position, so a nonzero one returns to 0:
    // Position with patch position 2 ends as Position with 0. When the patch position is the
    // feature being set, its own setter settles the same conflict the other way, by raising the
    // mode.
    for (const int withoutPatch : {PdAutoImageAdjustment_Off, PdAutoImageAdjustment_Position})
        if (PdIs<DtAutoImageAdjustment>(record, params, withoutPatch) &&
            record.Member<DtZektColorPatchPosition>().Val() != 0 && params.IsTouchable<DtZektColorPatchPosition>(record))
            PdSetFeature<DtZektColorPatchPosition>(record, params, 0);
    // Any mode but Off excludes the automatic duplex adjustment, so this tests for "not Off"
    // instead of listing modes.
    if (!PdIs<DtAutoImageAdjustment>(record, params, PdAutoImageAdjustment_Off) &&
        PdIs<DtAutoDuplexAdjustment>(record, params, PdAutoDuplexAdjustment_True) &&
        params.IsTouchable<DtAutoDuplexAdjustment>(record))
        PdSetFeature<DtAutoDuplexAdjustment>(record, params, PdAutoDuplexAdjustment_False);
    for (const int adjusting : {PdAutoImageAdjustment_Position, PdAutoImageAdjustment_PositionGradation})
        if (PdIs<DtAutoImageAdjustment>(record, params, adjusting) && params.IsTouchable<DtOutputBin>(record) &&
            PdIs<DtOutputBin>(record, params, PdOutputBin_RelayUnit3ASub))
            PdSetFeature<DtOutputBin>(record, params, PdOutputBin_Auto);
    // Both paper size calls come before the media calls, so the media is judged with the size
    // already settled. At most one mode matches at a time, which is why naming both is harmless.
    FollowAdjustmentConstraints<PdAutoImageAdjustment_PositionGradation>(record, params);
    FollowAdjustmentConstraints<PdAutoImageAdjustment_Position>(record, params);
    FollowAdjustmentMedia<PdAutoImageAdjustment_PositionGradation>(record, params);
    FollowAdjustmentMedia<PdAutoImageAdjustment_Position>(record, params);
    // Runs last, so that the check of the whole job sees the result of the steps above.
    CheckPpsConstraints(record, params);
}

void RunZektColorPatchPositionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // A nonzero patch position needs PositionGradation: with position 1 and the mode Off, the mode
    // becomes PositionGradation. Position 0 leaves the mode alone, and so does a mode that may no
    // longer change.
    for (const int withoutPatch : {PdAutoImageAdjustment_Off, PdAutoImageAdjustment_Position})
        if (record.Member<DtZektColorPatchPosition>().Val() != 0 &&
            PdIs<DtAutoImageAdjustment>(record, params, withoutPatch) &&
            params.IsTouchable<DtAutoImageAdjustment>(record))
            PdSetFeature<DtAutoImageAdjustment>(record, params, PdAutoImageAdjustment_PositionGradation);
}

void RunResolutionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    DropFormsOnCompanions<DtResolution, PdFormResolutions>(record, params);
}

// The image-processing switches that need the fixed screen.
using ScreenSwitches_t = std::tuple<DtThinning, DtSmoothing, DtEnhancement, DtAutoTrapping, DtBlurPrevention>;

void RunScreeningModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The tuple's elements are built only for their types, and the comma fold runs the steps in
    // tuple order. A switch has to use 1 for on and 0 for off to be listed in ScreenSwitches_t.
    std::apply(
        [&](auto... screenSwitch) {
            (PdReplaceStep<&IsValue<DtScreeningMode, PdScreeningMode_Custom>, decltype(screenSwitch),
                           PdChoiceMask({1}), 0>(record, params),
             ...);
        },
        ScreenSwitches_t());
    // Only the Quality choice gives way to custom screening; other overprint choices stay.
    PdReplaceStep<&IsValue<DtScreeningMode, PdScreeningMode_Custom>, DtCompositeOverprint,
                  PdChoiceMask({PdCompositeOverprint_Quality}), PdCompositeOverprint_Off>(record, params);
    // Not tied to Custom: a change to either screening mode drops the forms stored with the other
    // one.
    DropFormsOnCompanions<DtScreeningMode, PdFormScreeningModes>(record, params);
    if (PdIs<DtScreeningMode>(record, params, PdScreeningMode_Custom) &&
        !PdIsTextChoice<DtTargetSettings>(record, params, PdTargetSettings_None) &&
        params.IsTouchable<DtTargetSettings>(record))
        PdSetTextChoice<DtTargetSettings>(record, params, PdTargetSettings_None);
}

void RunScreenTypeImageSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The counterpart of RunScreenTypeTextGraphicsSteps. Here the image screen was set, so a dot
    // screen for text gives way; there the text screen was set, and the image's Error screen
    // becomes Dot1.
    PdReplaceStep<&IsValue<DtScreenTypeImage, PdScreenTypeImage_Error>, DtScreenTypeTextGraphics,
                  PdChoiceMask({PdScreenTypeTextGraphics_Dot1, PdScreenTypeTextGraphics_Dot2}),
                  PdScreenTypeTextGraphics_SameAsImage>(record, params);
    if (PdIs<DtScreenTypeImage>(record, params, PdScreenTypeImage_Error) &&
        !PdIsTextChoice<DtToneCurveTextGraphics>(record, params, PdToneCurveTextGraphics_SameAsImage) &&
        params.IsTouchable<DtToneCurveTextGraphics>(record))
        PdSetTextChoice<DtToneCurveTextGraphics>(record, params, PdToneCurveTextGraphics_SameAsImage);
}

bool IsScreenTypeTextGraphicsDot(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdHoldsChoice<DtScreenTypeTextGraphics>(
        record, PdChoiceMask({PdScreenTypeTextGraphics_Dot1, PdScreenTypeTextGraphics_Dot2}), params.m_installableOptions);
}

void RunScreenTypeTextGraphicsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReplaceStep<&IsScreenTypeTextGraphicsDot, DtScreenTypeImage, PdChoiceMask({PdScreenTypeImage_Error}),
                  PdScreenTypeImage_Dot1>(record, params);
}

// Thinning, smoothing, enhancement and trapping need the fixed screen.
template <class Dt>
void RunScreenSwitchSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReplaceStep<&IsValue<Dt, 1>, DtScreeningMode, PdChoiceMask({PdScreeningMode_Custom}), PdScreeningMode_Fixed>(record,
                                                                                                             params);
}

void RunBlurPreventionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    RunScreenSwitchSteps<DtBlurPrevention>(record, params);
    // Blur prevention has a setter of its own for this extra step: besides the fixed screen it
    // needs a job that is not grey.
    PdReplaceStep<&IsValue<DtBlurPrevention, PdBlurPrevention_True>, DtColorMode, PdChoiceMask({PdColorMode_GrayScale}),
                  PdColorMode_Auto>(record, params);
}

// CIE colour off gives grey scale back to Auto only for the APPE interpreter of the plug-in modes.
bool IsCieReleasingGrayScale(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsPlugInMode(params) && PdIs<DtUseCieColor>(record, params, PdUseCieColor_False) &&
           PdIs<DtPdfRip>(record, params, PdPdfRip_Appe);
}

bool IsCieOn(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtUseCieColor>(record, params, PdUseCieColor_True);
}

void RunUseCieColorSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Auto and Color both end as GrayScale. The releasing step further down cannot undo this,
    // since it asks for CIE colour False while these two ask for True.
    PdReplaceStep<&IsCieOn, DtColorMode, PdChoiceMask({PdColorMode_Auto}), PdColorMode_GrayScale>(record, params);
    PdReplaceStep<&IsCieOn, DtColorMode, PdChoiceMask({PdColorMode_Color}), PdColorMode_GrayScale>(record, params);
    PdReplaceStep<&IsCieReleasingGrayScale, DtColorMode, PdChoiceMask({PdColorMode_GrayScale}), PdColorMode_Auto>(record,
                                                                                                           params);
    PdReplaceStep<&IsCieOn, DtSeparation, PdChoiceMask({PdSeparation_True}), PdSeparation_False>(record, params);
    // The mapping argument only carries the feature's type; a channel mapping that is on goes from
    // 1 to 0.
    PdForEachChannelMapping([&](auto mapping) {
        PdReplaceStep<&IsCieOn, decltype(mapping), PdChoiceMask({1}), 0>(record, params);
    });
    PdReplaceStep<&IsCieOn, DtColorManagement, PdChoiceMask({PdColorManagement_UsePrinterDefault}),
                  PdColorManagement_Manual>(record, params);
}

bool IsPdfRipUsingApplications(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    // Leaves out the plug-in mode, unlike IsCieReleasingGrayScale, because RunPdfRipSteps has
    // already returned outside it. A use elsewhere would have to test the mode itself.
    return PdIs<DtPdfRip>(record, params, PdPdfRip_Appe) && PdIs<DtUseCieColor>(record, params, PdUseCieColor_False);
}

void RunPdfRipSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsPlugInMode(params))
        return;
    PdReplaceStep<&IsPdfRipUsingApplications, DtColorMode, PdChoiceMask({PdColorMode_GrayScale}), PdColorMode_Auto>(
        record, params);
    PdReplaceStep<&IsValue<DtPdfRip, PdPdfRip_Cpsi>, DtUsePdfVt2FilePath, PdChoiceMask({PdUsePdfVt2FilePath_True}),
                  PdUsePdfVt2FilePath_False>(record, params);
    PdReplaceStep<&IsValue<DtPdfRip, PdPdfRip_Appe>, DtAddShowpage, PdChoiceMask({PdAddShowpage_True}),
                  PdAddShowpage_False>(record, params);
    // One decision: APPE unsets the text device link under overprint, CPSI fills an unset one.
    if (PdIs<DtCompositeOverprint>(record, params, PdCompositeOverprint_Off) ||
        !params.IsTouchable<DtCMYKDeviceLinkProfileText>(record) ||
        !PdIs<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink))
        return;
    // Reached only with overprint on, a touchable text link and DeviceLink conversion, so a step
    // unrelated to the link belongs above that return.
    const bool linkUnset =
        PdIsTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_NoSet);
    // The profile name is not remembered. A link set under APPE becomes NoSet, and a later change
    // to CPSI fills in PrinterDefault, not the earlier profile. Under CPSI a link that is already
    // set stays.
    if (PdIs<DtPdfRip>(record, params, PdPdfRip_Appe) && !linkUnset)
        PdSetTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_NoSet);
    else if (PdIs<DtPdfRip>(record, params, PdPdfRip_Cpsi) && linkUnset)
        PdSetTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_PrinterDefault);
}

}  // namespace

PD_SETTER(DtAutoImageAdjustment, &RunAutoImageAdjustmentSteps)
PD_SETTER(DtZektColorPatchPosition, &RunZektColorPatchPositionSteps)
PD_SETTER(DtResolution, &RunResolutionSteps)
PD_SETTER(DtScreeningMode, &RunScreeningModeSteps)
PD_SETTER(DtScreenTypeImage, &RunScreenTypeImageSteps)
PD_SETTER(DtScreenTypeTextGraphics, &RunScreenTypeTextGraphicsSteps)
PD_SETTER(DtThinning, &RunScreenSwitchSteps<DtThinning>)
PD_SETTER(DtSmoothing, &RunScreenSwitchSteps<DtSmoothing>)
PD_SETTER(DtEnhancement, &RunScreenSwitchSteps<DtEnhancement>)
PD_SETTER(DtAutoTrapping, &RunScreenSwitchSteps<DtAutoTrapping>)
PD_SETTER(DtBlurPrevention, &RunBlurPreventionSteps)
PD_SETTER(DtUseCieColor, &RunUseCieColorSteps)
PD_SETTER(DtPdfRip, &RunPdfRipSteps)
