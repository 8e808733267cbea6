/*
 * Accepts a page-setup image only when its length and its selecting values are in range, and
 * refuses it otherwise without altering any value.
 */
#include "core/paper/platform_data_check.h"

#include "core/definitions/page_size_table.h"

#include <cstring>

bool PdTakePlatformDataImage(const void* image, std::size_t size, PdPlatformData& data)
{
    if (image == nullptr || size != sizeof(PdPlatformData))
        return false;
    // The checks run on a local copy, so a refusal leaves the caller's data untouched.
    PdPlatformData taken;
    std::memcpy(static_cast<void*>(&taken), image, sizeof(PdPlatformData));
    if (taken.m_pageSize.Val() > static_cast<unsigned char>(sc_customPageSize)
        || taken.m_orientation.Val() > PdPlatformData::sc_keepOrientation
        || taken.m_inputSlot.Val() > PdPlatformData::sc_keepInputSlot
        || taken.m_pageSizeName.Val()[DtPageSizeName::sc_count - 1] != '\0')
        return false;
    // Byte for byte: the traits' own copy stops at a text's end.
    std::memcpy(static_cast<void*>(&data), static_cast<const void*>(&taken), sizeof(PdPlatformData));
    // Reached only after every check has passed and data has been replaced.
    return true;
}
