#pragma once
// The option-availability matrix as data: each row forbids a set of a feature's values while a
// condition on the installed options holds. A feature without rows finds every value available.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/allowances/option_condition.h"
#include "core/record/core_data.h"

enum class PdValueSetKind_e {
    Choices,        // the named choices in `choices`; a value outside the choice list never
    AllButDefault,  // every value that is not the definition's default, outside values included
    AllButChoice,   // every value but `choice`, outside values included
    Trays,          // the ten choices Tray1 to Tray9 and MBT from `choice` on, judged by the tray table
};

struct PdValueSet {
    PdValueSetKind_e kind = PdValueSetKind_e::Choices;
    std::uint32_t choices = 0;
    unsigned int choice = 0;
};

template <class... E>
constexpr PdValueSet PdChoices(E... choices)
{
    return {PdValueSetKind_e::Choices, PdChoiceMask(choices...), 0};
}
constexpr PdValueSet PdAllButDefault()
{
    return {PdValueSetKind_e::AllButDefault, 0, 0};
}
template <class E>
constexpr PdValueSet PdAllBut(E choice)
{
    return {PdValueSetKind_e::AllButChoice, 0, static_cast<unsigned int>(choice)};
}
template <class E>
constexpr PdValueSet PdTrays(E firstTray)
{
    return {PdValueSetKind_e::Trays, 0, static_cast<unsigned int>(firstTray)};
}

struct PdAvailabilityRow {
    std::size_t feature = 0;  // the feature's offset in the settings record, its identity here
    PdValueSet values;
    PdOptionCondition when;   // unused by the tray rows: the tray table decides
    bool substitutes = false;  // while `when` holds, a given fallback receives the one allowed choice
};

template <class Dt>
constexpr PdAvailabilityRow PdForbid(PdValueSet values, PdOptionCondition when = PdAlways())
{
    return {PdCoreDataMemberOf<Dt>::offset, values, when, false};
}

template <class Dt>
constexpr PdAvailabilityRow PdForbidAndSubstitute(PdValueSet values, PdOptionCondition when)
{
    return {PdCoreDataMemberOf<Dt>::offset, values, when, true};
}

namespace pd_availability {

constexpr PdOptionTest sc_pelion = PdWhen<DtMultiHolePunch>(PdMultiHolePunch_Pelion);
constexpr PdOptionCondition sc_withoutQualityOptimiser = PdWhen<DtRelayUnit>(
    PdRelayUnit_None, PdRelayUnit_ZV_222_223, PdRelayUnit_ZV_222_223_223, PdRelayUnit_ZV_223,
    PdRelayUnit_ZV_223_223_TPFM, PdRelayUnit_ZV_223_TPFM_223, PdRelayUnit_ZV_223_223);
constexpr PdOptionCondition sc_appeNotInstalled =
    PdWhen<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled);
constexpr PdOptionCondition sc_withoutFolderAndPostInserter =
    PdAllOf(PdWhen<DtMultiFolder>(PdMultiFolder_None), PdWhen<DtPostInserter>(PdPostInserter_None));
constexpr PdOptionCondition sc_withoutFolderAndSaddle =
    PdAllOf(PdWhen<DtMultiFolder>(PdMultiFolder_None), PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None),
            PdWhen<DtSaddleUnit>(PdSaddleUnit_None));
constexpr PdOptionTest sc_withoutBinder = PdWhen<DtBinder>(PdBinder_None);

}  // namespace pd_availability

