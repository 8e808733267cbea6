/*
 * Decides whether paper profiles chosen in a settings record are usable and finds the profile a
 * tray refers to. The record holds just a profile index per group or tray, along with a size for
 * each group, while the profile's details come from the list passed in. Templates over the
 * record's feature types let one body serve several groups and trays. The perfect-binding cover
 * has rules of its own, applied through IsPaperProfileAllowed.
 */
#include "core/paper/paper_profile_helpers.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/page_size_table.h"
#include "core/record/feature_traits.h"

namespace {

constexpr unsigned int sc_micrometres = 1000;

// Reads the four values of one group from the record and hands them to the plain overload, so the
// rule itself stands in one place.
template <class Index, class Size, class Width, class Height>
bool IsGroupWithoutPageSize(const PdCoreData& record)
{
    return PdIsPaperProfileWithoutPageSize(record.Member<Index>().Val(),
                                           static_cast<PdPageSize_e>(record.Member<Size>().Val()),
                                           record.Member<Width>().Val(), record.Member<Height>().Val());
}

// Instantiated only for trays that have a paper-profile feature, which is why it returns true even
// when no profile is found.
template <class Index>
bool FindTrayProfile(const PdCoreData& record, const PdPaperProfiles_t& profiles, const PdPaperProfileData** profile)
{
    // Index 0 means no profile and is never searched for, so a list entry numbered 0 can't be
    // taken for the tray's profile.
    const unsigned int index = record.Member<Index>().Val();
    if (profile != nullptr)
        *profile = index != 0 ? profiles.find(static_cast<std::uint16_t>(index)) : nullptr;
    return true;
}

bool IsVisibleAndAllowed(const PdPaperProfileData& profile)
{
    return !profile.hidden && IsPaperProfileAllowed(DtPerfectBindPaperProfileIndex::GetFeatureData(), profile);
}

}  // namespace

bool PdIsPaperProfileWithoutPageSize(unsigned short index, PdPageSize_e size, unsigned int width,
                                     unsigned int height)
{
    // All four conditions are needed: index 0 with zero lengths is no profile at all, and a single
    // non-zero length already counts as a size.
    return index != 0 && size == sc_noPageSize && width == 0 && height == 0;
}

// Builds the four feature type names from the prefix and expects a variable called record where it
// is used.
#define PD_GROUP_WITHOUT_PAGE_SIZE(Prefix)                                                                  \
    IsGroupWithoutPageSize<Dt##Prefix##PaperProfileIndex, Dt##Prefix##PaperProfileSize,                      \
                           Dt##Prefix##PaperProfileWidth, Dt##Prefix##PaperProfileHeight>(record)

bool PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_e group, const PdCoreData& record)
{
    switch (group) {
    case PaperProfileFeatures_Main: return PD_GROUP_WITHOUT_PAGE_SIZE(Main);
    case PaperProfileFeatures_FrontCover: return PD_GROUP_WITHOUT_PAGE_SIZE(FrontCover);
    case PaperProfileFeatures_BackCover: return PD_GROUP_WITHOUT_PAGE_SIZE(BackCover);
    case PaperProfileFeatures_PIFrontCover: return PD_GROUP_WITHOUT_PAGE_SIZE(PIFrontCover);
    case PaperProfileFeatures_PIBackCover: return PD_GROUP_WITHOUT_PAGE_SIZE(PIBackCover);
    default: return false;
    }
}

#undef PD_GROUP_WITHOUT_PAGE_SIZE

bool PdIsPaperProfileDisabled(const PdCoreData& record)
{
    return record.Member<DtMainPaperProfileIndex>().Val() == 0 ||
           PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record);
}

bool PdIsPageSizeInPaperProfileRequired()
{
    return false;
}

// Only the index is looked at here; unlike the main profile, a chosen one without page size
// doesn't count as disabled.
bool PdIsPerfectBindPaperProfileDisabled(const PdCoreData& record)
{
    return record.Member<DtPerfectBindPaperProfileIndex>().Val() == 0;
}

bool PdHasAtLeastOneVisiblePaperProfile(const PdPaperProfiles_t& profiles)
{
    for (const PdPaperProfileData& profile : profiles)
        if (!profile.hidden)
            return true;
    return false;
}

bool IsPaperProfileAllowed(const PdEnumFeature& feature, const PdPaperProfileData& profile)
{
    // Features are told apart by address, not by content, so callers must pass the reference that
    // GetFeatureData returns and not a copy.
    if (&feature != &DtPerfectBindPaperProfileIndex::GetFeatureData())
        return true;
    // The limits are fetched once, on the first call that gets here, and kept for the rest of the
    // run. They are in micrometres to match the profile's lengths.
    static const TlDimension s_minimum = PdGetMinimumCustomCoverSize(sc_micrometres);
    static const TlDimension s_maximum = PdGetMaximumCustomCoverSize(sc_micrometres);
    // Both limits are inclusive, and width is held against width and height against height: a
    // sheet that would fit only when turned is refused.
    return profile.pageSize == sc_noPageSize && profile.width >= s_minimum.width && profile.width <= s_maximum.width &&
           profile.height >= s_minimum.height && profile.height <= s_maximum.height;
}

bool PdHidePaperProfileFromPerfectBindCustomSize(const PdPaperProfiles_t& profiles)
{
    // An empty list ends here too, as it has no visible profile.
    if (!PdHasAtLeastOneVisiblePaperProfile(profiles))
        return true;
    for (const PdPaperProfileData& profile : profiles)
        if (!IsVisibleAndAllowed(profile))
            return false;
    return true;
}

bool GetPaperProfileData(const PdCoreData& record, const PdPaperProfiles_t& profiles, PdUniversalTray_e tray,
                         const PdPaperProfileData** profile)
{
    // Cleared before the visit, so a caller never reads a stale pointer when the tray has no
    // paper-profile feature.
    if (profile != nullptr)
        *profile = nullptr;
    bool found = false;
    // The visitor turns the run-time tray into a compile-time member whose PaperProfileIndex type
    // picks the record field. If it isn't called, found stays false.
    PdVisitMember(PdTrays_t{}, tray, [&](auto member) {
        found = FindTrayProfile<typename decltype(member)::PaperProfileIndex>(record, profiles, profile);
    });
    return found;
}

PdPaperProfileData GetPaperProfileUnsetData()
{
    PdPaperProfileData unset;
    // A new profile starts out hidden; the one standing for none must be shown, while its other
    // defaults already mean none or any.
    unset.hidden = false;
    return unset;
}

bool HasMainPaperProfile(const PdCoreData& record)
{
    return record.Member<DtMainPaperProfileIndex>().Val() != 0;
}
