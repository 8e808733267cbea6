#pragma once
// The queue's host data aimed at the loopback test device: its address, SNMP v1/v2c and the
// device's community; and a test of device queries that routes the device layer to the device.

#include <wx/string.h>

#include <gtest/gtest.h>

#include "app_model/stored/host_data.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/test_device.h"

inline void PdAimAtTestDevice(PdHostData& host, const PdTestDevice& device)
{
    host.SetHostName(wxString::FromUTF8("127.0.0.1"));
    host.Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    host.Member<DtSnmpV12ReadCommunityName>().Set(device.Community().c_str());
}

// The device reset, the device layer routed to it and `m_host` aimed at it; routed back after.
class LoopbackHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
        PdAimAtTestDevice(m_host, *m_device);
    }
    void TearDown() override { PdUnrouteTestDevice(); }

    PdTestDevice* m_device = nullptr;
    PdHostData m_host;
};
