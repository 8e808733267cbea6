#pragma once
// Every group of features the program requests together, as value-set types, with the slots in
// the order their setters run. Groups 7 to 12 list the profile features in reverse (target
// or paper size first, index last) so the size's steps run before the index's.

#include <cstddef>

#include "core/definitions/feature_families.h"
#include "core/engine/multi_vals.h"

template <class... T>
struct PdValueSetTypeList {
    static constexpr std::size_t sc_count = sizeof...(T);
};

// Groups 1 to 6: the twelve features of one paper profile, selected by its index feature.
template <class DtIndex>
struct PaperProfileMultivals;

#define PD_PAPER_PROFILE_GROUP(Prefix)                                                                         \
    template <>                                                                                                \
    struct PaperProfileMultivals<Dt##Prefix##Index> {                                                          \
        using MultiVals_t =                                                                                    \
            PdMultiValsOf<Dt##Prefix##Index, Dt##Prefix##FeedDir, Dt##Prefix##MediaType, Dt##Prefix##MediaWeight, \
                          Dt##Prefix##MediaColor, Dt##Prefix##CustomMediaColorName, Dt##Prefix##MediaPrepunched,  \
                          Dt##Prefix##Width, Dt##Prefix##Height, Dt##Prefix##Size, Dt##Prefix##Type,           \
                          Dt##Prefix##FavoriteSpecial>;                                                        \
    };
