#include "core/record/installable_options.h"

#include <cstring>

PdInstallableOptions::PdInstallableOptions()
{
    std::memset(static_cast<void*>(this), 0, sizeof(PdInstallableOptions));
}

PdInstallableOptions::PdInstallableOptions(const PdInstallableOptions& other)
{
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(PdInstallableOptions));
}

PdInstallableOptions& PdInstallableOptions::operator=(const PdInstallableOptions& other)
{
    if (this != &other)
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(PdInstallableOptions));
    return *this;
}
