#include "core/setters/follow_binding_side.h"

#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/setters/page_steps.h"

namespace {

// The sheet runs along the binding edge: a top binding has to move to a side.
bool IsFedAlongBinding(const PdFinalPageSize& sheet)
{
    return (sheet.feedDirection == PdFeedDir_LongEdge && sheet.orientation == PdOrientation_Port) ||
           (sheet.feedDirection == PdFeedDir_ShortEdge && sheet.orientation == PdOrientation_Land);
}

// The sheet runs across the side edges: a side binding has to move to the top.
bool IsFedAcrossBinding(const PdFinalPageSize& sheet)
{
    return (sheet.feedDirection == PdFeedDir_LongEdge && sheet.orientation == PdOrientation_Land) ||
           (sheet.feedDirection == PdFeedDir_ShortEdge && sheet.orientation == PdOrientation_Port);
}

}  // namespace

void PdMoveBindingAcrossFeed(PdCoreData& record, PdConstrainedSetExParams& params, const PdFinalPageSize& sheet)
{
    if (!params.IsTouchable<DtBinding>(record))
        return;
    if (IsFedAlongBinding(sheet)) {
        if (PdIs<DtBinding>(record, params, PdBinding_Top))
            PdSetFeature<DtBinding>(record, params,
                                    PdGetBestOtherBindingSide(PdBinding_Top, record.Member<DtStaple>().Enum(),
                                                              record.Member<DtNUpCount>().Enum(),
                                                              record.Member<DtLayout>().Enum()));
    } else if (IsFedAcrossBinding(sheet)) {
        if (PdHoldsChoice<DtBinding>(record, PdChoiceMask({PdBinding_Left, PdBinding_Right}),
                                     params.m_installableOptions))
            PdSetFeature<DtBinding>(record, params, PdBinding_Top);
    }
}

void FollowBindingSide(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsBindingSideRelevant(record.Member<DtStaple>().Enum(), record.Member<DtPunch>().Enum(),
                                 record.Member<DtFold>().Enum()))
        return;
    // Taken once: the steps below judge the sheet as it was before any of them changed the record.
    const PdFinalPageSize sheet = PdGetFinalPageSize(record);
    if (HasMainPaperProfile(record))
        PdMoveBindingAcrossFeed(record, params, sheet);
    else
        PdReleaseFeedAgainstBinding(record, params, sheet);
}
