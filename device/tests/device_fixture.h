#pragma once
// The device tests' printer: the loopback test device, reached through the port map, its test
// authority trusted, the failure memory clear for its addresses.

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

    PdTestDevice* m_device = nullptr;
};
