#pragma once
// Which features have a hand-written rule setter. ConstrainedSetEx<Dt> is the trivial setter for
// every feature not listed below; a listed feature gets an explicit specialisation, declared here
// and defined in its rule unit, so a unit can never fall back to the trivial one by accident
// (a listed feature without its definition fails to link).
//
// To give a feature its rules, add one line PD_RULE_SETTER(DtName) and define
//   template <> void ConstrainedSetEx<DtName>(PdCoreData&, DtName::ConstMember_t, PdConstrainedSetExParams&)
// with PdRunRuleSetterFrame (rule_setter_frame.h).

#include <type_traits>

#include "core/engine/constrained_set_params.h"
#include "core/engine/rule_setter_frame.h"

template <class Dt>
struct PdHasRuleSetter : std::false_type {};

template <class Dt>
void ConstrainedSetEx(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    static_assert(!PdHasRuleSetter<Dt>::value, "a listed feature's own rule setter must be declared before use");
    PdTrivialRuleSetter<Dt>(record, value, params);
}

#define PD_RULE_SETTER(Dt)                                  \
    template <>                                             \
    struct PdHasRuleSetter<Dt> : std::true_type {};         \
    template <>                                             \
    void ConstrainedSetEx<Dt>(PdCoreData & record, Dt::ConstMember_t value, PdConstrainedSetExParams & params);

// Features with a hand-written rule setter, one line each (none yet).

// Page size, orientation and main paper profile.
PD_RULE_SETTER(DtPageSize)
PD_RULE_SETTER(DtOrientation)
PD_RULE_SETTER(DtMainPaperProfileIndex)
PD_RULE_SETTER(DtMainPaperProfileFeedDir)

// Input slot and layout.
PD_RULE_SETTER(DtInputSlot)
PD_RULE_SETTER(DtLayout)

// Tray media and automatic-tray media.
PD_RULE_SETTER(DtMediaTypeTray1)
PD_RULE_SETTER(DtMediaWeightTray1)
PD_RULE_SETTER(DtMediaPrepunchedTray1)
PD_RULE_SETTER(DtMediaTypeTray2)
PD_RULE_SETTER(DtMediaWeightTray2)
PD_RULE_SETTER(DtMediaPrepunchedTray2)
PD_RULE_SETTER(DtMediaTypeTray3)
PD_RULE_SETTER(DtMediaWeightTray3)
PD_RULE_SETTER(DtMediaPrepunchedTray3)
PD_RULE_SETTER(DtMediaTypeTray4)
PD_RULE_SETTER(DtMediaWeightTray4)
PD_RULE_SETTER(DtMediaPrepunchedTray4)
PD_RULE_SETTER(DtMediaTypeTray5)
PD_RULE_SETTER(DtMediaWeightTray5)
PD_RULE_SETTER(DtMediaPrepunchedTray5)
PD_RULE_SETTER(DtMediaTypeTray6)
PD_RULE_SETTER(DtMediaWeightTray6)
PD_RULE_SETTER(DtMediaPrepunchedTray6)
PD_RULE_SETTER(DtMediaTypeTray7)
PD_RULE_SETTER(DtMediaWeightTray7)
PD_RULE_SETTER(DtMediaPrepunchedTray7)
PD_RULE_SETTER(DtMediaTypeTray8)
PD_RULE_SETTER(DtMediaWeightTray8)
PD_RULE_SETTER(DtMediaPrepunchedTray8)
PD_RULE_SETTER(DtMediaTypeTray9)
PD_RULE_SETTER(DtMediaWeightTray9)
PD_RULE_SETTER(DtMediaPrepunchedTray9)
PD_RULE_SETTER(DtMediaTypeMBT)
PD_RULE_SETTER(DtMediaWeightMBT)
PD_RULE_SETTER(DtMediaPrepunchedMBT)
PD_RULE_SETTER(DtMediaTypePITray1)
PD_RULE_SETTER(DtMediaWeightPITray1)
PD_RULE_SETTER(DtMediaPrepunchedPITray1)
PD_RULE_SETTER(DtMediaTypePITray2)
PD_RULE_SETTER(DtMediaWeightPITray2)
PD_RULE_SETTER(DtMediaPrepunchedPITray2)
PD_RULE_SETTER(DtMediaTypeAuto)
PD_RULE_SETTER(DtMediaWeightAuto)
PD_RULE_SETTER(DtMediaPrepunchedAuto)

