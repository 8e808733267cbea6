// Setters of the page size, the orientation, the main paper profile and its feed direction:
// repeat layouts and the binding side follow the orientation, the target paper size follows the
// profile, and a profile that brings its page size brings its feed direction too.

#include "core/allowances/general_allowances.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/record/trait_reference.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_steps.h"

namespace {

// A two-up repeat layout turned to the reading direction of an orientation: "while the orientation
// is this, the layout `from` becomes `to`".
constexpr PdFeatureChangeRow RepeatLayoutTurn(PdOrientation_e orientation, PdLayout_e from, PdLayout_e to)
{
    return PdWhile(PdAt<DtOrientation>(PdChoiceMask({orientation})))
        .Then(PdHolding<DtLayout>(PdChoiceMask({from})).Becomes(to));
}

constexpr PdFeatureChangeRow sc_repeatLayoutTurns[] = {
    RepeatLayoutTurn(PdOrientation_Port, PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseLeft),
    RepeatLayoutTurn(PdOrientation_Port, PdLayout_2RepeatReverseBottom, PdLayout_2RepeatReverseRight),
    RepeatLayoutTurn(PdOrientation_Land, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseTop),
    RepeatLayoutTurn(PdOrientation_Land, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseBottom),
};

void TurnRepeatLayouts(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_repeatLayoutTurns, record, params);
}

bool MainProfileHasPageSize(const PdCoreData& record)
{
    return HasMainPaperProfile(record) && !PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record);
}

void TargetPaperSizeFollowsProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!params.IsTouchable<DtTargetPaperSize>(record))
        return;
    const bool paperProfile = PdIs<DtTargetPaperSize>(record, params, PdTargetPaperSize_PaperProfile);
    if (!HasMainPaperProfile(record)) {
        if (paperProfile)
            PdSetFeature<DtTargetPaperSize>(record, params, PdTargetPaperSize_Auto);
        return;
    }
    if (MainProfileHasPageSize(record)) {
        if (!paperProfile)
            PdSetFeature<DtTargetPaperSize>(record, params, PdTargetPaperSize_PaperProfile);
    } else if (paperProfile) {
        PdSetFeature<DtTargetPaperSize>(record, params, PdTargetPaperSize_Auto);
    }
}

}  // namespace

PD_SETTER(DtPageSize, &CheckPageSizeConstraints)

template <>
void ConstrainedSetEx<DtOrientation>(PdCoreData& record, DtOrientation::ConstMember_t value,
                                     PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtOrientation>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        TurnRepeatLayouts(r, p);
        PdTurnBindingToOrientation(r, p);
        FollowBindingSide(r, p);
        CheckPageSizeConstraints(r, p);
    });
}

template <>
void ConstrainedSetEx<DtMainPaperProfileIndex>(PdCoreData& record, DtMainPaperProfileIndex::ConstMember_t value,
                                               PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtMainPaperProfileIndex>(record, value, params,
                                              [](PdCoreData& r, PdConstrainedSetExParams& p) {
                                                  TargetPaperSizeFollowsProfile(r, p);
                                                  CheckMediaDataConstraints(r, p);
                                                  CheckPpsConstraints(r, p);
                                              });
}

template <>
void ConstrainedSetEx<DtMainPaperProfileFeedDir>(PdCoreData& record, DtMainPaperProfileFeedDir::ConstMember_t value,
                                                 PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtMainPaperProfileFeedDir>(record, value, params, [](PdCoreData& r,
                                                                          PdConstrainedSetExParams& p) {
        const unsigned int profileFeedDir = r.Member<DtMainPaperProfileFeedDir>().Val();
        // A profile without a feed direction of its own (3) leaves the job's alone.
        const bool isFeedDirChoice = profileFeedDir < DtFeedDir::GetFeatureData().optionCount;
        // The plain list test: the profile-aware one refuses while this profile is selected.
        if (MainProfileHasPageSize(r) && isFeedDirChoice && !PdIs<DtFeedDir>(r, p, profileFeedDir) &&
            !PdIsTraitInTraits(p.m_touched, r.Member<DtFeedDir>()))
            PdSetFeature<DtFeedDir>(r, p, static_cast<DtFeedDir::ConstMember_t>(profileFeedDir));
    });
}
