#pragma once
// Which features have a hand-written rule setter. ConstrainedSetEx<Dt> is the trivial setter for
// every feature not listed below; a listed feature gets an explicit specialisation, declared here
// and defined in the unit its line names, so a unit can never fall back to the trivial one by
// accident (a listed feature without its definition fails to link). The floor check
// (tests/boundaries/floors.sh) verifies that the named unit defines the setter.
//
// To give a feature its rules, add one line PD_RULE_SETTER(DtName, "core/setters/<unit>.cpp") and
// define the setter in that unit with one line PD_SETTER(DtName, &Runner) (setter_frame.h);
// only a setter that must act before or around the frame writes out
//   template <> void ConstrainedSetEx<DtName>(PdCoreData&, DtName::ConstMember_t, PdConstrainedSetExParams&)
// with PdRunRuleSetterFrame.

#include <type_traits>

#include "core/engine/constrained_set_params.h"
#include "core/engine/setter_frame.h"

template <class Dt>
struct PdHasRuleSetter : std::false_type {};

template <class Dt>
void ConstrainedSetEx(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    static_assert(!PdHasRuleSetter<Dt>::value, "a listed feature's own rule setter must be declared before use");
    PdTrivialRuleSetter<Dt>(record, value, params);
}

#define PD_RULE_SETTER(Dt, unit)                            \
    template <>                                             \
    struct PdHasRuleSetter<Dt> : std::true_type {};         \
    template <>                                             \
    void ConstrainedSetEx<Dt>(PdCoreData & record, Dt::ConstMember_t value, PdConstrainedSetExParams & params);

// Features with a hand-written rule setter, one line each, with the unit that defines it.

// Page size, orientation and main paper profile.
PD_RULE_SETTER(DtPageSize, "core/setters/page_size.cpp")
PD_RULE_SETTER(DtOrientation, "core/setters/page_size.cpp")
PD_RULE_SETTER(DtMainPaperProfileIndex, "core/setters/page_size.cpp")
PD_RULE_SETTER(DtMainPaperProfileFeedDir, "core/setters/page_size.cpp")

// Input slot and layout.
PD_RULE_SETTER(DtInputSlot, "core/setters/input_slot.cpp")
PD_RULE_SETTER(DtLayout, "core/setters/layout.cpp")

// Tray media and automatic-tray media.
PD_RULE_SETTER(DtMediaTypeTray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray3, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray3, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray3, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray4, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray4, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray4, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray5, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray5, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray5, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray6, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray6, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray6, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray7, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray7, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray7, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray8, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray8, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray8, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeTray9, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightTray9, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedTray9, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeMBT, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightMBT, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedMBT, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypePITray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightPITray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedPITray1, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypePITray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightPITray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedPITray2, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaTypeAuto, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaWeightAuto, "core/setters/tray_media.cpp")
PD_RULE_SETTER(DtMediaPrepunchedAuto, "core/setters/tray_media.cpp")

// Duplex, binding, imposition and booklet, n-up and poster.
PD_RULE_SETTER(DtDuplex, "core/setters/duplex_binding.cpp")
PD_RULE_SETTER(DtBinding, "core/setters/duplex_binding.cpp")
PD_RULE_SETTER(DtImposQuality, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtGutter, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtCreepInputUnit, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtCreep, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtBookletSplitting, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtBookletSplittingPages, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtMixedSize, "core/setters/imposition_booklet.cpp")
PD_RULE_SETTER(DtNUpCount, "core/setters/nup_poster.cpp")
PD_RULE_SETTER(DtPosterPrint, "core/setters/nup_poster.cpp")
PD_RULE_SETTER(DtHorizontalOverlap, "core/setters/nup_poster.cpp")
PD_RULE_SETTER(DtVerticalOverlap, "core/setters/nup_poster.cpp")

