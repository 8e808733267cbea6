#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <vector>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "util/config/config.h"
#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "tests/support/temp_folder.h"

namespace {

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class ConfigCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteWholeFile(m_blocker, "");
        UseFolders(true, true);
    }
    void TearDown() override
    {
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }

    // An unusable folder lies below a regular file, so it cannot be made, not even by root.
    void UseFolders(bool userUsable, bool systemUsable)
    {
        TlSetUserPreferencesFolder(userUsable ? m_user : m_blocker + "/user");
        TlSetSystemPreferencesFolder(systemUsable ? m_system : m_blocker + "/system");
    }

    // Writes a marker through a new handle of the place and reports which file received it.
    std::string FileWrittenFor(TlConfig::ConfigPlace_e place)
    {
        const std::string marker = "Marker=" + std::to_string(++m_marker) + "\n";
        {
            const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"App", L"Vendor", place, L"/");
            config->Write(static_cast<long>(m_marker), L"Marker");
        }
        for (const std::string& file : {m_system + "/App Preferences", m_system + "/App/Preferences",
                                        m_user + "/App Preferences", m_user + "/App/Preferences"}) {
            if (ReadWholeFile(file).find(marker) != std::string::npos)
                return file;
        }
        return std::string();
    }

    long m_marker = 0;
    TempFolder m_folder;
    std::string m_user = m_folder.Path() + "/user";
    std::string m_system = m_folder.Path() + "/system";
    std::string m_blocker = m_folder.Path() + "/blocker";
};

TEST_F(ConfigCacheTest, PlacesChooseTheirFilesWhenAllFoldersAreUsable)
{
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceSystemFolder), m_system + "/App Preferences");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceUserFolder), m_user + "/App Preferences");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceSystemSubFolder), m_system + "/App/Preferences");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceUserSubFolder), m_user + "/App/Preferences");
    EXPECT_EQ(FileWrittenFor(static_cast<TlConfig::ConfigPlace_e>(9)), m_user + "/App Preferences");
}

TEST_F(ConfigCacheTest, SystemPlacesFallBackToTheUserFolder)
{
    UseFolders(true, false);
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceSystemFolder), m_user + "/App Preferences");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceSystemSubFolder), m_user + "/App/Preferences");
}

TEST_F(ConfigCacheTest, SubfolderFallsBackToThePlainFileOfItsFolder)
{
    // A folder where the subfolder "App" should be makes the subfolder form unusable.
    ASSERT_EQ(::mkdir(m_user.c_str(), 0777), 0);
    WriteWholeFile(m_user + "/App", "");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceUserSubFolder), m_user + "/App Preferences");
    ASSERT_EQ(::mkdir(m_system.c_str(), 0777), 0);
    WriteWholeFile(m_system + "/App", "");
    EXPECT_EQ(FileWrittenFor(TlConfig::PlaceSystemSubFolder), m_system + "/App Preferences");
}

TEST_F(ConfigCacheTest, LastFileIsUsedEvenWhenUnusable)
{
    UseFolders(false, false);
    const TlSharedPointer<TlConfig> config =
        TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceSystemSubFolder, L"/");
    ASSERT_TRUE(config);
    ASSERT_NE(config->GetConfigPtr(), nullptr);
    config->Write(1L, L"Key");
    EXPECT_EQ(config->Read(0L, L"Key"), 1);  // kept in memory; lost when flushed
}

TEST_F(ConfigCacheTest, ApplicationNameWithExtensionIsTheFileName)
{
    {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"app.cfg", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        config->Write(1L, L"Key");
    }
    EXPECT_TRUE(FileExists(m_user + "/app.cfg"));
}

TEST_F(ConfigCacheTest, ApplicationNameCannotLeaveTheFolder)
{
    {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"../escape", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        config->Write(1L, L"Key");
    }
    EXPECT_FALSE(FileExists(m_folder.Path() + "/escape Preferences"));
    EXPECT_FALSE(std::filesystem::is_empty(m_user));
}

