#pragma once
// The rule rows of the colour mode, the four channel mappings, separation output and the colour
// bar / colour-settings information (included by colour_mode.cpp only).

#include "core/engine/constraints_mode.h"
#include "core/setters/colour_rule_row.h"
#include "core/setters/form_drop_steps.h"

namespace pd_colour_mode_rows {

constexpr int sc_false = 0;
constexpr int sc_true = 1;

inline bool IsGrayScale(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtColorMode>(record, params, PdColorMode_GrayScale);
}

// Grey scale switches CIE colour on only for the PDF interpreter that needs it, and only in the
// plug-in modes.
inline bool GrayScaleNeedsCieColor(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    const PdConstraintsMode_e mode = GetConstraintsMode(params);
    return (mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended) && IsGrayScale(record, params) &&
           PdIs<DtPdfRip>(record, params, PdPdfRip_Appe);
}

// A form made for colour (companion 1) goes under grey scale, one made for grey scale (2) under
// any other mode; any other companion value keeps the form.
inline bool FormDoesNotFitColorMode(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                    long long companion)
{
    const bool grayScale = IsGrayScale(record, params);
    return (companion == 1 && grayScale) || (companion == 2 && !grayScale);
}

template <class Form, class Companion>
void DropForm(PdCoreData& record, PdConstrainedSetExParams& params, const PdColourRow&)
{
    PdDropFormByCompanion<Form, Companion>(
        record, params, [&](long long companion) { return FormDoesNotFitColorMode(record, params, companion); });
}

inline void DropPageSpecificForms(PdCoreData& record, PdConstrainedSetExParams& params, const PdColourRow&)
{
    PdDropPageSpecificFormsByCompanion<DtPageSpecificFormsColorMode>(
        record, params, [&](long long companion) { return FormDoesNotFitColorMode(record, params, companion); });
}

constexpr PdOrderedChoices sc_stampColours = PdInOrder({PdDateColor_Cyan, PdDateColor_Magenta, PdDateColor_Yellow,
                                                        PdDateColor_Red, PdDateColor_Green, PdDateColor_Blue});
static_assert(int{PdDateColor_Cyan} == int{PdPageNumberingColor_Cyan} &&
                  int{PdDateColor_Cyan} == int{PdSetNumberingColor_Cyan} &&
                  int{PdDateColor_Blue} == int{PdPageNumberingColor_Blue} &&
                  int{PdDateColor_Blue} == int{PdSetNumberingColor_Blue} &&
                  int{PdDateColor_Black} == int{PdPageNumberingColor_Black} &&
                  int{PdDateColor_Black} == int{PdSetNumberingColor_Black},
              "the three stamp colours number their colours alike");

constexpr PdStepTest_t sc_grayScale = &IsGrayScale;
constexpr PdStepTest_t sc_auto = &PdGuardIs<DtColorMode, PdColorMode_Auto>;
constexpr PdStepTest_t sc_color = &PdGuardIs<DtColorMode, PdColorMode_Color>;
constexpr PdOrderedChoices sc_on = PdInOrder({sc_true});

inline constexpr PdColourRow sc_colorModeRows[] = {
    PdRule(1).While(sc_grayScale)
        .Then(PdHolding<DtColorManagement>(PdInOrder({PdColorManagement_UsePrinterDefault}))
                  .Becomes(PdColorManagement_Manual)),
    PdRule(2).While(sc_grayScale).Then(PdHolding<DtUseColorDefaultOptionalSettings>(sc_on).Becomes(sc_false)),
    PdRule(3).While(sc_grayScale).Then(PdHolding<DtDateColor>(sc_stampColours).Becomes(PdDateColor_Black)),
    PdRule(4).While(sc_grayScale)
        .Then(PdHolding<DtPageNumberingColor>(sc_stampColours).Becomes(PdPageNumberingColor_Black)),
    PdRule(5).While(sc_grayScale)
        .Then(PdHolding<DtSetNumberingColor>(sc_stampColours).Becomes(PdSetNumberingColor_Black)),
    PdRule(6).While(sc_grayScale)
        .Then(PdHolding<DtTrimLineColor>(PdInOrder({PdTrimLineColor_Cyan, PdTrimLineColor_Magenta,
                                                    PdTrimLineColor_Yellow}))
                  .Becomes(PdTrimLineColor_Black)),
    PdRule(7).While(sc_auto).Then(PdHolding<DtSeparation>(sc_on).Becomes(sc_false)),
    PdRule(8).While(sc_grayScale).Then(PdHolding<DtSeparation>(sc_on).Becomes(sc_false)),
    PdRule(9).While(sc_grayScale)
        .Then(PdHolding<DtRGBConversion>(PdInOrder({PdRGBConversion_DeviceLink, PdRGBConversion_Source}))
                  .Becomes(PdRGBConversion_Off)),
    PdRule(10).While(sc_grayScale).Then(PdHolding<DtRGBSimulation>(sc_on).Becomes(sc_false)),
    PdRule(11).While(sc_grayScale)
        .Then(PdHolding<DtCMYKConversion>(PdInOrder({PdCMYKConversion_DeviceLink, PdCMYKConversion_Simulation}))
                  .Becomes(PdCMYKConversion_Off)),
    PdRule(12).While(sc_grayScale).Then(PdHolding<DtPaperSimulation>(sc_on).Becomes(sc_false)),
    PdRule(13).While(sc_grayScale).Then(PdHolding<DtBlackOverprint>(sc_on).Becomes(sc_false)),
    PdRule(14).While(sc_grayScale)
        .Then(PdHolding<DtCompositeOverprint>(PdInOrder({PdCompositeOverprint_Speed, PdCompositeOverprint_Quality}))
                  .Becomes(PdCompositeOverprint_Off)),
    PdRule(15).While(sc_grayScale).Then(PdHolding<DtSpotColor>(sc_on).Becomes(sc_false)),
    PdRule(16).While(sc_grayScale).Then(PdHolding<DtUseEmbeddedProfileRgb>(sc_on).Becomes(sc_false)),
    PdRule(17).While(sc_grayScale).Then(PdHolding<DtUseEmbeddedProfileCmyk>(sc_on).Becomes(sc_false)),
    PdRule(18).While(sc_grayScale)
        .Then(PdHolding<DtGrayReplacementRgb>(PdInOrder({PdGrayReplacementRgb_All})).Becomes(PdGrayReplacementRgb_Off)),
    PdRule(19).While(sc_grayScale)
        .Then(PdHolding<DtGrayReplacementCmyk>(PdInOrder({PdGrayReplacementCmyk_All}))
                  .Becomes(PdGrayReplacementCmyk_Off)),
    PdRule(20).While(sc_grayScale)
        .Then(PdHolding<DtGrayReplacementRgb>(PdInOrder({PdGrayReplacementRgb_TextGraphics}))
                  .Becomes(PdGrayReplacementRgb_Off)),
    PdRule(21).While(sc_grayScale)
        .Then(PdHolding<DtGrayReplacementCmyk>(PdInOrder({PdGrayReplacementCmyk_TextGraphics}))
                  .Becomes(PdGrayReplacementCmyk_Off)),
    PdRule(22).While(sc_grayScale).Then(PdBecomesChoice<DtAlternativeColorTable>(PdAlternativeColorTable_NoSet)),
    PdRule(23).While(sc_auto).Then(PdHolding<DtUseCieColor>(sc_on).Becomes(sc_false)),
    PdRule(24).While(sc_color).Then(PdHolding<DtUseCieColor>(sc_on).Becomes(sc_false)),
    PdRule(25).While(&GrayScaleNeedsCieColor).Then(PdHolding<DtUseCieColor>(PdInOrder({sc_false})).Becomes(sc_true)),
    PdRule(26).While(sc_grayScale).Then(PdHolding<DtBlurPrevention>(sc_on).Becomes(sc_false)),
    PdRule(27).While(sc_grayScale).Then(PdHolding<DtCyanMapping>(sc_on).Becomes(sc_false)),
    PdRule(27).While(sc_grayScale).Then(PdHolding<DtMagentaMapping>(sc_on).Becomes(sc_false)),
    PdRule(27).While(sc_grayScale).Then(PdHolding<DtYellowMapping>(sc_on).Becomes(sc_false)),
    PdRule(27).While(sc_grayScale).Then(PdHolding<DtBlackMapping>(sc_on).Becomes(sc_false)),
    PdRule(28).While(sc_grayScale).Then(PdHolding<DtPdfxOutputIntent>(sc_on).Becomes(sc_false)),
    PdRule(29).While(sc_grayScale).Then(PdBecomesChoice<DtDestinationProfile>(PdDestinationProfile_NoSet)),
    PdRule(30).While(&PdAlways).Then(PdRunsStep(&DropForm<DtJobForm, DtJobFormColorMode>)),
    PdRule(31).While(&PdAlways).Then(PdRunsStep(&DropForm<DtAppend, DtAppendColorMode>)),
    PdRule(32).While(&PdAlways).Then(PdRunsStep(&DropForm<DtPrepend, DtPrependColorMode>)),
    PdRule(33).While(&PdAlways).Then(PdRunsStep(&DropPageSpecificForms)),
};
static_assert(PdNumbersRules(sc_colorModeRows, 33), "the colour mode has 33 rules");

// The rows of one channel mapping's setter; M: that mapping is on.
template <class Mapping>
inline constexpr PdStepTest_t sc_mappingOn = &PdGuardIs<Mapping, sc_true>;

template <class Mapping, int pureBlack>
bool MappingOnWithPureBlack(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Mapping>(record, params, sc_true) && PdIs<DtPureBlack>(record, params, pureBlack);
}

template <class Mapping>
inline constexpr PdColourRow sc_channelMappingRows[] = {
    PdRule(1).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtColorManagement>(PdInOrder({PdColorManagement_UsePrinterDefault}))
                  .Becomes(PdColorManagement_Manual)),
    PdRule(2).While(sc_mappingOn<Mapping>).Then(PdHolding<DtUseColorDefaultOptionalSettings>(sc_on).Becomes(sc_false)),
    PdRule(3).While(sc_mappingOn<Mapping>).Then(PdHolding<DtUseCieColor>(sc_on).Becomes(sc_false)),
    PdRule(4).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtColorMode>(PdInOrder({PdColorMode_GrayScale})).Becomes(PdColorMode_Auto)),
    PdRule(5).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtRGBConversion>(PdInOrder({PdRGBConversion_DeviceLink, PdRGBConversion_Source}))
                  .Becomes(PdRGBConversion_Off)),
    PdRule(6).While(sc_mappingOn<Mapping>).Then(PdHolding<DtRGBSimulation>(sc_on).Becomes(sc_false)),
    PdRule(7).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtCMYKConversion>(PdInOrder({PdCMYKConversion_DeviceLink, PdCMYKConversion_Simulation}))
                  .Becomes(PdCMYKConversion_Off)),
    PdRule(8).While(sc_mappingOn<Mapping>).Then(PdHolding<DtPaperSimulation>(sc_on).Becomes(sc_false)),
    PdRule(9).While(&MappingOnWithPureBlack<Mapping, PdPureBlack_Text>)
        .Then(PdHolding<DtBlackOverprint>(PdInOrder({sc_false})).Becomes(sc_true)),
    PdRule(10).While(&MappingOnWithPureBlack<Mapping, PdPureBlack_TextGraphics>)
        .Then(PdHolding<DtBlackOverprint>(PdInOrder({sc_false})).Becomes(sc_true)),
    PdRule(11).While(sc_mappingOn<Mapping>).Then(PdHolding<DtSpotColor>(sc_on).Becomes(sc_false)),
    PdRule(12).While(sc_mappingOn<Mapping>).Then(PdHolding<DtUseEmbeddedProfileRgb>(sc_on).Becomes(sc_false)),
    PdRule(13).While(sc_mappingOn<Mapping>).Then(PdHolding<DtUseEmbeddedProfileCmyk>(sc_on).Becomes(sc_false)),
    PdRule(14).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtGrayReplacementRgb>(PdInOrder({PdGrayReplacementRgb_All})).Becomes(PdGrayReplacementRgb_Off)),
    PdRule(14).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtGrayReplacementCmyk>(PdInOrder({PdGrayReplacementCmyk_All}))
                  .Becomes(PdGrayReplacementCmyk_Off)),
    PdRule(14).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtGrayReplacementRgb>(PdInOrder({PdGrayReplacementRgb_TextGraphics}))
                  .Becomes(PdGrayReplacementRgb_Off)),
    PdRule(14).While(sc_mappingOn<Mapping>)
        .Then(PdHolding<DtGrayReplacementCmyk>(PdInOrder({PdGrayReplacementCmyk_TextGraphics}))
                  .Becomes(PdGrayReplacementCmyk_Off)),
    PdRule(15).While(sc_mappingOn<Mapping>).Then(PdHolding<DtPdfxOutputIntent>(sc_on).Becomes(sc_false)),
    PdRule(16).While(sc_mappingOn<Mapping>)
        .Then(PdBecomesChoice<DtAlternativeColorTable>(PdAlternativeColorTable_NoSet)),
};
static_assert(PdNumbersRules(sc_channelMappingRows<DtCyanMapping>, 16), "a channel mapping has 16 rules");

