#include "core/engine/constrained_set_wrappers.h"

#include "core/definitions/feature_definitions.h"

void ConstrainedSetExWrapper(PdCoreData& record, const DtTargetSettings& member, unsigned long choiceIndex,
                             PdConstrainedSetExParams& params)
{
    const PdEnumFeature& definition = DtTargetSettings::GetFeatureData();
    if (choiceIndex >= definition.optionCount || choiceIndex >= PdEnumFeature::sc_maxOptions)
        return;
    const char* code = definition.options[choiceIndex].languages.GetFirstAvailablePdlCode();
    ConstrainedSetExWrapper<DtTargetSettings>(record, member, code, params);
}
