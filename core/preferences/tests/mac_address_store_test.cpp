#include "core/preferences/mac_address_store.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "util/config/preference_folders.h"

namespace {

using Mac = std::vector<unsigned char>;

class MacAddressStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pd_mac_store_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        TlSetSystemPreferencesFolder(m_folder);
        m_file = TlGetSystemDriverPreferencesFile();
    }
    void TearDown() override
    {
        TlSetSystemPreferencesFolder(std::string());
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void Write(const std::string& text) { std::ofstream(m_file, std::ios::binary) << text; }
    std::string Contents() const
    {
        std::ifstream file(m_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Reads into an array holding 0xEE bytes, so an untouched array is visible.
    bool Read(const std::string& queue, Mac& result)
    {
        unsigned char mac[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        const bool found = PdReadMacAddressFromConfig(queue, mac);
        result.assign(mac, mac + 6);
        return found;
    }

    std::string m_folder;
    std::string m_file;
};

const Mac sc_untouched(6, 0xEE);
const Mac sc_zeros(6, 0);

TEST_F(MacAddressStoreTest, ReadsTrimmedAddressOfExactQueueName)
{
    Write("[Office]\nLanguage=0\nOffice=00:1a:2b:3c:4d:5e  \n");
    Mac mac;
    EXPECT_TRUE(Read("Office", mac));
    EXPECT_EQ(mac, (Mac{0, 26, 43, 60, 77, 94}));
    EXPECT_FALSE(Read("office", mac));
    EXPECT_EQ(mac, sc_untouched);
    EXPECT_FALSE(Read("", mac));
}

TEST_F(MacAddressStoreTest, ValuesThatDoNotParseAreFoundAsNoAddress)
{
    for (const char* line : {"Office=\n", "Office=00:1A:2B:3C:4D:5E=x\n"}) {
        Write(line);
        Mac mac;
        EXPECT_TRUE(Read("Office", mac)) << line;
        EXPECT_EQ(mac, sc_zeros) << line;
    }
}

TEST_F(MacAddressStoreTest, WriteInsertsBeforeFirstGroupThenReplaces)
{
    Write("Language=0\n[Office]\nKey=1\n");
    const unsigned char mac[6] = {0, 26, 43, 60, 77, 94};
    ASSERT_TRUE(PdWriteMacAddressToConfig("Lab", mac));
    EXPECT_EQ(Contents(), "Language=0\nLab=00:1A:2B:3C:4D:5E\n[Office]\nKey=1\n");
    const unsigned char other[6] = {1, 2, 3, 4, 5, 255};
    ASSERT_TRUE(PdWriteMacAddressToConfig("Lab", other));
    EXPECT_EQ(Contents(), "Language=0\nLab=01:02:03:04:05:FF\n[Office]\nKey=1\n");
    Mac read;
    EXPECT_TRUE(Read("Lab", read));
    EXPECT_EQ(read, (Mac{1, 2, 3, 4, 5, 255}));
}

TEST_F(MacAddressStoreTest, MissingFileIsNotCreated)
{
    const unsigned char mac[6] = {0, 26, 43, 60, 77, 94};
    EXPECT_FALSE(PdWriteMacAddressToConfig("Lab", mac));
    struct stat info {};
    EXPECT_NE(::stat(m_file.c_str(), &info), 0);
    Mac read;
    EXPECT_FALSE(Read("Lab", read));
}

TEST_F(MacAddressStoreTest, RefusesQueueNamesThatBreakTheLines)
{
    Write("[Office]\n");
    const unsigned char mac[6] = {0, 26, 43, 60, 77, 94};
    for (const char* queue : {"", "a=b", "[Lab", "La\nb", "La\rb"})
        EXPECT_FALSE(PdWriteMacAddressToConfig(queue, mac)) << queue;
    EXPECT_EQ(Contents(), "[Office]\n");
}

}  // namespace
