/*
 * Checks which feed directions a final sheet allows, depending on where its size came from. A size
 * from a paper profile allows just the direction stored with it, while other sources look up the
 * page size and ignore that direction. The results are bit masks.
 */
#include "core/allowances/feeding_direction.h"

#include <gtest/gtest.h>

TEST(FeedingDirection, PaperProfileSizesFollowTheirOwnDirection)
{
    PdFinalPageSize size;
    for (PdFinalPageSize::Source_e source :
         {PdFinalPageSize::Source_MainPaperProfile, PdFinalPageSize::Source_PerPageSettingByPaperProfile}) {
        size.source = source;
        size.feedDirection = PdFeedDir_ShortEdge;
        EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_ShortEdge));
        size.feedDirection = PdFeedDir_LongEdge;
        EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_LongEdge));
        // A direction that is neither edge allows nothing at all; it does not fall back to every
        // direction.
        size.feedDirection = static_cast<PdFeedDir_e>(3);
        EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_None));
    }
}

TEST(FeedingDirection, UnlistedAndCustomSizesAllowEveryDirection)
{
    PdFinalPageSize size;
    size.source = PdFinalPageSize::Source_PageSize;
    // Would limit a profile size to the short edge, but has no effect for this source.
    size.feedDirection = PdFeedDir_ShortEdge;
    size.pageSize = PdPageSize_A4;
    EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_All));
    size.pageSize = sc_noPageSize;
    EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_All));
}

TEST(FeedingDirection, TheFeedDirectionTableRestrictsStandardSizes)
{
    PdFinalPageSize size;
    size.source = PdFinalPageSize::Source_PageSize;
    struct Case {
        PdPageSize_e pageSize;
        unsigned int allowed;
    };
    // Masks: 1 | 2 is 3, 1 | 4 is 5, and 7 is the full set given to sizes without a table row and
    // to custom sizes.
    const Case cases[] = {{PdPageSize_A3, 1 | 2},      {PdPageSize_Postcard, 1 | 2}, {PdPageSize_9x11, 1 | 4},
                          {PdPageSize_OVA4Tab1, 1 | 4}, {PdPageSize_A4, 7},          {sc_noPageSize, 7}};
    for (const Case& c : cases) {
        size.pageSize = c.pageSize;
        EXPECT_EQ(PdGetAllowedFeedingDirection(size).Get(), c.allowed) << c.pageSize;
    }
    // A per-page setting goes through the same table, so A3 again gives 1 | 2 = 3.
    size.source = PdFinalPageSize::Source_PerPageSetting;
    size.pageSize = PdPageSize_A3;
    EXPECT_EQ(PdGetAllowedFeedingDirection(size).Get(), 3u);
}
