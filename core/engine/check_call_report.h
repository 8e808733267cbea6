#pragma once
// Reports a whole-job check's call with its arguments to the seam observer, so tests can see
// that and how a setter ran it.

#include <cstdint>

#include "core/engine/seam_observer.h"

inline void PdReportCheckCall(const char* name, const PdCoreData& record, const PdConstrainedSetExParams* params,
                              std::int64_t value = 0, std::int64_t constraint = 0)
{
    PdSeamCall call;
    call.name = name;
    call.record = &record;
    call.params = params;
    call.value = value;
    call.constraint = constraint;
    PdReportSeamCall(call);
}
