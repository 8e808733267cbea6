#pragma once
// A test whose user and system preference folders are fresh folders of its own, inside a
// temporary folder that also takes the files the test writes.

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>

class PreferenceFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.Path().empty());
        TlSetUserPreferencesFolder(m_folder.Path() + "/user");
        TlSetSystemPreferencesFolder(m_folder.Path() + "/system");
        std::filesystem::create_directories(m_folder.Path() + "/user");
        std::filesystem::create_directories(m_folder.Path() + "/system");
    }

    void TearDown() override
    {
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }

    // Writes a file of that name into the test's folder; its path.
    std::string WriteFile(const std::string& name, const std::string& content) const
    {
        const std::string path = m_folder.Path() + "/" + name;
        WriteWholeFile(path, content);
        return path;
    }

    TempFolder m_folder;
};
