/*
 * Checks that only papers whose write to the store worked are remembered as added. Each test
 * points the user preferences folder into a temporary folder, adds papers through PdAddCustomPaper
 * and then asks PdPaperWasAddedInThisInstance by name. The preferences folder is set through a
 * global call, so TearDown clears it again for the tests that follow.
 */
#include "core/paper/added_custom_papers.h"

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <cstring>
#include <fstream>
#include <list>
#include <string>

#include <gtest/gtest.h>

namespace {

PdPageSizeData Paper(const char* name)
{
    PdPageSizeData paper;
    // Copies at most one byte less than the field holds, so a longer name is cut and the last byte
    // keeps the value the record was constructed with.
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    paper.pageSize = static_cast<PdPageSize_e>(26);
    paper.width = 500000;
    paper.height = 700000;
    return paper;
}

class AddedCustomPapersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Path().empty()); }
    void TearDown() override { TlSetUserPreferencesFolder(std::string()); }

    TempFolder m_folder;
};

TEST_F(AddedCustomPapersTest, OnlyPapersTheSystemStoredAreRemembered)
{
    // A user folder below a plain file cannot be made: the write fails.
    std::ofstream(m_folder.Path() + "/plain") << "not a folder";
    TlSetUserPreferencesFolder(m_folder.Path() + "/plain/config");
    EXPECT_FALSE(PdAddCustomPaper(L"ignored", Paper("Refused")));

    TlSetUserPreferencesFolder(m_folder.Path() + "/config");
    EXPECT_TRUE(PdAddCustomPaper(nullptr, Paper("Poster 50x70")));
    std::list<PdPageSizeData> stored;
    ASSERT_TRUE(PdReadCustomPaperSizes(stored));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_STREQ(stored.front().name, "Poster 50x70");

    EXPECT_TRUE(PdPaperWasAddedInThisInstance("Poster 50x70"));
    // The match needs the whole name in the same case; a prefix, the refused paper, an empty name
    // and a null pointer find nothing.
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("Poster 50x7"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("poster 50x70"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("Refused"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(""));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(nullptr));
}

TEST_F(AddedCustomPapersTest, NameFieldWithoutTerminatorIsComparedWithinItsSize)
{
    TlSetUserPreferencesFolder(m_folder.Path() + "/config");
    PdPageSizeData paper;
    // Leaves no terminator in the field, so whoever reads the name has to stop at the field's
    // size.
    std::memset(paper.name, 'y', sizeof(paper.name));
    ASSERT_TRUE(PdAddCustomPaper(nullptr, paper));
    EXPECT_TRUE(PdPaperWasAddedInThisInstance(std::string(sizeof(paper.name), 'y').c_str()));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(std::string(sizeof(paper.name) + 1, 'y').c_str()));
}

}  // namespace
