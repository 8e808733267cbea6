#pragma once
// The two steps most finishing, media and cover setters share, in the form they name them:
// the page-size steps (a condition, a paper-size constraint) and the media repair (a media
// constraint, the feature that gives way, its off value). Both are the shared procedures
// under another name, so every caller runs the one copy.

#include "core/procedures/shared_procedures.h"

// Feed direction to Auto, binding side to the best other side (its setter runs even when that is
// the side already set), then `callerStep` when given, then the best matching target paper size;
// each only while `condition` holds and the final page size still fails `constraint`.
void RunPageSizeSteps(PdCoreData& record, PdConstrainedSetExParams& params,
                      const PdProcedureCondition_t& condition, PdPaperSizeConstraint_e constraint,
                      PdBestSizeFlags_e flags = BestSizeStandard,
                      const PdSwitchedOffFeature& callerStep = PdSwitchedOffFeature());

// When the job's media fails `constraint`: Dt gives way to `offValue`, or the main paper profile
// or the input tray gives the media up.
template <class Dt>
void RepairMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaDataConstraint_e constraint,
                 typename Dt::ConstMember_t offValue)
{
    FollowMediaConstraint<Dt>(record, params, offValue, constraint);
}
