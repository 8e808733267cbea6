#pragma once
// The rule rows of the colour mode, the four channel mappings, separation output and the colour
// bar / colour-settings information (included by colour_mode_rules.cpp only).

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

constexpr PdRuleTest_t sc_grayScale = &IsGrayScale;
constexpr PdRuleTest_t sc_auto = &PdGuardIs<DtColorMode, PdColorMode_Auto>;
constexpr PdRuleTest_t sc_color = &PdGuardIs<DtColorMode, PdColorMode_Color>;
constexpr PdOrderedChoices sc_on = PdInOrder({sc_true});

inline constexpr PdColourRow sc_colorModeRows[] = {
    {1, sc_grayScale, &PdSetEachInOrder<DtColorManagement>, PdInOrder({PdColorManagement_UsePrinterDefault}),
     PdColorManagement_Manual},
    {2, sc_grayScale, &PdSetEachInOrder<DtUseColorDefaultOptionalSettings>, sc_on, sc_false},
    {3, sc_grayScale, &PdSetEachInOrder<DtDateColor>, sc_stampColours, PdDateColor_Black},
    {4, sc_grayScale, &PdSetEachInOrder<DtPageNumberingColor>, sc_stampColours, PdPageNumberingColor_Black},
    {5, sc_grayScale, &PdSetEachInOrder<DtSetNumberingColor>, sc_stampColours, PdSetNumberingColor_Black},
    {6, sc_grayScale, &PdSetEachInOrder<DtTrimLineColor>,
     PdInOrder({PdTrimLineColor_Cyan, PdTrimLineColor_Magenta, PdTrimLineColor_Yellow}), PdTrimLineColor_Black},
    {7, sc_auto, &PdSetEachInOrder<DtSeparation>, sc_on, sc_false},
    {8, sc_grayScale, &PdSetEachInOrder<DtSeparation>, sc_on, sc_false},
    {9, sc_grayScale, &PdSetEachInOrder<DtRGBConversion>,
     PdInOrder({PdRGBConversion_DeviceLink, PdRGBConversion_Source}),
     PdRGBConversion_Off},
    {10, sc_grayScale, &PdSetEachInOrder<DtRGBSimulation>, sc_on, sc_false},
    {11, sc_grayScale, &PdSetEachInOrder<DtCMYKConversion>,
     PdInOrder({PdCMYKConversion_DeviceLink, PdCMYKConversion_Simulation}), PdCMYKConversion_Off},
    {12, sc_grayScale, &PdSetEachInOrder<DtPaperSimulation>, sc_on, sc_false},
    {13, sc_grayScale, &PdSetEachInOrder<DtBlackOverprint>, sc_on, sc_false},
    {14, sc_grayScale, &PdSetEachInOrder<DtCompositeOverprint>,
     PdInOrder({PdCompositeOverprint_Speed, PdCompositeOverprint_Quality}), PdCompositeOverprint_Off},
    {15, sc_grayScale, &PdSetEachInOrder<DtSpotColor>, sc_on, sc_false},
    {16, sc_grayScale, &PdSetEachInOrder<DtUseEmbeddedProfileRgb>, sc_on, sc_false},
    {17, sc_grayScale, &PdSetEachInOrder<DtUseEmbeddedProfileCmyk>, sc_on, sc_false},
    {18, sc_grayScale, &PdSetEachInOrder<DtGrayReplacementRgb>, PdInOrder({PdGrayReplacementRgb_All}),
     PdGrayReplacementRgb_Off},
    {19, sc_grayScale, &PdSetEachInOrder<DtGrayReplacementCmyk>, PdInOrder({PdGrayReplacementCmyk_All}),
     PdGrayReplacementCmyk_Off},
    {20, sc_grayScale, &PdSetEachInOrder<DtGrayReplacementRgb>, PdInOrder({PdGrayReplacementRgb_TextGraphics}),
     PdGrayReplacementRgb_Off},
    {21, sc_grayScale, &PdSetEachInOrder<DtGrayReplacementCmyk>, PdInOrder({PdGrayReplacementCmyk_TextGraphics}),
     PdGrayReplacementCmyk_Off},
    {22, sc_grayScale, &PdSetUnlessChoice<DtAlternativeColorTable>, {}, PdAlternativeColorTable_NoSet},
    {23, sc_auto, &PdSetEachInOrder<DtUseCieColor>, sc_on, sc_false},
    {24, sc_color, &PdSetEachInOrder<DtUseCieColor>, sc_on, sc_false},
    {25, &GrayScaleNeedsCieColor, &PdSetEachInOrder<DtUseCieColor>, PdInOrder({sc_false}), sc_true},
    {26, sc_grayScale, &PdSetEachInOrder<DtBlurPrevention>, sc_on, sc_false},
    {27, sc_grayScale, &PdSetEachInOrder<DtCyanMapping>, sc_on, sc_false},
    {27, sc_grayScale, &PdSetEachInOrder<DtMagentaMapping>, sc_on, sc_false},
    {27, sc_grayScale, &PdSetEachInOrder<DtYellowMapping>, sc_on, sc_false},
    {27, sc_grayScale, &PdSetEachInOrder<DtBlackMapping>, sc_on, sc_false},
    {28, sc_grayScale, &PdSetEachInOrder<DtPdfxOutputIntent>, sc_on, sc_false},
    {29, sc_grayScale, &PdSetUnlessChoice<DtDestinationProfile>, {}, PdDestinationProfile_NoSet},
    {30, &PdAlways, &DropForm<DtJobForm, DtJobFormColorMode>, {}, 0},
    {31, &PdAlways, &DropForm<DtAppend, DtAppendColorMode>, {}, 0},
    {32, &PdAlways, &DropForm<DtPrepend, DtPrependColorMode>, {}, 0},
    {33, &PdAlways, &DropPageSpecificForms, {}, 0},
};
static_assert(PdNumbersRules(sc_colorModeRows, 33), "the colour mode has 33 rules");

