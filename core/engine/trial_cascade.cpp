#include "core/engine/trial_cascade.h"

#include "core/record/feature_list.h"

void TranscodeCoreDataTraits(const PdCoreData& source, const std::list<PdDataTraitReference>& sourceList,
                             PdCoreData& target, std::list<PdDataTraitReference>& targetList)
{
    if (sourceList.empty())
        return;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if (PdIsTraitInTraits(sourceList, source.Member<Dt>()))
            targetList.push_back(PdDataTraitReference(target.Member<Dt>()));
    });
}

PdConstrainedSetExParams PdConstrainedSetExParams::ChangeRelativeCoreData(
    PdCoreData& copy, std::list<PdDataTraitReference>& changed) const
{
    PdConstrainedSetExParams trial(changed);
    if (m_snapshot != nullptr)
        trial.m_snapshot = std::make_unique<PdCoreData>(*m_snapshot);
    trial.m_installableOptions = m_installableOptions;
    trial.m_printerData = m_printerData;
    trial.m_coreData = &copy;
    if (m_coreData != nullptr)
        TranscodeCoreDataTraits(*m_coreData, m_touched, copy, trial.m_touched);
    return trial;
}
