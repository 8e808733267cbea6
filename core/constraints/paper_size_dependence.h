#pragma once
// Whether resetting a finishing or media feature would change the job's final page size. The trial
// behind it is not in place yet: the answer is true, so no caller gives up its feature for it.

#include "core/constraints/constrained_set_params.h"
#include "core/constraints/seam_observer.h"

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
    return true;
}
