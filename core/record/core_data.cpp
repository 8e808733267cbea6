#include "core/record/core_data.h"

// Both constructors write the whole image, so the members start without clearing their own bytes:
// one clear or one copy of the image instead of one per member.
#define PD_FEATURE(Name, Kind, N) , m_##Name(sc_pdUninitialized)

PdCoreData::PdCoreData() : m_version(sc_pdUninitialized)
#include "core/record/features.def"
{
    ClearImage();
}

PdCoreData::PdCoreData(const PdCoreData& other) : PdFixedRecord(other), m_version(sc_pdUninitialized)
#include "core/record/features.def"
{
    CopyImage(other);
}

#undef PD_FEATURE

PdCoreData& PdCoreData::operator=(const PdCoreData& other)
{
    CopyImage(other);
    return *this;
}