PD_PAPER_PROFILE_GROUP(MainPaperProfile)
PD_PAPER_PROFILE_GROUP(PerfectBindPaperProfile)
PD_PAPER_PROFILE_GROUP(FrontCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(BackCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(PIFrontCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(PIBackCoverPaperProfile)
#undef PD_PAPER_PROFILE_GROUP

// Groups 7 to 12: an unusable profile reset, size first and index last. The slot list stays
// defined: clearing a profile family names its features in the same order.
#define PD_PAPER_PROFILE_RESET_SLOTS(Prefix)                                                                  \
    Dt##Prefix##Size, Dt##Prefix##Height, Dt##Prefix##Width, Dt##Prefix##MediaPrepunched,                     \
        Dt##Prefix##CustomMediaColorName, Dt##Prefix##MediaColor, Dt##Prefix##MediaWeight, Dt##Prefix##MediaType, \
        Dt##Prefix##FeedDir, Dt##Prefix##Index
using PdMainPaperProfileResetMultiVals_t =
    PdMultiValsOf<DtTargetPaperSize, PD_PAPER_PROFILE_RESET_SLOTS(MainPaperProfile)>;
using PdPerfectBindPaperProfileResetMultiVals_t =
    PdMultiValsOf<DtPerfectBindPaperSize, PD_PAPER_PROFILE_RESET_SLOTS(PerfectBindPaperProfile)>;
using PdFrontCoverPaperProfileResetMultiVals_t = PdMultiValsOf<PD_PAPER_PROFILE_RESET_SLOTS(FrontCoverPaperProfile)>;
using PdBackCoverPaperProfileResetMultiVals_t = PdMultiValsOf<PD_PAPER_PROFILE_RESET_SLOTS(BackCoverPaperProfile)>;
using PdPIFrontCoverPaperProfileResetMultiVals_t =
    PdMultiValsOf<PD_PAPER_PROFILE_RESET_SLOTS(PIFrontCoverPaperProfile)>;
using PdPIBackCoverPaperProfileResetMultiVals_t =
    PdMultiValsOf<PD_PAPER_PROFILE_RESET_SLOTS(PIBackCoverPaperProfile)>;

// 13, 14: a page size or a target paper size with its name, type and custom extents.
using PdPageSizeMultiVals_t =
    PdMultiValsOf<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth, DtCustomPageSizeHeight, DtPageSize>;
using PdTargetPaperSizeMultiVals_t =
    PdMultiValsOf<DtTargetPaperSizeName, DtTargetPaperSizeType, DtCustomTargetPaperSizeWidth,
                  DtCustomTargetPaperSizeHeight, DtTargetPaperSize>;

// 15 to 17: the trim-line size.
using PdTrimLineCustomSizeLimitMultiVals_t =
    PdMultiValsOf<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>;
using PdTrimLineSizeMultiVals_t = PdMultiValsOf<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight,
                                                DtTrimLineSize, DtTrimLineSizeName>;
using PdTrimLineCustomSizeMultiVals_t = PdMultiValsOf<DtTrimLineSize, DtTrimLineCustomPageSizeWidth,
                                                      DtTrimLineCustomPageSizeHeight, DtTrimLineSizeName>;

// 18: the perfect-binding paper size.
using PdPerfectBindPaperSizeMultiVals_t =
    PdMultiValsOf<DtPerfectBindPaperSize, DtPerfectBindCustomPageSizeWidth, DtPerfectBindCustomPageSizeHeight>;

// 19 to 22: a form with its attributes; the page-specific forms.
using PdJobFormMultiVals_t = PdMultiValsOf<DtJobForm, DtJobFormPageCount, DtJobFormResolution,
                                           DtJobFormScreeningMode, DtJobFormColorMode>;
using PdPrependMultiVals_t = PdMultiValsOf<DtPrepend, DtPrependPageCount, DtPrependResolution,
                                           DtPrependScreeningMode, DtPrependColorMode>;
using PdAppendMultiVals_t =
    PdMultiValsOf<DtAppend, DtAppendPageCount, DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>;
using PdPageSpecificFormsMultiVals_t =
    PdMultiValsOf<DtPageSpecificForms, DtPageSpecificFormsResolution, DtPageSpecificFormsScreeningMode,
                  DtPageSpecificFormsColorMode>;

// 23: the layout's finishing defaults.
using PdLayoutFinishingDefaultsMultiVals_t = PdMultiValsOf<DtFold, DtFoldDirection, DtStitch, DtTrim>;

// 24: secure print with its id and password.
using PdSecurePrintMultiVals_t = PdMultiValsOf<DtOutputMethod, DtWaitModeSecurePrintId, DtWaitModePassword>;

// 25: the device web-service controls.
using PdRelayServerMultiVals_t = PdMultiValsOf<DtRelayServerSettings, DtRelayServerScreenId, DtUserAuthentication,
                                               DtUserAuthenticationPublic, DtAccountTrack>;

// 26 to 28: the colour-management defaults of a job.
using PdRgbColorDefaultsMultiVals_t =
    PdMultiValsOf<DtRGBConversion, DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                  DtRGBDeviceLinkProfileText, DtRGBSourceProfile, DtRGBRenderingIntentImage,
                  DtRGBRenderingIntentGraphics, DtRGBRenderingIntentText>;
using PdCmykColorDefaultsMultiVals_t =
    PdMultiValsOf<DtCMYKConversion, DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics,
                  DtCMYKDeviceLinkProfileText, DtCMYKSimulationProfile, DtPaperSimulation>;
using PdColorOptionDefaultsMultiVals_t =
    PdMultiValsOf<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint, DtGrayReplacementRgb,
                  DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor, DtAlternativeColorTable,
                  DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtRGBSimulation, DtPdfxOutputIntent>;

// 29: the screening defaults of a resolution.
using PdScreenFrequencyMultiVals_t =
    PdMultiValsOf<DtScreenFreqBlack, DtScreenFreqCyan, DtScreenFreqMagenta, DtScreenFreqYellow>;

// 30: one device-link profile for every object type.
using PdDeviceLinkProfilesMultiVals_t =
    PdMultiValsOf<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText,
                  DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>;

// 31: one media attribute of a tray with the tray's paper-profile index, attribute first.
template <class DtAttribute, class DtProfileIndex>
using PdTrayMediaMultiVals_t = PdMultiValsOf<DtAttribute, DtProfileIndex>;

// The groups of every tray of the tray family, in its order; each row puts a comma before its
// groups, and the list drops the leading placeholder.
template <class First, class... T>
struct PdValueSetTypeListAfterFirst {
    using type = PdValueSetTypeList<T...>;
};

#define PD_TRAY_MEDIA_GROUPS(Tray, UniversalTray)                                   \
    , PdTrayMediaMultiVals_t<DtMediaType##Tray, DtPaperProfileIndex##Tray>,         \
        PdTrayMediaMultiVals_t<DtMediaWeight##Tray, DtPaperProfileIndex##Tray>,     \
        PdTrayMediaMultiVals_t<DtWeightUnit##Tray, DtPaperProfileIndex##Tray>,      \
        PdTrayMediaMultiVals_t<DtMediaColor##Tray, DtPaperProfileIndex##Tray>,      \
        PdTrayMediaMultiVals_t<DtMediaPrepunched##Tray, DtPaperProfileIndex##Tray>, \
        PdTrayMediaMultiVals_t<DtCustomMediaColorName##Tray, DtPaperProfileIndex##Tray>
using PdTrayMediaValueSets_t =
    PdValueSetTypeListAfterFirst<void PD_FOR_EACH_MEDIA_TRAY(PD_TRAY_MEDIA_GROUPS)>::type;
#undef PD_TRAY_MEDIA_GROUPS

// Groups 1 to 30, in catalogue order.
using PdGroupValueSets_t = PdValueSetTypeList<
    PaperProfileMultivals<DtMainPaperProfileIndex>::MultiVals_t,
    PaperProfileMultivals<DtPerfectBindPaperProfileIndex>::MultiVals_t,
    PaperProfileMultivals<DtFrontCoverPaperProfileIndex>::MultiVals_t,
    PaperProfileMultivals<DtBackCoverPaperProfileIndex>::MultiVals_t,
    PaperProfileMultivals<DtPIFrontCoverPaperProfileIndex>::MultiVals_t,
    PaperProfileMultivals<DtPIBackCoverPaperProfileIndex>::MultiVals_t, PdMainPaperProfileResetMultiVals_t,
    PdPerfectBindPaperProfileResetMultiVals_t, PdFrontCoverPaperProfileResetMultiVals_t,
    PdBackCoverPaperProfileResetMultiVals_t, PdPIFrontCoverPaperProfileResetMultiVals_t,
    PdPIBackCoverPaperProfileResetMultiVals_t, PdPageSizeMultiVals_t, PdTargetPaperSizeMultiVals_t,
    PdTrimLineCustomSizeLimitMultiVals_t, PdTrimLineSizeMultiVals_t, PdTrimLineCustomSizeMultiVals_t,
    PdPerfectBindPaperSizeMultiVals_t, PdJobFormMultiVals_t, PdPrependMultiVals_t, PdAppendMultiVals_t,
    PdPageSpecificFormsMultiVals_t, PdLayoutFinishingDefaultsMultiVals_t, PdSecurePrintMultiVals_t,
    PdRelayServerMultiVals_t, PdRgbColorDefaultsMultiVals_t, PdCmykColorDefaultsMultiVals_t,
    PdColorOptionDefaultsMultiVals_t, PdScreenFrequencyMultiVals_t, PdDeviceLinkProfilesMultiVals_t>;

static_assert(PdGroupValueSets_t::sc_count == 30, "groups 1 to 30");
static_assert(PdTrayMediaValueSets_t::sc_count == 72, "six media attributes of twelve trays");
static_assert(PdGroupValueSets_t::sc_count + PdTrayMediaValueSets_t::sc_count == 102, "102 group value sets");
static_assert(PdColorOptionDefaultsMultiVals_t::sc_featureCount == 13, "group 28 fills every slot");
