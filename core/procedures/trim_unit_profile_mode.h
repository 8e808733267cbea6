#pragma once
// The trimming mode of a trim-unit profile index, as the device reports it, and the steps
// that read or drop the profile a body or cover profile feature selects.

#include <cstdint>
#include <list>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/procedures/value_rows.h"

// False for index 0 and for an index no profile holds; else whether the first profile with that
// index has the mode.
bool PdHasTrimUnitProfileMode(const std::list<PdTrimmingProfile>& profiles, unsigned short index,
                              PdTrimmingMode_e mode);

// The mode of the first profile with the index in the cascade's device data; -1 without device
// data, for index 0 and for an unreported index.
long long PdTrimUnitProfileModeOf(const PdConstrainedSetExParams& params, unsigned short index);

// The mode of the profile Dt (DtTrimUnitProfileId or DtTrimUnitCoverProfileId) selects; -1 as above.
template <class Dt>
long long PdSelectedTrimProfileMode(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdTrimUnitProfileModeOf(params, record.Member<Dt>().Val());
}

// Device data is present and the profile Dt selects has the mode.
template <class Dt>
bool PdIsSelectedTrimProfileMode(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                 PdTrimmingMode_e mode)
{
    return PdSelectedTrimProfileMode<Dt>(record, params) == mode;
}

// A touchable Dt whose profile has one of `modes` gives the profile up (0); one test, one change.
template <class Dt>
void PdDropTrimProfileInModes(PdCoreData& record, PdConstrainedSetExParams& params, PdChoiceMask_t modes)
{
    if (params.IsTouchable<Dt>(record) && PdIsInMask(modes, PdSelectedTrimProfileMode<Dt>(record, params)))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(0), params);
}

template <class Dt>
void PdDropTrimProfileOfMode(PdCoreData& record, PdConstrainedSetExParams& params, PdTrimmingMode_e mode)
{
    PdDropTrimProfileInModes<Dt>(record, params, PdChoiceMask({mode}));
}
