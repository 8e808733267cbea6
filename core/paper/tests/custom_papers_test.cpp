/*
 * Checks the store of custom papers as text and as records: what PdAddCustomPaper writes, what
 * PdReadCustomPaperSizes reads back, and what PdParseCustomPapers makes of damaged text. The store
 * keeps lengths in points, the records keep them in micrometres, so many expected numbers are
 * conversions at 25400 µm to 72 pt. The fixture gives each test its own preferences folder below a
 * temporary one, where the store does not exist until the test writes it.
 */
#include "core/paper/custom_papers.h"

#include "core/paper/page_size_data.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

PdPageSizeData Paper(const char* name, std::uint32_t width, std::uint32_t height, std::uint32_t kind = 0)
{
    PdPageSizeData paper;
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    paper.pageSize = static_cast<PdPageSize_e>(26);
    paper.width = width;
    paper.height = height;
    paper.kind = kind;
    return paper;
}

// Returns a vector so that tests can index the papers. The parser's own result is dropped; only
// the papers it appended count here.
std::vector<PdPageSizeData> Parsed(const std::string& text)
{
    std::list<PdPageSizeData> papers;
    PdParseCustomPapers(text, papers);
    return std::vector<PdPageSizeData>(papers.begin(), papers.end());
}

// The number of `key` in the group of `group`; NaN when there is none.
double StoredNumber(const std::string& text, const std::string& group, const std::string& key)
{
    std::size_t at = text.find("[" + group + "]\n");
    if (at == std::string::npos)
        return std::nan("");
    // The search starts at the group's opening bracket, so the line break that ends the heading
    // also serves as the one before the first key.
    at = text.find("\n" + key + "=", at);
    if (at == std::string::npos)
        return std::nan("");
    // Steps over the line break, the key and the equals sign to the first character of the value.
    at += key.size() + 2;
    double value = 0;
    // The number's line has to end in a line break, because that position is the end of the range
    // handed to from_chars.
    std::from_chars(text.data() + at, text.data() + text.find('\n', at), value);
    return value;
}

class CustomPapersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With an empty path the folder below would become /config at the root of the file system;
        // the failed assertion keeps the test body from running.
        ASSERT_FALSE(m_folder.Path().empty());
        m_userFolder = m_folder.Path() + "/config";
        TlSetUserPreferencesFolder(m_userFolder);
    }
    void TearDown() override { TlSetUserPreferencesFolder(std::string()); }

    // Drops the result of the read, so a store that cannot be read shows up as an empty vector.
    // Tests that care about the difference call PdReadCustomPaperSizes themselves.
    std::vector<PdPageSizeData> ReadAll() const
    {
        std::list<PdPageSizeData> papers;
        PdReadCustomPaperSizes(papers);
        return std::vector<PdPageSizeData>(papers.begin(), papers.end());
    }
    void WriteStore(const std::string& text) const
    {
        // An output stream makes no folders, and a test may write the store before any paper was
        // added.
        std::filesystem::create_directories(m_userFolder);
        // Binary mode keeps the line ends exactly as the test gives them.
        std::ofstream(PdGetCustomPapersFile(), std::ios::binary) << text;
    }

    TempFolder m_folder;
    std::string m_userFolder;
};

// 612 pt / 72 * 25400 is 215900 µm and 792 pt gives 279400 µm, the Letter extents. The second half
// goes the other way through a fresh file.
TEST_F(CustomPapersTest, PointsBecomeMicrometresAndBack)
{
    WriteStore("[Letter Plus]\nwidth=612\nheight=792\nname=Letter Plus\nfromengine=true\n");
    std::vector<PdPageSizeData> papers = ReadAll();
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_EQ(papers[0].width, 215900u);
    EXPECT_EQ(papers[0].height, 279400u);
    EXPECT_EQ(papers[0].kind, 1u);
    EXPECT_EQ(papers[0].pageSize, 26);
    EXPECT_STREQ(papers[0].name, "Letter Plus");

    ASSERT_TRUE(std::filesystem::remove(PdGetCustomPapersFile()));
    ASSERT_TRUE(PdAddCustomPaper(Paper("Written", 215900, 279400, 1)));
    const std::string stored = ReadWholeFile(PdGetCustomPapersFile());
    EXPECT_NEAR(StoredNumber(stored, "Written", "width"), 612.0, 1e-9);
    EXPECT_NEAR(StoredNumber(stored, "Written", "height"), 792.0, 1e-9);
    // A missing key would come back as NaN, which equals nothing, so this also proves that the
    // four keys are written.
    for (const char* zero : {"bottom", "left", "right", "top"})
        EXPECT_EQ(StoredNumber(stored, "Written", zero), 0.0) << zero;
    EXPECT_NE(stored.find("\nid=Written\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\nprinter=\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\nfromengine=true\n"), std::string::npos) << stored;
    papers = ReadAll();
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_EQ(papers[0].width, 215900u);
    EXPECT_EQ(papers[0].height, 279400u);
}

