// What the automatic adaption of the paper-profile selections to the trays is made of: lists of
// features growing by a reference, and a page-specific entry given a profile of the lists.

#include "app_model/device_data/paper_profile_adaption.h"

#include <cstring>

#include "core/definitions/tray_table.h"

std::list<PdDataTraitReference>& operator+=(std::list<PdDataTraitReference>& list, const PdDataTraitReference& trait)
{
    list.push_back(trait);
    return list;
}

std::list<PdDataTraitReference> operator+(std::list<PdDataTraitReference> list, const PdDataTraitReference& trait)
{
    list += trait;
    return list;
}

void PdDeviceLists::SetPpsPaperProfile(PdRangeOf<PdTrayData>& entry, unsigned long number) const
{
    PdTrayData& data = entry.value;
    if (number != 0) {
        const PdPaperProfileData* const profile = FindPaperProfile(number);
        if (profile == nullptr)
            return;
        if (!PdIsPageSizeInPaperProfileRequired() && profile->IsPaperProfileWithoutPageSize() &&
            data.IsPageSizeByPaperProfile())
            data.SetPageSizeToSameAsBody(DeselectPaperProfile_Keep);
        data.SetToPaperProfile(profile);
        return;
    }
    if (data.IsPageSizeByPaperProfile())
        data.SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
    data.SetToPaperProfile(nullptr);
}
