// The feed direction: the main paper profile, the binding side and the final page size follow it.

#include <initializer_list>

#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/value_rows.h"
#include "core/setters/follow_binding_side.h"

namespace {

// A profile with its own page size fixes the feed direction; another direction drops it.
void DropDisagreeingPaperProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<DtMainPaperProfileIndex>().Val() == 0 ||
        PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record))
        return;
    if (static_cast<unsigned int>(record.Member<DtFeedDir>().Val()) ==
        static_cast<unsigned int>(record.Member<DtMainPaperProfileFeedDir>().Val()))
        return;
    if (params.IsTouchable<DtMainPaperProfileIndex>(record))
        ResetMainPaperProfile(record, params);
}

// Where stapling, punching or folding binds the sheets, the binding edge must lie across the feed,
// with or without a main paper profile: the feed direction is being set, so it stays.
void KeepBindingAcrossFeed(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsBindingSideRelevant(static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
                                 static_cast<PdPunch_e>(record.Member<DtPunch>().Val()),
                                 static_cast<PdFold_e>(record.Member<DtFold>().Val())))
        return;
    PdMoveBindingAcrossFeed(record, params, PdGetFinalPageSize(record));
}

constexpr PdPaperSizeConstraint_e sc_feedDirectionSizes{64};

void FeedDirectionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    DropDisagreeingPaperProfile(record, params);
    KeepBindingAcrossFeed(record, params);
    for (const PdFeedDir_e feed : {PdFeedDir_LongEdge, PdFeedDir_ShortEdge})
        FitToPaperSizeConstraint(
            record, params,
            [feed](const PdCoreData& current) {
                return current.Member<DtFeedDir>().Val() == static_cast<unsigned int>(feed);
            },
            sc_feedDirectionSizes, BestSizeStandard);
    CheckPageSizeConstraints(record, params);
}

}  // namespace

PD_SETTER(DtFeedDir, &FeedDirectionSteps)
