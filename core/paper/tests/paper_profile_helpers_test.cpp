#include "core/paper/paper_profile_helpers.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "tests/support/paper_profiles.h"

#include <gtest/gtest.h>

TEST(PaperProfileHelpers, MainProfileWithoutPageSizeIsDisabled)
{
    PdCoreData record;
    EXPECT_TRUE(PdIsPaperProfileDisabled(record));  // index 0
    record.Member<DtMainPaperProfileIndex>().SetVal(5);
    record.Member<DtMainPaperProfileSize>().SetVal(26);
    EXPECT_TRUE(PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record));
    EXPECT_TRUE(PdIsPaperProfileDisabled(record));
    record.Member<DtMainPaperProfileWidth>().SetVal(210000);
    EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record));
    EXPECT_FALSE(PdIsPaperProfileDisabled(record));
    EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(static_cast<PaperProfileFeatures_e>(5), record));
}

TEST(PaperProfileHelpers, GroupsReadTheirOwnFeatures)
{
    PdCoreData record;
    record.Member<DtBackCoverPaperProfileIndex>().SetVal(2);
    record.Member<DtBackCoverPaperProfileSize>().SetVal(26);
    EXPECT_TRUE(PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_BackCover, record));
    EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_FrontCover, record));
    EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(0, sc_noPageSize, 0, 0));
    EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(1, PdPageSize_A4, 0, 0));
    EXPECT_FALSE(PdIsPageSizeInPaperProfileRequired());
    EXPECT_TRUE(PdIsPerfectBindPaperProfileDisabled(record));
    record.Member<DtPerfectBindPaperProfileIndex>().SetVal(1);
    EXPECT_FALSE(PdIsPerfectBindPaperProfileDisabled(record));
}

TEST(PaperProfileHelpers, PerfectBindingCoverLimits)
{
    const PdEnumFeature& perfectBind = gc_dfPerfectBindPaperProfileIndex;
    EXPECT_TRUE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, sc_noPageSize, 139000, 279000)));
    EXPECT_TRUE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, sc_noPageSize, 330200, 472000)));
    EXPECT_FALSE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, sc_noPageSize, 138900, 279000)));
    EXPECT_FALSE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, sc_noPageSize, 330300, 300000)));
    EXPECT_FALSE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, sc_noPageSize, 200000, 472100)));
    EXPECT_FALSE(IsPaperProfileAllowed(perfectBind, PaperProfile(1, PdPageSize_A3, 297000, 420000)));
    EXPECT_TRUE(IsPaperProfileAllowed(gc_dfMainPaperProfileIndex, PaperProfile(1, sc_noPageSize, 1, 1)));
    EXPECT_TRUE(IsPaperProfileAllowed(gc_dfMainPaperProfileIndex, PaperProfile(1, PdPageSize_A3, 0, 0)));
}

TEST(PaperProfileHelpers, VisibilityAndPerfectBindingList)
{
    PdPaperProfiles_t profiles;
    EXPECT_FALSE(PdHasAtLeastOneVisiblePaperProfile(profiles));
    EXPECT_TRUE(PdHidePaperProfileFromPerfectBindCustomSize(profiles));

    profiles.push_back(PaperProfile(1, sc_noPageSize, 200000, 300000, true));
    EXPECT_FALSE(PdHasAtLeastOneVisiblePaperProfile(profiles));
    EXPECT_TRUE(PdHidePaperProfileFromPerfectBindCustomSize(profiles));

    profiles.push_back(PaperProfile(2, sc_noPageSize, 200000, 300000));
    EXPECT_TRUE(PdHasAtLeastOneVisiblePaperProfile(profiles));
    EXPECT_FALSE(PdHidePaperProfileFromPerfectBindCustomSize(profiles));  // one is hidden

    profiles.front().hidden = false;
    EXPECT_TRUE(PdHidePaperProfileFromPerfectBindCustomSize(profiles));
    profiles.push_back(PaperProfile(3, PdPageSize_A4, 0, 0));
    EXPECT_FALSE(PdHidePaperProfileFromPerfectBindCustomSize(profiles));  // one does not fit
}

TEST(PaperProfileHelpers, TrayProfiles)
{
    PdCoreData record;
    PdPaperProfiles_t profiles;
    profiles.push_back(PaperProfile(7, sc_noPageSize, 1, 1));
    record.Member<DtPaperProfileIndexTray3>().SetVal(7);
    record.Member<DtPaperProfileIndexMBT>().SetVal(8);
    record.Member<DtPaperProfileIndexPBTray>().SetVal(7);

    const PdPaperProfileData* found = &profiles.front();
    EXPECT_FALSE(GetPaperProfileData(record, profiles, PdUniversalTray_Auto, &found));
    EXPECT_EQ(found, nullptr);
    found = &profiles.front();
    EXPECT_FALSE(GetPaperProfileData(record, profiles, PdUniversalTray_PBTray, &found));
    EXPECT_EQ(found, nullptr);

    EXPECT_TRUE(GetPaperProfileData(record, profiles, PdUniversalTray_Tray3, &found));
    EXPECT_EQ(found, &profiles.front());
    EXPECT_TRUE(GetPaperProfileData(record, profiles, PdUniversalTray_MBT, &found));
    EXPECT_EQ(found, nullptr);  // no profile 8
    EXPECT_TRUE(GetPaperProfileData(record, profiles, PdUniversalTray_Tray1, &found));
    EXPECT_EQ(found, nullptr);  // index 0
    EXPECT_TRUE(GetPaperProfileData(record, profiles, PdUniversalTray_PITray2, nullptr));
}

TEST(PaperProfileHelpers, UnsetProfile)
{
    const PdPaperProfileData unset = GetPaperProfileUnsetData();
    EXPECT_EQ(unset.number, 0);
    EXPECT_STREQ(unset.name, "");
    EXPECT_EQ(unset.pageSize, sc_noPageSize);
    EXPECT_EQ(unset.width, 0u);
    EXPECT_EQ(unset.height, 0u);
    EXPECT_EQ(unset.feedDirection, 3u);
    EXPECT_EQ(unset.media, PdMediaData());
    EXPECT_FALSE(unset.hidden);
    EXPECT_TRUE(unset.favorites.empty());
    EXPECT_TRUE(unset.specials.empty());
}
