#pragma once
// The device tests' printer: the loopback test device, reached through the port map, its test
// authority trusted, the failure memory clear for its addresses.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "device/host_manager.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/fault_server.h"

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
    }
    void TearDown() override
    {
        PdUnrouteTestDevice();
    }

    // Runs `read` against an agent that falls silent once `answered` requests have reached it: a
    // printer that stops answering part-way through a read. A fault server in front of the agent
    // passes the first requests and drops the rest, whatever the load on the machine. What `read`
    // gave.
    template <class Read>
    bool ReadWithPrinterFallingSilentAfter(std::size_t answered, Read&& read)
    {
        PdFaultServer silent;
        PdFaultServer::Setup setup;
        setup.kind = PdFaultServer::Kind::AnswerThenSilent;
        setup.target = m_device->SnmpPort();
        setup.requests = static_cast<int>(answered);
        std::string error;
        EXPECT_TRUE(silent.Start(setup, error)) << error;
        std::vector<std::pair<unsigned short, unsigned short>> ports;
        for (const PdTestDevicePortMapEntry& entry : m_device->PortMap())
            ports.emplace_back(entry.devicePort, entry.devicePort == 161 ? silent.Port() : entry.loopbackPort);
        PdSetDeviceTestPorts(ports);
        const bool result = read();
        PdRouteToTestDevice(*m_device);
        EXPECT_GT(silent.Requests(), answered) << "the printer never fell silent";
        return result;
    }

    PdTestDevice* m_device = nullptr;
};
