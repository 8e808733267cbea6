#pragma once
// Whether resetting a finishing or media feature would change the job's final page size. The
// trial sets the feature on a copy of the record in a trial of the running cascade and compares
// the two final page sizes (custom sizes by their extents); the record and the cascade stay as
// they were. Each call of IsConstrainedToPaperSize, which the steps call, is reported to the seam
// observer.

#include <list>
#include <memory>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/seam_observer.h"
#include "core/paper/final_page_size.h"

template <class Dt>
bool PdDoesResetChangeFinalPageSize(const PdCoreData& record, unsigned char value,
                                    const PdConstrainedSetExParams& params)
{
    const auto copy = std::make_unique<PdCoreData>(record);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(*copy, changed);
    PdConstrainedSetWrapper<Dt>(*copy, static_cast<typename Dt::ConstMember_t>(value), trial);
    const PdFinalPageSize before = PdGetFinalPageSize(record);
    return !PdGetFinalPageSize(*copy).IsEqual(before.pageSize, before.width, before.height);
}

template <class Dt>
bool IsConstrainedToPaperSize(const PdCoreData& record, unsigned char value, const PdConstrainedSetExParams& params)
{
    PdSeamCall call;
    call.name = "IsConstrainedToPaperSize";
    call.feature = Dt::GetFeatureName();
    call.record = &record;
    call.params = &params;
    call.value = value;
    PdReportSeamCall(call);
    return PdDoesResetChangeFinalPageSize<Dt>(record, value, params);
}
