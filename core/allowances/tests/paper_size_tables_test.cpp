/*
 * Pins down which constraint table GetPaperSizeConstraintsList returns for an id and a set of
 * installed options. A table is an array that ends at an entry whose targetPaperSize is 0;
 * Describe walks it into short strings and Size counts them. Tests change the options and then
 * fetch the table again, since the choice is made in the call. Some compare contents or counts,
 * others compare addresses to show that ids share one table. The last test covers the ordering of
 * single entries.
 */
#include "core/allowances/paper_size_constraint.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The cast also lets tests ask for numbers outside the known ids, such as 1000 and -1.
PdPaperSizeConstraint_e Id(int id)
{
    return static_cast<PdPaperSizeConstraint_e>(id);
}

// A table as "size/direction" items, "c" for the custom entry.
std::vector<std::string> Describe(const PdPaperSizeConstraint* entry)
{
    std::vector<std::string> items;
    // The walk relies on the closing zero entry and on a non-null pointer, so even an id without
    // entries must yield a table.
    for (; entry->targetPaperSize != 0; ++entry) {
        std::string item = entry->targetPaperSize == sc_customTargetPaperSize
                               ? std::string("c")
                               : std::to_string(static_cast<int>(entry->targetPaperSize));
        // Automatic feed adds no suffix: "4/L" is size 4 long edge first, while a plain "5"
        // carries no particular direction.
        if (entry->feedDir == PdFeedDir_LongEdge)
            item += "/L";
        else if (entry->feedDir == PdFeedDir_ShortEdge)
            item += "/S";
        items.push_back(item);
    }
    return items;
}

std::size_t Size(const PdPaperSizeConstraint* entry)
{
    return Describe(entry).size();
}

PdInstallableOptions Options()
{
    return PdInstallableOptions();
}

}  // namespace