// The rows of one channel mapping's setter; M: that mapping is on.
template <class Mapping>
inline constexpr PdRuleTest_t sc_mappingOn = &PdGuardIs<Mapping, sc_true>;

template <class Mapping, int pureBlack>
bool MappingOnWithPureBlack(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Mapping>(record, params, sc_true) && PdIs<DtPureBlack>(record, params, pureBlack);
}

template <class Mapping>
inline constexpr PdColourRow sc_channelMappingRows[] = {
    {1, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtColorManagement>,
     PdInOrder({PdColorManagement_UsePrinterDefault}), PdColorManagement_Manual},
    {2, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtUseColorDefaultOptionalSettings>, sc_on, sc_false},
    {3, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtUseCieColor>, sc_on, sc_false},
    {4, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtColorMode>, PdInOrder({PdColorMode_GrayScale}), PdColorMode_Auto},
    {5, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtRGBConversion>,
     PdInOrder({PdRGBConversion_DeviceLink, PdRGBConversion_Source}), PdRGBConversion_Off},
    {6, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtRGBSimulation>, sc_on, sc_false},
    {7, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtCMYKConversion>,
     PdInOrder({PdCMYKConversion_DeviceLink, PdCMYKConversion_Simulation}), PdCMYKConversion_Off},
    {8, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtPaperSimulation>, sc_on, sc_false},
    {9, &MappingOnWithPureBlack<Mapping, PdPureBlack_Text>, &PdSetEachInOrder<DtBlackOverprint>, PdInOrder({sc_false}),
     sc_true},
    {10, &MappingOnWithPureBlack<Mapping, PdPureBlack_TextGraphics>, &PdSetEachInOrder<DtBlackOverprint>,
     PdInOrder({sc_false}), sc_true},
    {11, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtSpotColor>, sc_on, sc_false},
    {12, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtUseEmbeddedProfileRgb>, sc_on, sc_false},
    {13, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtUseEmbeddedProfileCmyk>, sc_on, sc_false},
    {14, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtGrayReplacementRgb>, PdInOrder({PdGrayReplacementRgb_All}),
     PdGrayReplacementRgb_Off},
    {14, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtGrayReplacementCmyk>, PdInOrder({PdGrayReplacementCmyk_All}),
     PdGrayReplacementCmyk_Off},
    {14, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtGrayReplacementRgb>,
     PdInOrder({PdGrayReplacementRgb_TextGraphics}), PdGrayReplacementRgb_Off},
    {14, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtGrayReplacementCmyk>,
     PdInOrder({PdGrayReplacementCmyk_TextGraphics}), PdGrayReplacementCmyk_Off},
    {15, sc_mappingOn<Mapping>, &PdSetEachInOrder<DtPdfxOutputIntent>, sc_on, sc_false},
    {16, sc_mappingOn<Mapping>, &PdSetUnlessChoice<DtAlternativeColorTable>, {}, PdAlternativeColorTable_NoSet},
};
static_assert(PdNumbersRules(sc_channelMappingRows<DtCyanMapping>, 16), "a channel mapping has 16 rules");

