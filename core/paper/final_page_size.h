#pragma once
// The sheet that is finally printed: its size after target-paper-size scaling, a paper profile or
// an n-up/imposition layout, its orientation, feed direction and binding.

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/record/core_data.h"
#include "util/base/dimension.h"

#include <cstdint>


struct PdFinalPageSize {
    // Where the size came from.
    enum Source_e : std::int32_t {
        Source_Constructed = 0,
        Source_PageSize = 1,
        Source_TargetPaperSize = 2,
        Source_MainPaperProfile = 3,
        Source_PerPageSetting = 4,
        Source_PerPageSettingByPaperProfile = 5,
    };
    static constexpr unsigned int sc_nameSize = 128;

    PdFinalPageSize();

    bool IsByPaperProfile() const { return source == Source_MainPaperProfile || source == Source_PerPageSettingByPaperProfile; }
    bool IsByPerPageSetting() const { return source == Source_PerPageSetting || source == Source_PerPageSettingByPaperProfile; }
    // The extents count only for the custom size; a length beyond 32 bits never matches.
    bool IsEqual(PdPageSize_e size, std::uint64_t otherWidth, std::uint64_t otherHeight) const
    {
        if (pageSize != size)
            return false;
        return size != sc_customPageSize || (width == otherWidth && height == otherHeight);
    }

    PdPageSize_e pageSize;  // sc_customPageSize: custom
    std::uint32_t width = 0;  // micrometres
    std::uint32_t height = 0;
    char name[sc_nameSize] = {};
    PdFeedDir_e feedDirection = static_cast<PdFeedDir_e>(0);
    PdOrientation_e orientation = static_cast<PdOrientation_e>(0);  // 2: not determined
    PdBinding_e binding = static_cast<PdBinding_e>(0);
    bool bindingSideRelevant = false;
    Source_e source = Source_Constructed;
};

// Reads the page, target, main-profile, layout and finishing features of the record.
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record);
// The same record printed on another target paper size, without the record's custom target
// extents and name (a custom target then has no extents).
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, PdTargetPaperSize_e targetPaperSize);
// Each length is in the unit of its own range feature; the page-size type is not used.
PdFinalPageSize PdGetFinalPageSize(PdPageSize_e pageSize, unsigned int customWidth, unsigned int customHeight,
                                   const char* customName, PdPageSizeType_e pageSizeType, PdFeedDir_e feedDir,
                                   PdTargetPaperSize_e targetPaperSize, unsigned int customTargetWidth,
                                   unsigned int customTargetHeight, const char* targetName,
                                   PdPageSize_e profilePageSize, unsigned int profileWidth,
                                   unsigned int profileHeight, PdFeedDir_e profileFeedDir, PdLayout_e layout,
                                   PdNUpCount_e nUpCount, PdOrientation_e orientation, PdBinding_e binding,
                                   PdStaple_e staple, PdPunch_e punch, PdFold_e fold,
                                   PdGetPaperSizeAccuracy_e accuracy);

// The sheet holding the layout's pages: its size (sc_customPageSize when custom or when no
// standard size holds them) and its extents in 1/u mm, through whichever pointer is not null. A
// custom size stays in its own unit.
void CalculatePageSizeFromLayout(PdLayout_e layout, PdPageSize_e pageSize, const TlDimension& customSize,
                                 unsigned int unitDenominator, PdGetPaperSizeAccuracy_e accuracy,
                                 PdPageSize_e* sheetSize, TlDimension* sheetDimensions);

PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nUpCount, PdOrientation_e orientation);

// Whether the binding side matters for the finishing: two staples across, a punch, or a Z-fold
// with one staple.
bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold);

// The side for a second binding.
PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nUpCount,
                                      PdLayout_e layout);

// The unit every length is brought to before computing: the finest among the size features.
unsigned int PdGetCommonLengthDenominator();
