#include "core/procedures/shared_procedures.h"

#include "core/allowances/feeding_direction.h"
#include "core/engine/paper_size_trials.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/procedures/paper_profile_reset.h"

namespace {

bool IsFinalPageSizeAllowed(const PdCoreData& record, const PdConstrainedSetExParams& params,
                            PdPaperSizeConstraint_e constraint)
{
    return PdIsPageSizeAllowed(PdGetFinalPageSize(record), constraint, params.m_installableOptions);
}

bool IsMediaAllowed(const PdMediaData& media, const PdConstrainedSetExParams& params,
                    PdMediaDataConstraint_e constraint)
{
    return PdIsMediaDataAllowed(media, constraint, params.m_installableOptions);
}

bool Holds(const PdProcedureCondition_t& condition, const PdCoreData& record)
{
    return !condition || condition(record);
}

// Trial tests last: each copies the record and runs a cascade on the copy.
void FeedDirectionFollows(PdCoreData& record, PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint)
{
    if (!params.IsTouchable<DtFeedDir>(record) ||
        PdIsEqual<DtFeedDir>(record, params.m_installableOptions, PdFeedDir_Auto))
        return;
    if (!PdGetAllowedFeedingDirection(PdGetFinalPageSize(record)).IsSet(PdAllowedFeedDir_All))
        return;
    if (IsFinalPageSizeAllowed(record, params, constraint))
        return;
    if (!IsFeedDirAllowed(record, PdFeedDir_Auto, params, constraint))
        return;
    ConstrainedSetExWrapper(record, record.Member<DtFeedDir>(),
                            static_cast<DtFeedDir::ConstMember_t>(PdFeedDir_Auto), params);
}

void BindingSideFollows(PdCoreData& record, PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint)
{
    if (!params.IsTouchable<DtBinding>(record) || IsFinalPageSizeAllowed(record, params, constraint))
        return;
    const PdBinding_e binding = PdGetBestOtherBindingSide(static_cast<PdBinding_e>(record.Member<DtBinding>().Val()),
                                                          static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
                                                          static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val()),
                                                          static_cast<PdLayout_e>(record.Member<DtLayout>().Val()));
    if (!IsBindingAllowed(record, binding, params, constraint))
        return;
    ConstrainedSetExWrapper(record, record.Member<DtBinding>(), static_cast<DtBinding::ConstMember_t>(binding),
                            params);
}

void TargetPaperSizeFollows(PdCoreData& record, PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint,
                            PdBestSizeFlags_e flags, bool likePageSize)
{
    if (!params.IsTouchable<DtTargetPaperSize>(record) || IsLikePageSize(record, params, likePageSize) ||
        IsFinalPageSizeAllowed(record, params, constraint))
        return;
    SetBestMatchingPaperSize(record, params, flags, constraint);
}

void SwitchedOffFeatureFollows(PdCoreData& record, PdConstrainedSetExParams& params,
                               PdPaperSizeConstraint_e constraint, const PdSwitchedOffFeature& switchedOff)
{
    if (!switchedOff || switchedOff.isOff(record) || !switchedOff.isTouchable(record, params) ||
        IsFinalPageSizeAllowed(record, params, constraint))
        return;
    // Only when switching it off alone leaves the final page size as it is.
    if (switchedOff.offChangesPageSize(record, params))
        return;
    switchedOff.switchOff(record, params);
}

// A media attribute of the automatic tray that the constraint rejects on its own is cleared.
template <class Dt, class Value>
void ClearRejectedAutoAttribute(PdCoreData& record, PdConstrainedSetExParams& params,
                                PdMediaDataConstraint_e constraint, Value value, Value PdMediaData::*field)
{
    if (static_cast<int>(value) == 0)
        return;
    PdMediaData alone;
    alone.*field = value;
    if (IsMediaAllowed(alone, params, constraint))
        return;
    ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(0), params);
}

}  // namespace

void FollowPaperSizeConstraint(PdCoreData& record, PdConstrainedSetExParams& params,
                               PdPaperSizeConstraint_e constraint, PdBestSizeFlags_e flags,
                               const PdProcedureCondition_t& condition, bool likePageSize)
{
    // The fit without a switched-off feature.
    FitToPaperSizeConstraint(record, params, condition, constraint, flags, PdSwitchedOffFeature(), likePageSize);
}

void FitToPaperSizeConstraint(PdCoreData& record, PdConstrainedSetExParams& params,
                              const PdProcedureCondition_t& condition, PdPaperSizeConstraint_e constraint,
                              PdBestSizeFlags_e flags, const PdSwitchedOffFeature& switchedOff, bool likePageSize)
{
    if (Holds(condition, record))
        FeedDirectionFollows(record, params, constraint);
    if (Holds(condition, record))
        BindingSideFollows(record, params, constraint);
    if (Holds(condition, record))
        SwitchedOffFeatureFollows(record, params, constraint, switchedOff);
    if (Holds(condition, record))
        TargetPaperSizeFollows(record, params, constraint, flags, likePageSize);
}

void ResetMainPaperProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdResetPaperProfile<PD_PAPER_PROFILE_RESET_SLOTS(MainPaperProfile)>(record, params);
}

void FallBackToAutoTray(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaDataConstraint_e constraint)
{
    // Both taken before the input slot moves.
    const PdMediaData autoMedia = PdGetMediaData(PdUniversalTray_Auto, record);
    const bool allowed = IsMediaAllowed(autoMedia, params, constraint);

    if (!PdIsEqual<DtInputSlot>(record, params.m_installableOptions, PdInputSlot_Auto))
        ConstrainedSetExWrapper(record, record.Member<DtInputSlot>(),
                                static_cast<DtInputSlot::ConstMember_t>(PdInputSlot_Auto), params);
    if (allowed)
        return;
    ClearRejectedAutoAttribute<DtMediaTypeAuto>(record, params, constraint, autoMedia.mediaType,
                                                &PdMediaData::mediaType);
    ClearRejectedAutoAttribute<DtMediaWeightAuto>(record, params, constraint, autoMedia.mediaWeight,
                                                  &PdMediaData::mediaWeight);
    ClearRejectedAutoAttribute<DtMediaColorAuto>(record, params, constraint, autoMedia.mediaColor,
                                                 &PdMediaData::mediaColor);
    ClearRejectedAutoAttribute<DtMediaPrepunchedAuto>(record, params, constraint, autoMedia.prepunched,
                                                      &PdMediaData::prepunched);
}

namespace pd_detail {

bool IsJobMediaAllowed(const PdCoreData& record, const PdConstrainedSetExParams& params,
                       PdMediaDataConstraint_e constraint)
{
    return IsMediaAllowed(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst), params, constraint);
}

bool IsTrayFixedForMedia(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !params.IsTouchable<DtInputSlot>(record) || MediaDataForCurrentTrayChanged(params.m_touched, record);
}

void FollowMediaConstraintKeepingChoice(PdCoreData& record, PdConstrainedSetExParams& params,
                                        PdMediaDataConstraint_e constraint)
{
    if (HasMainPaperProfile(record) && params.IsTouchable<DtMainPaperProfileIndex>(record) &&
        IsMediaAllowed(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_TrayOnly), params, constraint)) {
        ResetMainPaperProfile(record, params);
        return;
    }
    FallBackToAutoTray(record, params, constraint);
}

}  // namespace pd_detail
