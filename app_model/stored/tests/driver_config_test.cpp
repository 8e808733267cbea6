/*
 * Checks how a configuration handle is found, which file and group its values go to, and how
 * installable options are saved and read back through it. The fixture points the user and system
 * preference folders at a temporary folder, so the tests can read and write whole files there. A
 * handle that writes lives in an inner block, so it is released before the file is read or another
 * function opens the same configuration. The option tests compare whole images, so a byte changed
 * by accident is seen.
 */
#include "app_model/stored/driver_config.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/record/installable_options.h"
#include "util/config/preference_folders.h"
#include "tests/support/temp_folder.h"
#include "util/wx/base64_wx.h"

namespace {

using Flags = TlFlagSet<PlixData::ConfigPath_e, 0>;

class DriverConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TlSetUserPreferencesFolder(m_folder.Path() + "/user");
        TlSetSystemPreferencesFolder(m_folder.Path() + "/system");
    }
    void TearDown() override
    {
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }

    // The file that the configuration object of the handle reads, found by a written marker.

    TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::string m_driverFile = m_folder.Path() + "/user/ORVANTI X7700 Printer Driver Preferences";
};

// A slash becomes one underscore and an underscore two, so a/b gives a_b and a_b gives a__b, and
// the two queues do not share a group. A given root path is put before the name; with neither name
// nor root no handle is returned, which callers have to check.
TEST_F(DriverConfigTest, PrinterRootEscapesTheName)
{
    EXPECT_EQ(PdConfigBase::GetLockedConfig(L"a/b_c", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags())
                  ->GetRootPath(),
              L"/a_b__c");
    EXPECT_EQ(PdConfigBase::GetLockedConfig(L"a/b_c", PdConfigBase::ConfigPrinter, L"", L"", L"Printers", Flags())
                  ->GetRootPath(),
              L"Printers/a_b__c");
    EXPECT_EQ(PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigPrinter, L"", L"", L"Printers", Flags())
                  ->GetRootPath(),
              L"Printers/");
    EXPECT_FALSE(PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags()));
    EXPECT_EQ(PdConfigBase::GetLockedConfig(L"x", PdConfigBase::ConfigApplication, L"", L"", L"", Flags())
                  ->GetRootPath(),
              L"/");
}

TEST_F(DriverConfigTest, PrinterAndApplicationShareTheDefaultFile)
{
    {
        const auto printer = PdConfigBase::GetLockedConfig(L"Office", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags());
        const auto application =
            PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigApplication, L"App", L"Vendor", L"",
                                          Flags(static_cast<PlixData::ConfigPath_e>(7)));
        // One object serves both handles, although the application asks for other names and all
        // three place flags. The same key does not clash, because the printer writes below
        // [Office] and the application at the top.
        EXPECT_EQ(printer->GetConfigPtr(), application->GetConfigPtr());
        printer->Write(1L, L"Key");
        application->Write(2L, L"Key");
    }
    EXPECT_EQ(ReadWholeFile(m_driverFile), "Key=2\n[Office]\nKey=1\n");
}

TEST_F(DriverConfigTest, PlaceFlagsChooseThePlace)
{
    struct Case {
        int flags;
        std::string file;
    };
    const std::string system = m_folder.Path() + "/system/App";
    const std::string user = m_folder.Path() + "/user/App";
    // The values are 1 for the user folder, 2 for the system folder and 4 for a subfolder. In
    // these cases the system folder wins over the user folder and is also taken when neither is
    // given, and 4 alone makes no subfolder.
    const Case cases[] = {
        {1 | 2 | 4, system + "/Preferences"}, {1 | 4, user + "/Preferences"}, {2, system + " Preferences"},
        {1, user + " Preferences"},           {4, system + " Preferences"},   {0, system + " Preferences"},
    };
    for (const Case& c : cases) {
        {
            const auto config = PdConfigBase::GetLockedConfig(L"Q", PdConfigBase::ConfigPrinter, L"App", L"Vendor",
                                                              L"", Flags(static_cast<PlixData::ConfigPath_e>(c.flags)));
            // Cases 2, 4 and 0 share a file, so the written number differs with the case, 102, 104
            // and 100, and a leftover of an earlier case cannot pass.
            config->Write(static_cast<long>(c.flags) + 100, L"Flags");
        }
        EXPECT_NE(ReadWholeFile(c.file).find("Flags=" + std::to_string(c.flags + 100)), std::string::npos)
            << c.flags;
    }
    EXPECT_EQ(PlixData::ConfigPathSystemFolder | PlixData::ConfigPathSubFolder, 6);
}

std::vector<unsigned char> Image(const PdInstallableOptions& options)
{
    return std::vector<unsigned char>(options.GetImage(), options.GetImage() + sizeof(PdInstallableOptions));
}

