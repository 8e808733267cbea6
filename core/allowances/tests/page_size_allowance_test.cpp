/*
 * Exercises PdIsPageSizeAllowed, which judges a final page against a constraint table picked by
 * number, and the bounds check IsSizeWithinBounds. Tests build a page with Page or Custom, turn a
 * plain number into a table id with Id, and pass either null options or a filled
 * PdInstallableOptions. An entry in a table normally refuses what it matches, so an empty table
 * refuses nothing. Rules that belong to the page itself, such as feed direction and binding side,
 * are tested with tables that have no entry for that size.
 */
#include "core/allowances/page_size_allowance.h"

#include "core/allowances/paper_size_constraint.h"

#include <gtest/gtest.h>

namespace {

PdPaperSizeConstraint_e Id(int id)
{
    return static_cast<PdPaperSizeConstraint_e>(id);
}

// Portrait is set here because the binding side test depends on it. Binding fields keep their
// defaults, so a test that needs them sets them afterwards.
PdFinalPageSize Page(PdPageSize_e size, PdFeedDir_e feed)
{
    PdFinalPageSize page;
    page.pageSize = size;
    page.feedDirection = feed;
    page.orientation = PdOrientation_Port;
    page.source = PdFinalPageSize::Source_PageSize;
    return page;
}

// sc_noPageSize marks the page as custom, so width and height decide. Both are in micrometres:
// 210000 by 297000 is an A4 sheet.
PdFinalPageSize Custom(unsigned int width, unsigned int height, PdFeedDir_e feed)
{
    PdFinalPageSize page = Page(sc_noPageSize, feed);
    page.width = width;
    page.height = height;
    return page;
}

}  // namespace

TEST(PageSizeAllowance, AnA3FedLongEdgeFailsEveryTableAndFedShortEdgePassesWhereUnlisted)
{
    // Id 73 has no entries at all, so the refusal there must come from the feed rule for A3 and
    // not from a table.
    for (int id = 0; id <= 73; ++id)
        EXPECT_FALSE(PdIsPageSizeAllowed(Page(PdPageSize_A3, PdFeedDir_LongEdge), Id(id), nullptr)) << id;
    EXPECT_TRUE(PdIsPageSizeAllowed(Page(PdPageSize_A3, PdFeedDir_ShortEdge), Id(1), nullptr));
}

