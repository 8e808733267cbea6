#include "core/preferences/wake_by_queue.h"

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class WakeByQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.Path().empty());
        TlSetSystemPreferencesFolder(m_folder.Path());
        std::ofstream(TlGetSystemDriverPreferencesFile())
            << "Office X7700=00:11:22:33:44:55\nZero Queue=00:00:00:00:00:00\nQueue \xC3\xA9=0A:0B:0C:0D:0E:0F\n";
        m_seam.localHostSupportsIpv4 = [] { return true; };
        m_seam.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        m_seam.pause = [](unsigned long) {};
        m_seam.sendTo = [this](const TlSocket&, const unsigned char* packet, unsigned long size) {
            m_packets.emplace_back(packet, packet + size);
            return true;
        };
    }
    void TearDown() override { TlSetSystemPreferencesFolder(std::string()); }

    TempFolder m_folder;
    TlWakeOnLanSeam m_seam;
    std::vector<std::vector<unsigned char>> m_packets;
};

TEST_F(WakeByQueueTest, TheStoredAddressOfTheQueueIsSent)
{
    PdWakeOnLan(L"Office X7700", m_seam);
    ASSERT_FALSE(m_packets.empty());
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    for (const std::vector<unsigned char>& packet : m_packets) {
        ASSERT_EQ(packet.size(), sc_tlWakeOnLanPacketSize);
        EXPECT_EQ(std::memcmp(packet.data() + 6, mac, 6), 0);
        EXPECT_EQ(std::memcmp(packet.data() + sc_tlWakeOnLanPacketSize - 6, mac, 6), 0);
    }

    m_packets.clear();
    PdWakeOnLan(L"Queue \u00e9", m_seam);  // the name reaches the store as UTF-8
    ASSERT_FALSE(m_packets.empty());
    EXPECT_EQ(m_packets.front()[6], 0x0A);
}

TEST_F(WakeByQueueTest, NoAddressSendsNothing)
{
    for (const wchar_t* queue : {L"Zero Queue", L"Unknown Queue", L"", static_cast<const wchar_t*>(nullptr)})
        PdWakeOnLan(queue, m_seam);
    EXPECT_TRUE(m_packets.empty());
}

}  // namespace
