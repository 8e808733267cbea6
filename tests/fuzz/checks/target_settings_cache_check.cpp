// The target-settings cache ("LastTargetSettings", version 204) as the model reads it.
#include "tests/fuzz/checks/device_cache_check.h"

void CheckTargetSettingsCache(const std::uint8_t* data, std::size_t size)
{
    PdFuzzCheckCache<std::list<PdTargetSettings>>(data, size, 204, [](const PdTargetSettings& settings) {
        return PdFuzzIsTerminated(settings.name) && std::strlen(settings.name) <= 200;
    });
}
