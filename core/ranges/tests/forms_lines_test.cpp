#include "core/ranges/forms_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Lines_t = std::list<std::string>;

// Items of exactly 20 characters: "100nn:1:1-3,5-7,9-11".
PdFormRanges_t TwentyCharacterItems(unsigned int count)
{
    PdFormRanges_t list;
    for (unsigned int i = 0; i < count; ++i)
        list.emplace_back(10000 + i, PdPageRanges_t{PdPageRange(1, 3), PdPageRange(5, 7), PdPageRange(9, 11)});
    return list;
}

PdCoreData RecordWith(const PdFormRanges_t& list)
{
    PdCoreData record;
    std::vector<unsigned char> bytes(DtPageSpecificForms::sc_count);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    record.Member<DtPageSpecificForms>().SetVal(bytes.data());
    return record;
}

// Odd pages 1 to 199: a text of 344 characters.
PdPageRanges_t ManyRanges()
{
    PdPageRanges_t ranges;
    for (unsigned short page = 1; page < 200; page += 2)
        ranges.emplace_back(page);
    return ranges;
}
} // namespace

TEST(PdFormsLinesTest, ItemsFillLinesOfTwelve)
{
    const struct
    {
        unsigned int entries;
        std::size_t lines;
        bool fits;
    } cases[] = {{1, 1, true}, {12, 1, true}, {13, 2, true}, {36, 3, true}, {37, 4, false}, {40, 4, false}};
    for (const auto& c : cases)
    {
        Lines_t lines;
        EXPECT_EQ(PdMakeFormsLines(TwentyCharacterItems(c.entries), lines), c.fits) << c.entries;
        ASSERT_EQ(lines.size(), c.lines) << c.entries;
        if (c.entries >= 12)
        {
            EXPECT_EQ(lines.front().size(), 251u);
        }
    }
    Lines_t lines;
    PdMakeFormsLines(TwentyCharacterItems(2), lines);
    EXPECT_EQ(lines, (Lines_t{"10000:1:1-3,5-7,9-11 10001:1:1-3,5-7,9-11"}));
}

TEST(PdFormsLinesTest, EntriesWithoutFormOrPagesGiveNoItem)
{
    const PdFormRanges_t list = {{0xFFFFFFFFu, {PdPageRange(1)}}, {4, {}}, {5, {PdPageRange(0, 4)}},
                                 {0, {PdPageRange(2), PdPageRange(6, 8)}}};
    Lines_t lines;
    EXPECT_TRUE(PdMakeFormsLines(list, lines));
    EXPECT_EQ(lines, (Lines_t{"0:1:2,6-8"}));
    EXPECT_TRUE(PdMakeFormsLines({}, lines));
    EXPECT_TRUE(lines.empty());
}

TEST(PdFormsLinesTest, LongEntriesAreSplitIntoItemsOfTheSameForm)
{
    const PdPageRanges_t pages = ManyRanges();
    const std::string allPages = PdRangesToString(pages, nullptr, nullptr);
    ASSERT_EQ(allPages.size(), 344u);
    const struct
    {
        PdFormRanges_t list;
        std::string earlierItem;
    } cases[] = {
        {{{7, pages}}, ""},
        {{{5, {PdPageRange(1)}}, {7, pages}}, "5:1:1 "},
    };
    for (const auto& c : cases)
    {
        Lines_t lines;
        EXPECT_TRUE(PdMakeFormsLines(c.list, lines));
        ASSERT_EQ(lines.size(), 2u);
        std::string joined;
        bool first = true;
        for (std::string line : lines)
        {
            EXPECT_LE(line.size(), sc_nMaxFormsLineLength) << line;
            if (first)
            {
                ASSERT_EQ(line.compare(0, c.earlierItem.size(), c.earlierItem), 0) << line;
                line.erase(0, c.earlierItem.size());
                // The first piece fills the room the line had when the entry started.
                EXPECT_GT(line.size() + c.earlierItem.size(), sc_nMaxFormsLineLength - 4) << line;
            }
            ASSERT_EQ(line.compare(0, 4, "7:1:"), 0) << line;
            if (!first)
                joined += ',';
            joined += line.substr(4);
            first = false;
        }
        EXPECT_EQ(joined, allPages);
    }
}

TEST(PdFormsLinesTest, LinesOfTheRecordsFormsList)
{
    const PdFormRanges_t fitting = TwentyCharacterItems(36);
    PdFormRanges_t list;
    Lines_t lines;
    EXPECT_TRUE(PdDecodeToCorrectedList(RecordWith(fitting), list, lines));
    EXPECT_EQ(list.size(), 36u);
    EXPECT_EQ(lines.size(), 3u);

    EXPECT_FALSE(PdDecodeToCorrectedList(RecordWith(TwentyCharacterItems(40)), list, lines));
    EXPECT_EQ(list.size(), 40u);
    EXPECT_EQ(lines.size(), 4u);
}

TEST(PdFormsLinesTest, PartlyStoredFormsListIsReported)
{
    PdCoreData record = RecordWith(TwentyCharacterItems(1));
    std::vector<unsigned char> bytes(record.Member<DtPageSpecificForms>().Val(),
                                     record.Member<DtPageSpecificForms>().Val() + DtPageSpecificForms::sc_count);
    // More entries than the member can hold.
    bytes[0] = 0xFF;
    bytes[1] = 0xFE;
    record.Member<DtPageSpecificForms>().SetVal(bytes.data());
    PdFormRanges_t list;
    Lines_t lines;
    EXPECT_FALSE(PdDecodeToCorrectedList(record, list, lines));
}
