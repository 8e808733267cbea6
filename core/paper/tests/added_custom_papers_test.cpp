#include "core/paper/added_custom_papers.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> s_written;

bool AcceptingWriter(const PdPageSizeData& paper)
{
    s_written.emplace_back(paper.name);
    return true;
}

bool AcceptingWithoutReading(const PdPageSizeData&)
{
    return true;
}

bool FailingWriter(const PdPageSizeData&)
{
    return false;
}

PdPageSizeData Paper(const char* name)
{
    PdPageSizeData paper;
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    return paper;
}

class AddedCustomPapersTest : public ::testing::Test {
protected:
    void TearDown() override { PdInstallCustomPaperWriter(nullptr); }
};

TEST_F(AddedCustomPapersTest, OnlyPapersTheSystemStoredAreRemembered)
{
    EXPECT_FALSE(PdAddCustomPaper(L"ignored", Paper("NoWriter")));
    PdInstallCustomPaperWriter(&FailingWriter);
    EXPECT_FALSE(PdAddCustomPaper(L"ignored", Paper("Refused")));
    PdInstallCustomPaperWriter(&AcceptingWriter);
    EXPECT_TRUE(PdAddCustomPaper(nullptr, Paper("Poster 50x70")));
    EXPECT_EQ(s_written, std::vector<std::string>{"Poster 50x70"});

    EXPECT_TRUE(PdPaperWasAddedInThisInstance("Poster 50x70"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("Poster 50x7"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("poster 50x70"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("NoWriter"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("Refused"));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(""));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(nullptr));
}

TEST_F(AddedCustomPapersTest, NameFieldWithoutTerminatorIsComparedWithinItsSize)
{
    PdInstallCustomPaperWriter(&AcceptingWithoutReading);
    PdPageSizeData paper;
    std::memset(paper.name, 'y', sizeof(paper.name));
    ASSERT_TRUE(PdAddCustomPaper(nullptr, paper));
    EXPECT_TRUE(PdPaperWasAddedInThisInstance(std::string(sizeof(paper.name), 'y').c_str()));
    EXPECT_FALSE(PdPaperWasAddedInThisInstance(std::string(sizeof(paper.name) + 1, 'y').c_str()));
}

}  // namespace
