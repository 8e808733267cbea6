#include "core/engine/paper_size_trials.h"

#include <list>
#include <memory>

#include "core/definitions/page_size_table.h"
#include "core/engine/binding_feed_dir_comparison.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"

namespace {

// Runs one setter on a copy of the record in a trial of the running cascade and compares.
template <class Dt>
bool IsOnlyBindingOrFeedDirChangedBy(const PdCoreData& record, typename Dt::ConstMember_t value,
                                     const PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint)
{
    const auto copy = std::make_unique<PdCoreData>(record);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(*copy, changed);
    PdConstrainedSetWrapper<Dt>(*copy, value, trial);
    return IsBindingOrFeedDirOrIsEqual(*copy, record, trial.m_installableOptions, constraint);
}
}  // namespace

bool IsFeedDirAllowed(const PdCoreData& record, PdFeedDir_e feedDir, const PdConstrainedSetExParams& params,
                      PdPaperSizeConstraint_e constraint)
{
    if (HasMainPaperProfile(record))
        return true;
    if (static_cast<unsigned int>(PdGetFinalPageSize(record).pageSize) == sc_customPageSize)
        return true;
    return IsOnlyBindingOrFeedDirChangedBy<DtFeedDir>(record, static_cast<DtFeedDir::ConstMember_t>(feedDir),
                                                      params, constraint);
}

bool IsBindingAllowed(const PdCoreData& record, PdBinding_e binding, const PdConstrainedSetExParams& params,
                      PdPaperSizeConstraint_e constraint)
{
    return IsOnlyBindingOrFeedDirChangedBy<DtBinding>(record, static_cast<DtBinding::ConstMember_t>(binding), params,
                                                      constraint);
}

bool IsLikePageSize(const PdCoreData& record, const PdConstrainedSetExParams& params, bool never)
{
    if (never)
        return false;
    return !params.IsTouchable<DtPageSize>(record) || !params.IsTouchable<DtTargetPaperSize>(record) ||
           !params.IsTouchable<DtOrientation>(record) || !params.IsTouchable<DtCustomPageSizeWidth>(record) ||
           !params.IsTouchable<DtCustomPageSizeHeight>(record) ||
           !params.IsTouchable<DtCustomTargetPaperSizeWidth>(record) ||
           !params.IsTouchable<DtCustomTargetPaperSizeHeight>(record);
}

bool IsLikePaperDirection(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !params.IsTouchable<DtBinding>(record) || !params.IsTouchable<DtFeedDir>(record);
}