// Duplex, binding, imposition and booklet, n-up and poster.
PD_RULE_SETTER(DtDuplex)
PD_RULE_SETTER(DtBinding)
PD_RULE_SETTER(DtImposQuality)
PD_RULE_SETTER(DtGutter)
PD_RULE_SETTER(DtCreepInputUnit)
PD_RULE_SETTER(DtCreep)
PD_RULE_SETTER(DtBookletSplitting)
PD_RULE_SETTER(DtBookletSplittingPages)
PD_RULE_SETTER(DtMixedSize)
PD_RULE_SETTER(DtNUpCount)
PD_RULE_SETTER(DtPosterPrint)
PD_RULE_SETTER(DtHorizontalOverlap)
PD_RULE_SETTER(DtVerticalOverlap)

// Target paper size, scaling, bleed and rotation, print range.
PD_RULE_SETTER(DtTargetPaperSize)
PD_RULE_SETTER(DtScaleToFit)
PD_RULE_SETTER(DtZoom)
PD_RULE_SETTER(DtFullBleed)
PD_RULE_SETTER(DtPostcardFullBleed)
PD_RULE_SETTER(DtRotate180)
PD_RULE_SETTER(DtBookletBlankInsertion)
PD_RULE_SETTER(DtPageRange)
PD_RULE_SETTER(DtPageRangeFrom)
PD_RULE_SETTER(DtPageRangeTo)

// Trimming profiles, feed direction and output bin.
PD_RULE_SETTER(DtTrimUnitProfileId)
PD_RULE_SETTER(DtTrimUnitCoverProfileId)
PD_RULE_SETTER(DtFeedDir)
PD_RULE_SETTER(DtOutputBin)

// Face-up and N-to-1, collation and divided output, offset output, external finisher modes.
PD_RULE_SETTER(DtFaceUp)
PD_RULE_SETTER(DtNTo1)
PD_RULE_SETTER(DtCollate)
PD_RULE_SETTER(DtDivideOutput)
PD_RULE_SETTER(DtDivideOutputPages)
PD_RULE_SETTER(DtOffsetCopies)
PD_RULE_SETTER(DtOffsetPages)
PD_RULE_SETTER(DtOffsetCopiesCount)
PD_RULE_SETTER(DtOffsetPagesCount)
PD_RULE_SETTER(DtThirdPartyFinisherMode)
PD_RULE_SETTER(DtThirdPartyFinisherMiddleMode)

// Staple and punch.
PD_RULE_SETTER(DtStaple)
PD_RULE_SETTER(DtPunch)

// Fold and fold direction.
PD_RULE_SETTER(DtFold)
PD_RULE_SETTER(DtFoldDirection)

// Header page, covers, post-inserter covers and perfect-binding mode.
PD_RULE_SETTER(DtHeaderPage)
PD_RULE_SETTER(DtFrontCoverTray)
PD_RULE_SETTER(DtBackCoverTray)
PD_RULE_SETTER(DtFrontSheets)
PD_RULE_SETTER(DtBackSheets)
PD_RULE_SETTER(DtFrontCoverPrinted)
PD_RULE_SETTER(DtBackCoverPrinted)
PD_RULE_SETTER(DtFrontCoverPaperProfileIndex)
PD_RULE_SETTER(DtBackCoverPaperProfileIndex)
PD_RULE_SETTER(DtFrontCoverPaperProfileSize)
PD_RULE_SETTER(DtBackCoverPaperProfileSize)
PD_RULE_SETTER(DtPIFrontCoverTray)
PD_RULE_SETTER(DtPIBackCoverTray)
PD_RULE_SETTER(DtPIFrontSheets)
PD_RULE_SETTER(DtPIBackSheets)
PD_RULE_SETTER(DtPIFrontCoverPaperProfileIndex)
PD_RULE_SETTER(DtPIBackCoverPaperProfileIndex)
PD_RULE_SETTER(DtPIFrontCoverPaperProfileSize)
PD_RULE_SETTER(DtPIBackCoverPaperProfileSize)
PD_RULE_SETTER(DtPerfectBindMode)

