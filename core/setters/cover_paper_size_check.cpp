#include "core/setters/cover_paper_size_check.h"

#include <vector>

#include "core/allowances/paper_size_constraint.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/paper/final_page_size.h"

bool PdIsCoverProfileSizeUnavailable(const PdCoreData& record, const PdInstallableOptions* options,
                                     PdUniversalTray_e tray, PdPageSize_e profileSize, unsigned int profileWidth,
                                     unsigned int profileHeight, PdFeedDir_e profileFeedDir)
{
    std::vector<PdPaperSizeConstraint> unavailable;
    PdGetUnavailableTargetPaperSizesForTray(tray, unavailable, options);
    if (unavailable.empty())
        return false;
    // The cover sheet alone: the profile's size as the target, no layout and no n-up.
    const PdFinalPageSize cover = PdGetFinalPageSize(
        PdPageSize_A4, 0, 0, "", PdPageSizeType_NotFromEngine, PdFeedDir_Auto, PdTargetPaperSize_PaperProfile, 0, 0,
        "", profileSize, profileWidth, profileHeight, profileFeedDir, PdLayout_None, PdNUpCount_1,
        static_cast<PdOrientation_e>(record.Member<DtOrientation>().Val()),
        static_cast<PdBinding_e>(record.Member<DtBinding>().Val()),
        static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
        static_cast<PdPunch_e>(record.Member<DtPunch>().Val()),
        static_cast<PdFold_e>(record.Member<DtFold>().Val()), PdGetPaperSizeAccuracy_Micrometres);
    const PdTargetPaperSize_e coverSize = PdPageSizeToTargetPaperSize(cover.pageSize);
    for (const PdPaperSizeConstraint& entry : unavailable)
        if (entry.targetPaperSize == coverSize &&
            (entry.feedDir == PdFeedDir_Auto || entry.feedDir == cover.feedDirection))
            return true;
    return false;
}

template <class Cover>
void CheckCoverPaperSize(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Tray = typename Cover::Tray_t;
    using Index = typename Cover::ProfileIndex_t;
    using Size = typename Cover::ProfileSize_t;
    if (PdIsPaperProfileWithoutPageSize(Cover::sc_profileKind, record) || record.Member<Tray>().Val() == 0 ||
        record.Member<Index>().Val() == 0)
        return;
    // A tray value naming no tray converts to a number that lists nothing.
    const PdUniversalTray_e tray =
        PdConvertTray(static_cast<typename Cover::TrayChoice_t>(record.Member<Tray>().Val()));
    if (!PdIsCoverProfileSizeUnavailable(
            record, params.m_installableOptions, tray, static_cast<PdPageSize_e>(record.Member<Size>().Val()),
            record.Member<typename Cover::ProfileWidth_t>().Val(),
            record.Member<typename Cover::ProfileHeight_t>().Val(),
            static_cast<PdFeedDir_e>(record.Member<typename Cover::ProfileFeedDir_t>().Val())))
        return;
    // The profile gives way while it is not being chosen in this cascade, else the cover does.
    if (params.IsTouchable<Index>(record) && params.IsTouchable<Size>(record))
        ConstrainedSetExWrapper(record, record.Member<Index>(), static_cast<typename Index::ConstMember_t>(0), params);
    else if (params.IsTouchable<Tray>(record))
        ConstrainedSetExWrapper(record, record.Member<Tray>(), static_cast<typename Tray::ConstMember_t>(0), params);
}

template void CheckCoverPaperSize<PdFrontCover>(PdCoreData&, PdConstrainedSetExParams&);
template void CheckCoverPaperSize<PdBackCover>(PdCoreData&, PdConstrainedSetExParams&);
template void CheckCoverPaperSize<PdPostInserterFrontCover>(PdCoreData&, PdConstrainedSetExParams&);
template void CheckCoverPaperSize<PdPostInserterBackCover>(PdCoreData&, PdConstrainedSetExParams&);