PdInstallableOptions Filled(unsigned char first)
{
    PdInstallableOptions options;
    // Byte i holds first + i, so no two of the 41 bytes are equal and a shift or a short copy
    // shows.
    for (unsigned i = 0; i < sizeof(PdInstallableOptions); ++i)
        options.GetImage()[i] = static_cast<unsigned char>(first + i);
    return options;
}

TEST_F(DriverConfigTest, InstalledOptionsRoundTripAsDoubleBase64)
{
    const PdInstallableOptions saved = Filled(1);
    Config::SaveInstallableOptions(saved, L"Office", L"", L"", L"", Flags());
    {
        const auto config = PdConfigBase::GetLockedConfig(L"Office", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags());
        const wxString stored = config->Read(wxString(), L"InstallableOptions", false);
        EXPECT_EQ(TlConfig::DecodeString(stored), TlBase64EncodeX(saved.GetImage(), 41));
    }
    PdInstallableOptions read = Filled(100);
    Config::ReadLastInstallableOptions(read, L"Office", L"", L"", L"", Flags());
    EXPECT_EQ(Image(read), Image(saved));
}

TEST_F(DriverConfigTest, StoredOptionsOfOtherLengths)
{
    struct Case {
        unsigned long storedBytes;
        unsigned long replacedBytes;
    };
    // Shorter data replaces just the leading bytes, and longer data is cut at the 41 bytes of the
    // options.
    const Case cases[] = {{20, 20}, {50, 41}, {0, 0}};
    const std::vector<unsigned char> source(60, 0xAB);
    for (const Case& c : cases) {
        {
            const auto config =
                PdConfigBase::GetLockedConfig(L"Office", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags());
            config->Write(TlBase64EncodeX(source.data(), c.storedBytes), L"InstallableOptions", true);
        }
        PdInstallableOptions read = Filled(1);
        std::vector<unsigned char> expected = Image(read);
        // The flag is cleared before the stored bytes go over it, so byte 0 ends as 0xAB when
        // there are any and as 0 when there are none.
        expected[0] = 0;
        for (unsigned long i = 0; i < c.replacedBytes; ++i)
            expected[i] = 0xAB;
        Config::ReadLastInstallableOptions(read, L"Office", L"", L"", L"", Flags());
        EXPECT_EQ(Image(read), expected) << c.storedBytes;
    }
}

TEST_F(DriverConfigTest, MissingOrUndecodableOptionsOnlyClearTheConfiguredFlag)
{
    PdInstallableOptions read = Filled(1);
    std::vector<unsigned char> expected = Image(read);
    expected[0] = 0;
    Config::ReadLastInstallableOptions(read, L"Nowhere", L"", L"", L"", Flags());
    EXPECT_EQ(Image(read), expected);
    {
        const auto config = PdConfigBase::GetLockedConfig(L"Office", PdConfigBase::ConfigPrinter, L"", L"", L"", Flags());
        // Two characters without padding are no whole Base64 group, so the decoding fails once the
        // store's own layer is off.
        config->Write(wxString(L"YW"), L"InstallableOptions", true);
    }
    Config::ReadLastInstallableOptions(read, L"Office", L"", L"", L"", Flags());
    EXPECT_EQ(Image(read), expected);
    Config::ReadLastInstallableOptions(read, L"", L"", L"", L"", Flags());  // no configuration at all
    EXPECT_EQ(Image(read), expected);
}

// A queue's group edited by hand: a row with the immutable prefix and rows of "[.]" and "[..]"
// groups take over nothing of the stored options, and neither reading them nor storing the same
// options again rewrites the file.
TEST_F(DriverConfigTest, HandEditedRowsNeverReplaceTheStoredOptions)
{
    const PdInstallableOptions saved = Filled(1);
    Config::SaveInstallableOptions(saved, L"Office", L"", L"", L"", Flags());
    const std::string stored = ReadWholeFile(m_driverFile);
    ASSERT_NE(stored.find("[Office]\nInstallableOptions="), std::string::npos) << stored;
    // The stored text ends with the Office group, so the row with the exclamation mark falls into
    // that group, while the other two rows stand in groups of their own.
    const std::string edited = "[.]\nInstallableOptions=zzz\n" + stored + "!InstallableOptions=zzz\n[..]\n"
                               "InstallableOptions=zzz\n";
    WriteWholeFile(m_driverFile, edited);

    PdInstallableOptions read;
    Config::ReadLastInstallableOptions(read, L"Office", L"", L"", L"", Flags());
    EXPECT_EQ(Image(read), Image(saved));
    Config::SaveInstallableOptions(read, L"Office", L"", L"", L"", Flags());
    EXPECT_EQ(ReadWholeFile(m_driverFile), edited);
    {
        const auto top = PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigApplication, L"", L"", L"", Flags());
        // The row under [.] must not show up as a key of the top level either.
        EXPECT_FALSE(top->Exists(L"InstallableOptions"));
    }
}

}  // namespace