// Target paper size, scaling, bleed and rotation, print range.
PD_RULE_SETTER(DtTargetPaperSize, "core/setters/target_paper_size.cpp")
PD_RULE_SETTER(DtScaleToFit, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtZoom, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtFullBleed, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtPostcardFullBleed, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtRotate180, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtBookletBlankInsertion, "core/setters/scaling_bleed_rotation.cpp")
PD_RULE_SETTER(DtPageRange, "core/setters/print_range.cpp")
PD_RULE_SETTER(DtPageRangeFrom, "core/setters/print_range.cpp")
PD_RULE_SETTER(DtPageRangeTo, "core/setters/print_range.cpp")

// Trimming profiles, feed direction and output bin.
PD_RULE_SETTER(DtTrimUnitProfileId, "core/setters/trimming_profile.cpp")
PD_RULE_SETTER(DtTrimUnitCoverProfileId, "core/setters/trimming_profile.cpp")
PD_RULE_SETTER(DtFeedDir, "core/setters/feed_direction.cpp")
PD_RULE_SETTER(DtOutputBin, "core/setters/output_bin.cpp")

// Face-up and N-to-1, collation and divided output, offset output, external finisher modes.
PD_RULE_SETTER(DtFaceUp, "core/setters/face_up_n_to_1.cpp")
PD_RULE_SETTER(DtNTo1, "core/setters/face_up_n_to_1.cpp")
PD_RULE_SETTER(DtCollate, "core/setters/collation_divided_output.cpp")
PD_RULE_SETTER(DtDivideOutput, "core/setters/collation_divided_output.cpp")
PD_RULE_SETTER(DtDivideOutputPages, "core/setters/collation_divided_output.cpp")
PD_RULE_SETTER(DtOffsetCopies, "core/setters/offset_output.cpp")
PD_RULE_SETTER(DtOffsetPages, "core/setters/offset_output.cpp")
PD_RULE_SETTER(DtOffsetCopiesCount, "core/setters/offset_output.cpp")
PD_RULE_SETTER(DtOffsetPagesCount, "core/setters/offset_output.cpp")
PD_RULE_SETTER(DtThirdPartyFinisherMode, "core/setters/external_finisher.cpp")
PD_RULE_SETTER(DtThirdPartyFinisherMiddleMode, "core/setters/external_finisher.cpp")

// Staple and punch.
PD_RULE_SETTER(DtStaple, "core/setters/staple.cpp")
PD_RULE_SETTER(DtPunch, "core/setters/punch.cpp")

// Fold and fold direction.
PD_RULE_SETTER(DtFold, "core/setters/fold.cpp")
PD_RULE_SETTER(DtFoldDirection, "core/setters/fold_direction.cpp")

// Header page, covers, post-inserter covers and perfect-binding mode.
PD_RULE_SETTER(DtHeaderPage, "core/setters/header_page.cpp")
PD_RULE_SETTER(DtFrontCoverTray, "core/setters/cover.cpp")
PD_RULE_SETTER(DtBackCoverTray, "core/setters/cover.cpp")
PD_RULE_SETTER(DtFrontSheets, "core/setters/cover.cpp")
PD_RULE_SETTER(DtBackSheets, "core/setters/cover.cpp")
PD_RULE_SETTER(DtFrontCoverPrinted, "core/setters/cover.cpp")
PD_RULE_SETTER(DtBackCoverPrinted, "core/setters/cover.cpp")
PD_RULE_SETTER(DtFrontCoverPaperProfileIndex, "core/setters/cover.cpp")
PD_RULE_SETTER(DtBackCoverPaperProfileIndex, "core/setters/cover.cpp")
PD_RULE_SETTER(DtFrontCoverPaperProfileSize, "core/setters/cover.cpp")
PD_RULE_SETTER(DtBackCoverPaperProfileSize, "core/setters/cover.cpp")
PD_RULE_SETTER(DtPIFrontCoverTray, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIBackCoverTray, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIFrontSheets, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIBackSheets, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIFrontCoverPaperProfileIndex, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIBackCoverPaperProfileIndex, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIFrontCoverPaperProfileSize, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPIBackCoverPaperProfileSize, "core/setters/post_inserter_cover.cpp")
PD_RULE_SETTER(DtPerfectBindMode, "core/setters/perfect_binding_mode.cpp")

