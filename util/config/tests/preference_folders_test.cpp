#include "util/config/preference_folders.h"

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// Restores the environment and the folders after each case.
class PreferenceFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* configHome = std::getenv("XDG_CONFIG_HOME");
        m_hadConfigHome = configHome != nullptr;
        m_configHome = configHome != nullptr ? configHome : "";
        const char* home = std::getenv("HOME");
        m_hadHome = home != nullptr;
        m_home = home != nullptr ? home : "";
    }
    void TearDown() override
    {
        Restore("XDG_CONFIG_HOME", m_hadConfigHome, m_configHome);
        Restore("HOME", m_hadHome, m_home);
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }
    static void Restore(const char* name, bool had, const std::string& value)
    {
        if (had)
            ::setenv(name, value.c_str(), 1);
        else
            ::unsetenv(name);
    }

    bool m_hadConfigHome = false;
    bool m_hadHome = false;
    std::string m_configHome;
    std::string m_home;
};

TEST_F(PreferenceFoldersTest, UserFolderFollowsTheXdgRules)
{
    ::setenv("HOME", "/home/tester", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(TlGetUserPreferencesFolder(), "/srv/config");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(TlGetUserPreferencesFolder(), "/home/tester/.config");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TlGetUserPreferencesFolder(), "/home/tester/.config");
    TlSetUserPreferencesFolder("/tmp/user");
    EXPECT_EQ(TlGetUserPreferencesFolder(), "/tmp/user");
}

TEST_F(PreferenceFoldersTest, SystemFolderCanBeMovedAndRestored)
{
    const std::string standard = TlGetSystemPreferencesFolder();
    EXPECT_FALSE(standard.empty());
    TlSetSystemPreferencesFolder("/tmp/system");
    EXPECT_EQ(TlGetSystemDriverPreferencesFile(), "/tmp/system/ORVANTI X7700 Printer Driver Preferences");
    TlSetSystemPreferencesFolder(std::string());
    EXPECT_EQ(TlGetSystemPreferencesFolder(), standard);
}

}  // namespace
