/*
 * Checks which feeding directions a final page size allows. The source of the size decides: sizes
 * from a paper profile are held to their own direction, while the page size source tested here
 * allows all of them.
 */
#include "core/rules/feeding_direction.h"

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
        // A value that is neither short nor long edge allows no direction, rather than falling
        // back to all.
        size.feedDirection = static_cast<PdFeedDir_e>(3);
        EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_None));
    }
}

TEST(FeedingDirection, OtherSizesAllowEveryDirectionUntilTheTableSaysOtherwise)
{
    PdFinalPageSize size;
    size.source = PdFinalPageSize::Source_PageSize;
    // Set to show that the direction is ignored for this source.
    size.feedDirection = PdFeedDir_ShortEdge;
    size.pageSize = PdPageSize_A4;
    EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_All));
    size.pageSize = sc_noPageSize;
    EXPECT_EQ(PdGetAllowedFeedingDirection(size), PdAllowedFeedDirs_t(PdAllowedFeedDir_All));
}
