#include "app_model/device_data/device_forms_queries.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/engine_presence.h"
#include "device/host_manager.h"
#include "app_model/device_data/tests/test_device_host.h"
#include "tests/support/test_device/device_routing.h"

namespace {

// The model's forms calls against the loopback test device, its authority trusted.
class ModelFormsTest : public LoopbackHostTest {
protected:
    void SetUp() override
    {
        LoopbackHostTest::SetUp();
        if (HasFatalFailure())
            return;
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.formsList = "30\tc\t1\n4\ta\t2\n17\tb\t3\n";
        m_device->SetHttpScenario(scenario);
    }
    void TearDown() override
    {
        LoopbackHostTest::TearDown();
        HostManager::SetValidState("127.0.0.1", true);
    }

    std::vector<std::string> Targets() const
    {
        std::vector<std::string> targets;
        for (const PdRecordedRequest& request : m_device->Web().Requests())
            targets.push_back(request.target);
        return targets;
    }

};

TEST_F(ModelFormsTest, AnAnsweringEngineLetsEachCallThrough)
{
    Communication::FormDatas forms;
    ASSERT_TRUE(Communication::GetFormsList(m_host, &forms));
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0].id, 4u);
    EXPECT_EQ(forms[2].id, 30u);

    PdDeviceImage image;
    EXPECT_TRUE(Communication::GetImage(m_host, 4, 2, PdFormThumbnailSize_e::Preview, &image));
    EXPECT_FALSE(image.bytes.empty());
    EXPECT_TRUE(Communication::DeleteForm(m_host, 12, wxString("0A1b")));

    const std::vector<PdRecordedRequest> requests = m_device->Web().Requests();
    const std::vector<std::string> targets = Targets();
    EXPECT_EQ(targets.front(), "/wcd/cgi-bin/get_archive_jobs.cgi");
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/wcd/cgi-bin/get_bitmap.cgi?job=4&page=2&type=M"), targets.end());
    EXPECT_EQ(requests.back().target, "/wcd/cgi-bin/delete_archive_job.cgi?id=12&pwd=0A1b");
    EXPECT_TRUE(requests.back().tls);
}

// A printer whose engine does not answer gets no HTTP request, and what the caller gave stays.
TEST_F(ModelFormsTest, WithoutAnAnsweringEngineNothingIsAskedOverHttp)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));

    Communication::FormDatas forms(2);
    PdDeviceImage image;
    image.bytes = {1, 2, 3};
    EXPECT_FALSE(Communication::GetFormsList(m_host, &forms));
    EXPECT_FALSE(HostManager::IsHostValid("127.0.0.1")) << "the printer is skipped from now on";
    HostManager::SetValidState("127.0.0.1", true);
    EXPECT_FALSE(Communication::GetImage(m_host, 4, 1, PdFormThumbnailSize_e::Small, &image));
    HostManager::SetValidState("127.0.0.1", true);
    EXPECT_FALSE(Communication::DeleteForm(m_host, 12, wxString("0A1b")));
    EXPECT_EQ(forms.size(), 2u);
    EXPECT_EQ(image.bytes.size(), 3u);
    EXPECT_TRUE(Targets().empty());
}

// Page 0, a null out pointer and an empty host ask nothing at all, not even the engine.
TEST_F(ModelFormsTest, CallsThatCannotSucceedSendNothing)
{
    const std::size_t snmpBefore = m_device->SnmpRequestsLogged();
    PdDeviceImage image;
    EXPECT_FALSE(Communication::GetImage(m_host, 4, 0, PdFormThumbnailSize_e::Preview, &image));
    EXPECT_FALSE(Communication::GetImage(m_host, 4, 1, PdFormThumbnailSize_e::Preview, nullptr));
    EXPECT_FALSE(Communication::GetFormsList(m_host, nullptr));
    PdHostData nowhere;
    Communication::FormDatas forms;
    EXPECT_FALSE(Communication::GetFormsList(nowhere, &forms));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), snmpBefore);
    EXPECT_TRUE(Targets().empty());
}

}  // namespace
