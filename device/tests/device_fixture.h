#pragma once
// The device tests' printer: the loopback test device, reached through the port map, its test
// authority trusted, the failure memory clear for its addresses.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "device/host_manager.h"
#include "device/port_map.h"
#include "tests/support/test_device/test_device.h"
#include "util/net/socket.h"

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        std::vector<std::pair<unsigned short, unsigned short>> ports;
        for (const PdTestDevicePortMapEntry& entry : m_device->PortMap())
            ports.emplace_back(entry.devicePort, entry.loopbackPort);
        PdSetDeviceTestPorts(ports);
        std::ifstream ca(m_device->CaFile());
        std::stringstream pem;
        pem << ca.rdbuf();
        TlSocket::SetTrustedCertificates(pem.str());
        HostManager::SetValidState("127.0.0.1", true);
        HostManager::SetValidState("[::1]", true);
        HostManager::SetValidState("::1", true);
    }
    void TearDown() override
    {
        PdSetDeviceTestPorts({});
        TlSocket::SetTrustedCertificates(std::string());
    }

    PdTestDevice* m_device = nullptr;
};