constexpr PdStepTest_t sc_separationOn = &PdGuardIs<DtSeparation, sc_true>;
constexpr PdOrderedChoices sc_coverTrays = PdInOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
static_assert(int{PdFrontCoverTray_Tray1} == 1 && int{PdFrontCoverTray_MBT} == 10 && int{PdBackCoverTray_Tray1} == 1 &&
                  int{PdBackCoverTray_MBT} == 10,
              "the cover trays number Tray1 to Tray9 and MBT as 1 to 10");

inline constexpr PdColourRow sc_separationRows[] = {
    PdRule(1).While(sc_separationOn)
        .Then(PdHolding<DtLayout>(PdInOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})).Becomes(PdLayout_None)),
    PdRule(2).While(sc_separationOn).Then(PdHolding<DtDuplex>(sc_on).Becomes(PdDuplex_False)),
    PdRule(3).While(sc_separationOn)
        .Then(PdHolding<DtFold>(PdInOrder({PdFold_CenterFold, PdFold_ZFold, PdFold_LetterFold, PdFold_ZigZag,
                                           PdFold_DoubleParallel, PdFold_GateFold, PdFold_MultiCenterFold,
                                           PdFold_MultiLetterFold}))
                  .Becomes(PdFold_None)),
    PdRule(4).While(sc_separationOn)
        .Then(PdHolding<DtPIFrontCoverTray>(PdInOrder({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}))
                  .Becomes(PdPIFrontCoverTray_None)),
    PdRule(5).While(sc_separationOn)
        .Then(PdHolding<DtPIBackCoverTray>(PdInOrder({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}))
                  .Becomes(PdPIBackCoverTray_None)),
    PdRule(6).While(sc_separationOn).Then(PdHolding<DtFrontCoverTray>(sc_coverTrays).Becomes(PdFrontCoverTray_None)),
    PdRule(7).While(sc_separationOn).Then(PdHolding<DtBackCoverTray>(sc_coverTrays).Becomes(PdBackCoverTray_None)),
    PdRule(8).While(sc_separationOn).Then(PdHolding<DtChapterMode>(sc_on).Becomes(sc_false)),
    PdRule(9).While(sc_separationOn).Then(PdHolding<DtDivideOutput>(sc_on).Becomes(sc_false)),
    PdRule(10).While(sc_separationOn)
        .Then(PdHolding<DtPerfectBindMode>(PdInOrder({PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port,
                                                      PdPerfectBindMode_1In1Land, PdPerfectBindMode_2In1,
                                                      PdPerfectBindMode_3In1}))
                  .Becomes(PdPerfectBindMode_None)),
    PdRule(11).While(sc_separationOn)
        .Then(PdHolding<DtColorMode>(PdInOrder({PdColorMode_Auto})).Becomes(PdColorMode_Color)),
    PdRule(12).While(sc_separationOn)
        .Then(PdHolding<DtColorMode>(PdInOrder({PdColorMode_GrayScale})).Becomes(PdColorMode_Color)),
    PdRule(13).While(sc_separationOn).Then(PdHolding<DtUseCieColor>(sc_on).Becomes(sc_false)),
    PdRule(14).While(sc_separationOn).Then(PdHolding<DtCollate>(PdInOrder({PdCollate_Group})).Becomes(PdCollate_Sort)),
};
static_assert(PdNumbersRules(sc_separationRows, 14), "separation output has 14 rules");
static_assert(int{PdLayout_CutInTwo} == 13, "the layouts separation resets are the choices 1 to 13");

