#pragma once
// A model started for the queue "Office" whose printer is the loopback test device: the start-up
// asks nothing of it (the recorded stand-ins keep the device unasked), then the host data gets the
// device's community and the queries go through to it.

#include <utility>
#include <vector>

#include "app_model/device_data/tests/test_device_host.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "tests/support/test_device/device_routing.h"

class DeviceModelTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        if (HasFatalFailure())
            return;
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);

        Parameters office = OfficeStart();
        office.hostName = L"127.0.0.1";
        Start(office);
        PdAimAtTestDevice(m_model->GetHostData(), *m_device);
        m_seams.Clear();
        m_seams.LetDeviceAnswer();
    }
    void TearDown() override
    {
        PdUnrouteTestDevice();
        AppModelStartTest::TearDown();
    }

    // Serves the default printer with these objects changed and these removed.
    void Serve(const std::vector<std::pair<std::string, long long>>& integers,
               const std::vector<std::string>& removed = {})
    {
        PdSnmpScenario scenario = PdSnmpScenario::Default();
        for (const auto& [oid, value] : integers)
            scenario.SetInteger(oid, value);
        for (const std::string& oid : removed)
            scenario.Remove(oid);
        ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    }

    PdTestDevice* m_device = nullptr;
};
