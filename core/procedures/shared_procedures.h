#pragma once
// The ways most setters resolve a conflict between their choice and the job's paper: move the
// feed direction, binding side or target paper size until the final page size passes a paper-size
// table; bring the job's media in line with a media table or give their own choice up; drop the
// main paper profile. Plain functions over the record and the cascade state; they keep nothing and
// report nothing, and every change runs the changed feature's setter to its end.

#include <functional>

#include "core/allowances/media_constraint.h"
#include "core/allowances/page_size_allowance.h"
#include "core/engine/constrained_set_params.h"
#include "core/procedures/best_matching_paper_size.h"

// A caller's extra condition, evaluated afresh before each step of a procedure (for instance that
// the punch still holds two holes).
using PdProcedureCondition_t = std::function<bool(const PdCoreData& record)>;

// Feed direction, binding side and target paper size follow the paper-size constraint, in that
// order, each only while the final page size still fails it. `likePageSize` is handed to
// IsLikePageSize: with false the target-size step waits until no page-size feature is being set.
void FollowPaperSizeConstraint(PdCoreData& record, PdConstrainedSetExParams& params,
                               PdPaperSizeConstraint_e constraint, PdBestSizeFlags_e flags,
                               const PdProcedureCondition_t& condition = nullptr, bool likePageSize = false);

// The switched-off feature of FitToPaperSizeConstraint: an enumerated feature whose choice 0 is off.
// Built with PdSwitchedOffFeatureOf<Dt>(); an empty one means the caller names none.
struct PdSwitchedOffFeature {
    std::function<bool(const PdCoreData& record)> isOff;
    std::function<bool(const PdCoreData& record, const PdConstrainedSetExParams& params)> isTouchable;
    // IsConstrainedToPaperSize of the feature with the value 0.
    std::function<bool(const PdCoreData& record, const PdConstrainedSetExParams& params)> offChangesPageSize;
    std::function<void(PdCoreData& record, PdConstrainedSetExParams& params)> switchOff;

    explicit operator bool() const { return static_cast<bool>(switchOff); }
};

template <class Dt>
PdSwitchedOffFeature PdSwitchedOffFeatureOf();

// Steps 1 and 2 of FollowPaperSizeConstraint, then switching `switchedOff` off when that alone
// leaves the final page size as it is, then step 3; each only while `condition` still holds.
void FitToPaperSizeConstraint(PdCoreData& record, PdConstrainedSetExParams& params,
                              const PdProcedureCondition_t& condition, PdPaperSizeConstraint_e constraint,
                              PdBestSizeFlags_e flags, const PdSwitchedOffFeature& switchedOff = PdSwitchedOffFeature(),
                              bool likePageSize = false);

// The job's media follows the media constraint, or the feature Dt gives up to `giveUpValue`.
template <class Dt>
void FollowMediaConstraint(PdCoreData& record, PdConstrainedSetExParams& params, typename Dt::ConstMember_t giveUpValue,
                           PdMediaDataConstraint_e constraint);

// Drops the main paper profile, unless the running cascade sets any of its ten features.
void ResetMainPaperProfile(PdCoreData& record, PdConstrainedSetExParams& params);

// The input slot falls back to Auto; the automatic tray's media attributes that the constraint
// rejects on their own are cleared.
void FallBackToAutoTray(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaDataConstraint_e constraint);

#include "core/procedures/shared_procedures_impl.h"
