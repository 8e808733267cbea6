#include "core/record/core_data.h"

PdCoreData::PdCoreData()
{
    ClearImage();
}

PdCoreData::PdCoreData(const PdCoreData& other) : PdFixedRecord(other)
{
    CopyImage(other);
}

PdCoreData& PdCoreData::operator=(const PdCoreData& other)
{
    CopyImage(other);
    return *this;
}
