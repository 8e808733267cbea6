#include "core/engine/constrained_set_params.h"

#include "core/paper/paper_profile_helpers.h"

PdConstrainedSetExParams::PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed,
                                                   const PdInstallableOptions* options, PdCoreData& record)
    : m_coreData(&record),
      m_changed(&changed),
      m_snapshot(std::make_unique<PdCoreData>(record)),
      m_installableOptions(options)
{
}

PdConstrainedSetExParams::PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed) : m_changed(&changed) {}

template <>
bool PdConstrainedSetExParams::IsTouchable<DtFeedDir>(const PdCoreData& record) const
{
    if (HasMainPaperProfile(record) && !PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record))
        return false;
    return !PdIsTraitInTraits(m_touched, record.Member<DtFeedDir>());
}

