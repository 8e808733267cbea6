#pragma once
// The device tests' printer: the loopback test device, reached through the port map, its test
// authority trusted, the failure memory clear for its addresses.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

#include <gtest/gtest.h>

#include "device/host_manager.h"
#include "tests/support/test_device/device_routing.h"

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

    // Runs `read` against an agent that falls silent once `answered` more requests have reached it:
    // a printer that stops answering part-way through a read. The agent then runs again and logs
    // what it received while silent before this returns, so that the next test counts only its own
    // requests. What `read` gave.
    template <class Read>
    bool ReadWithPrinterFallingSilentAfter(std::size_t answered, Read&& read)
    {
        const std::size_t before = m_device->SnmpRequestsLogged();
        std::atomic<bool> silenced{false};
        std::thread silencer([&] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (m_device->SnmpRequestsLogged() < before + answered && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            silenced = m_device->SetSnmpSilent(true);
        });
        const bool result = read();
        silencer.join();
        EXPECT_TRUE(m_device->SetSnmpSilent(false));
        for (std::size_t logged = 0; logged != m_device->SnmpRequestsLogged();) {
            logged = m_device->SnmpRequestsLogged();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        EXPECT_TRUE(silenced) << "the agent was never silenced";
        return result;
    }

    PdTestDevice* m_device = nullptr;
};