// Crease, crease side and positions, stitch, trim, square fold and slit.
PD_RULE_SETTER(DtCrease, "core/setters/crease.cpp")
PD_RULE_SETTER(DtCreaseSide, "core/setters/crease_position.cpp")
PD_RULE_SETTER(DtCreasePosition1Value, "core/setters/crease_position.cpp")
PD_RULE_SETTER(DtCreasePosition2Value, "core/setters/crease_position.cpp")
PD_RULE_SETTER(DtCreasePosition3Value, "core/setters/crease_position.cpp")
PD_RULE_SETTER(DtCreasePosition4Value, "core/setters/crease_position.cpp")
PD_RULE_SETTER(DtStitch, "core/setters/stitch.cpp")
PD_RULE_SETTER(DtTrim, "core/setters/trim_square_fold.cpp")
PD_RULE_SETTER(DtSquareFold, "core/setters/trim_square_fold.cpp")
PD_RULE_SETTER(DtSquareFoldStrength, "core/setters/trim_square_fold.cpp")
PD_RULE_SETTER(DtSlit, "core/setters/slit.cpp")
PD_RULE_SETTER(DtSlitPositionTop, "core/setters/slit.cpp")
PD_RULE_SETTER(DtSlitPositionBottom, "core/setters/slit.cpp")

// Colour output options and colour validation.
PD_RULE_SETTER(DtUseColorDefaultOptionalSettings, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtToneCurveImage, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtToneCurveTextGraphics, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtPureBlack, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtGrayReplacementRgb, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtGrayReplacementCmyk, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtBlackOverprint, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtCompositeOverprint, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtSpotColor, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtSpotColorTable, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtAlternativeColorTable, "core/setters/colour_output.cpp")
PD_RULE_SETTER(DtTargetSettings, "core/setters/colour_output.cpp")

// Image quality and screening.
PD_RULE_SETTER(DtAutoImageAdjustment, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtZektColorPatchPosition, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtResolution, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtScreeningMode, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtScreenTypeImage, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtScreenTypeTextGraphics, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtThinning, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtSmoothing, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtEnhancement, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtAutoTrapping, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtBlurPrevention, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtUseCieColor, "core/setters/image_quality_screening.cpp")
PD_RULE_SETTER(DtPdfRip, "core/setters/image_quality_screening.cpp")

// Automatic duplex adjustment, output method, user authentication, public user, account tracking
// and the PDF processing options.
PD_RULE_SETTER(DtAutoDuplexAdjustment, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtOutputMethod, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtUserAuthentication, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtUserAuthenticationPublic, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtAccountTrack, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtUsePdfVt2FilePath, "core/setters/output_method.cpp")
PD_RULE_SETTER(DtAddShowpage, "core/setters/output_method.cpp")

// Perfect binder, chapter mode, page-specific repeat mode and trays, tab fonts.
PD_RULE_SETTER(DtPerfectBindTrimSpine, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindDuplex, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindTray, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindSlit, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindSlitPositionTop, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindSlitPositionBottom, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindCrease, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindPaperSize, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtPerfectBindPaperProfileIndex, "core/setters/perfect_binder.cpp")
PD_RULE_SETTER(DtChapterMode, "core/setters/chapter_mode.cpp")
PD_RULE_SETTER(DtPageSpecificRepeatMode, "core/setters/page_specific_trays.cpp")
PD_RULE_SETTER(DtPageSpecificTrays, "core/setters/page_specific_trays.cpp")
PD_RULE_SETTER(DtTab1FontName, "core/setters/tab_font.cpp")
PD_RULE_SETTER(DtTab2FontName, "core/setters/tab_font.cpp")
PD_RULE_SETTER(DtTab1Orientation, "core/setters/tab_font.cpp")
PD_RULE_SETTER(DtTab2Orientation, "core/setters/tab_font.cpp")

