#pragma once
// The option-availability matrix as data: each row forbids a set of a feature's values while a
// condition on the installed options holds. A feature without rows finds every value available.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/allowances/option_condition.h"
#include "core/definitions/feature_families.h"
#include "core/record/core_data.h"
#include "core/record/table_walks.h"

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

// The rows, in the order of the features in the settings record's topics: the rows before the
// trays' own, the rows of each tray of the tray family, the rows after.
inline constexpr PdAvailabilityRow sc_availabilityRowsBeforeTrays[] = {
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

    // Media weight of the automatic tray; the trays' own rows follow from the tray family.
    PdForbid<DtMediaWeightAuto>(PdChoices(PdMediaWeightAuto_Thin, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11),
                                pd_availability::sc_pelion),
};

// The rows after the trays' own.
inline constexpr PdAvailabilityRow sc_availabilityRowsAfterTrays[] = {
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

namespace pd_availability {

// Three trays to a paper feed unit: a ZV-219 unit in the first place (Tray1 to Tray3) or in the
// second (Tray4 to Tray6) cannot feed the heaviest paper; the third unit (Tray7 to Tray9) is
// never a ZV-219.
constexpr PdOptionCondition sc_zv219HoldsTray1To3 =
    PdWhen<DtPaperSources>(PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211);
constexpr PdOptionCondition sc_zv219HoldsTray4To6 =
    PdWhen<DtPaperSources>(PdPaperSources_ZV_217_219, PdPaperSources_ZV_217_219_ZV_211, PdPaperSources_ZV_218_219,
                           PdPaperSources_ZV_218_219_ZV_211);
// The paper sources with the bypass tray unit ZV-211.
constexpr PdOptionCondition sc_withBypassUnit = PdWhen<DtPaperSources>(
    PdPaperSources_ZV_217_ZV_211, PdPaperSources_ZV_217_217_ZV_211, PdPaperSources_ZV_217_217_217_ZV_211,
    PdPaperSources_ZV_217_219_ZV_211, PdPaperSources_ZV_218_217_ZV_211, PdPaperSources_ZV_218_217_217_ZV_211,
    PdPaperSources_ZV_218_219_ZV_211, PdPaperSources_ZV_219_ZV_211);

struct TrayRows {
    static constexpr std::size_t sc_capacity = 3;
    PdAvailabilityRow rows[sc_capacity] = {};
    std::size_t count = 0;
};

// A tray's rows on its media weight and type; every tray numbers its media choices as the
// automatic tray does.
template <class Tray>
constexpr TrayRows RowsOfTray()
{
    using Weight = typename Tray::MediaWeight;
    TrayRows r;
    if (Tray::sc_kind == PdTrayKind_e::PostInserter) {
        r.rows[r.count++] = PdForbid<Weight>(PdChoices(PdMediaWeightAuto_Thin), sc_pelion);
        r.rows[r.count++] =
            PdForbid<Weight>(PdChoices(PdMediaWeightAuto_Thick9, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11));
        r.rows[r.count++] =
            PdForbid<typename Tray::MediaType>(PdChoices(PdMediaTypeAuto_Envelope, PdMediaTypeAuto_Embossed));
        return r;
    }
    r.rows[r.count++] = PdForbid<Weight>(
        PdChoices(PdMediaWeightAuto_Thin, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11), sc_pelion);
    if (Tray::sc_kind == PdTrayKind_e::Bypass)
        r.rows[r.count++] =
            PdForbid<Weight>(PdChoices(PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11), sc_withBypassUnit);
    else if (Tray::sc_key <= PdUniversalTray_Tray3)
        r.rows[r.count++] = PdForbid<Weight>(PdChoices(PdMediaWeightAuto_Thick11), sc_zv219HoldsTray1To3);
    else if (Tray::sc_key <= PdUniversalTray_Tray6)
        r.rows[r.count++] = PdForbid<Weight>(PdChoices(PdMediaWeightAuto_Thick11), sc_zv219HoldsTray4To6);
    return r;
}

template <class Family>
struct TrayFamilyRows;

template <class... Trays>
struct TrayFamilyRows<PdFamily<Trays...>> {
    static constexpr std::size_t sc_count = (RowsOfTray<Trays>().count + ... + std::size_t{0});

    template <std::size_t Before, std::size_t After>
    static constexpr std::array<PdAvailabilityRow, Before + sc_count + After> Join(
        const PdAvailabilityRow (&before)[Before], const PdAvailabilityRow (&after)[After])
    {
        std::array<PdAvailabilityRow, Before + sc_count + After> all{};
        std::size_t n = 0;
        for (const PdAvailabilityRow& row : before)
            all[n++] = row;
        const TrayRows trays[] = {RowsOfTray<Trays>()...};
        for (const TrayRows& tray : trays)
            for (std::size_t i = 0; i < tray.count; ++i)
                all[n++] = tray.rows[i];
        for (const PdAvailabilityRow& row : after)
            all[n++] = row;
        return all;
    }
};

#define PD_CHECK_TRAY_MEDIA_NUMBERING(Suffix, Tray)                                               \
    static_assert(static_cast<int>(PdMediaWeight##Suffix##_Thin) == PdMediaWeightAuto_Thin &&     \
                      static_cast<int>(PdMediaWeight##Suffix##_Thick9) == PdMediaWeightAuto_Thick9 && \
                      static_cast<int>(PdMediaWeight##Suffix##_Thick10) == PdMediaWeightAuto_Thick10 && \
                      static_cast<int>(PdMediaWeight##Suffix##_Thick11) == PdMediaWeightAuto_Thick11 && \
                      static_cast<int>(PdMediaType##Suffix##_Envelope) == PdMediaTypeAuto_Envelope && \
                      static_cast<int>(PdMediaType##Suffix##_Embossed) == PdMediaTypeAuto_Embossed,  \
                  "the media choices of " #Suffix " are numbered as the automatic tray's");
PD_FOR_EACH_MEDIA_TRAY(PD_CHECK_TRAY_MEDIA_NUMBERING)
#undef PD_CHECK_TRAY_MEDIA_NUMBERING

}  // namespace pd_availability

inline constexpr auto sc_availabilityRows = pd_availability::TrayFamilyRows<PdTrays_t>::Join(
    sc_availabilityRowsBeforeTrays, sc_availabilityRowsAfterTrays);

constexpr std::size_t sc_availabilityRowCount = sc_availabilityRows.size();

static_assert(pd_availability::TrayFamilyRows<PdTrays_t>::sc_count == 23,
              "two weight rows for Tray1 to Tray6 and MBT, one for Tray7 to Tray9, three for each post-inserter tray");
static_assert(sc_availabilityRowCount == 108, "108 rows in all");

// Whether any row names the feature at this record offset.
constexpr bool PdHasAvailabilityRow(std::size_t feature)
{
    const auto namesFeature = [feature](const PdAvailabilityRow& row) { return row.feature == feature; };
    return PdFindIndexIf(sc_availabilityRows, namesFeature) < sc_availabilityRowCount;
}

// Whether every row of the feature is a clause on every value but the default.
constexpr bool PdHasOnlyDefaultClauses(std::size_t feature)
{
    return PdFindIndexIf(sc_availabilityRows, [feature](const PdAvailabilityRow& row) {
               return row.feature == feature && row.values.kind != PdValueSetKind_e::AllButDefault;
           }) == sc_availabilityRowCount;
}

// How many different features the rows name.
constexpr std::size_t PdCountAvailabilityFeatures()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < sc_availabilityRowCount; ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || sc_availabilityRows[j].feature == sc_availabilityRows[i].feature;
        count += seen ? 0 : 1;
    }
    return count;
}

constexpr std::size_t PdCountAvailabilityRows(PdValueSetKind_e kind)
{
    return PdCountIf(sc_availabilityRows, [kind](const PdAvailabilityRow& row) { return row.values.kind == kind; });
}