TEST_F(ConfigCacheTest, OneFileConfigurationPerKeyWhileInUse)
{
    const TlSharedPointer<TlConfig> first = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/a");
    const TlSharedPointer<TlConfig> second = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/b");
    const TlSharedPointer<TlConfig> otherPlace =
        TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserSubFolder, L"/");
    const TlSharedPointer<TlConfig> otherVendor =
        TlConfig::GetLockedConfig(L"App", L"Other", TlConfig::PlaceUserFolder, L"/");
    EXPECT_EQ(first->GetConfigPtr(), second->GetConfigPtr());
    EXPECT_NE(first->GetConfigPtr(), otherPlace->GetConfigPtr());
    EXPECT_NE(first->GetConfigPtr(), otherVendor->GetConfigPtr());
    first->Write(1L, L"Key");
    EXPECT_EQ(second->Read(0L, L"/a/Key"), 1);
}

TEST_F(ConfigCacheTest, ReleasedConfigurationIsFlushedAndReopenedFromDisk)
{
    {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Office");
        config->Write(5L, L"Key");
    }
    EXPECT_NE(ReadWholeFile(m_user + "/App Preferences").find("Key=5"), std::string::npos);
    WriteWholeFile(m_user + "/App Preferences", "[Office]\nKey=6\n");
    const TlSharedPointer<TlConfig> config =
        TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Office");
    EXPECT_EQ(config->Read(0L, L"Key"), 6);
}

TEST_F(ConfigCacheTest, HandleHoldsTheLockForItsLife)
{
    std::atomic<bool> otherGotConfig{false};
    TlSharedPointer<TlConfig> held = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/");
    std::thread other([&] {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"App2", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        otherGotConfig = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(otherGotConfig);
    held.reset();
    other.join();
    EXPECT_TRUE(otherGotConfig);
}

TEST_F(ConfigCacheTest, LineSetDirectlySurvivesTheFlushOfAnOpenConfiguration)
{
    const std::string file = m_system + "/App Preferences";
    {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceSystemFolder, L"/Office");
        config->Write(1L, L"Key");
        ASSERT_TRUE(SetValueToIniFile(file, "Lab", "00:1A:2B:3C:4D:5E"));
    }
    const std::string contents = ReadWholeFile(file);
    EXPECT_NE(contents.find("Lab=00:1A:2B:3C:4D:5E\n"), std::string::npos) << contents;
    EXPECT_NE(contents.find("Key=1"), std::string::npos) << contents;
}

// A printer's group is named after its queue, which comes from outside: a name the file cannot hold
// as one group line is refused (reads give defaults, writes change nothing), and the groups around
// it stay whole. Brackets are escaped by the file and read back.
TEST_F(ConfigCacheTest, AGroupNameThatWouldBreakTheFileIsRefused)
{
    const std::string file = m_user + "/App Preferences";
    const wxString bracketed = L"/Queue [A]";
    const wxString longest = L"/" + wxString(L'q', sc_tlConfigMaxNameLength);
    const struct {
        wxString root;
        bool storable;
    } cases[] = {
        {bracketed, true},
        {longest, true},
        {L"/Queue\nKey=9\n[Other", false},
        {L"/Queue\rKey=9", false},
        {L"/Queue\x01", false},
        {L"/Queue\x7F", false},
        {L"/Queue\u0085", false},
        {longest + L"q", false},
        {L"/.", false},
        {L"/..", false},
        {L"/Printers/..", false},
        {L"/Printers/./Queue", false},
        {L"/...", true},
        {L"/.Queue", true},
        {L"/Queue..", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root.utf8_string());
        EXPECT_EQ(TlIsStorableConfigPath(c.root), c.storable);
        {
            const TlSharedPointer<TlConfig> other = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Other");
            other->Write(1L, L"Key");
            const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, c.root);
            ASSERT_TRUE(config);
            EXPECT_EQ(config->GetConfigPtr() != nullptr, c.storable);
            config->Write(9L, L"Key");
        }
        // Read back from the file, through a configuration opened anew.
        const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        EXPECT_EQ(config->Read(0L, c.root + L"/Key"), c.storable ? 9 : 0);
        EXPECT_EQ(config->Read(0L, L"/Other/Key"), 1);
        const std::string contents = ReadWholeFile(file);
        EXPECT_EQ(contents.find("Key=9\n[Other"), std::string::npos) << contents;
        EXPECT_EQ(contents.find("[Queue\\\n"), std::string::npos) << contents;
    }
}