// The rows of the colour bar (P = DtColorPatch, Q = DtJobInfo) and of the colour-settings
// information (the reverse); both features number their sides alike.
static_assert(int{PdColorPatch_Left} == int{PdJobInfo_Left} && int{PdColorPatch_Top} == int{PdJobInfo_Top} &&
                  int{PdColorPatch_Right} == int{PdJobInfo_Right} &&
                  int{PdColorPatch_Bottom} == int{PdJobInfo_Bottom} &&
                  int{PdColorPatch_ControllerDefault} == int{PdJobInfo_ControllerDefault} &&
                  int{PdColorPatch_Off} == int{PdJobInfo_Off},
              "colour bar and colour-settings information number their sides alike");

// P is placed anywhere: Left, Right, Top, Bottom or ControllerDefault.
constexpr PdChoiceMask_t sc_placed = PdChoiceMask(
    {PdColorPatch_Left, PdColorPatch_Right, PdColorPatch_Top, PdColorPatch_Bottom, PdColorPatch_ControllerDefault});

template <class P, class Q>
inline constexpr PdColourRow sc_sideItemRows[] = {
    PdRule(1).While(&PdGuardIs<P, PdColorPatch_Left>)
        .Then(PdHolding<Q>(PdInOrder({PdColorPatch_Left})).Becomes(PdColorPatch_Off)),
    PdRule(2).While(&PdGuardIs<P, PdColorPatch_Right>)
        .Then(PdHolding<Q>(PdInOrder({PdColorPatch_Right})).Becomes(PdColorPatch_Off)),
    PdRule(3).While(&PdGuardIs<P, PdColorPatch_Top>)
        .Then(PdHolding<Q>(PdInOrder({PdColorPatch_Top})).Becomes(PdColorPatch_Off)),
    PdRule(4).While(&PdGuardIs<P, PdColorPatch_Bottom>)
        .Then(PdHolding<Q>(PdInOrder({PdColorPatch_Bottom})).Becomes(PdColorPatch_Off)),
    PdRule(5).While(&PdGuardIsAny<P, sc_placed>)
        .Then(PdHolding<DtPrintPosition>(PdInOrder({PdPrintPosition_Left})).Becomes(PdPrintPosition_Middle)),
    PdRule(6).While(&PdGuardIsAny<P, sc_placed>)
        .Then(PdHolding<DtPrintPosition>(PdInOrder({PdPrintPosition_Right})).Becomes(PdPrintPosition_Middle)),
};
static_assert(PdNumbersRules(sc_sideItemRows<DtColorPatch, DtJobInfo>, 6),
              "colour bar and colour-settings information have 6 rules");

}  // namespace pd_colour_mode_rows