// Colour mode, channel mappings, separation, colour bar and job information; colour management.
PD_RULE_SETTER(DtColorMode, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtCyanMapping, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtMagentaMapping, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtYellowMapping, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtBlackMapping, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtSeparation, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtColorPatch, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtJobInfo, "core/setters/colour_mode.cpp")
PD_RULE_SETTER(DtColorManagement, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBConversion, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBDeviceLinkProfileImage, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBDeviceLinkProfileGraphics, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBDeviceLinkProfileText, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBSourceProfile, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBRenderingIntentImage, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBRenderingIntentGraphics, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBRenderingIntentText, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtCMYKConversion, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtCMYKDeviceLinkProfileImage, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtCMYKDeviceLinkProfileGraphics, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtCMYKDeviceLinkProfileText, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtCMYKSimulationProfile, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtPaperSimulation, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtDestinationProfile, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtRGBSimulation, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtUseEmbeddedProfileRgb, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtUseEmbeddedProfileCmyk, "core/setters/colour_management.cpp")
PD_RULE_SETTER(DtPdfxOutputIntent, "core/setters/colour_management.cpp")

// Image shift, print position, cut marks and trim line.
PD_RULE_SETTER(DtImageShiftType, "core/setters/mark.cpp")
PD_RULE_SETTER(DtPrintPosition, "core/setters/mark.cpp")
PD_RULE_SETTER(DtCutMarks, "core/setters/mark.cpp")
PD_RULE_SETTER(DtCutMarkScope, "core/setters/mark.cpp")
PD_RULE_SETTER(DtCutMarkDuplex, "core/setters/mark.cpp")
PD_RULE_SETTER(DtTrimLine, "core/setters/mark.cpp")
PD_RULE_SETTER(DtTrimUsePdfTrimBox, "core/setters/mark.cpp")
PD_RULE_SETTER(DtTrimLineColor, "core/setters/mark.cpp")

// Date stamp, page numbering and set numbering, copy protection.
PD_RULE_SETTER(DtDateStamp, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtDatePosition, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtDatePrintOnOutside, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtDateColor, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtPageNumberingMode, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtPageNumberingPosition, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtPageNumberingPrintOnOutside, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtPageNumberingColor, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtSetNumberingMode, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtSetNumberingPosition, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtSetNumberingPrintOnOutside, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtSetNumberingColor, "core/setters/stamp.cpp")
PD_RULE_SETTER(DtCopyProtection, "core/setters/stamp.cpp")

// Job form, prepend, append and page-specific forms with their companions; form page count and
// print pattern.
PD_RULE_SETTER(DtJobForm, "core/setters/form.cpp")
PD_RULE_SETTER(DtPrepend, "core/setters/form.cpp")
PD_RULE_SETTER(DtAppend, "core/setters/form.cpp")
PD_RULE_SETTER(DtPageSpecificForms, "core/setters/form.cpp")
PD_RULE_SETTER(DtJobFormResolution, "core/setters/form.cpp")
PD_RULE_SETTER(DtPrependResolution, "core/setters/form.cpp")
PD_RULE_SETTER(DtAppendResolution, "core/setters/form.cpp")
PD_RULE_SETTER(DtPageSpecificFormsResolution, "core/setters/form.cpp")
PD_RULE_SETTER(DtJobFormScreeningMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtPrependScreeningMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtAppendScreeningMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtPageSpecificFormsScreeningMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtJobFormColorMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtPrependColorMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtAppendColorMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtPageSpecificFormsColorMode, "core/setters/form.cpp")
PD_RULE_SETTER(DtJobFormPageCount, "core/setters/form.cpp")
PD_RULE_SETTER(DtFormPrintPattern, "core/setters/form.cpp")

#undef PD_RULE_SETTER