// A queue named "." or ".." would be the top level or the group above to the file: such a group
// is refused, so that it neither reads nor changes the values of the groups it would stand for.
TEST_F(ConfigCacheTest, AGroupNamedAsAPathStepSharesNoValues)
{
    {
        const TlSharedPointer<TlConfig> top =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        top->Write(1L, L"InstallableOptions");
        top->Write(2L, L"/Printers/Key");
    }
    for (const wchar_t* root : {L"/.", L"/..", L"/Printers/.", L"/Printers/..", L"/Printers/Office/.."}) {
        SCOPED_TRACE(wxString(root).utf8_string());
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, root);
        EXPECT_EQ(config->GetConfigPtr(), nullptr);
        EXPECT_FALSE(config->Exists(L"InstallableOptions"));
        EXPECT_EQ(config->Read(0L, L"InstallableOptions"), 0);
        EXPECT_EQ(config->Read(0L, L"Key"), 0);
        config->Write(9L, L"InstallableOptions");
        config->Write(9L, L"Key");
    }
    const TlSharedPointer<TlConfig> top = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/");
    EXPECT_EQ(top->Read(0L, L"InstallableOptions"), 1);
    EXPECT_EQ(top->Read(0L, L"/Printers/Key"), 2);
}

// A hand-edited file is read in the store's form (config_text.h): a row with the immutable prefix
// takes over no value, the rows of "[.]" and "[..]" do not reach the top level, a repeated header
// keeps a removed value removed. Opening, reading and writing the values the file holds already
// leave the file as it is, byte for byte; the first change writes it whole in the store's form.
TEST_F(ConfigCacheTest, AHandEditedFileIsReadInTheStoresFormAndWrittenOnlyForAChange)
{
    const std::string file = m_user + "/App Preferences";
    ASSERT_EQ(::mkdir(m_user.c_str(), 0777), 0);
    const std::string edited = "Language=2\r\n[.]\r\nLanguage=7\r\n[Office]\r\nCount=1\r\nOptions=good\r\n"
                               "!Options=zzz\r\n[Other]\r\nKey=1\r\n[..]\r\nMetric=0\r\n[Office]\r\nName0=x\r\n";
    WriteWholeFile(file, edited);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const auto unchanged = [&] {
        struct stat now {};
        return ReadWholeFile(file) == edited && ::stat(file.c_str(), &now) == 0 && now.st_ino == before.st_ino;
    };
    {
        const TlSharedPointer<TlConfig> top = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/");
        EXPECT_EQ(top->Read(0L, L"Language"), 2);
        EXPECT_FALSE(top->Exists(L"Metric"));
        const TlSharedPointer<TlConfig> office =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Office");
        EXPECT_EQ(office->Read(wxString(), L"Options", false), L"good");
        EXPECT_EQ(office->Read(wxString(), L"Name0", false), L"x");
        office->Write(wxString(L"good"), L"Options", false);
        office->Write(1L, L"Count");
        EXPECT_TRUE(office->GetConfigPtr()->Flush());
    }
    EXPECT_TRUE(unchanged()) << ReadWholeFile(file);
    {
        const TlSharedPointer<TlConfig> office =
            TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Office");
        office->Write(6L, L"Feature0");
        office->Delete(L"Name0");
    }
    EXPECT_EQ(ReadWholeFile(file), "Language=2\n[Office]\nCount=1\nOptions=good\nFeature0=6\n[Other]\nKey=1\n");
}

// A preferences file that is a folder can never be replaced: every write fails, and no temporary
// file of the failed writes stays beside it.
TEST_F(ConfigCacheTest, AFailedWriteLeavesNoTemporaryFile)
{
    ASSERT_EQ(::mkdir(m_user.c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((m_user + "/App Preferences").c_str(), 0777), 0);
    // Files that were there before: not the failed writes' to remove.
    WriteWholeFile(m_user + "/App Preferencesx", "");
    WriteWholeFile(m_user + "/App PreferencesAbCdEf", "");
    for (long run = 0; run < 5; ++run) {
        const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"App", L"Vendor", TlConfig::PlaceUserFolder, L"/Office");
        config->Write(run, L"Key");
        EXPECT_FALSE(config->GetConfigPtr()->Flush());
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_user))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"App Preferences", "App PreferencesAbCdEf", "App Preferencesx"}));
}

}  // namespace