// Crease, crease side and positions, stitch, trim, square fold and slit.
PD_RULE_SETTER(DtCrease)
PD_RULE_SETTER(DtCreaseSide)
PD_RULE_SETTER(DtCreasePosition1Value)
PD_RULE_SETTER(DtCreasePosition2Value)
PD_RULE_SETTER(DtCreasePosition3Value)
PD_RULE_SETTER(DtCreasePosition4Value)
PD_RULE_SETTER(DtStitch)
PD_RULE_SETTER(DtTrim)
PD_RULE_SETTER(DtSquareFold)
PD_RULE_SETTER(DtSquareFoldStrength)
PD_RULE_SETTER(DtSlit)
PD_RULE_SETTER(DtSlitPositionTop)
PD_RULE_SETTER(DtSlitPositionBottom)

// Colour output options and colour validation.
PD_RULE_SETTER(DtUseColorDefaultOptionalSettings)
PD_RULE_SETTER(DtToneCurveImage)
PD_RULE_SETTER(DtToneCurveTextGraphics)
PD_RULE_SETTER(DtPureBlack)
PD_RULE_SETTER(DtGrayReplacementRgb)
PD_RULE_SETTER(DtGrayReplacementCmyk)
PD_RULE_SETTER(DtBlackOverprint)
PD_RULE_SETTER(DtCompositeOverprint)
PD_RULE_SETTER(DtSpotColor)
PD_RULE_SETTER(DtSpotColorTable)
PD_RULE_SETTER(DtAlternativeColorTable)
PD_RULE_SETTER(DtTargetSettings)

// Image quality and screening.
PD_RULE_SETTER(DtAutoImageAdjustment)
PD_RULE_SETTER(DtZektColorPatchPosition)
PD_RULE_SETTER(DtResolution)
PD_RULE_SETTER(DtScreeningMode)
PD_RULE_SETTER(DtScreenTypeImage)
PD_RULE_SETTER(DtScreenTypeTextGraphics)
PD_RULE_SETTER(DtThinning)
PD_RULE_SETTER(DtSmoothing)
PD_RULE_SETTER(DtEnhancement)
PD_RULE_SETTER(DtAutoTrapping)
PD_RULE_SETTER(DtBlurPrevention)
PD_RULE_SETTER(DtUseCieColor)
PD_RULE_SETTER(DtPdfRip)

// Automatic duplex adjustment, output method, user authentication, public user, account tracking
// and the PDF processing options.
PD_RULE_SETTER(DtAutoDuplexAdjustment)
PD_RULE_SETTER(DtOutputMethod)
PD_RULE_SETTER(DtUserAuthentication)
PD_RULE_SETTER(DtUserAuthenticationPublic)
PD_RULE_SETTER(DtAccountTrack)
PD_RULE_SETTER(DtUsePdfVt2FilePath)
PD_RULE_SETTER(DtAddShowpage)

// Perfect binder, chapter mode, page-specific repeat mode and trays, tab fonts.
PD_RULE_SETTER(DtPerfectBindTrimSpine)
PD_RULE_SETTER(DtPerfectBindDuplex)
PD_RULE_SETTER(DtPerfectBindTray)
PD_RULE_SETTER(DtPerfectBindSlit)
PD_RULE_SETTER(DtPerfectBindSlitPositionTop)
PD_RULE_SETTER(DtPerfectBindSlitPositionBottom)
PD_RULE_SETTER(DtPerfectBindCrease)
PD_RULE_SETTER(DtPerfectBindPaperSize)
PD_RULE_SETTER(DtPerfectBindPaperProfileIndex)
PD_RULE_SETTER(DtChapterMode)
PD_RULE_SETTER(DtPageSpecificRepeatMode)
PD_RULE_SETTER(DtPageSpecificTrays)
PD_RULE_SETTER(DtTab1FontName)
PD_RULE_SETTER(DtTab2FontName)
PD_RULE_SETTER(DtTab1Orientation)
PD_RULE_SETTER(DtTab2Orientation)

