#include "filter/wake_on_lan_trigger.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/preferences/mac_address_store.h"
#include "util/config/preference_folders.h"

namespace {

class WakeOnLanTrigger : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pd_wol_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        TlSetSystemPreferencesFolder(m_folder);
        std::ofstream(TlGetSystemDriverPreferencesFile()).put('\n');
        m_helper = m_folder + "/ps_filter_helper";
        ASSERT_EQ(symlink(PD_WOL_TEST_HELPER_PATH, m_helper.c_str()), 0);
        PdSetWakeOnLanHelperPath(m_helper);
    }
    void TearDown() override
    {
        PdSetWakeOnLanHelperPath(std::string());
        TlSetSystemPreferencesFolder(std::string());
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    // The environment the helper saw; empty when it did not run within the time.
    std::string HelperEnvironment(std::chrono::milliseconds wait = std::chrono::seconds(10)) const
    {
        const auto end = std::chrono::steady_clock::now() + wait;
        do {
            std::ifstream file(m_helper + ".env");
            if (file) {
                std::ostringstream text;
                text << file.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return std::string();
    }

    std::string m_folder;
    std::string m_helper;
};

}  // namespace

TEST_F(WakeOnLanTrigger, NoQueueStartsNothing)
{
    PdWakeOnLanByHelper(nullptr);
    PdWakeOnLanByHelper(L"");
    EXPECT_EQ(HelperEnvironment(std::chrono::milliseconds(500)), "");
}

TEST_F(WakeOnLanTrigger, StoredAddressIsTheOnlyVariable)
{
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    ASSERT_TRUE(PdWriteMacAddressToConfig("Office", mac));
    PdWakeOnLanByHelper(L"Office");
    EXPECT_EQ(HelperEnvironment(), "TALMOMACADDRESS=00:11:22:AA:BB:CC\n");
}

TEST_F(WakeOnLanTrigger, NoStoredAddressStillStartsWithZeros)
{
    PdWakeOnLanByHelper(L"Elsewhere");
    EXPECT_EQ(HelperEnvironment(), "TALMOMACADDRESS=00:00:00:00:00:00\n");
}

TEST_F(WakeOnLanTrigger, MissingHelperIsLoggedAndTheCallReturns)
{
    PdSetWakeOnLanHelperPath(m_folder + "/missing_helper");
    ::testing::internal::CaptureStderr();
    LaunchWakeOnLanHelper("00:00:00:00:00:00");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.rfind("WOL: caught exception: ", 0), 0u) << log;
    EXPECT_NE(log.find("missing_helper"), std::string::npos);
}

TEST_F(WakeOnLanTrigger, DefaultHelperLiesBesideTheProgram)
{
    PdSetWakeOnLanHelperPath(std::string());
    const std::string path = PdGetWakeOnLanHelperPath();
    ASSERT_GT(path.size(), 17u);
    EXPECT_EQ(path.substr(path.size() - 17), "/ps_filter_helper");
}