TEST(PaperSizeTables, WithoutOptionsOnlyTheUnconditionalTablesHaveEntries)
{
    struct Case {
        int id;
        std::size_t entries;
    };
    // A count of 0 marks a table that depends on installed options. The closing entry is not
    // counted, so 25 for table 7 means 24 standard sizes and one custom entry.
    const Case cases[] = {{0, 26}, {1, 3},  {2, 24}, {4, 24}, {5, 23}, {7, 25}, {13, 0}, {17, 0},
                          {18, 0}, {19, 0}, {22, 16}, {25, 0}, {26, 9}, {27, 0}, {28, 0}, {31, 0},
                          {37, 24}, {38, 0}, {39, 23}, {41, 0}, {50, 0}, {53, 0}, {61, 0}, {63, 1},
                          {64, 18}, {65, 18}, {66, 0}, {69, 0}, {72, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Size(GetPaperSizeConstraintsList(nullptr, Id(c.id))), c.entries) << c.id;
}

TEST(PaperSizeTables, AnIdAboveTheLastHasNoEntries)
{
    // The result is dereferenced at once, so an unknown id has to give an empty table and not
    // null. The page size tests use 73 for exactly that.
    for (int id : {73, 1000, -1})
        EXPECT_EQ(GetPaperSizeConstraintsList(nullptr, Id(id))->targetPaperSize, 0) << id;
}

TEST(PaperSizeTables, ReferencesShareTheirTable)
{
    PdInstallableOptions options = Options();
    options.Member<DtSaddleStitcher>().SetVal(1);
    // EXPECT_EQ on these pointers compares addresses, so two separate arrays with equal contents
    // would fail.
    EXPECT_EQ(GetPaperSizeConstraintsList(&options, Id(19)), GetPaperSizeConstraintsList(&options, Id(18)));
    EXPECT_EQ(GetPaperSizeConstraintsList(&options, Id(25)), GetPaperSizeConstraintsList(&options, Id(18)));
    // Changing the stitcher value from 1 to 2 moves id 18 to the table that id 22 returns even
    // without options.
    options.Member<DtSaddleStitcher>().SetVal(2);
    EXPECT_EQ(GetPaperSizeConstraintsList(nullptr, Id(22)), GetPaperSizeConstraintsList(&options, Id(18)));
    EXPECT_EQ(GetPaperSizeConstraintsList(nullptr, Id(65)), GetPaperSizeConstraintsList(nullptr, Id(64)));
    EXPECT_EQ(GetPaperSizeConstraintsList(nullptr, Id(35)), GetPaperSizeConstraintsList(nullptr, Id(2)));
}

TEST(PaperSizeTables, VariantsFollowTheInstalledOptionsInOrder)
{
    PdInstallableOptions options = Options();
    // Punching two holes: multi-folder alone, punch unit alone, both.
    options.Member<DtMultiFolder>().SetVal(1);
    EXPECT_EQ(Describe(GetPaperSizeConstraintsList(&options, Id(28))),
              (std::vector<std::string>{"4/L", "5", "8", "11", "12", "13", "14/L", "17", "22/S", "c"}));
    // The same options object carries on, so both units are now installed: 9 entries instead of
    // 10. Setting the multi-folder back to 0 then leaves the punch unit alone, with 13.
    options.Member<DtPunchUnit>().SetVal(1);
    EXPECT_EQ(Size(GetPaperSizeConstraintsList(&options, Id(28))), 9u);
    options.Member<DtMultiFolder>().SetVal(0);
    EXPECT_EQ(Size(GetPaperSizeConstraintsList(&options, Id(28))), 13u);
    // Four holes with a punch unit take the three-hole punch-unit table.
    EXPECT_EQ(GetPaperSizeConstraintsList(&options, Id(30)), GetPaperSizeConstraintsList(&options, Id(29)));
    EXPECT_EQ(Size(GetPaperSizeConstraintsList(&options, Id(30))), 21u);

    // A fresh object keeps the punching options out of the saddle cases.
    PdInstallableOptions saddle = Options();
    saddle.Member<DtSaddleUnit>().SetVal(1);
    saddle.Member<DtSaddleStitcher>().SetVal(1);
    const std::vector<std::string> withUnit = Describe(GetPaperSizeConstraintsList(&saddle, Id(17)));
    // ASSERT ends the test on a wrong count, so that index 22 below is not read from a shorter
    // list.
    ASSERT_EQ(withUnit.size(), 27u);
    EXPECT_EQ(withUnit[22], "24/L");  // 16K refused long edge first only with the saddle unit
    saddle.Member<DtSaddleUnit>().SetVal(0);
    EXPECT_EQ(Describe(GetPaperSizeConstraintsList(&saddle, Id(17)))[22], "24");
    // The ZV-224 stitcher comes before the saddle unit for multi-centre folds.
    saddle.Member<DtSaddleUnit>().SetVal(1);
    // With both installed, id 18 has the 17 entries of the stitcher; once that is set to 0, the 16
    // of the saddle unit apply.
    EXPECT_EQ(Size(GetPaperSizeConstraintsList(&saddle, Id(18))), 17u);
    saddle.Member<DtSaddleStitcher>().SetVal(0);
    EXPECT_EQ(Size(GetPaperSizeConstraintsList(&saddle, Id(18))), 16u);
}

TEST(PaperSizeTables, TraysFollowThePaperSources)
{
    PdInstallableOptions options = Options();
    struct Case {
        unsigned int sources;
        int id;
        std::size_t entries;
    };
    // Several rows show both sides of a switch: id 41 has 10 entries with source value 16 and none
    // with 15, and id 50 has one entry with 17 and none with 16.
    const Case cases[] = {{16, 41, 10}, {17, 43, 10}, {15, 41, 0},  {3, 44, 4},  {7, 46, 10}, {1, 44, 0},
                          {13, 49, 4},  {7, 47, 0},   {17, 50, 1},  {16, 50, 0}, {16, 56, 5}, {8, 57, 5},
                          {13, 57, 0},  {3, 60, 0},   {2, 63, 1}};
    for (const Case& c : cases) {
        // Each pass overwrites the one member that varies, so the rows do not affect each other.
        options.Member<DtPaperSources>().SetVal(c.sources);
        EXPECT_EQ(Size(GetPaperSizeConstraintsList(&options, Id(c.id))), c.entries) << c.sources << " " << c.id;
    }
}

TEST(PaperSizeTables, PostcardFullBleedIsBuiltOnceWithItsCustomBounds)
{
    const PdPaperSizeConstraint* table = GetPaperSizeConstraintsList(nullptr, Id(7));
    // A second call must return the same address, so callers can keep the pointer and the table is
    // not built anew.
    EXPECT_EQ(table, GetPaperSizeConstraintsList(nullptr, Id(7)));
    ASSERT_EQ(Size(table), 25u);
    // The custom entry comes last, after the 24 standard sizes at 0 to 23.
    const PdPaperSizeConstraint& custom = table[24];
    EXPECT_EQ(custom.targetPaperSize, sc_customTargetPaperSize);
    EXPECT_EQ(custom.minWidth, 100000u);
    EXPECT_EQ(custom.minHeight, 139700u);
    EXPECT_EQ(custom.maxWidth, 107000u);
    EXPECT_EQ(custom.maxHeight, 154000u);
    // Listed sizes are refused, so A6 and Postcard must be absent here for postcard full bleed to
    // accept them.
    for (int i = 0; i < 24; ++i) {
        EXPECT_NE(table[i].targetPaperSize, PdTargetPaperSize_A6);
        EXPECT_NE(table[i].targetPaperSize, PdTargetPaperSize_Postcard);
    }
}

TEST(PaperSizeTables, OrderComparesSizeDirectionThenWidthThenHeightBounds)
{
    const PdPaperSizeConstraint base = {PdTargetPaperSize_A4, PdFeedDir_LongEdge, 5, 5, 5, 5};
    PdPaperSizeConstraint other = base;
    // An entry must not sort before itself; ordered containers and std::sort require this of
    // operator<.
    EXPECT_FALSE(base < other);
    other.targetPaperSize = PdTargetPaperSize_A3;
    EXPECT_TRUE(other < base);
    other = base;
    other.feedDir = PdFeedDir_Auto;
    // Automatic feed sorts before long edge.
    EXPECT_TRUE(other < base);
    // maxWidth decides before minHeight although minHeight comes first in the entry.
    other = base;
    other.maxWidth = 4;
    other.minHeight = 9;
    // The smaller maxWidth, 4 against 5, wins although minHeight is larger, 9 against 5.
    EXPECT_TRUE(other < base);
    other = base;
    other.minHeight = 4;
    other.maxHeight = 9;
    // With the widths equal, minHeight decides before maxHeight: 4 against 5 wins despite 9
    // against 5.
    EXPECT_TRUE(other < base);
}
