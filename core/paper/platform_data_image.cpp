/*
 * Brings a page-setup image into range by replacing bad values one at a time, where a good value
 * is kept even if its neighbour is not. The taking function refuses only a null image or a wrong
 * length; anything else is copied, repaired and handed over.
 */
#include "core/paper/platform_data_image.h"

#include <cstring>

#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/record/definition_records.h"

namespace {

// A custom size of 0 says the paper is no custom one; any other value stays within the feature's
// bounds.
template <class Dt>
bool RepairCustomSize(Dt& member)
{
    const auto& definition = Dt::GetFeatureData();
    const auto value = member.Val();
    // Zero is tested apart from the bounds, as it is valid even when it lies below the minimum.
    if (value == 0 || (definition.minimum <= value && value <= definition.maximum))
        return true;
    member.SetVal(0);
    return false;
}

}  // namespace

// Returns true when nothing had to be changed. Each check stands alone, so one call can replace
// several values.
bool PdRepairPlatformData(PdPlatformData& data)
{
    bool unchanged = true;
    // Looks only at the field's last byte; when that isn't zero the whole name is dropped, not
    // shortened.
    if (data.m_pageSizeName.Val()[sizeof(data.m_pageSizeName) - 1] != '\0') {
        data.m_pageSizeName.SetVal("");
        unchanged = false;
    }
    if (data.m_pageSize.Val() > sc_customPageSize) {
        data.m_pageSize.Set(PdGetDefaultPageSize());
        unchanged = false;
    }
    // The &= always runs the call on its right. Written with &&, an earlier repair would skip
    // these and leave a bad length in place.
    unchanged &= RepairCustomSize(data.m_customPageSizeHeight);
    unchanged &= RepairCustomSize(data.m_customPageSizeWidth);
    // An orientation of 3 or more becomes 2, which leaves the settings record's own value alone;
    // the input slot is treated likewise.
    if (data.m_orientation.Val() > PdPlatformData::sc_keepOrientation) {
        data.m_orientation.SetVal(PdPlatformData::sc_keepOrientation);
        unchanged = false;
    }
    if (data.m_inputSlot.Val() > PdPlatformData::sc_keepInputSlot) {
        data.m_inputSlot.SetVal(PdPlatformData::sc_keepInputSlot);
        unchanged = false;
    }
    const auto& copies = DtNumCopies::GetFeatureData();
    if (data.m_numCopies.Val() < copies.minimum || data.m_numCopies.Val() > copies.maximum) {
        data.m_numCopies.SetVal(copies.defaultValue);
        unchanged = false;
    }
    return unchanged;
}

bool PdTakePlatformDataImage(const void* image, std::size_t size, PdPlatformData& data)
{
    if (image == nullptr || size != sizeof(PdPlatformData))
        return false;
    PdPlatformData taken;
    std::memcpy(static_cast<void*>(&taken), image, sizeof(PdPlatformData));
    // The result is ignored on purpose of the contract: a repaired image is taken just like one
    // that needed no repair.
    PdRepairPlatformData(taken);
    data = taken;
    return true;
}
