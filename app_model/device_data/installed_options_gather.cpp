#include "app_model/device_data/installed_options_gather.h"

#include <type_traits>

#include "app_model/device_data/device_communication.h"
#include "app_model/set/set_operation.h"
#include "core/record/feature_list.h"

namespace Communication {

bool GetInstallableOptions(const PdHostData& host, bool plixMode, PdSetOperation& set)
{
    const PdInstallableOptions before = set.Options();
    PdInstallableOptions read = before;
    if (!GetInstallableOptions(host, read, true, plixMode))
        return false;
    set.Options() = read;
    // Compared by the stored byte: an option without a definition of its choices is no exception.
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (!std::is_same<Dt, DtInstallableOptionsConfigured>::value) {
            const unsigned char value = read.Member<Dt>().Val();
            if (value != before.Member<Dt>().Val())
                set.SetFeature<Dt>(value, PdSetFlags::AutoUndoApplyToHistory);
        }
    });
    return true;
}

}  // namespace Communication
