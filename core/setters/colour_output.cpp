// Colour output options (default optional settings, tone curves, pure black, grey replacement,
// overprint, spot colour, alternative colour table) and the target settings of colour validation.
// The options keep grey-scale output, the two-colour mappings and overprint consistent; the
// target settings prepare a job for colour validation or give it up.

#include "core/allowances/media_constraint.h"
#include "core/definitions/tray_table.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_frame.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/tray_media.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/colour_steps.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_colourValidationPaper = static_cast<PdPaperSizeConstraint_e>(70);
constexpr PdMediaDataConstraint_e sc_colourValidationMedia = PdMediaDataConstraint_ColorValidation;

// A setter's steps that only release the colour while `condition` holds.
template <PdStepTest_t condition>
void ReleaseColourSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReleaseColour(record, params, condition);
}

template <class Dt, int value>
bool IsValue(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Dt>(record, params, value);
}

template <class Dt, int choice>
bool IsNotTextChoice(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIsTextChoice<Dt>(record, params, choice);
}

void RunToneCurveTextGraphicsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsTextChoice<DtToneCurveTextGraphics>(record, params, PdToneCurveTextGraphics_SameAsImage) &&
        PdIs<DtScreenTypeImage>(record, params, PdScreenTypeImage_Error) &&
        params.IsTouchable<DtScreenTypeImage>(record))
        PdSetFeature<DtScreenTypeImage>(record, params, PdScreenTypeImage_Dot1);
}

void RunPureBlackSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIs<DtPureBlack>(record, params, PdPureBlack_Off) && params.IsTouchable<DtBlackOverprint>(record) &&
        PdIs<DtBlackOverprint>(record, params, PdBlackOverprint_True))
        PdSetFeature<DtBlackOverprint>(record, params, PdBlackOverprint_False);
    // With a mapping on, pure black and black overprint go together.
    PdForEachChannelMapping([&](auto mapping) {
        using Mapping = decltype(mapping);
        for (const int pureBlack : {PdPureBlack_Text, PdPureBlack_TextGraphics})
            if (PdIs<DtPureBlack>(record, params, pureBlack) && PdIs<Mapping>(record, params, 1) &&
                params.IsTouchable<DtBlackOverprint>(record) &&
                PdIs<DtBlackOverprint>(record, params, PdBlackOverprint_False))
                PdSetFeature<DtBlackOverprint>(record, params, PdBlackOverprint_True);
    });
}

// Both grey-replacement features have the choices Off, TextGraphics, All.
template <class Dt>
void RunGrayReplacementSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    static_assert(static_cast<int>(PdGrayReplacementRgb_TextGraphics) ==
                          static_cast<int>(PdGrayReplacementCmyk_TextGraphics) &&
                      static_cast<int>(PdGrayReplacementRgb_All) == static_cast<int>(PdGrayReplacementCmyk_All),
                  "both grey replacements share their choices");
    constexpr int sc_replacing[] = {PdGrayReplacementRgb_All, PdGrayReplacementRgb_TextGraphics};
    for (const int replacing : sc_replacing)
        if (PdIs<Dt>(record, params, replacing) && params.IsTouchable<DtColorMode>(record) &&
            PdIs<DtColorMode>(record, params, PdColorMode_GrayScale))
            PdSetFeature<DtColorMode>(record, params, PdColorMode_Auto);
    for (const int replacing : sc_replacing)
        PdForEachChannelMapping([&](auto mapping) {
            using Mapping = decltype(mapping);
            if (PdIs<Dt>(record, params, replacing) && params.IsTouchable<Mapping>(record) &&
                PdIs<Mapping>(record, params, 1))
                PdSetFeature<Mapping>(record, params, 0);
        });
}

void RunBlackOverprintSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIs<DtBlackOverprint>(record, params, PdBlackOverprint_True) && params.IsTouchable<DtColorMode>(record) &&
        PdIs<DtColorMode>(record, params, PdColorMode_GrayScale))
        PdSetFeature<DtColorMode>(record, params, PdColorMode_Auto);
    if (PdIs<DtBlackOverprint>(record, params, PdBlackOverprint_True) && params.IsTouchable<DtPureBlack>(record) &&
        PdIs<DtPureBlack>(record, params, PdPureBlack_Off))
        PdSetFeature<DtPureBlack>(record, params, PdPureBlack_TextGraphics);
    PdForEachChannelMapping([&](auto mapping) {
        using Mapping = decltype(mapping);
        for (const int pureBlack : {PdPureBlack_Text, PdPureBlack_TextGraphics})
            if (PdIs<DtBlackOverprint>(record, params, PdBlackOverprint_False) && PdIs<Mapping>(record, params, 1) &&
                params.IsTouchable<DtPureBlack>(record) && PdIs<DtPureBlack>(record, params, pureBlack))
                PdSetFeature<DtPureBlack>(record, params, PdPureBlack_Off);
    });
}

void RunCompositeOverprintSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const int overprint : {PdCompositeOverprint_Speed, PdCompositeOverprint_Quality})
        if (PdIs<DtCompositeOverprint>(record, params, overprint) && params.IsTouchable<DtColorMode>(record) &&
            PdIs<DtColorMode>(record, params, PdColorMode_GrayScale))
            PdSetFeature<DtColorMode>(record, params, PdColorMode_Auto);
    if (PdIs<DtCompositeOverprint>(record, params, PdCompositeOverprint_Quality) &&
        params.IsTouchable<DtScreeningMode>(record) && PdIs<DtScreeningMode>(record, params, PdScreeningMode_Custom))
        PdSetFeature<DtScreeningMode>(record, params, PdScreeningMode_Fixed);
    // One decision: the text device link is unset under overprint and filled again without it.
    if (!PdIsPlugInMode(params) || !PdIs<DtPdfRip>(record, params, PdPdfRip_Appe) ||
        !params.IsTouchable<DtCMYKDeviceLinkProfileText>(record) ||
        !PdIs<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink))
        return;
    const bool overprinting = !PdIs<DtCompositeOverprint>(record, params, PdCompositeOverprint_Off);
    const bool linkUnset =
        PdIsTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_NoSet);
    if (overprinting && !linkUnset)
        PdSetTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_NoSet);
    else if (!overprinting && linkUnset)
        PdSetTextChoice<DtCMYKDeviceLinkProfileText>(record, params, PdCMYKDeviceLinkProfileText_PrinterDefault);
}

void RunSpotColorSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReleaseColour(record, params, &IsValue<DtSpotColor, PdSpotColor_True>);
    if (PdIs<DtSpotColor>(record, params, PdSpotColor_False) &&
        !PdIsTextChoice<DtSpotColorTable>(record, params, PdSpotColorTable_NoSet) &&
        params.IsTouchable<DtSpotColorTable>(record))
        PdSetTextChoice<DtSpotColorTable>(record, params, PdSpotColorTable_NoSet);
}

void RunSpotColorTableSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsTextChoice<DtSpotColorTable>(record, params, PdSpotColorTable_NoSet) &&
        !PdIs<DtSpotColor>(record, params, PdSpotColor_True) && params.IsTouchable<DtSpotColor>(record))
        PdSetFeature<DtSpotColor>(record, params, PdSpotColor_True);
}

bool IsTargetSet(const PdCoreData& record)
{
    return !PdIsEqual<DtTargetSettings>(record.Member<DtTargetSettings>(), PdTargetSettings_None);
}

// The job's media fails colour validation: the tray moves to the first one whose media passes,
// or, when the tray is fixed in this cascade, the target settings are given up.
void FollowColourValidationMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!IsTargetSet(record) ||
        PdIsMediaDataAllowed(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst),
                             sc_colourValidationMedia, params.m_installableOptions))
        return;
    if (!params.IsTouchable<DtInputSlot>(record) || MediaDataForCurrentTrayChanged(params.m_touched, record)) {
        ConstrainedSetExWrapper(record, record.Member<DtTargetSettings>(),
                                static_cast<unsigned long>(PdTargetSettings_None), params);
        return;
    }
    const PdInputSlot_e slot = PdGetFirstAvailableInputSlotForColorValidation(record, params.m_installableOptions);
    if (slot != sc_noInputSlot)
        PdSetFeature<DtInputSlot>(record, params, static_cast<DtInputSlot::ConstMember_t>(slot));
}

void RunTargetSettingsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsTargetSet(record) && PdIs<DtAutoDuplexAdjustment>(record, params, PdAutoDuplexAdjustment_True) &&
        params.IsTouchable<DtAutoDuplexAdjustment>(record))
        PdSetFeature<DtAutoDuplexAdjustment>(record, params, PdAutoDuplexAdjustment_False);
    if (IsTargetSet(record) && PdIs<DtScreeningMode>(record, params, PdScreeningMode_Custom) &&
        params.IsTouchable<DtScreeningMode>(record))
        PdSetFeature<DtScreeningMode>(record, params, PdScreeningMode_Fixed);
    if (IsTargetSet(record) && PdIs<DtInputSlot>(record, params, PdInputSlot_Auto) &&
        params.IsTouchable<DtInputSlot>(record))
        PdSetFeature<DtInputSlot>(record, params, PdInputSlot_Tray1);
    FollowPaperSizeConstraint(record, params, sc_colourValidationPaper, BestSizeStandard,
                              [](const PdCoreData& current) { return IsTargetSet(current); });
    FollowColourValidationMedia(record, params);
    CheckPpsConstraints(record, params);
}

void NoSteps(PdCoreData&, PdConstrainedSetExParams&)
{
}

}  // namespace

PD_SETTER(DtUseColorDefaultOptionalSettings,
          &ReleaseColourSteps<&IsValue<DtUseColorDefaultOptionalSettings, PdUseColorDefaultOptionalSettings_True>>)
PD_SETTER(DtToneCurveImage, &NoSteps)
PD_SETTER(DtToneCurveTextGraphics, &RunToneCurveTextGraphicsSteps)
PD_SETTER(DtPureBlack, &RunPureBlackSteps)
PD_SETTER(DtGrayReplacementRgb, &RunGrayReplacementSteps<DtGrayReplacementRgb>)
PD_SETTER(DtGrayReplacementCmyk, &RunGrayReplacementSteps<DtGrayReplacementCmyk>)
PD_SETTER(DtBlackOverprint, &RunBlackOverprintSteps)
PD_SETTER(DtCompositeOverprint, &RunCompositeOverprintSteps)
PD_SETTER(DtSpotColor, &RunSpotColorSteps)
PD_SETTER(DtSpotColorTable, &RunSpotColorTableSteps)
PD_SETTER(DtAlternativeColorTable,
          &ReleaseColourSteps<&IsNotTextChoice<DtAlternativeColorTable, PdAlternativeColorTable_NoSet>>)
PD_SETTER(DtTargetSettings, &RunTargetSettingsSteps)
