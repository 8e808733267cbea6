#pragma once
// Setting a paper-profile group of the record from one profile, and what the automatic adaption of
// the profile selections to the trays is made of. A unit that calls PdAppModel::SetPaperProfile or
// PdSetPaperProfile includes this header.

#include <cstddef>
#include <list>
#include <utility>

#include "app_model/device_data/device_lists.h"
#include "app_model/set/set_operation.h"
#include "core/definitions/feature_families.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/ranges/tray_list_bytes.h"
#include "util/base/unit_scaling.h"

// Lists of features grow by one reference.
std::list<PdDataTraitReference>& operator+=(std::list<PdDataTraitReference>& list, const PdDataTraitReference& trait);
std::list<PdDataTraitReference> operator+(std::list<PdDataTraitReference> list, const PdDataTraitReference& trait);

// The six profile selections of a job with their type and favourite-or-special features, and the
// tray feature whose tray's profile the selection follows.
template <class IndexT, class TypeT, class FavoriteSpecialT, class TrayT>
struct PdPaperProfileSelection {
    using Index = IndexT;
    using Type = TypeT;
    using FavoriteSpecial = FavoriteSpecialT;
    using Tray = TrayT;
};

#define PD_PAPER_PROFILE_SELECTION(Prefix, TrayFeature)                                                    \
    PdPaperProfileSelection<Dt##Prefix##PaperProfileIndex, Dt##Prefix##PaperProfileType,                   \
                            Dt##Prefix##PaperProfileFavoriteSpecial, TrayFeature>
// In the order a device refresh applies them again.
using PdPaperProfileSelections_t =
    PdFamily<PD_PAPER_PROFILE_SELECTION(Main, DtInputSlot), PD_PAPER_PROFILE_SELECTION(PerfectBind, DtPerfectBindTray),
             PD_PAPER_PROFILE_SELECTION(PIFrontCover, DtPIFrontCoverTray),
             PD_PAPER_PROFILE_SELECTION(FrontCover, DtFrontCoverTray),
             PD_PAPER_PROFILE_SELECTION(BackCover, DtBackCoverTray),
             PD_PAPER_PROFILE_SELECTION(PIBackCover, DtPIBackCoverTray)>;
// In the order the adaption binds them.
using PdPaperProfileAdaptionOrder_t =
    PdFamily<PD_PAPER_PROFILE_SELECTION(Main, DtInputSlot), PD_PAPER_PROFILE_SELECTION(FrontCover, DtFrontCoverTray),
             PD_PAPER_PROFILE_SELECTION(BackCover, DtBackCoverTray),
             PD_PAPER_PROFILE_SELECTION(PIFrontCover, DtPIFrontCoverTray),
             PD_PAPER_PROFILE_SELECTION(PIBackCover, DtPIBackCoverTray),
             PD_PAPER_PROFILE_SELECTION(PerfectBind, DtPerfectBindTray)>;
#undef PD_PAPER_PROFILE_SELECTION

template <class Visitor>
void PdForEachPaperProfileSelection(Visitor&& visitor)
{
    PdForEachMember(PdPaperProfileSelections_t{}, visitor);
}

// Encodes a page-specific list into the record's zero-filled byte form; false when it does not fit
// whole.
bool PdEncodePageSpecificTrays(const PdTrayRanges_t& list, unsigned char (&bytes)[DtPageSpecificTrays::sc_count]);

namespace pd_profile_detail {

template <class Dt, class V>
PdSlotValue_t<Dt> SlotValue(V value)
{
    return static_cast<PdSlotValue_t<Dt>>(value);
}

// micrometres to the feature's unit.
template <class Dt>
PdSlotValue_t<Dt> Length(std::uint32_t micrometres)
{
    return static_cast<PdSlotValue_t<Dt>>(TlConvertFactor(static_cast<unsigned int>(micrometres), 1000u,
                                                          Dt::GetFeatureData().unitValue));
}

}  // namespace pd_profile_detail

template <class Index>
void PdSetPaperProfile(PdSetOperation& set, const PdPaperProfileData* profile, unsigned char type,
                       std::uint16_t favoriteSpecial, PdSetFlags::AutoUndoFlag_e flag)
{
    using namespace pd_profile_detail;
    using MV = typename PaperProfileMultivals<Index>::MultiVals_t;
    // A copy: the Set's listeners may replace the list the profile is in.
    const PdPaperProfileData p = profile != nullptr ? *profile : GetPaperProfileUnsetData();
    const MV values(SlotValue<typename MV::template Trait_t<0>>(p.number),
                    SlotValue<typename MV::template Trait_t<1>>(p.feedDirection),
                    SlotValue<typename MV::template Trait_t<2>>(p.media.mediaType),
                    SlotValue<typename MV::template Trait_t<3>>(p.media.mediaWeight),
                    SlotValue<typename MV::template Trait_t<4>>(p.media.mediaColor),
                    p.media.customColorName,
                    SlotValue<typename MV::template Trait_t<6>>(p.media.prepunched),
                    Length<typename MV::template Trait_t<7>>(p.width),
                    Length<typename MV::template Trait_t<8>>(p.height),
                    SlotValue<typename MV::template Trait_t<9>>(p.pageSize),
                    SlotValue<typename MV::template Trait_t<10>>(type),
                    SlotValue<typename MV::template Trait_t<11>>(favoriteSpecial), nullptr);
    set.Set(flag, values);
}
