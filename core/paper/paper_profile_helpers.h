#pragma once
// Whether a paper profile is usable (chosen, carrying a page size, visible, fitting the perfect
// binder), where a tray's profile is found, and the profile that stands for none.

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/paper/paper_profile_data.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"

// A paper-profile feature group of the record, by its name prefix.
enum PaperProfileFeatures_e : int {
    PaperProfileFeatures_Main = 0,
    PaperProfileFeatures_FrontCover = 1,
    PaperProfileFeatures_BackCover = 2,
    PaperProfileFeatures_PIFrontCover = 3,
    PaperProfileFeatures_PIBackCover = 4,
};

// A profile is chosen but carries no size: custom size with both lengths 0.
bool PdIsPaperProfileWithoutPageSize(unsigned short index, PdPageSize_e size, unsigned int width,
                                     unsigned int height);
// The same on the group's index, size, width and height; false for a value naming no group.
bool PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_e group, const PdCoreData& record);
// No main profile, or one without page size.
// A main paper profile is selected.
bool HasMainPaperProfile(const PdCoreData& record);
bool PdIsPaperProfileDisabled(const PdCoreData& record);
bool PdIsPageSizeInPaperProfileRequired();
bool PdIsPerfectBindPaperProfileDisabled(const PdCoreData& record);
bool PdHasAtLeastOneVisiblePaperProfile(const PdPaperProfiles_t& profiles);
// Only the perfect-binding cover restricts profiles: custom sizes within the cover limits.
bool IsPaperProfileAllowed(const PdEnumFeature& feature, const PdPaperProfileData& profile);
// True when no profile is visible or every profile is visible and fits the perfect binder.
bool PdHidePaperProfileFromPerfectBindCustomSize(const PdPaperProfiles_t& profiles);
// False for a tray without a paper-profile feature; otherwise true with the profile of the tray's
// index (null for index 0 or an index no profile has). The out pointer may be null.
bool GetPaperProfileData(const PdCoreData& record, const PdPaperProfiles_t& profiles, PdUniversalTray_e tray,
                         const PdPaperProfileData** profile);
// The profile that stands for none: every value its none or any value, not hidden.
PdPaperProfileData GetPaperProfileUnsetData();
