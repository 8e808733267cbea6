// The feed direction: the main paper profile, the binding side and the final page size follow it.

#include <initializer_list>

#include "core/constraints/rule_setter_registry.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/rule_setters/shared_rule_procedures.h"
#include "core/rule_setters/value_rows.h"
#include "core/rules/general_allowances.h"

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

// Where stapling, punching or folding binds the sheets, the binding edge must lie across the feed.
void FollowBindingSide(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const auto staple = static_cast<PdStaple_e>(record.Member<DtStaple>().Val());
    if (!PdIsBindingSideRelevant(staple, static_cast<PdPunch_e>(record.Member<DtPunch>().Val()),
                                 static_cast<PdFold_e>(record.Member<DtFold>().Val())))
        return;
    const PdFinalPageSize finalSize = PdGetFinalPageSize(record);
    const int feed = static_cast<int>(finalSize.feedDirection);
    const int orientation = static_cast<int>(finalSize.orientation);
    const bool portrait = orientation == PdOrientation_Port;
    const bool landscape = orientation == PdOrientation_Land;
    const unsigned int binding = record.Member<DtBinding>().Val();

    if ((feed == PdFeedDir_LongEdge && portrait) || (feed == PdFeedDir_ShortEdge && landscape)) {
        if (params.IsTouchable<DtBinding>(record) && binding == PdBinding_Top) {
            const PdBinding_e side = PdGetBestOtherBindingSide(
                PdBinding_Top, staple, static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val()),
                static_cast<PdLayout_e>(record.Member<DtLayout>().Val()));
            ConstrainedSetExWrapper(record, record.Member<DtBinding>(),
                                    static_cast<DtBinding::ConstMember_t>(side), params);
        }
    } else if ((feed == PdFeedDir_LongEdge && landscape) || (feed == PdFeedDir_ShortEdge && portrait)) {
        PdSetWhenHolding<DtBinding>(record, params, PdChoiceMask({PdBinding_Left, PdBinding_Right}), PdBinding_Top);
    }
}

constexpr PdPaperSizeConstraint_e sc_feedDirectionSizes{64};

void FeedDirectionRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    DropDisagreeingPaperProfile(record, params);
    FollowBindingSide(record, params);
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

template <>
void ConstrainedSetEx<DtFeedDir>(PdCoreData& record, DtFeedDir::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtFeedDir>(record, value, params, &FeedDirectionRules);
}
