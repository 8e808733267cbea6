#pragma once
// The per-feature halves of the shared procedures; included by shared_procedures.h.

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/paper_size_dependence.h"

namespace pd_detail {
// The job's media (the main paper profile's when one is chosen) passes the media constraint.
bool IsJobMediaAllowed(const PdCoreData& record, const PdConstrainedSetExParams& params,
                       PdMediaDataConstraint_e constraint);
// The input slot is fixed in this cascade, or the media of its tray is being set: the tray stays,
// so only the step's own choice can give way.
bool IsTrayFixedForMedia(const PdCoreData& record, const PdConstrainedSetExParams& params);
// The step's choice stays: drop the main paper profile when the tray's own media passes, else fall
// back to the automatic tray.
void FollowMediaConstraintKeepingChoice(PdCoreData& record, PdConstrainedSetExParams& params,
                                        PdMediaDataConstraint_e constraint);
}  // namespace pd_detail

template <class Dt>
PdSwitchedOffFeature PdSwitchedOffFeatureOf()
{
    PdSwitchedOffFeature feature;
    feature.isOff = [](const PdCoreData& record) { return record.Member<Dt>().Val() == 0; };
    feature.isTouchable = [](const PdCoreData& record, const PdConstrainedSetExParams& params) {
        return params.IsTouchable<Dt>(record);
    };
    feature.offChangesPageSize = [](const PdCoreData& record, const PdConstrainedSetExParams& params) {
        return IsConstrainedToPaperSize<Dt>(record, 0, params);
    };
    feature.switchOff = [](PdCoreData& record, PdConstrainedSetExParams& params) {
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(0), params);
    };
    return feature;
}

template <class Dt>
void FollowMediaConstraint(PdCoreData& record, PdConstrainedSetExParams& params, typename Dt::ConstMember_t giveUpValue,
                           PdMediaDataConstraint_e constraint)
{
    if (pd_detail::IsJobMediaAllowed(record, params, constraint))
        return;
    // The step's own feature is on the touched list: it gives up only when the tray cannot move.
    if (params.IsTouchable<Dt>(record) || pd_detail::IsTrayFixedForMedia(record, params)) {
        ConstrainedSetExWrapper(record, record.Member<Dt>(), giveUpValue, params);
        return;
    }
    pd_detail::FollowMediaConstraintKeepingChoice(record, params, constraint);
}