// The store has only true and false for the kind, so kind 2 is written as false and comes back as
// 0.
TEST_F(CustomPapersTest, OnlyKindOneIsStoredAsFromTheEngine)
{
    struct Case {
        std::uint32_t kind;
        const char* stored;
        std::uint32_t readBack;
    };
    const Case cases[] = {{0, "false", 0}, {1, "true", 1}, {2, "false", 0}};
    for (const Case& c : cases) {
        const std::string name = "Kind " + std::to_string(c.kind);
        ASSERT_TRUE(PdAddCustomPaper(Paper(name.c_str(), 100000, 200000, c.kind)));
        const std::string stored = ReadWholeFile(PdGetCustomPapersFile());
        const std::size_t group = stored.find("[" + name + "]");
        ASSERT_NE(group, std::string::npos);
        // 11 is the length of "fromengine=", which leaves the position at the value.
        EXPECT_EQ(stored.substr(stored.find("fromengine=", group) + 11, std::strlen(c.stored)), c.stored);
        // A new name goes to the end of the store, so the paper just added is the last one read.
        EXPECT_EQ(ReadAll().back().kind, c.readBack) << c.kind;
    }
}

// Adding a name that is already stored changes that entry and keeps its position: First stays
// ahead of Second with its new extents and kind.
TEST_F(CustomPapersTest, ANameReplacesItsNamesakeInPlace)
{
    ASSERT_TRUE(PdAddCustomPaper(Paper("First", 100000, 100000)));
    ASSERT_TRUE(PdAddCustomPaper(Paper("Second", 200000, 200000)));
    ASSERT_TRUE(PdAddCustomPaper(Paper("First", 300000, 400000, 1)));
    const std::vector<PdPageSizeData> papers = ReadAll();
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_STREQ(papers[0].name, "First");
    EXPECT_EQ(papers[0].width, 300000u);
    EXPECT_EQ(papers[0].height, 400000u);
    EXPECT_EQ(papers[0].kind, 1u);
    EXPECT_STREQ(papers[1].name, "Second");
}

TEST_F(CustomPapersTest, ReadingAppendsToTheList)
{
    ASSERT_TRUE(PdAddCustomPaper(Paper("Stored", 100000, 100000)));
    std::list<PdPageSizeData> papers{Paper("Already there", 1000, 1000)};
    EXPECT_TRUE(PdReadCustomPaperSizes(papers));
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_STREQ(papers.front().name, "Already there");
    EXPECT_STREQ(papers.back().name, "Stored");
}

// A missing file, an empty file and a folder in the file's place all read as false, and the
// caller's list keeps just what it held before.
TEST_F(CustomPapersTest, AStoreThatCannotBeReadReadsAsEmpty)
{
    std::list<PdPageSizeData> papers{Paper("Kept", 1000, 1000)};
    EXPECT_FALSE(PdReadCustomPaperSizes(papers));  // no file
    WriteStore("");
    EXPECT_FALSE(PdReadCustomPaperSizes(papers));
    // The empty file has to go first, since no folder can be made where a file of that name
    // exists.
    std::filesystem::remove(PdGetCustomPapersFile());
    std::filesystem::create_directories(PdGetCustomPapersFile());  // a folder where the file belongs
    EXPECT_FALSE(PdReadCustomPaperSizes(papers));
    EXPECT_FALSE(PdAddCustomPaper(Paper("Nowhere", 1000, 1000)));
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_STREQ(papers.front().name, "Kept");
}

