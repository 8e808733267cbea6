#include "core/setters/colour_steps.h"

void PdReleaseColour(PdCoreData& record, PdConstrainedSetExParams& params, PdStepTest_t condition)
{
    if (condition(record, params) && params.IsTouchable<DtColorMode>(record) &&
        PdIs<DtColorMode>(record, params, PdColorMode_GrayScale))
        PdSetFeature<DtColorMode>(record, params, PdColorMode_Auto);
    PdForEachChannelMapping([&](auto mapping) {
        using Mapping = decltype(mapping);
        if (condition(record, params) && params.IsTouchable<Mapping>(record) && PdIs<Mapping>(record, params, 1))
            PdSetFeature<Mapping>(record, params, 0);
    });
}
