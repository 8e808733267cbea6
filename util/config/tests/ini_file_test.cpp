#include "util/config/ini_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    TempFolder m_folder;
    std::string m_file = m_folder.Path() + "/Prefs";
};

TEST_F(IniFileTest, ReadsFirstExactKeyWithValueUntrimmed)
{
    WriteWholeFile(m_file, "[Office]\nLanguage=0\nOffice=a=b  \nOffice=second\n");
    std::string value = "old";
    EXPECT_TRUE(GetValueFromIniFile(m_file, "Office", value));
    EXPECT_EQ(value, "a=b  ");
    value = "old";
    EXPECT_FALSE(GetValueFromIniFile(m_file, "office", value));
    EXPECT_EQ(value, "old");
}

TEST_F(IniFileTest, EmptyValueIsFoundAndLeavesTheArgument)
{
    WriteWholeFile(m_file, "Office=\n");
    std::string value = "kept";
    EXPECT_TRUE(GetValueFromIniFile(m_file, "Office", value));
    EXPECT_EQ(value, "kept");
}

TEST_F(IniFileTest, MissingFileIsNeitherReadNorCreated)
{
    std::string value;
    EXPECT_FALSE(GetValueFromIniFile(m_file, "Office", value));
    EXPECT_FALSE(SetValueToIniFile(m_file, "Office", "x"));
    struct stat info {};
    EXPECT_NE(::stat(m_file.c_str(), &info), 0);
}

TEST_F(IniFileTest, InsertsBeforeFirstGroupThenReplacesAndDropsDuplicates)
{
    WriteWholeFile(m_file, "Language=0\n\n[Office]\nKey=1\n");
    ASSERT_TRUE(SetValueToIniFile(m_file, "Lab", "v1"));
    EXPECT_EQ(ReadWholeFile(m_file), "Language=0\n\nLab=v1\n[Office]\nKey=1\n");
    WriteWholeFile(m_file, "Lab=v1\n[Office]\nLab=v0\n");
    ASSERT_TRUE(SetValueToIniFile(m_file, "Lab", "v2"));
    EXPECT_EQ(ReadWholeFile(m_file), "Lab=v2\n[Office]\n");
}

TEST_F(IniFileTest, AppendsWithoutGroupAndKeepsFileMode)
{
    WriteWholeFile(m_file, "a=1");
    ::chmod(m_file.c_str(), 0640);
    ASSERT_TRUE(SetValueToIniFile(m_file, "b", "2"));
    EXPECT_EQ(ReadWholeFile(m_file), "a=1\nb=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(IniFileTest, RefusesKeysAndValuesThatBreakTheLineFormat)
{
    WriteWholeFile(m_file, "a=1\n");
    for (const char* key : {"", "x=y", "[x", "x\ny", "x\ry"})
        EXPECT_FALSE(SetValueToIniFile(m_file, key, "v")) << key;
    EXPECT_FALSE(SetValueToIniFile(m_file, "x", "v\nz=1"));
    EXPECT_EQ(ReadWholeFile(m_file), "a=1\n");
}

TEST_F(IniFileTest, ReapplyRestoresValuesThisProcessSet)
{
    WriteWholeFile(m_file, "[G]\n");
    ASSERT_TRUE(SetValueToIniFile(m_file, "Lab", "v1"));
    WriteWholeFile(m_file, "[G]\nk=1\n");  // another writer's copy without the line
    EXPECT_TRUE(TlReapplyIniValuesSetByThisProcess(m_file));
    EXPECT_EQ(ReadWholeFile(m_file), "Lab=v1\n[G]\nk=1\n");
    EXPECT_TRUE(TlReapplyIniValuesSetByThisProcess(m_folder.Path() + "/Other"));
}

}  // namespace
