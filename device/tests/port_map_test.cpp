/*
 * Checks that PdMapDevicePort follows the map last given to PdSetDeviceTestPorts and returns a
 * port without an entry unchanged. The map persists between calls, so each test sets its own
 * before looking up ports.
 */
#include "device/port_map.h"

#include <gtest/gtest.h>

#include "tests/support/test_device/test_device.h"

namespace {

TEST(DevicePortMap, EmptyMapKeepsEveryPort)
{
    PdSetDeviceTestPorts({});
    for (const unsigned short port : {161, 80, 443, 50443, 1})
        EXPECT_EQ(PdMapDevicePort(port), port);
}

TEST(DevicePortMap, TestDeviceEntriesPointThePrintersPortsAtItsServers)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    std::vector<std::pair<unsigned short, unsigned short>> ports;
    for (const PdTestDevicePortMapEntry& entry : device->PortMap())
        ports.emplace_back(entry.devicePort, entry.loopbackPort);
    PdSetDeviceTestPorts(ports);
    EXPECT_EQ(PdMapDevicePort(161), device->SnmpPort());
    EXPECT_EQ(PdMapDevicePort(80), device->HttpPort());
    EXPECT_EQ(PdMapDevicePort(443), device->HttpsPort());
    EXPECT_EQ(PdMapDevicePort(PdHttpScenario::kAnnouncedTlsPort), device->HttpsPort());
    EXPECT_EQ(PdMapDevicePort(8080), 8080);
    // An empty list drops the earlier entries: 443 maps to itself again, and no redirection leaks
    // into later tests.
    PdSetDeviceTestPorts({});
    EXPECT_EQ(PdMapDevicePort(443), 443);
}

}  // namespace
