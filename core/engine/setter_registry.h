#pragma once
// Which features have a hand-written setter. ConstrainedSetEx<Dt> is the trivial setter for
// every feature not listed below; a listed feature gets an explicit specialisation, declared here
// and defined in the unit its line names, so a unit can never fall back to the trivial one by
// accident (a listed feature without its definition fails to link). The floor check
// (tests/boundaries/floors.sh) verifies that the named unit defines the setter.
//
// To give a feature its steps, add one line PD_SETTER_UNIT(DtName, "core/setters/<unit>.cpp") and
// define the setter in that unit with one line PD_SETTER(DtName, &Runner) (setter_frame.h);
// only a setter that must act before or around the frame writes out
//   template <> void ConstrainedSetEx<DtName>(PdCoreData&, DtName::ConstMember_t, PdConstrainedSetExParams&)
// with PdRunSetterFrame.

#include <type_traits>

#include "core/definitions/feature_families.h"
#include "core/engine/constrained_set_params.h"
#include "core/engine/setter_frame.h"

template <class Dt>
struct PdHasOwnSetter : std::false_type {};

template <class Dt>
void ConstrainedSetEx(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    static_assert(!PdHasOwnSetter<Dt>::value, "a listed feature's own setter must be declared before use");
    PdTrivialSetter<Dt>(record, value, params);
}

// The floor check reads the lines as the preprocessor expands them, with PD_LIST_SETTER_UNITS.
#ifdef PD_LIST_SETTER_UNITS
#define PD_SETTER_UNIT(Dt, unit) pd_setter_unit Dt unit
#else
#define PD_SETTER_UNIT(Dt, unit)                            \
    template <>                                             \
    struct PdHasOwnSetter<Dt> : std::true_type {};          \
    template <>                                             \
    void ConstrainedSetEx<Dt>(PdCoreData & record, Dt::ConstMember_t value, PdConstrainedSetExParams & params);
#endif

// Features with a hand-written setter, one line each, with the unit that defines it.

// Page size, orientation and main paper profile.
PD_SETTER_UNIT(DtPageSize, "core/setters/page_size.cpp")
PD_SETTER_UNIT(DtOrientation, "core/setters/page_size.cpp")
PD_SETTER_UNIT(DtMainPaperProfileIndex, "core/setters/page_size.cpp")
PD_SETTER_UNIT(DtMainPaperProfileFeedDir, "core/setters/page_size.cpp")

// Input slot and layout.
PD_SETTER_UNIT(DtInputSlot, "core/setters/input_slot.cpp")
PD_SETTER_UNIT(DtLayout, "core/setters/layout.cpp")

