#include "core/record/core_data.h"

#include <cstring>

PdCoreData::PdCoreData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(PdCoreData));
}

PdCoreData::PdCoreData(const PdCoreData& other)
{
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(PdCoreData));
}

PdCoreData& PdCoreData::operator=(const PdCoreData& other)
{
    if (this != &other)
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(PdCoreData));
    return *this;
}