// Colour mode, channel mappings, separation, colour bar and job information; colour management.
PD_RULE_SETTER(DtColorMode)
PD_RULE_SETTER(DtCyanMapping)
PD_RULE_SETTER(DtMagentaMapping)
PD_RULE_SETTER(DtYellowMapping)
PD_RULE_SETTER(DtBlackMapping)
PD_RULE_SETTER(DtSeparation)
PD_RULE_SETTER(DtColorPatch)
PD_RULE_SETTER(DtJobInfo)
PD_RULE_SETTER(DtColorManagement)
PD_RULE_SETTER(DtRGBConversion)
PD_RULE_SETTER(DtRGBDeviceLinkProfileImage)
PD_RULE_SETTER(DtRGBDeviceLinkProfileGraphics)
PD_RULE_SETTER(DtRGBDeviceLinkProfileText)
PD_RULE_SETTER(DtRGBSourceProfile)
PD_RULE_SETTER(DtRGBRenderingIntentImage)
PD_RULE_SETTER(DtRGBRenderingIntentGraphics)
PD_RULE_SETTER(DtRGBRenderingIntentText)
PD_RULE_SETTER(DtCMYKConversion)
PD_RULE_SETTER(DtCMYKDeviceLinkProfileImage)
PD_RULE_SETTER(DtCMYKDeviceLinkProfileGraphics)
PD_RULE_SETTER(DtCMYKDeviceLinkProfileText)
PD_RULE_SETTER(DtCMYKSimulationProfile)
PD_RULE_SETTER(DtPaperSimulation)
PD_RULE_SETTER(DtDestinationProfile)
PD_RULE_SETTER(DtRGBSimulation)
PD_RULE_SETTER(DtUseEmbeddedProfileRgb)
PD_RULE_SETTER(DtUseEmbeddedProfileCmyk)
PD_RULE_SETTER(DtPdfxOutputIntent)

// Image shift, print position, cut marks and trim line.
PD_RULE_SETTER(DtImageShiftType)
PD_RULE_SETTER(DtPrintPosition)
PD_RULE_SETTER(DtCutMarks)
PD_RULE_SETTER(DtCutMarkScope)
PD_RULE_SETTER(DtCutMarkDuplex)
PD_RULE_SETTER(DtTrimLine)
PD_RULE_SETTER(DtTrimUsePdfTrimBox)
PD_RULE_SETTER(DtTrimLineColor)

// Date stamp, page numbering and set numbering, copy protection.
PD_RULE_SETTER(DtDateStamp)
PD_RULE_SETTER(DtDatePosition)
PD_RULE_SETTER(DtDatePrintOnOutside)
PD_RULE_SETTER(DtDateColor)
PD_RULE_SETTER(DtPageNumberingMode)
PD_RULE_SETTER(DtPageNumberingPosition)
PD_RULE_SETTER(DtPageNumberingPrintOnOutside)
PD_RULE_SETTER(DtPageNumberingColor)
PD_RULE_SETTER(DtSetNumberingMode)
PD_RULE_SETTER(DtSetNumberingPosition)
PD_RULE_SETTER(DtSetNumberingPrintOnOutside)
PD_RULE_SETTER(DtSetNumberingColor)
PD_RULE_SETTER(DtCopyProtection)

// Job form, prepend, append and page-specific forms with their companions; form page count and
// print pattern.
PD_RULE_SETTER(DtJobForm)
PD_RULE_SETTER(DtPrepend)
PD_RULE_SETTER(DtAppend)
PD_RULE_SETTER(DtPageSpecificForms)
PD_RULE_SETTER(DtJobFormResolution)
PD_RULE_SETTER(DtPrependResolution)
PD_RULE_SETTER(DtAppendResolution)
PD_RULE_SETTER(DtPageSpecificFormsResolution)
PD_RULE_SETTER(DtJobFormScreeningMode)
PD_RULE_SETTER(DtPrependScreeningMode)
PD_RULE_SETTER(DtAppendScreeningMode)
PD_RULE_SETTER(DtPageSpecificFormsScreeningMode)
PD_RULE_SETTER(DtJobFormColorMode)
PD_RULE_SETTER(DtPrependColorMode)
PD_RULE_SETTER(DtAppendColorMode)
PD_RULE_SETTER(DtPageSpecificFormsColorMode)
PD_RULE_SETTER(DtJobFormPageCount)
PD_RULE_SETTER(DtFormPrintPattern)

#undef PD_RULE_SETTER