// The rows, in the order of the features in the settings record's topics.
inline constexpr PdAvailabilityRow sc_availabilityRules[] = {
    // Trays and paper.
    PdForbid<DtInputSlot>(PdTrays(PdInputSlot_Tray1)),
    PdForbid<DtHeaderPage>(PdTrays(PdHeaderPage_Tray1)),
    PdForbid<DtFrontCoverTray>(PdTrays(PdFrontCoverTray_Tray1)),
    PdForbid<DtBackCoverTray>(PdTrays(PdBackCoverTray_Tray1)),
    PdForbid<DtTab1Tray>(PdTrays(PdTab1Tray_Tray1)),
    PdForbid<DtTab2Tray>(PdTrays(PdTab2Tray_Tray1)),
    PdForbid<DtPerfectBindTray>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindTray>(PdTrays(PdPerfectBindTray_Tray1)),
    PdForbid<DtPerfectBindTray>(PdChoices(PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2),
                                PdWhen<DtMultiFolder>(PdMultiFolder_None)),
    PdForbid<DtTargetPaperSize>(PdChoices(PdTargetPaperSize_A6, PdTargetPaperSize_B6, PdTargetPaperSize_ISOB6,
                                          PdTargetPaperSize_Postcard),
                                PdAnyOf(PdWhen<DtPaperSources>(PdPaperSources_ZV_219), pd_availability::sc_pelion)),
    PdForbid<DtPostcardFullBleed>(PdAllButDefault(), PdWhen<DtPostcardFullBleedBit>(PdPostcardFullBleedBit_None)),

    // Media weight and media type of the trays.
    PdForbid<DtMediaWeightAuto>(PdChoices(PdMediaWeightAuto_Thin, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11),
                                pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray7>(
        PdChoices(PdMediaWeightTray7_Thin, PdMediaWeightTray7_Thick10, PdMediaWeightTray7_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray8>(
        PdChoices(PdMediaWeightTray8_Thin, PdMediaWeightTray8_Thick10, PdMediaWeightTray8_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray9>(
        PdChoices(PdMediaWeightTray9_Thin, PdMediaWeightTray9_Thick10, PdMediaWeightTray9_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray1>(
        PdChoices(PdMediaWeightTray1_Thin, PdMediaWeightTray1_Thick10, PdMediaWeightTray1_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray1>(PdChoices(PdMediaWeightTray1_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211)),
    PdForbid<DtMediaWeightTray2>(
        PdChoices(PdMediaWeightTray2_Thin, PdMediaWeightTray2_Thick10, PdMediaWeightTray2_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray2>(PdChoices(PdMediaWeightTray2_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211)),
    PdForbid<DtMediaWeightTray3>(
        PdChoices(PdMediaWeightTray3_Thin, PdMediaWeightTray3_Thick10, PdMediaWeightTray3_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray3>(PdChoices(PdMediaWeightTray3_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211)),
    PdForbid<DtMediaWeightTray4>(
        PdChoices(PdMediaWeightTray4_Thin, PdMediaWeightTray4_Thick10, PdMediaWeightTray4_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray4>(PdChoices(PdMediaWeightTray4_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_217_219, PdPaperSources_ZV_217_219_ZV_211,
                                                        PdPaperSources_ZV_218_219, PdPaperSources_ZV_218_219_ZV_211)),
    PdForbid<DtMediaWeightTray5>(
        PdChoices(PdMediaWeightTray5_Thin, PdMediaWeightTray5_Thick10, PdMediaWeightTray5_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray5>(PdChoices(PdMediaWeightTray5_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_217_219, PdPaperSources_ZV_217_219_ZV_211,
                                                        PdPaperSources_ZV_218_219, PdPaperSources_ZV_218_219_ZV_211)),
    PdForbid<DtMediaWeightTray6>(
        PdChoices(PdMediaWeightTray6_Thin, PdMediaWeightTray6_Thick10, PdMediaWeightTray6_Thick11),
        pd_availability::sc_pelion),
    PdForbid<DtMediaWeightTray6>(PdChoices(PdMediaWeightTray6_Thick11),
                                 PdWhen<DtPaperSources>(PdPaperSources_ZV_217_219, PdPaperSources_ZV_217_219_ZV_211,
                                                        PdPaperSources_ZV_218_219, PdPaperSources_ZV_218_219_ZV_211)),
    PdForbid<DtMediaWeightMBT>(PdChoices(PdMediaWeightMBT_Thin, PdMediaWeightMBT_Thick10, PdMediaWeightMBT_Thick11),
                               pd_availability::sc_pelion),
    PdForbid<DtMediaWeightMBT>(
        PdChoices(PdMediaWeightMBT_Thick10, PdMediaWeightMBT_Thick11),
        PdWhen<DtPaperSources>(PdPaperSources_ZV_217_ZV_211, PdPaperSources_ZV_217_217_ZV_211,
                               PdPaperSources_ZV_217_217_217_ZV_211, PdPaperSources_ZV_217_219_ZV_211,
                               PdPaperSources_ZV_218_217_ZV_211, PdPaperSources_ZV_218_217_217_ZV_211,
                               PdPaperSources_ZV_218_219_ZV_211, PdPaperSources_ZV_219_ZV_211)),
    PdForbid<DtMediaWeightPITray1>(PdChoices(PdMediaWeightPITray1_Thin), pd_availability::sc_pelion),
    PdForbid<DtMediaWeightPITray1>(
        PdChoices(PdMediaWeightPITray1_Thick9, PdMediaWeightPITray1_Thick10, PdMediaWeightPITray1_Thick11)),
    PdForbid<DtMediaWeightPITray2>(PdChoices(PdMediaWeightPITray2_Thin), pd_availability::sc_pelion),
    PdForbid<DtMediaWeightPITray2>(
        PdChoices(PdMediaWeightPITray2_Thick9, PdMediaWeightPITray2_Thick10, PdMediaWeightPITray2_Thick11)),
    PdForbid<DtMediaTypePITray1>(PdChoices(PdMediaTypePITray1_Envelope, PdMediaTypePITray1_Embossed)),
    PdForbid<DtMediaTypePITray2>(PdChoices(PdMediaTypePITray2_Envelope, PdMediaTypePITray2_Embossed)),

    // Output, stapling, punching and offset.
    PdForbid<DtOutputBin>(PdAllButDefault(), PdWhen<DtRelayUnit>(PdRelayUnit_None)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_StackerAuto, PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub),
                          PdWhenNot<DtStacker>(PdStacker_ZV_210_210, PdStacker_ZV_210_210_ZV_213)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub),
                          PdWhen<DtStacker>(PdStacker_None, PdStacker_ZV_213)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_MultiFoldMain),
                          PdAnyOf(PdWhen<DtMultiFolder>(PdMultiFolder_None),
                                  PdWhenNot<DtStacker>(PdStacker_None, PdStacker_ZV_210_210_ZV_213),
                                  PdWhenNot<DtSaddleStitcher>(PdSaddleStitcher_None),
                                  PdWhenNot<DtStapler>(PdStapler_None), PdWhenNot<DtBinder>(PdBinder_None),
                                  PdWhenNot<DtMultiHolePunch>(PdMultiHolePunch_None))),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_MultiFoldSub),
                          PdAnyOf(PdWhen<DtMultiFolder>(PdMultiFolder_None),
                                  PdAllOf(PdWhen<DtBinder>(PdBinder_ZV_214),
                                          PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None),
                                          PdWhen<DtStacker>(PdStacker_None)))),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_SaddleSub), PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_StaplerMain, PdOutputBin_StaplerSub),
                          PdWhen<DtStapler>(PdStapler_None)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_BinderSub), pd_availability::sc_withoutBinder),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_OpenStacker),
                          PdWhen<DtStacker>(PdStacker_None, PdStacker_ZV_210, PdStacker_ZV_210_210)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_ThirdPartyFinisherMiddle),
                          PdWhen<DtThirdPartyFinisher>(PdThirdPartyFinisher_None, PdThirdPartyFinisher_Terminal)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_ThirdPartyFinisher),
                          PdWhenNot<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal)),
    // The configurations without a second relay unit ZV_223.
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_RelayUnit3BSub),
                          PdWhen<DtRelayUnit>(PdRelayUnit_None, PdRelayUnit_ZV_222_223, PdRelayUnit_ZV_223,
                                              PdRelayUnit_ZV_208_ZV_222_223, PdRelayUnit_ZV_208_ZV_230_ZV_222_223_234,
                                              PdRelayUnit_ZV_208_ZV_223, PdRelayUnit_ZV_208_ZV_230_ZV_223_234)),
    PdForbid<DtOutputBin>(PdChoices(PdOutputBin_TrimmerSub), PdWhen<DtTrimmer>(PdTrimmer_None)),
    PdForbidAndSubstitute<DtFaceUp>(PdAllBut(PdFaceUp_True), PdWhen<DtRelayUnit>(PdRelayUnit_None)),
    PdForbid<DtStaple>(PdAllButDefault(), PdWhen<DtStapler>(PdStapler_None)),
    PdForbid<DtPunch>(PdAllButDefault(),
                      PdAllOf(PdWhen<DtPunchUnit>(PdPunchUnit_None), PdWhen<DtMultiFolder>(PdMultiFolder_None),
                              PdWhen<DtMultiHolePunch>(PdMultiHolePunch_None))),
    PdForbid<DtPunch>(PdChoices(PdPunch_2Holes), PdAllOf(PdWhen<DtMultiFolder>(PdMultiFolder_None),
                                                         PdWhen<DtPunchUnit>(PdPunchUnit_None, PdPunchUnit_ZV_221_4))),
    PdForbid<DtPunch>(PdChoices(PdPunch_3Holes), PdAllOf(PdWhenNot<DtMultiFolder>(PdMultiFolder_ZV_205_23),
                                                         PdWhenNot<DtPunchUnit>(PdPunchUnit_ZV_221_23))),
    PdForbid<DtPunch>(PdChoices(PdPunch_4Holes),
                      PdAllOf(PdWhenNot<DtMultiFolder>(PdMultiFolder_ZV_205_24),
                              PdWhenNot<DtPunchUnit>(PdPunchUnit_ZV_221_24, PdPunchUnit_ZV_221_4))),
    PdForbid<DtPunch>(PdChoices(PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch),
                      PdWhen<DtMultiHolePunch>(PdMultiHolePunch_None)),
    PdForbid<DtDivideOutput>(PdAllButDefault(), PdAllOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None),
                                                        PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtDivideOutputPages>(PdAllButDefault(), PdAllOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None),
                                                             PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtOffsetCopies>(PdAllButDefault(),
                             PdAllOf(PdWhen<DtStacker>(PdStacker_None), PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtOffsetCopiesCount>(PdAllButDefault(),
                                  PdAllOf(PdWhen<DtStacker>(PdStacker_None), PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtOffsetPages>(PdAllButDefault(),
                            PdAllOf(PdWhen<DtStacker>(PdStacker_None), PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtOffsetPagesCount>(PdAllButDefault(),
                                 PdAllOf(PdWhen<DtStacker>(PdStacker_None), PdWhen<DtStapler>(PdStapler_None))),
    PdForbid<DtPileSetting>(PdAllButDefault(), PdWhen<DtStacker>(PdStacker_None, PdStacker_ZV_213)),
    PdForbid<DtThirdPartyFinisherMode>(PdAllButDefault(),
                                       PdWhenNot<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal)),
    PdForbid<DtThirdPartyFinisherMiddleMode>(
        PdAllButDefault(), PdWhen<DtThirdPartyFinisher>(PdThirdPartyFinisher_None, PdThirdPartyFinisher_Terminal)),

    // Folding, stitching, trimming, slitting and creasing.
    PdForbid<DtFold>(PdAllButDefault(), pd_availability::sc_withoutFolderAndSaddle),
    PdForbid<DtFold>(PdChoices(PdFold_CenterFold, PdFold_ZFold, PdFold_LetterFold, PdFold_ZigZag,
                               PdFold_DoubleParallel, PdFold_GateFold),
                     PdWhen<DtMultiFolder>(PdMultiFolder_None)),
    PdForbid<DtFold>(PdChoices(PdFold_MultiLetterFold, PdFold_MultiCenterFold),
                     PdAllOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None), PdWhen<DtSaddleUnit>(PdSaddleUnit_None))),
    PdForbid<DtFoldDirection>(PdAllButDefault(), pd_availability::sc_withoutFolderAndSaddle),
    PdForbid<DtStitch>(PdAllButDefault(), PdAllOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None),
                                                  PdWhen<DtSaddleUnit>(PdSaddleUnit_None))),
    PdForbid<DtStitch>(PdChoices(PdStitch_4Positions), PdAnyOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_ZV_224),
                                                               PdWhen<DtSaddleUnit>(PdSaddleUnit_ZV_225))),
    PdForbid<DtTrim>(PdAllButDefault(), PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None)),
    PdForbid<DtSquareFold>(PdAllButDefault(), PdWhen<DtSquareFoldUnit>(PdSquareFoldUnit_None)),
    PdForbid<DtSquareFoldStrength>(PdAllButDefault(), PdWhen<DtSquareFoldUnit>(PdSquareFoldUnit_None)),
    PdForbid<DtSlit>(PdAllButDefault(), PdWhen<DtTrimUnit>(PdTrimUnit_None)),
    PdForbid<DtSlitPositionTop>(PdAllButDefault(), PdWhen<DtTrimUnit>(PdTrimUnit_None)),
    PdForbid<DtSlitPositionBottom>(PdAllButDefault(), PdWhen<DtTrimUnit>(PdTrimUnit_None)),
    PdForbid<DtSlitMargin>(PdAllButDefault(), PdWhen<DtTrimUnit>(PdTrimUnit_None)),
    PdForbid<DtCrease>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtCreaseSide>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtCreasePosition1Value>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtCreasePosition2Value>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtCreasePosition3Value>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtCreasePosition4Value>(PdAllButDefault(), PdWhen<DtCreasingUnit>(PdCreasingUnit_None)),
    PdForbid<DtLayout>(PdChoices(PdLayout_CutInTwo), PdWhen<DtTrimmer>(PdTrimmer_None)),
    PdForbid<DtTrimUnitProfileId>(PdAllButDefault(), PdWhen<DtTrimmer>(PdTrimmer_None)),
    PdForbid<DtTrimUnitCoverProfileId>(
        PdAllButDefault(),
        PdAnyOf(PdWhen<DtTrimmer>(PdTrimmer_None),
                PdAllOf(PdWhen<DtSaddleStitcher>(PdSaddleStitcher_None), PdWhen<DtBinder>(PdBinder_None),
                        PdWhen<DtSaddleUnit>(PdSaddleUnit_None)))),

    // Covers from the post inserter and perfect binding.
    PdForbid<DtPIFrontCoverTray>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPIFrontSheets>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPIFrontCoverPaperProfileIndex>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPIBackCoverTray>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPIBackSheets>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPIBackCoverPaperProfileIndex>(PdAllButDefault(), pd_availability::sc_withoutFolderAndPostInserter),
    PdForbid<DtPerfectBindMode>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindTrim>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindTrimSpine>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindDuplex>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindPaperSize>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindPaperProfileIndex>(PdAllButDefault(), pd_availability::sc_withoutBinder),
    PdForbid<DtPerfectBindSlit>(PdAllButDefault(),
                                PdAnyOf(pd_availability::sc_withoutBinder, PdWhen<DtTrimUnit>(PdTrimUnit_None))),
    PdForbid<DtPerfectBindSlitPositionTop>(
        PdAllButDefault(), PdAnyOf(pd_availability::sc_withoutBinder, PdWhen<DtTrimUnit>(PdTrimUnit_None))),
    PdForbid<DtPerfectBindSlitPositionBottom>(
        PdAllButDefault(), PdAnyOf(pd_availability::sc_withoutBinder, PdWhen<DtTrimUnit>(PdTrimUnit_None))),
    PdForbid<DtPerfectBindCrease>(PdAllButDefault(), PdAnyOf(pd_availability::sc_withoutBinder,
                                                             PdWhen<DtCreasingUnit>(PdCreasingUnit_None))),

    // Image quality and interpreter.
    PdForbid<DtTargetSettings>(PdAllButDefault(), pd_availability::sc_withoutQualityOptimiser),
    PdForbid<DtAutoImageAdjustment>(PdAllButDefault(), pd_availability::sc_withoutQualityOptimiser),
    PdForbid<DtAutoDuplexAdjustment>(PdAllButDefault(), pd_availability::sc_withoutQualityOptimiser),
    PdForbidAndSubstitute<DtPdfRip>(PdAllBut(PdPdfRip_Cpsi), pd_availability::sc_appeNotInstalled),
    PdForbid<DtUsePdfVt2FilePath>(PdAllButDefault(), pd_availability::sc_appeNotInstalled),
    PdForbid<DtPdfVt2FilePath>(PdAllButDefault(), pd_availability::sc_appeNotInstalled),
};

constexpr std::size_t sc_availabilityRuleRows = sizeof(sc_availabilityRules) / sizeof(sc_availabilityRules[0]);

// Whether any row names the feature at this record offset.
constexpr bool PdHasAvailabilityRule(std::size_t feature)
{
    for (const PdAvailabilityRow& row : sc_availabilityRules)
        if (row.feature == feature)
            return true;
    return false;
}

// Whether every row of the feature is a clause on every value but the default.
constexpr bool PdHasOnlyDefaultClauses(std::size_t feature)
{
    for (const PdAvailabilityRow& row : sc_availabilityRules)
        if (row.feature == feature && row.values.kind != PdValueSetKind_e::AllButDefault)
            return false;
    return true;
}

// How many different features the rows name.
constexpr std::size_t PdCountRuleFeatures()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < sc_availabilityRuleRows; ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || sc_availabilityRules[j].feature == sc_availabilityRules[i].feature;
        count += seen ? 0 : 1;
    }
    return count;
}

constexpr std::size_t PdCountRuleRows(PdValueSetKind_e kind)
{
    std::size_t count = 0;
    for (const PdAvailabilityRow& row : sc_availabilityRules)
        count += row.values.kind == kind ? 1 : 0;
    return count;
}