TEST(PageSizeAllowance, EntriesRefuseTheirDirectionOnly)
{
    struct Case {
        PdPageSize_e size;
        PdFeedDir_e feed;
        int id;
        bool allowed;
    };
    // In table 26, B5 fails short edge first but passes long edge first and with automatic feed,
    // so an entry with a direction matches that direction alone. A5 fails there even with
    // automatic feed.
    const Case cases[] = {
        {PdPageSize_B5, PdFeedDir_ShortEdge, 26, false},  {PdPageSize_B5, PdFeedDir_LongEdge, 26, true},
        {PdPageSize_B5, PdFeedDir_Auto, 26, true},        {PdPageSize_A4, PdFeedDir_LongEdge, 26, true},
        {PdPageSize_A5, PdFeedDir_Auto, 26, false},       {PdPageSize_A4, PdFeedDir_Auto, 0, false},
        {PdPageSize_A4, PdFeedDir_LongEdge, 11, false},   {PdPageSize_A4, PdFeedDir_ShortEdge, 11, true},
        // 9x11 is never fed short edge first.
        {PdPageSize_9x11, PdFeedDir_LongEdge, 70, true},  {PdPageSize_9x11, PdFeedDir_ShortEdge, 1, false},
        {PdPageSize_A4, PdFeedDir_Auto, 73, true},        {PdPageSize_Postcard, PdFeedDir_ShortEdge, 26, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdIsPageSizeAllowed(Page(c.size, c.feed), Id(c.id), nullptr), c.allowed)
            << c.size << " " << c.feed << " " << c.id;
}

TEST(PageSizeAllowance, OptionDependentTablesAllowEverythingWithoutOptions)
{
    // These tables are empty when the options are null, so nothing is left to refuse a page,
    // whether standard or custom.
    for (int id : {13, 28, 41})
        for (PdPageSize_e size : {PdPageSize_A5, PdPageSize_Postcard, PdPageSize_Letter})
            EXPECT_TRUE(PdIsPageSizeAllowed(Page(size, PdFeedDir_Auto), Id(id), nullptr)) << id << " " << size;
    EXPECT_TRUE(PdIsPageSizeAllowed(Custom(200000, 300000, PdFeedDir_Auto), Id(28), nullptr));
}

TEST(PageSizeAllowance, CustomSizesFollowTheCustomEntry)
{
    // Table 0 refuses A4 with automatic feed, yet this custom page of 200 mm by 300 mm passes.
    EXPECT_TRUE(PdIsPageSizeAllowed(Custom(200000, 300000, PdFeedDir_Auto), Id(0), nullptr));

    PdInstallableOptions options;
    // Table 17 is empty without options. The saddle unit gives it entries, and without this line
    // the custom pages below would pass.
    options.Member<DtSaddleUnit>().SetVal(1);
    for (unsigned int width : {100000u, 210000u, 297000u})
        EXPECT_FALSE(PdIsPageSizeAllowed(Custom(width, 297000, PdFeedDir_Auto), Id(17), &options)) << width;

    struct Case {
        unsigned int width;
        unsigned int height;
        PdFeedDir_e feed;
        bool allowed;
    };
    // The custom entry of table 7 works the other way round: only sizes inside 100000 to 107000 by
    // 139700 to 154000 pass. With automatic feed 148000 by 105000 passes because it fits once
    // turned; short edge first it is not turned, and 148000 exceeds 107000. The last two rows sit
    // on the upper limit and one micrometre above it.
    const Case postcard[] = {
        {105000, 148000, PdFeedDir_Auto, true},   {148000, 105000, PdFeedDir_Auto, true},
        {148000, 105000, PdFeedDir_LongEdge, true}, {148000, 105000, PdFeedDir_ShortEdge, false},
        {110000, 150000, PdFeedDir_Auto, false},  {0, 148000, PdFeedDir_Auto, false},
        {100000, 139700, PdFeedDir_Auto, true},   {107000, 154000, PdFeedDir_Auto, true},
        {107001, 154000, PdFeedDir_Auto, false},
    };
    for (const Case& c : postcard)
        EXPECT_EQ(PdIsPageSizeAllowed(Custom(c.width, c.height, c.feed), Id(7), nullptr), c.allowed)
            << c.width << "x" << c.height << " " << c.feed;
}

TEST(PageSizeAllowance, PostcardFullBleedAdmitsOnlyA6AndPostcardOfTheStandardSizes)
{
    // The range covers the enumerators from A3 to OVLetterTab; a size added after the last one
    // needs a new upper end here.
    for (int size = PdPageSize_A3; size <= PdPageSize_OVLetterTab; ++size) {
        const bool postcard = size == PdPageSize_A6 || size == PdPageSize_Postcard;
        EXPECT_EQ(PdIsPageSizeAllowed(Page(static_cast<PdPageSize_e>(size), PdFeedDir_Auto), Id(7), nullptr),
                  postcard)
            << size;
    }
}

TEST(PageSizeAllowance, ARelevantBindingSideFixesTheFeedOnceTheOrientationIsKnown)
{
    // A3 restricts its feed directions, so the binding side is tested.
    PdFinalPageSize page = Page(PdPageSize_A3, PdFeedDir_ShortEdge);
    // One page is reused and each step changes a single field, so the order matters. Fed short
    // edge first, a portrait A3 fails with left binding and passes with top binding; turning it to
    // landscape reverses the result for top binding.
    page.bindingSideRelevant = true;
    page.binding = PdBinding_Left;
    EXPECT_FALSE(PdIsPageSizeAllowed(page, Id(73), nullptr));
    page.binding = PdBinding_Top;
    EXPECT_TRUE(PdIsPageSizeAllowed(page, Id(73), nullptr));
    page.orientation = PdOrientation_Land;
    EXPECT_FALSE(PdIsPageSizeAllowed(page, Id(73), nullptr));
    // Binding and feed are the same as in the refused landscape case, so only the orientation
    // value can make this pass.
    page.orientation = static_cast<PdOrientation_e>(2);
    EXPECT_TRUE(PdIsPageSizeAllowed(page, Id(73), nullptr));

    // A size that allows every direction is exempt.
    PdFinalPageSize a4 = Page(PdPageSize_A4, PdFeedDir_ShortEdge);
    // Same orientation, feed and binding as the A3 page refused above.
    a4.bindingSideRelevant = true;
    a4.binding = PdBinding_Left;
    EXPECT_TRUE(PdIsPageSizeAllowed(a4, Id(73), nullptr));
}

TEST(PageSizeAllowance, APaperProfileFedAutomaticallyFailsOnAnyEntry)
{
    PdFinalPageSize page = Page(PdPageSize_B5, PdFeedDir_Auto);
    // With Source_PageSize this same B5 page passes table 26 under automatic feed. From a paper
    // profile, the short edge entry is enough to refuse it, while table 1 lets it through.
    page.source = PdFinalPageSize::Source_MainPaperProfile;
    EXPECT_FALSE(PdIsPageSizeAllowed(page, Id(26), nullptr));
    EXPECT_TRUE(PdIsPageSizeAllowed(page, Id(1), nullptr));
    page.feedDirection = PdFeedDir_LongEdge;
    EXPECT_TRUE(PdIsPageSizeAllowed(page, Id(26), nullptr));
}

TEST(PageSizeAllowance, BoundsAreInclusiveAndTurnForLongEdgeFeed)
{
    EXPECT_TRUE(IsSizeWithinBounds(10, 20, 30, 40, 10, 40, PdFeedDir_ShortEdge));
    EXPECT_FALSE(IsSizeWithinBounds(10, 20, 30, 40, 40, 10, PdFeedDir_ShortEdge));
    EXPECT_TRUE(IsSizeWithinBounds(10, 20, 30, 40, 40, 10, PdFeedDir_LongEdge));
    EXPECT_FALSE(IsSizeWithinBounds(10, 20, 30, 40, 10, 40, PdFeedDir_LongEdge));
    // Automatic feed tries both ways round: 40 by 10 fails as it stands but fits once turned.
    EXPECT_TRUE(IsSizeWithinBounds(10, 20, 30, 40, 40, 10, PdFeedDir_Auto));
    // A height of 0 is refused although 0 is also given as a limit.
    EXPECT_FALSE(IsSizeWithinBounds(0, 0, 30, 40, 10, 0, PdFeedDir_Auto));
}