TEST_F(CustomPapersTest, AFolderThatCannotBeMadeFailsTheWrite)
{
    std::ofstream(m_folder.Path() + "/plain") << "a file, not a folder";
    TlSetUserPreferencesFolder(m_folder.Path() + "/plain/config");
    EXPECT_FALSE(PdAddCustomPaper(Paper("Nowhere", 1000, 1000)));
    EXPECT_TRUE(ReadAll().empty());
}

// A damaged entry still yields a paper, with 0 for each length that is no usable number. The line
// ahead of the first heading belongs to no group and adds none, so four headings give four papers.
TEST_F(CustomPapersTest, BadEntriesAndNumbersReadSafely)
{
    const std::vector<PdPageSizeData> papers = Parsed(
        "name=outside any group\n"
        "[Bad numbers]\n"
        "width=12abc\nheight=\nno equals sign\n"
        "[Negative]\nwidth=-5\nheight=nan\nname=Negative\n"
        "[Huge]\nwidth=1e300\nheight=inf\nname=Huge\n"
        "[Blank keys]\n width = 72 \r\nheight=72\r\n");
    ASSERT_EQ(papers.size(), 4u);
    // Digits followed by other characters do not count as a number: 12abc gives 0, not 12 pt.
    EXPECT_EQ(papers[0].width, 0u);
    EXPECT_EQ(papers[0].height, 0u);
    // The heading does not stand in for a missing name key.
    EXPECT_STREQ(papers[0].name, "");  // no "name" key
    EXPECT_EQ(papers[1].width, 0u);
    EXPECT_EQ(papers[1].height, 0u);
    // A finite length too large for the field is held at its maximum, while inf and nan count as
    // no number and give 0.
    EXPECT_EQ(papers[2].width, UINT32_MAX);
    EXPECT_EQ(papers[2].height, 0u);
    // Blanks around key and value and the carriage return are dropped, leaving 72 pt, which is one
    // inch or 25400 µm.
    EXPECT_EQ(papers[3].width, 25400u);
    EXPECT_EQ(papers[3].height, 25400u);
    for (const PdPageSizeData& paper : papers) {
        EXPECT_EQ(paper.pageSize, 26);
        EXPECT_EQ(paper.kind, 0u);
    }
}

// 4.4 pt is about 1552.2 µm and goes down to 1552. The two-byte character after the 126 letters
// does not fit whole, so the name ends before it instead of keeping half of it.
TEST_F(CustomPapersTest, HalvesRoundAwayFromZeroAndLongNamesAreCut)
{
    // 4.5 pt is exactly 1587.5 µm.
    const std::vector<PdPageSizeData> papers =
        Parsed("[h]\nwidth=4.5\nheight=4.4\nname=" + std::string(126, 'a') + "\xC3\xA9z\n");
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_EQ(papers[0].width, 1588u);
    EXPECT_EQ(papers[0].height, 1552u);
    EXPECT_EQ(std::string(papers[0].name), std::string(126, 'a'));
}

// These names hold the characters the text format itself uses: brackets, line ends, the equals
// sign and the backslash. Each has to come back unchanged, the empty name included.
TEST_F(CustomPapersTest, NamesKeepEveryByteThroughTheStore)
{
    const char* names[] = {"Bracket ] [x]", "Back\\slash", "Line\nfeed", "Return\r", "Equals=sign", ""};
    for (const char* name : names)
        ASSERT_TRUE(PdAddCustomPaper(Paper(name, 1000, 2000)));
    // A name with a line feed also has to be found again as a namesake; otherwise this would add a
    // seventh paper instead of changing the third.
    ASSERT_TRUE(PdAddCustomPaper(Paper("Line\nfeed", 3000, 4000)));
    const std::vector<PdPageSizeData> papers = ReadAll();
    ASSERT_EQ(papers.size(), std::size(names));
    for (std::size_t i = 0; i < papers.size(); ++i)
        EXPECT_STREQ(papers[i].name, names[i]);
    EXPECT_EQ(papers[2].width, 3000u);
}

}  // namespace
