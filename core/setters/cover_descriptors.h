#pragma once
// The four covers a job can carry (front and back from the paper trays, front and back from the
// post-inserter) as descriptors: the features of each cover and what sets its twins apart (media
// constraint, paper-profile kind, whether the tray setter ends with the page-specific check).
// Every cover step is written once over a descriptor.

#include "core/allowances/media_constraint.h"
#include "core/definitions/definition_enums.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/record/core_data.h"

// The cover's paper profile: index, size and the size's extents and feed direction.
template <class Index, class Size, class Width, class Height, class FeedDir>
struct PdCoverProfileFeatures {
    using ProfileIndex_t = Index;
    using ProfileSize_t = Size;
    using ProfileWidth_t = Width;
    using ProfileHeight_t = Height;
    using ProfileFeedDir_t = FeedDir;
};

// A cover from the paper trays: Tray1 to Tray9 or the bypass tray.
struct PdFrontCover
    : PdCoverProfileFeatures<DtFrontCoverPaperProfileIndex, DtFrontCoverPaperProfileSize, DtFrontCoverPaperProfileWidth,
                             DtFrontCoverPaperProfileHeight, DtFrontCoverPaperProfileFeedDir> {
    using Tray_t = DtFrontCoverTray;
    using TrayChoice_t = PdFrontCoverTray_e;
    using Sheets_t = DtFrontSheets;
    using Printed_t = DtFrontCoverPrinted;
    static constexpr PdMediaDataConstraint_e sc_mediaConstraint = static_cast<PdMediaDataConstraint_e>(11);
    static constexpr PaperProfileFeatures_e sc_profileKind = PaperProfileFeatures_FrontCover;
    static constexpr bool sc_endsWithPageSpecificCheck = true;
};

// The page-specific check reads the front cover tray only, so the back cover does not run it.
struct PdBackCover
    : PdCoverProfileFeatures<DtBackCoverPaperProfileIndex, DtBackCoverPaperProfileSize, DtBackCoverPaperProfileWidth,
                             DtBackCoverPaperProfileHeight, DtBackCoverPaperProfileFeedDir> {
    using Tray_t = DtBackCoverTray;
    using TrayChoice_t = PdBackCoverTray_e;
    using Sheets_t = DtBackSheets;
    using Printed_t = DtBackCoverPrinted;
    static constexpr PdMediaDataConstraint_e sc_mediaConstraint = static_cast<PdMediaDataConstraint_e>(12);
    static constexpr PaperProfileFeatures_e sc_profileKind = PaperProfileFeatures_BackCover;
    static constexpr bool sc_endsWithPageSpecificCheck = false;
};

// A cover from the post-inserter trays PITray1 or PITray2; never printed on.
struct PdPostInserterFrontCover
    : PdCoverProfileFeatures<DtPIFrontCoverPaperProfileIndex, DtPIFrontCoverPaperProfileSize,
                             DtPIFrontCoverPaperProfileWidth, DtPIFrontCoverPaperProfileHeight,
                             DtPIFrontCoverPaperProfileFeedDir> {
    using Tray_t = DtPIFrontCoverTray;
    using TrayChoice_t = PdPIFrontCoverTray_e;
    using Sheets_t = DtPIFrontSheets;
    static constexpr PaperProfileFeatures_e sc_profileKind = PaperProfileFeatures_PIFrontCover;
    static constexpr bool sc_endsWithPageSpecificCheck = true;
};

struct PdPostInserterBackCover
    : PdCoverProfileFeatures<DtPIBackCoverPaperProfileIndex, DtPIBackCoverPaperProfileSize,
                             DtPIBackCoverPaperProfileWidth, DtPIBackCoverPaperProfileHeight,
                             DtPIBackCoverPaperProfileFeedDir> {
    using Tray_t = DtPIBackCoverTray;
    using TrayChoice_t = PdPIBackCoverTray_e;
    using Sheets_t = DtPIBackSheets;
    static constexpr PaperProfileFeatures_e sc_profileKind = PaperProfileFeatures_PIBackCover;
    static constexpr bool sc_endsWithPageSpecificCheck = true;
};

// The steps name tray, sheet and profile values by the front cover's choices.
static_assert(int{PdFrontCoverTray_None} == 0 && int{PdBackCoverTray_None} == 0 && int{PdPIFrontCoverTray_None} == 0 &&
                  int{PdPIBackCoverTray_None} == 0,
              "None is choice 0 of every cover tray");
static_assert(int{PdFrontCoverTray_Tray1} == int{PdBackCoverTray_Tray1} &&
                  int{PdFrontCoverTray_Tray9} == int{PdBackCoverTray_Tray9} &&
                  int{PdFrontCoverTray_MBT} == int{PdBackCoverTray_MBT},
              "front and back cover trays number their trays alike");
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");
static_assert(int{PdFrontCoverPrinted_True} == int{PdBackCoverPrinted_True} &&
                  int{PdFrontCoverPrinted_False} == int{PdBackCoverPrinted_False},
              "both printed-cover features number their choices alike");
static_assert(int{PdFrontCoverPaperProfileIndex_None} == 0 && int{PdBackCoverPaperProfileIndex_None} == 0 &&
                  int{PdPIFrontCoverPaperProfileIndex_None} == 0 && int{PdPIBackCoverPaperProfileIndex_None} == 0,
              "profile index None is 0");