// Tray media and automatic-tray media: the type, weight and prepunched flag of every tray of the
// family, then of the automatic tray.
#define PD_TRAY_MEDIA_SETTER_UNITS(Suffix, Tray)                        \
    PD_SETTER_UNIT(DtMediaType##Suffix, "core/setters/tray_media.cpp")   \
    PD_SETTER_UNIT(DtMediaWeight##Suffix, "core/setters/tray_media.cpp") \
    PD_SETTER_UNIT(DtMediaPrepunched##Suffix, "core/setters/tray_media.cpp")
PD_FOR_EACH_MEDIA_TRAY(PD_TRAY_MEDIA_SETTER_UNITS)
PD_TRAY_MEDIA_SETTER_UNITS(Auto, PdUniversalTray_Auto)
#undef PD_TRAY_MEDIA_SETTER_UNITS

// Duplex, binding, imposition and booklet, n-up and poster.
PD_SETTER_UNIT(DtDuplex, "core/setters/duplex_binding.cpp")
PD_SETTER_UNIT(DtBinding, "core/setters/duplex_binding.cpp")
PD_SETTER_UNIT(DtImposQuality, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtGutter, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtCreepInputUnit, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtCreep, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtBookletSplitting, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtBookletSplittingPages, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtMixedSize, "core/setters/imposition_booklet.cpp")
PD_SETTER_UNIT(DtNUpCount, "core/setters/nup_poster.cpp")
PD_SETTER_UNIT(DtPosterPrint, "core/setters/nup_poster.cpp")
PD_SETTER_UNIT(DtHorizontalOverlap, "core/setters/nup_poster.cpp")
PD_SETTER_UNIT(DtVerticalOverlap, "core/setters/nup_poster.cpp")

// Target paper size, scaling, bleed and rotation, print range.
PD_SETTER_UNIT(DtTargetPaperSize, "core/setters/target_paper_size.cpp")
PD_SETTER_UNIT(DtScaleToFit, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtZoom, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtFullBleed, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtPostcardFullBleed, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtRotate180, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtBookletBlankInsertion, "core/setters/scaling_bleed_rotation.cpp")
PD_SETTER_UNIT(DtPageRange, "core/setters/print_range.cpp")
PD_SETTER_UNIT(DtPageRangeFrom, "core/setters/print_range.cpp")
PD_SETTER_UNIT(DtPageRangeTo, "core/setters/print_range.cpp")

// Trimming profiles, feed direction and output bin.
PD_SETTER_UNIT(DtTrimUnitProfileId, "core/setters/trimming_profile.cpp")
PD_SETTER_UNIT(DtTrimUnitCoverProfileId, "core/setters/trimming_profile.cpp")
PD_SETTER_UNIT(DtFeedDir, "core/setters/feed_direction.cpp")
PD_SETTER_UNIT(DtOutputBin, "core/setters/output_bin.cpp")

// Face-up and N-to-1, collation and divided output, offset output, external finisher modes.
PD_SETTER_UNIT(DtFaceUp, "core/setters/face_up_n_to_1.cpp")
PD_SETTER_UNIT(DtNTo1, "core/setters/face_up_n_to_1.cpp")
PD_SETTER_UNIT(DtCollate, "core/setters/collation_divided_output.cpp")
PD_SETTER_UNIT(DtDivideOutput, "core/setters/collation_divided_output.cpp")
PD_SETTER_UNIT(DtDivideOutputPages, "core/setters/collation_divided_output.cpp")
PD_SETTER_UNIT(DtOffsetCopies, "core/setters/offset_output.cpp")
PD_SETTER_UNIT(DtOffsetPages, "core/setters/offset_output.cpp")
PD_SETTER_UNIT(DtOffsetCopiesCount, "core/setters/offset_output.cpp")
PD_SETTER_UNIT(DtOffsetPagesCount, "core/setters/offset_output.cpp")
PD_SETTER_UNIT(DtThirdPartyFinisherMode, "core/setters/external_finisher.cpp")
PD_SETTER_UNIT(DtThirdPartyFinisherMiddleMode, "core/setters/external_finisher.cpp")

// Staple and punch.
PD_SETTER_UNIT(DtStaple, "core/setters/staple.cpp")
PD_SETTER_UNIT(DtPunch, "core/setters/punch.cpp")

// Fold and fold direction.
PD_SETTER_UNIT(DtFold, "core/setters/fold.cpp")
PD_SETTER_UNIT(DtFoldDirection, "core/setters/fold_direction.cpp")

// Header page, covers, post-inserter covers and perfect-binding mode.
PD_SETTER_UNIT(DtHeaderPage, "core/setters/header_page.cpp")
PD_SETTER_UNIT(DtFrontCoverTray, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtBackCoverTray, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtFrontSheets, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtBackSheets, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtFrontCoverPrinted, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtBackCoverPrinted, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtFrontCoverPaperProfileIndex, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtBackCoverPaperProfileIndex, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtFrontCoverPaperProfileSize, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtBackCoverPaperProfileSize, "core/setters/cover.cpp")
PD_SETTER_UNIT(DtPIFrontCoverTray, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIBackCoverTray, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIFrontSheets, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIBackSheets, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIFrontCoverPaperProfileIndex, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIBackCoverPaperProfileIndex, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIFrontCoverPaperProfileSize, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPIBackCoverPaperProfileSize, "core/setters/post_inserter_cover.cpp")
PD_SETTER_UNIT(DtPerfectBindMode, "core/setters/perfect_binding_mode.cpp")

// Crease, crease side and positions, stitch, trim, square fold and slit.
PD_SETTER_UNIT(DtCrease, "core/setters/crease.cpp")
PD_SETTER_UNIT(DtCreaseSide, "core/setters/crease_position.cpp")
PD_SETTER_UNIT(DtCreasePosition1Value, "core/setters/crease_position.cpp")
PD_SETTER_UNIT(DtCreasePosition2Value, "core/setters/crease_position.cpp")
PD_SETTER_UNIT(DtCreasePosition3Value, "core/setters/crease_position.cpp")
PD_SETTER_UNIT(DtCreasePosition4Value, "core/setters/crease_position.cpp")
PD_SETTER_UNIT(DtStitch, "core/setters/stitch.cpp")
PD_SETTER_UNIT(DtTrim, "core/setters/trim_square_fold.cpp")
PD_SETTER_UNIT(DtSquareFold, "core/setters/trim_square_fold.cpp")
PD_SETTER_UNIT(DtSquareFoldStrength, "core/setters/trim_square_fold.cpp")
PD_SETTER_UNIT(DtSlit, "core/setters/slit.cpp")
PD_SETTER_UNIT(DtSlitPositionTop, "core/setters/slit.cpp")
PD_SETTER_UNIT(DtSlitPositionBottom, "core/setters/slit.cpp")

// Colour output options and colour validation.
PD_SETTER_UNIT(DtUseColorDefaultOptionalSettings, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtToneCurveImage, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtToneCurveTextGraphics, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtPureBlack, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtGrayReplacementRgb, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtGrayReplacementCmyk, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtBlackOverprint, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtCompositeOverprint, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtSpotColor, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtSpotColorTable, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtAlternativeColorTable, "core/setters/colour_output.cpp")
PD_SETTER_UNIT(DtTargetSettings, "core/setters/colour_output.cpp")

// Image quality and screening.
PD_SETTER_UNIT(DtAutoImageAdjustment, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtZektColorPatchPosition, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtResolution, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtScreeningMode, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtScreenTypeImage, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtScreenTypeTextGraphics, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtThinning, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtSmoothing, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtEnhancement, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtAutoTrapping, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtBlurPrevention, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtUseCieColor, "core/setters/image_quality_screening.cpp")
PD_SETTER_UNIT(DtPdfRip, "core/setters/image_quality_screening.cpp")

// Automatic duplex adjustment, output method, user authentication, public user, account tracking
// and the PDF processing options.
PD_SETTER_UNIT(DtAutoDuplexAdjustment, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtOutputMethod, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtUserAuthentication, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtUserAuthenticationPublic, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtAccountTrack, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtUsePdfVt2FilePath, "core/setters/output_method.cpp")
PD_SETTER_UNIT(DtAddShowpage, "core/setters/output_method.cpp")

// Perfect binder, chapter mode, page-specific repeat mode and trays, tab fonts.
PD_SETTER_UNIT(DtPerfectBindTrimSpine, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindDuplex, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindTray, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindSlit, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindSlitPositionTop, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindSlitPositionBottom, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindCrease, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindPaperSize, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtPerfectBindPaperProfileIndex, "core/setters/perfect_binder.cpp")
PD_SETTER_UNIT(DtChapterMode, "core/setters/chapter_mode.cpp")
PD_SETTER_UNIT(DtPageSpecificRepeatMode, "core/setters/page_specific_trays.cpp")
PD_SETTER_UNIT(DtPageSpecificTrays, "core/setters/page_specific_trays.cpp")
PD_SETTER_UNIT(DtTab1FontName, "core/setters/tab_font.cpp")
PD_SETTER_UNIT(DtTab2FontName, "core/setters/tab_font.cpp")
PD_SETTER_UNIT(DtTab1Orientation, "core/setters/tab_font.cpp")
PD_SETTER_UNIT(DtTab2Orientation, "core/setters/tab_font.cpp")

// Colour mode, channel mappings, separation, colour bar and job information; colour management.
PD_SETTER_UNIT(DtColorMode, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtCyanMapping, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtMagentaMapping, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtYellowMapping, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtBlackMapping, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtSeparation, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtColorPatch, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtJobInfo, "core/setters/colour_mode.cpp")
PD_SETTER_UNIT(DtColorManagement, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBConversion, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBDeviceLinkProfileImage, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBDeviceLinkProfileGraphics, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBDeviceLinkProfileText, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBSourceProfile, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBRenderingIntentImage, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBRenderingIntentGraphics, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBRenderingIntentText, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtCMYKConversion, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtCMYKDeviceLinkProfileImage, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtCMYKDeviceLinkProfileGraphics, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtCMYKDeviceLinkProfileText, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtCMYKSimulationProfile, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtPaperSimulation, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtDestinationProfile, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtRGBSimulation, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtUseEmbeddedProfileRgb, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtUseEmbeddedProfileCmyk, "core/setters/colour_management.cpp")
PD_SETTER_UNIT(DtPdfxOutputIntent, "core/setters/colour_management.cpp")

// Image shift, print position, cut marks and trim line.
PD_SETTER_UNIT(DtImageShiftType, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtPrintPosition, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtCutMarks, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtCutMarkScope, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtCutMarkDuplex, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtTrimLine, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtTrimUsePdfTrimBox, "core/setters/mark.cpp")
PD_SETTER_UNIT(DtTrimLineColor, "core/setters/mark.cpp")

// Date stamp, page numbering and set numbering, copy protection.
PD_SETTER_UNIT(DtDateStamp, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtDatePosition, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtDatePrintOnOutside, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtDateColor, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtPageNumberingMode, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtPageNumberingPosition, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtPageNumberingPrintOnOutside, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtPageNumberingColor, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtSetNumberingMode, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtSetNumberingPosition, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtSetNumberingPrintOnOutside, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtSetNumberingColor, "core/setters/stamp.cpp")
PD_SETTER_UNIT(DtCopyProtection, "core/setters/stamp.cpp")

// Job form, prepend, append and page-specific forms with their companions; form page count and
// print pattern.
PD_SETTER_UNIT(DtJobForm, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPrepend, "core/setters/form.cpp")
PD_SETTER_UNIT(DtAppend, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPageSpecificForms, "core/setters/form.cpp")
PD_SETTER_UNIT(DtJobFormResolution, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPrependResolution, "core/setters/form.cpp")
PD_SETTER_UNIT(DtAppendResolution, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPageSpecificFormsResolution, "core/setters/form.cpp")
PD_SETTER_UNIT(DtJobFormScreeningMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPrependScreeningMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtAppendScreeningMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPageSpecificFormsScreeningMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtJobFormColorMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPrependColorMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtAppendColorMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtPageSpecificFormsColorMode, "core/setters/form.cpp")
PD_SETTER_UNIT(DtJobFormPageCount, "core/setters/form.cpp")
PD_SETTER_UNIT(DtFormPrintPattern, "core/setters/form.cpp")

#undef PD_SETTER_UNIT