constexpr PdRuleTest_t sc_separationOn = &PdGuardIs<DtSeparation, sc_true>;
constexpr PdOrderedChoices sc_coverTrays = PdInOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
static_assert(int{PdFrontCoverTray_Tray1} == 1 && int{PdFrontCoverTray_MBT} == 10 && int{PdBackCoverTray_Tray1} == 1 &&
                  int{PdBackCoverTray_MBT} == 10,
              "the cover trays number Tray1 to Tray9 and MBT as 1 to 10");

inline constexpr PdColourRow sc_separationRows[] = {
    {1, sc_separationOn, &PdSetEachInOrder<DtLayout>, PdInOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
     PdLayout_None},
    {2, sc_separationOn, &PdSetEachInOrder<DtDuplex>, sc_on, PdDuplex_False},
    {3, sc_separationOn, &PdSetEachInOrder<DtFold>,
     PdInOrder({PdFold_CenterFold, PdFold_ZFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel,
                PdFold_GateFold, PdFold_MultiCenterFold, PdFold_MultiLetterFold}),
     PdFold_None},
    {4, sc_separationOn, &PdSetEachInOrder<DtPIFrontCoverTray>,
     PdInOrder({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}),
     PdPIFrontCoverTray_None},
    {5, sc_separationOn, &PdSetEachInOrder<DtPIBackCoverTray>,
     PdInOrder({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}),
     PdPIBackCoverTray_None},
    {6, sc_separationOn, &PdSetEachInOrder<DtFrontCoverTray>, sc_coverTrays, PdFrontCoverTray_None},
    {7, sc_separationOn, &PdSetEachInOrder<DtBackCoverTray>, sc_coverTrays, PdBackCoverTray_None},
    {8, sc_separationOn, &PdSetEachInOrder<DtChapterMode>, sc_on, sc_false},
    {9, sc_separationOn, &PdSetEachInOrder<DtDivideOutput>, sc_on, sc_false},
    {10, sc_separationOn, &PdSetEachInOrder<DtPerfectBindMode>,
     PdInOrder({PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land,
                PdPerfectBindMode_2In1, PdPerfectBindMode_3In1}),
     PdPerfectBindMode_None},
    {11, sc_separationOn, &PdSetEachInOrder<DtColorMode>, PdInOrder({PdColorMode_Auto}), PdColorMode_Color},
    {12, sc_separationOn, &PdSetEachInOrder<DtColorMode>, PdInOrder({PdColorMode_GrayScale}), PdColorMode_Color},
    {13, sc_separationOn, &PdSetEachInOrder<DtUseCieColor>, sc_on, sc_false},
    {14, sc_separationOn, &PdSetEachInOrder<DtCollate>, PdInOrder({PdCollate_Group}), PdCollate_Sort},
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
    {1, &PdGuardIs<P, PdColorPatch_Left>, &PdSetEachInOrder<Q>, PdInOrder({PdColorPatch_Left}), PdColorPatch_Off},
    {2, &PdGuardIs<P, PdColorPatch_Right>, &PdSetEachInOrder<Q>, PdInOrder({PdColorPatch_Right}), PdColorPatch_Off},
    {3, &PdGuardIs<P, PdColorPatch_Top>, &PdSetEachInOrder<Q>, PdInOrder({PdColorPatch_Top}), PdColorPatch_Off},
    {4, &PdGuardIs<P, PdColorPatch_Bottom>, &PdSetEachInOrder<Q>, PdInOrder({PdColorPatch_Bottom}), PdColorPatch_Off},
    {5, &PdGuardIsAny<P, sc_placed>, &PdSetEachInOrder<DtPrintPosition>, PdInOrder({PdPrintPosition_Left}),
     PdPrintPosition_Middle},
    {6, &PdGuardIsAny<P, sc_placed>, &PdSetEachInOrder<DtPrintPosition>, PdInOrder({PdPrintPosition_Right}),
     PdPrintPosition_Middle},
};
static_assert(PdNumbersRules(sc_sideItemRows<DtColorPatch, DtJobInfo>, 6),
              "colour bar and colour-settings information have 6 rules");

}  // namespace pd_colour_mode_rows
