#pragma once
// The checks that keep one page-specific entry consistent in itself and with the job after one of
// its fields changed. They change only the entry; the record is read.

#include "core/procedures/pps_check_kinds.h"

// True when the entry changed. Kind 13 runs the paper-size checks, puts the input slot back and
// then runs the input-slot checks.
bool PdCheckInnerPpsConstraints(const PdCoreData& record, const PdInstallableOptions* options,
                                const PdPaperProfiles_t* profiles, const std::list<PdPageSizeData>* pageSizes,
                                const std::list<PdTrimmingProfile>* trimmingProfiles, PdPpsEntry_t& entry,
                                PdCheckPpsConstraints_e kind);

// The same on the caller's running list, for the entry's page-size and media checks: the kind is
// running while its groups run; kinds 0 and 13 run nothing.
bool CheckInnerPpsConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                              PdCheckPpsConstraints_e kind);
