#include "filter/helper/wake_helper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace {

// Sends nothing: counts the packets that would have left and checks they carry the address.
struct CountingSeam {
    TlWakeOnLanSeam seam;
    int packets = 0;
    bool carriesAddress = true;

    explicit CountingSeam(const unsigned char (&mac)[6])
    {
        seam.localHostSupportsIpv4 = [] { return true; };
        seam.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        seam.pause = [](unsigned long) {};
        seam.sendTo = [this, mac](const TlSocket&, const unsigned char* data, unsigned long size) {
            ++packets;
            if (size != sc_tlWakeOnLanPacketSize || std::memcmp(data + 6, mac, 6) != 0)
                carriesAddress = false;
            return true;
        };
    }
};

}  // namespace

TEST(WakeHelper, WakesTheAddressFromTheEnvironment)
{
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    CountingSeam counting(mac);
    EXPECT_EQ(PdRunWakeHelper("00:11:22:AA:BB:CC", counting.seam), PdWakeHelperExit_Sent);
    EXPECT_GT(counting.packets, 0);
    EXPECT_TRUE(counting.carriesAddress);
}

TEST(WakeHelper, NoAddressSendsNothing)
{
    const unsigned char none[6] = {};
    for (const char* text : {static_cast<const char*>(nullptr), "", "00:00:00:00:00:00", "not an address"}) {
        CountingSeam counting(none);
        EXPECT_EQ(PdRunWakeHelper(text, counting.seam), PdWakeHelperExit_NoAddress) << (text ? text : "null");
        EXPECT_EQ(counting.packets, 0);
    }
}
