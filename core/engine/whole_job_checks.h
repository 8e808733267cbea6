#pragma once
// The whole-job checks setters end with, and the tray-media test. Declared with the cascade
// so that setters can run them; defined above the setters, in core/checks/whole_job_checks.cpp,
// because the checks repair through the setters' own procedures. Every check reports its call on
// entry (seam_observer.h), so tests can see which setter ran it and on what.

#include <list>

#include "core/engine/constrained_set_params.h"

void CheckPageSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckMediaDataConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckPpsConstraints(PdCoreData& record, PdConstrainedSetExParams& params);

// Whether the media of the tray the input slot selects is among the given (touched) features.
bool MediaDataForCurrentTrayChanged(const std::list<PdDataTraitReference>& touched, const PdCoreData& record);
